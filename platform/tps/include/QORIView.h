// A drafting view as a view object (presence): what a sketch or a view is
// handed to the dimension creation service as.
#pragma once

#include "QORInterface.h"

#define QORIView_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIView, QORBaseUnknown, "QORDraftingInterfaces", QORIView_OPERATIONS)
