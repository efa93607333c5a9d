// The drafting standard that governs an element.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDftElementWithStandard_OPERATIONS(OP) \
  OP(HRESULT, GetStandard, (QORBaseUnknown** oStandard), (oStandard))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftElementWithStandard, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDftElementWithStandard_OPERATIONS)
