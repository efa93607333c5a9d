// A sketch of the model: a plane with its own axis system.
//
//   GetAxis(oOrigin, oFirst, oSecond)   the axis system's origin and its two
//                                       directions (as the sketch keeps them,
//                                       not normalised); each pointer may be null.
#pragma once

#include "QORInterface.h"

#define QORISketch_OPERATIONS(OP) \
  OP(HRESULT, GetAxis, (double oOrigin[3], double oFirst[3], double oSecond[3]), (oOrigin, oFirst, oSecond))
QOR_DECLARE_INTERFACE(QORISketch, QORBaseUnknown, "QORSketcherInterfaces", QORISketch_OPERATIONS)
