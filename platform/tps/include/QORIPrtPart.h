// A part.
//
//   GetGlobalDispatcher(oDispatcher)   the part's global dispatcher of warnings
//                                      (reference for the caller); null when none.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIPrtPart_OPERATIONS(OP) \
  OP(HRESULT, GetGlobalDispatcher, (QORBaseUnknown** oDispatcher), (oDispatcher))
// clang-format on
QOR_DECLARE_INTERFACE(QORIPrtPart, QORBaseUnknown, "QORPartInterfaces", QORIPrtPart_OPERATIONS)
