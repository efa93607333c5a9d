// The drafting model of a drafting dimension, 9 operations. Operation4 swaps
// the dimension between radius and diameter; the module relies on the
// meaning of no other one. They are named "Operation" plus their order and
// take their arguments by kind ("pointer": an address passed through).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDrwDrwDimMdl_OPERATIONS(OP) \
  OP(HRESULT, Operation1, (), ()) \
  OP(HRESULT, Operation2, (), ()) \
  OP(HRESULT, Operation3, (void* iArgument), (iArgument)) \
  OP(HRESULT, Operation4, (), ()) \
  OP(HRESULT, Operation5, (void* iArgument), (iArgument)) \
  OP(HRESULT, Operation6, (), ()) \
  OP(HRESULT, Operation7, (), ()) \
  OP(HRESULT, Operation8, (), ()) \
  OP(HRESULT, Operation9, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwDrwDimMdl, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwDrwDimMdl_OPERATIONS)
