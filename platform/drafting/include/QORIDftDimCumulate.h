// The cumulated-dimension interface of a drafting dimension: four operations
// passed through by the module without relying on their meaning.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDftDimCumulate_OPERATIONS(OP) \
  OP(HRESULT, Operation16, (), ()) \
  OP(HRESULT, Operation17, (void* iArgument), (iArgument)) \
  OP(HRESULT, Operation18, (unsigned char iFlag), (iFlag)) \
  OP(HRESULT, Operation19, (void* iArgument), (iArgument))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftDimCumulate, QORBaseUnknown, "QORDraftingInterfaces", QORIDftDimCumulate_OPERATIONS)
