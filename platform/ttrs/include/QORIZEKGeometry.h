// Construction geometry of the annotation model. Only whether an object
// answers it is used.
#pragma once

#include "QORInterface.h"

#define QORIZEKGeometry_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIZEKGeometry, QORBaseUnknown, "QORTPSInterfaces", QORIZEKGeometry_OPERATIONS)
