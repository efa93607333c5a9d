// What sends a part's warnings to its global listeners.
//
//   AddListener(listener)      adds a listener (held with a reference; each
//                              call adds it once more).
//   RemoveListener(listener)   removes one entry of it; S_FALSE when it was not
//                              there.
#pragma once

#include "QORIMmiGlobalListener.h"
#include "QORInterface.h"

// clang-format off
#define QORIMmiGlobalDispatcher_OPERATIONS(OP) \
  OP(HRESULT, AddListener, (const QORIMmiGlobalListener_var& iListener), (iListener)) \
  OP(HRESULT, RemoveListener, (const QORIMmiGlobalListener_var& iListener), (iListener))
// clang-format on
QOR_DECLARE_INTERFACE(QORIMmiGlobalDispatcher, QORBaseUnknown, "QORPartInterfaces", QORIMmiGlobalDispatcher_OPERATIONS)
