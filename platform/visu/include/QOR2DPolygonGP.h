// A filled 2D area: a closed contour of iCount points (2 x iCount floats),
// filled with the primitive's colour. The points are copied.
#pragma once

#include <vector>

#include "QORGraphicPrimitive.h"

class QOR2DPolygonGP : public QORGraphicPrimitive {
  QOR_VISU_DECLARE_CLASS(QOR2DPolygonGP)
 public:
  QOR2DPolygonGP(const float* iPoints, int iCount);
  int GetPointCount() const { return static_cast<int>(points_.size() / 2); }
  const float* GetPoints() const { return points_.empty() ? nullptr : points_.data(); }
  void AddTo2DBox(QOR2DBoundingBox& ioBox) const override;

 private:
  std::vector<float> points_;
};
