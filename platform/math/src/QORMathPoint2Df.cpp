#include "QORMathPoint2Df.h"

void QORMathPoint2Df::GetCoord(float& x, float& y) const {
  x = _x;
  y = _y;
}

void QORMathPoint2Df::SetCoord(float x, float y) {
  _x = x;
  _y = y;
}
