/*
 * Keeps a copy of x, y, z triples and adds each point to a bounding sphere; null points or a count
 * below 1 leave it empty.
 */
#include "QOR3DEdgeGP.h"

QOR_VISU_DEFINE_CLASS(QOR3DEdgeGP, QOR3DBoundingGP)

QOR3DEdgeGP::QOR3DEdgeGP(const float* iPoints, int iCount) {
  if (iPoints && iCount > 0) points_.assign(iPoints, iPoints + 3 * static_cast<std::size_t>(iCount));
}

void QOR3DEdgeGP::GetReadOnly(const float*& oPoints, int& oCount) const {
  // The pointer leads into this object's own storage and must not outlive it; without points it is
  // null and the count 0.
  oPoints = points_.empty() ? nullptr : points_.data();
  oCount = static_cast<int>(points_.size() / 3);
}

void QOR3DEdgeGP::AddTo3DSphere(QOR3DBoundingSphere& ioSphere) const {
  for (std::size_t i = 0; i + 2 < points_.size(); i += 3) ioSphere.AddPoint(points_[i], points_[i + 1], points_[i + 2]);
}
