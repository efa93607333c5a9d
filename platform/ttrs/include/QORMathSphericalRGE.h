// A spherical geometric element (class 0) at a point: it stands for a point
// in an association code.
#pragma once

#include "QORMathRGE.h"

class QORMathSphericalRGE : public QORMathRGE {
 public:
  explicit QORMathSphericalRGE(const QORMathPoint& iCentre);
};
