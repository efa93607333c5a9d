// The selection of a part of a drafting text; only whether an annotation
// answers it is used by the text properties.
#pragma once

#include "QORInterface.h"

#define QORIDrwSubString_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIDrwSubString, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwSubString_OPERATIONS)
