// The drafting element a model object is shown in: GetElement(oElement) gives
// it with a new reference; E_FAIL for a null out-pointer or when there is none.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDftElementInView_OPERATIONS(OP) \
  OP(HRESULT, GetElement, (QORBaseUnknown** oElement), (oElement))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftElementInView, QORBaseUnknown, "QORDraftingInterfaces", QORIDftElementInView_OPERATIONS)
