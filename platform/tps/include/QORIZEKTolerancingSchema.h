// A tolerancing schema of user features: the object a schema instance's
// tolerances were defined on. Only whether an object answers it is used.
#pragma once

#include "QORInterface.h"

#define QORIZEKTolerancingSchema_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIZEKTolerancingSchema, QORBaseUnknown, "QORTPSInterfaces", QORIZEKTolerancingSchema_OPERATIONS)
