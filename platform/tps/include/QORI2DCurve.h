// A 2D curve of a sketch.
//
//   GetEndPoints(oStart, oEnd)   its two end points in the sketch's frame (x, y).
// E_POINTER for a null out-pointer.
#pragma once
#include "QORInterface.h"
// clang-format off
#define QORI2DCurve_OPERATIONS(OP) \
  OP(HRESULT, GetEndPoints, (double oStart[2], double oEnd[2]), (oStart, oEnd))
// clang-format on
QOR_DECLARE_INTERFACE(QORI2DCurve, QORBaseUnknown, "QORSketcherInterfaces", QORI2DCurve_OPERATIONS)
