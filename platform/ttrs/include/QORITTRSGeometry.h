// The geometry of the surface-set model: a resolved geometric object (a face
// with a surface). Only whether an object answers it is used.
#pragma once

#include "QORInterface.h"

#define QORITTRSGeometry_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORITTRSGeometry, QORBaseUnknown, "QORTTRSInterfaces", QORITTRSGeometry_OPERATIONS)
