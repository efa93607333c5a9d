// A drafting element that carries leaders. The module answers it on the
// annotation types that carry leaders.
//
//   GetLeaderCount(oCount)   the number of leaders of the element.
#pragma once

#include "QORInterface.h"

#define QORIDftElementWithLeader_OPERATIONS(OP) OP(HRESULT, GetLeaderCount, (int* oCount), (oCount))
QOR_DECLARE_INTERFACE(QORIDftElementWithLeader, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDftElementWithLeader_OPERATIONS)
