// A 3D polyline primitive: iCount points given as 3 x iCount floats; a
// closed line (last argument not 0) joins its last point to its first. The
// points are copied; the last argument is also kept as given.
#pragma once

#include <vector>

#include "QORGraphicPrimitive.h"

class QOR3DLineGP : public QORGraphicPrimitive {
  QOR_VISU_DECLARE_CLASS(QOR3DLineGP)
 public:
  QOR3DLineGP(const float* iPoints, int iCount, int iClosed = 0);
  int GetPointCount() const { return static_cast<int>(points_.size() / 3); }
  const float* GetPoints() const { return points_.empty() ? nullptr : points_.data(); }
  // The points as the primitive keeps them (null and 0 for none).
  void GetReadOnly(const float*& oPoints, int& oCount) const {
    oPoints = GetPoints();
    oCount = GetPointCount();
  }
  int IsClosed() const { return closed_; }
  int GetLastArgument() const { return argument_; }
  void AddTo3DSphere(QOR3DBoundingSphere& ioSphere) const override;

 private:
  std::vector<float> points_;
  int closed_;
  int argument_;
};
