/*
 * Constructs an element of TTRS class 0 from its centre point.
 */
#include "QORMathSphericalRGE.h"

QORMathSphericalRGE::QORMathSphericalRGE(const QORMathPoint& iCentre) {
  SetTTRSclass(0);
  SetPoint(iCentre);
}
