/*
 * Stores a symbol and a copied list of marker points, and adds the points to a bounding sphere
 * without regard to the symbol's size.
 */
#include "QOR3DMarkerGP.h"

QOR_VISU_DEFINE_CLASS(QOR3DMarkerGP, QORGraphicPrimitive)

QOR3DMarkerGP::QOR3DMarkerGP(const float* iPoints, int iCount, int iSymbol) : symbol_(iSymbol) {
  if (iPoints && iCount > 0) points_.assign(iPoints, iPoints + 3 * static_cast<std::size_t>(iCount));
}

void QOR3DMarkerGP::AddTo3DSphere(QOR3DBoundingSphere& ioSphere) const {
  for (std::size_t i = 0; i + 2 < points_.size(); i += 3) ioSphere.AddPoint(points_[i], points_[i + 1], points_[i + 2]);
}
