// The model's test of a prismatic or complex surface set of constant
// thickness (a sheet-like shape).
//
// CheckPrismaticComplexShapeGeomWithConstThickness(ttrs, oResult, oPoint):
// oResult 1 when the set is of constant thickness, else 0; oPoint a point of
// the shape. The shape analysis is the model's own: here a test gives the
// answer per set (SetAnswer; a set is known by its identity until it dies);
// any other set answers 0 with the point left as it was. E_INVALIDARG for a
// null handle. Every call is counted.
#pragma once

#include "QORITTRS.h"
#include "QORMathPoint.h"

class QORTTRSPrismComplexShapeConstThickToolBox {
 public:
  static HRESULT CheckPrismaticComplexShapeGeomWithConstThickness(QORITTRS_var iTTRS, unsigned char& oResult,
                                                                  QORMathPoint& oPoint);

  static void SetAnswer(QORBaseUnknown* iTTRS, unsigned char iResult, const QORMathPoint& iPoint);
  // Calls since the last reset.
  static int Calls();
  // Forgets every answer given and the count.
  static void Reset();
};
