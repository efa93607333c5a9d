// The selection of a part of a drafting text. The text properties use only
// whether an annotation answers it; Select (slot 16) chooses the part from
// iStart to iEnd with a mode (0 none, 1 the characters between).
#pragma once

#include "QORInterface.h"

#define QORIDrwSubString_OPERATIONS(OP) OP(HRESULT, Select, (int iStart, int iEnd, int iMode), (iStart, iEnd, iMode))
QOR_DECLARE_INTERFACE(QORIDrwSubString, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwSubString_OPERATIONS)
