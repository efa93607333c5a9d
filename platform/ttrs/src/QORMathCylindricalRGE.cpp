/*
 * Builds a class 1 element from an axis, taking the line's origin as its point.
 */
#include "QORMathCylindricalRGE.h"

QORMathCylindricalRGE::QORMathCylindricalRGE(const QORMathLine& iAxis) {
  SetTTRSclass(1);
  SetLine(iAxis);
  SetPoint(iAxis.GetOrigin());
}
