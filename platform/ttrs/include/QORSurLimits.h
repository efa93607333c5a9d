// The limits of a surface's parameter box ([uMin, uMax] x [vMin, vMax]), and
// the parameter of a point of a surface's parameter space (u, v).
#pragma once

#include "QORMathPoint2D.h"

using QORSurParam = QORMathPoint2D;

class QORSurLimits {
 public:
  QORSurLimits() = default;
  QORSurLimits(double iUMin, double iUMax, double iVMin, double iVMax)
      : uMin_(iUMin), uMax_(iUMax), vMin_(iVMin), vMax_(iVMax) {}
  void Get(double& oUMin, double& oUMax, double& oVMin, double& oVMax) const {
    oUMin = uMin_, oUMax = uMax_, oVMin = vMin_, oVMax = vMax_;
  }
  // The corners: low u, low v, high u, high v.
  void GetExtremities(double& oLowU, double& oLowV, double& oHighU, double& oHighV) const {
    oLowU = uMin_, oLowV = vMin_, oHighU = uMax_, oHighV = vMax_;
  }

 private:
  double uMin_ = 0.0, uMax_ = 0.0, vMin_ = 0.0, vMax_ = 0.0;
};
