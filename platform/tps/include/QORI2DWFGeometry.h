// A 2D wireframe element of a sketch.
//
//   GetSupport(oSupport)   the sketch it lies in (reference for the caller;
//                          it answers QORISketch, whose axis is the element's
//                          2D frame); E_FAIL and null when none.
#pragma once
#include "QORInterface.h"
// clang-format off
#define QORI2DWFGeometry_OPERATIONS(OP) \
  OP(HRESULT, GetSupport, (QORBaseUnknown** oSupport), (oSupport))
// clang-format on
QOR_DECLARE_INTERFACE(QORI2DWFGeometry, QORBaseUnknown, "QORSketcherInterfaces", QORI2DWFGeometry_OPERATIONS)
