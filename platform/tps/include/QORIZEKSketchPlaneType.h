// The kind of plane a sketch's annotations lie in (the host's plane type
// codes: 1 to 6 and 16 any offset, 9 no positive offset, 10 no offset).
//
//   GetPlaneType(oType)   the sketch's plane type.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKSketchPlaneType_OPERATIONS(OP) OP(HRESULT, GetPlaneType, (int* oType), (oType))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKSketchPlaneType, QORBaseUnknown, "QORTPSInterfaces", QORIZEKSketchPlaneType_OPERATIONS)
