// Supplemental geometry of the exposed annotation model (objects that carry
// it get no support plane). Only whether an object answers it is used.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDifSupplementalGeometry_OPERATIONS(OP)
// clang-format on
QOR_DECLARE_INTERFACE(QORIDifSupplementalGeometry, QORBaseUnknown, "QORTPSInterfaces",
                      QORIDifSupplementalGeometry_OPERATIONS)
