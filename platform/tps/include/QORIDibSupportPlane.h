// A support plane of the annotation model: the plane an annotation lies in.
// Only whether an object answers it is used.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDibSupportPlane_OPERATIONS(OP)
// clang-format on
QOR_DECLARE_INTERFACE(QORIDibSupportPlane, QORBaseUnknown, "QORTPSInterfaces", QORIDibSupportPlane_OPERATIONS)
