/*
 * Places a 2D representation and its children through an optional 2x3 matrix, stored row by row
 * with the translation at indices 2 and 5. The static helpers build, apply, invert and measure
 * such matrices, while PlaceBox applies the stored one to a computed box.
 */
#include "QOR2DBagRep.h"

#include <cmath>
#include <new>

QOR_VISU_DEFINE_CLASS(QOR2DBagRep, QOR2DRep)

QOR2DBagRep* QOR2DBagRep::CreateRep() { return new (std::nothrow) QOR2DBagRep(); }

void QOR2DBagRep::SetMatrix(const float iMatrix[MatrixSize]) {
  // Null removes the placement. The old numbers stay in matrix_, but hasMatrix_ keeps PlaceBox
  // from using them.
  if (!iMatrix) {
    hasMatrix_ = false;
    return;
  }
  for (int i = 0; i < MatrixSize; ++i) matrix_[i] = iMatrix[i];
  hasMatrix_ = true;
}

void QOR2DBagRep::MakeMatrix(float iScaling, float iTranslationX, float iTranslationY, float oMatrix[MatrixSize]) {
  oMatrix[0] = iScaling, oMatrix[1] = 0.0f, oMatrix[2] = iTranslationX;
  oMatrix[3] = 0.0f, oMatrix[4] = iScaling, oMatrix[5] = iTranslationY;
}

void QOR2DBagRep::TransformPoint(const float iMatrix[MatrixSize], float iX, float iY, float& oX, float& oY) {
  const float x = iMatrix[0] * iX + iMatrix[1] * iY + iMatrix[2];
  const float y = iMatrix[3] * iX + iMatrix[4] * iY + iMatrix[5];
  oX = x, oY = y;
}

// Fails on a singular matrix and then leaves oInverse untouched. Scaling 2 with translation (10,
// 4) inverts to scaling 0.5 with translation (-5, -2). The inputs are read before the first write,
// so both arguments may be the same array.
HRESULT QOR2DBagRep::InvertMatrix(const float iMatrix[MatrixSize], float oInverse[MatrixSize]) {
  const double a = iMatrix[0], b = iMatrix[1], c = iMatrix[3], d = iMatrix[4];
  const double determinant = a * d - b * c;
  if (!std::isfinite(determinant) || std::fabs(determinant) < 1e-12) return E_FAIL;
  const double tx = iMatrix[2], ty = iMatrix[5];
  oInverse[0] = static_cast<float>(d / determinant);
  oInverse[1] = static_cast<float>(-b / determinant);
  oInverse[3] = static_cast<float>(-c / determinant);
  oInverse[4] = static_cast<float>(a / determinant);
  oInverse[2] = static_cast<float>((b * ty - d * tx) / determinant);
  oInverse[5] = static_cast<float>((c * tx - a * ty) / determinant);
  return S_OK;
}

void QOR2DBagRep::GetTranslationAndScaling(const float iMatrix[MatrixSize], float& oX, float& oY, float& oScaling) {
  oX = iMatrix[2];
  oY = iMatrix[5];
  // The root of the area factor gives one mean scaling: factors 2 and 8 along the axes yield 4.
  // The absolute value admits mirroring matrices.
  oScaling =
      static_cast<float>(std::sqrt(std::fabs(double(iMatrix[0]) * iMatrix[4] - double(iMatrix[1]) * iMatrix[3])));
}

void QOR2DBagRep::PlaceBox(QOR2DBoundingBox& ioBox) const {
  if (!hasMatrix_ || ioBox.IsEmpty()) return;
  float xMin, xMax, yMin, yMax;
  ioBox.GetParameter(xMin, xMax, yMin, yMax);
  QOR2DBoundingBox placed;
  // All four corners are mapped, because under a rotation any of them can become an extreme.
  for (float x : {xMin, xMax})
    for (float y : {yMin, yMax}) {
      float px, py;
      TransformPoint(matrix_, x, y, px, py);
      placed.AddPoint(px, py);
    }
  // The new box starts without the old state, so the flags are carried over before Transformed is
  // added.
  placed.SetStateFlags(ioBox.GetStateFlags());
  placed.SetStateFlag(QOR2DBoundingBox::Transformed, true);
  ioBox = placed;
}
