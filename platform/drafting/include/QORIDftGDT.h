// The drafting face of a geometric tolerance as the drafting interfaces see
// it; the module answers it on tolerances. Its operations are not read here:
// callers test whether an annotation answers it.
#pragma once

#include "QORInterface.h"

#define QORIDftGDT_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIDftGDT, QORBaseUnknown, "QORDraftingInterfaces", QORIDftGDT_OPERATIONS)
