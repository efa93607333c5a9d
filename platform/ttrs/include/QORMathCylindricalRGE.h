// A cylindrical geometric element (class 1) carried by an axis line: it
// stands for a line in an association code.
#pragma once

#include "QORMathRGE.h"

class QORMathCylindricalRGE : public QORMathRGE {
 public:
  explicit QORMathCylindricalRGE(const QORMathLine& iAxis);
};
