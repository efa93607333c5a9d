// A listener of the warnings a part sends (QORMmrWarning).
//
//   ReceiveWarning(iWarning)   the reaction to one warning.
#pragma once

#include "QORInterface.h"

class QORMmrWarning;

// clang-format off
#define QORIMmiGlobalListener_OPERATIONS(OP) \
  OP(HRESULT, ReceiveWarning, (QORMmrWarning* iWarning), (iWarning))
// clang-format on
QOR_DECLARE_INTERFACE(QORIMmiGlobalListener, QORBaseUnknown, "QORPartInterfaces", QORIMmiGlobalListener_OPERATIONS)
