// A 3D primitive of the polyline of an edge: iCount points given as
// 3 x iCount floats (copied).
#pragma once

#include <vector>

#include "QOR3DBoundingGP.h"

class QOR3DEdgeGP : public QOR3DBoundingGP {
  QOR_VISU_DECLARE_CLASS(QOR3DEdgeGP)
 public:
  QOR3DEdgeGP(const float* iPoints, int iCount);
  // The points as the primitive keeps them (null and 0 for none).
  void GetReadOnly(const float*& oPoints, int& oCount) const;
  void AddTo3DSphere(QOR3DBoundingSphere& ioSphere) const override;

 private:
  std::vector<float> points_;
};
