// A 2D polyline primitive: iCount points given as 2 x iCount floats (x, y).
//
// The points are always copied, so the caller keeps (and frees) its array;
// the allocation mode is kept as given for readers. A closed polyline joins
// its last point to its first.
#pragma once

#include <vector>

#include "QORGraphicPrimitive.h"

class QOR2DPolylineGP : public QORGraphicPrimitive {
  QOR_VISU_DECLARE_CLASS(QOR2DPolylineGP)
 public:
  QOR2DPolylineGP(const float* iPoints, int iCount, int iAllocationMode = 1, int iClosed = 0);
  int GetPointCount() const { return static_cast<int>(points_.size() / 2); }
  // The 2 x count coordinates; null when there is no point.
  const float* GetPoints() const { return points_.empty() ? nullptr : points_.data(); }
  int GetAllocationMode() const { return allocationMode_; }
  int IsClosed() const { return closed_; }
  void AddTo2DBox(QOR2DBoundingBox& ioBox) const override;

 private:
  std::vector<float> points_;
  int allocationMode_;
  int closed_;
};
