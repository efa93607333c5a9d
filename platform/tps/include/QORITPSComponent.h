// A component of an annotation (a dimension component). Only whether an
// object answers it is used.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSComponent_OPERATIONS(OP)
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSComponent, QORBaseUnknown, "QORTPSInterfaces", QORITPSComponent_OPERATIONS)
