// A 2D bag: a 2D representation that groups other representations.
//
// A bag may carry a placement matrix, an affine map of the plane given as
// two rows of three floats: x' = m[0] x + m[1] y + m[2] and
// y' = m[3] x + m[4] y + m[5]. Its children are drawn through it, and its
// bounding element is the box of its children taken through it (the box of
// the four mapped corners, with the Transformed state flag).
#pragma once

#include "QOR2DRep.h"

class QOR2DBagRep : public QOR2DRep {
  QOR_VISU_DECLARE_CLASS(QOR2DBagRep)
 public:
  static constexpr int MatrixSize = 6;

  QOR2DBagRep() = default;
  static QOR2DBagRep* CreateRep();  // null when it cannot be allocated

  // The matrix, or null when the bag has none.
  const float* GetMatrix() const { return hasMatrix_ ? matrix_ : nullptr; }
  // A null matrix resets it.
  void SetMatrix(const float iMatrix[MatrixSize]);
  void ResetMatrix() { hasMatrix_ = false; }

  // Helpers on matrices of that form.
  static void MakeMatrix(float iScaling, float iTranslationX, float iTranslationY, float oMatrix[MatrixSize]);
  static void TransformPoint(const float iMatrix[MatrixSize], float iX, float iY, float& oX, float& oY);
  // E_FAIL for a singular matrix (the output untouched).
  static HRESULT InvertMatrix(const float iMatrix[MatrixSize], float oInverse[MatrixSize]);
  // The translation, and the uniform scaling (square root of the linear
  // part's absolute determinant).
  static void GetTranslationAndScaling(const float iMatrix[MatrixSize], float& oX, float& oY, float& oScaling);

 protected:
  ~QOR2DBagRep() override = default;
  void PlaceBox(QOR2DBoundingBox& ioBox) const override;

 private:
  float matrix_[MatrixSize] = {1, 0, 0, 0, 1, 0};
  bool hasMatrix_ = false;
};
