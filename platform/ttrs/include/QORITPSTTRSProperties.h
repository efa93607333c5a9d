// Properties of a surface set that the annotation model reads.
//
//   GetAxis(mode, oOrigin, oFirst, oSecond, oThird)   the surface set's axis
//       system (mode 0: the set's own); E_FAIL when the set has none.
//   ProjectPoint(mode, point, oPoint, oDirection)   the projection of the
//       point (model coordinates) on the set's geometry and the direction
//       there; mode 1 the normal of the surface out of the material.
#pragma once

#include "QORInterface.h"
#include "QORMathPoint.h"
#include "QORMathVector.h"

// clang-format off
#define QORITPSTTRSProperties_OPERATIONS(OP)                                                          \
  OP(HRESULT, GetAxis, (int iMode, QORMathPoint& oOrigin, QORMathVector& oFirst, QORMathVector& oSecond, \
     QORMathVector& oThird), (iMode, oOrigin, oFirst, oSecond, oThird))                                 \
  OP(HRESULT, ProjectPoint, (int iMode, const double iPoint[3], double oPoint[3], double oDirection[3]), \
     (iMode, iPoint, oPoint, oDirection))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSTTRSProperties, QORBaseUnknown, "QORTPSInterfaces", QORITPSTTRSProperties_OPERATIONS)
