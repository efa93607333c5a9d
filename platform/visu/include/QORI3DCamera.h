// A camera of the 3D visualization: where it looks and which way is up.
//
//   GetSightDirection(oSight)  the direction of sight (unit vector).
//   GetUpDirection(oUp)        the up direction (unit vector, normal to the sight).
#pragma once

#include "QORInterface.h"
#include "QORMathVector.h"

#define QORI3DCamera_OPERATIONS(OP)                                  \
  OP(HRESULT, GetSightDirection, (QORMathVector & oSight), (oSight)) \
  OP(HRESULT, GetUpDirection, (QORMathVector & oUp), (oUp))
QOR_DECLARE_INTERFACE(QORI3DCamera, QORBaseUnknown, "QORVisualizationInterfaces", QORI3DCamera_OPERATIONS)
