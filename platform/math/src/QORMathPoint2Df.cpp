/*
 * Copies the two single-precision coordinates of a point out and in.
 */
#include "QORMathPoint2Df.h"

void QORMathPoint2Df::GetCoord(float& x, float& y) const {
  x = x_;
  y = y_;
}

void QORMathPoint2Df::SetCoord(float x, float y) {
  x_ = x;
  y_ = y;
}
