// An advanced (semantic) dimension. The expert advisor uses only whether an
// annotation answers it.
#pragma once

#include "QORInterface.h"

#define QORITPSAdvDim_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORITPSAdvDim, QORBaseUnknown, "QORTPSInterfaces", QORITPSAdvDim_OPERATIONS)
