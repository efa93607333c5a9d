// A 2D representation of one polyline drawn with the rep's own attribute set.
//
// CreateRep(points, count, closed, dimension, allocation mode): iCount points
// of iDimension coordinates each (2, or 3 whose third is dropped); a closed
// line joins its last point to its first. The points are always copied; the
// allocation mode is kept as given for readers.
#pragma once

#include <vector>

#include "QOR2DRep.h"

class QOR2DLineRep : public QOR2DRep {
  QOR_VISU_DECLARE_CLASS(QOR2DLineRep)
 public:
  // Null for no point, a dimension other than 2 or 3, or when it cannot be allocated.
  static QOR2DLineRep* CreateRep(const float* iPoints, int iCount, int iClosed = 0, int iDimension = 2,
                                 int iAllocationMode = 0);

  int GetPointCount() const { return static_cast<int>(points_.size() / 2); }
  const std::vector<float>& GetPoints() const { return points_; }
  int IsClosed() const { return closed_; }
  int GetAllocationMode() const { return allocationMode_; }

 protected:
  QOR2DLineRep() = default;
  ~QOR2DLineRep() override = default;
  void AddOwnGeometry(QOR2DBoundingBox& ioBox) const override;

 private:
  std::vector<float> points_;
  int closed_ = 0;
  int allocationMode_ = 0;
};
