/*
 * Stores a copied polyline of three floats per point and adds each point to a bounding sphere.
 */
#include "QOR3DLineGP.h"

QOR_VISU_DEFINE_CLASS(QOR3DLineGP, QORGraphicPrimitive)

QOR3DLineGP::QOR3DLineGP(const float* iPoints, int iCount, int iClosed) : closed_(iClosed ? 1 : 0), argument_(iClosed) {
  if (iPoints && iCount > 0) points_.assign(iPoints, iPoints + 3 * static_cast<std::size_t>(iCount));
}

void QOR3DLineGP::AddTo3DSphere(QOR3DBoundingSphere& ioSphere) const {
  for (std::size_t i = 0; i + 2 < points_.size(); i += 3) ioSphere.AddPoint(points_[i], points_[i + 1], points_[i + 2]);
}
