// A leader of a drafting element.
//
//   GetIndex(oIndex)   the leader's index in its element (from 1).
#pragma once

#include "QORInterface.h"

#define QORIDftLeader_OPERATIONS(OP) OP(HRESULT, GetIndex, (int* oIndex), (oIndex))
QOR_DECLARE_INTERFACE(QORIDftLeader, QORBaseUnknown, "QORDraftingInterfaces", QORIDftLeader_OPERATIONS)
