/*
 * Builds a 2D polyline from 2D or 3D points by copying x and y into a flat list, and has its box
 * computed before CreateRep returns.
 */
#include "QOR2DLineRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QOR2DLineRep, QOR2DRep)

QOR2DLineRep* QOR2DLineRep::CreateRep(const float* iPoints, int iCount, int iClosed, int iDimension,
                                      int iAllocationMode) {
  if (!iPoints || iCount <= 0 || (iDimension != 2 && iDimension != 3)) return nullptr;
  auto* rep = new (std::nothrow) QOR2DLineRep();
  if (!rep) return nullptr;
  rep->points_.reserve(2 * static_cast<std::size_t>(iCount));
  // The dimension is the stride, so z is skipped: in 3D, point 2 is read from floats 6 and 7.
  for (int i = 0; i < iCount; ++i) {
    rep->points_.push_back(iPoints[i * iDimension]);
    rep->points_.push_back(iPoints[i * iDimension + 1]);
  }
  rep->closed_ = iClosed ? 1 : 0;
  rep->allocationMode_ = iAllocationMode;
  // Must follow the copying, as AddOwnGeometry takes the box from points_.
  rep->ComputeBoundingElement(0);
  return rep;
}

void QOR2DLineRep::AddOwnGeometry(QOR2DBoundingBox& ioBox) const {
  for (std::size_t i = 0; i + 1 < points_.size(); i += 2) ioBox.AddPoint(points_[i], points_[i + 1]);
}
