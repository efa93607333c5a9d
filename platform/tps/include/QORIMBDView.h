// A view of the model-based definition in which drafting annotations lie.
#pragma once

#include "QORInterface.h"

#define QORIMBDView_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIMBDView, QORBaseUnknown, "QORTPSInterfaces", QORIMBDView_OPERATIONS)
