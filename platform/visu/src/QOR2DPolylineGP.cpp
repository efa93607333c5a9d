/*
 * Copies its x, y pairs whatever the allocation mode, which is merely stored here, and bounds
 * them; a nonzero closed value becomes 1.
 */
#include "QOR2DPolylineGP.h"

QOR_VISU_DEFINE_CLASS(QOR2DPolylineGP, QORGraphicPrimitive)

QOR2DPolylineGP::QOR2DPolylineGP(const float* iPoints, int iCount, int iAllocationMode, int iClosed)
    : allocationMode_(iAllocationMode), closed_(iClosed ? 1 : 0) {
  if (iPoints && iCount > 0) points_.assign(iPoints, iPoints + 2 * static_cast<std::size_t>(iCount));
}

void QOR2DPolylineGP::AddTo2DBox(QOR2DBoundingBox& ioBox) const {
  for (std::size_t i = 0; i + 1 < points_.size(); i += 2) ioBox.AddPoint(points_[i], points_[i + 1]);
}
