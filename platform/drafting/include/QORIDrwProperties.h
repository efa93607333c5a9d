// The drafting properties of an annotation: one operation, the refresh after
// a change (callers pass 0).
#pragma once

#include "QORInterface.h"

#define QORIDrwProperties_OPERATIONS(OP) OP(HRESULT, Refresh, (int& iMode), (iMode))
QOR_DECLARE_INTERFACE(QORIDrwProperties, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwProperties_OPERATIONS)
