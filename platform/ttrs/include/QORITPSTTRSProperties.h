// Properties of a surface set that the annotation model reads.
//
//   GetAxis(mode, oOrigin, oFirst, oSecond, oThird)   the surface set's axis
//       system (mode 0: the set's own); E_FAIL when the set has none.
#pragma once

#include "QORInterface.h"
#include "QORMathPoint.h"
#include "QORMathVector.h"

// clang-format off
#define QORITPSTTRSProperties_OPERATIONS(OP)                                                          \
  OP(HRESULT, GetAxis, (int iMode, QORMathPoint& oOrigin, QORMathVector& oFirst, QORMathVector& oSecond, \
     QORMathVector& oThird), (iMode, oOrigin, oFirst, oSecond, oThird))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSTTRSProperties, QORBaseUnknown, "QORTPSInterfaces", QORITPSTTRSProperties_OPERATIONS)
