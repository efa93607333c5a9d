// What a drafting text model's listeners register with: AddListener and
// RemoveListener (a listener object, which the observable asks for
// QORIDrwTextModelListener when it fires), and FireTextModelEvent1 to 10,
// which call the same event of every listener.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDrwTextModelObservable_OPERATIONS(OP)                   \
  OP(HRESULT, AddListener, (QORBaseUnknown * iListener), (iListener))    \
  OP(HRESULT, RemoveListener, (QORBaseUnknown * iListener), (iListener)) \
  OP(HRESULT, FireTextModelEvent1, (), ())                          \
  OP(HRESULT, FireTextModelEvent2, (), ())                          \
  OP(HRESULT, FireTextModelEvent3, (), ())                          \
  OP(HRESULT, FireTextModelEvent4, (), ())                          \
  OP(HRESULT, FireTextModelEvent5, (), ())                          \
  OP(HRESULT, FireTextModelEvent6, (), ())                          \
  OP(HRESULT, FireTextModelEvent7, (), ())                          \
  OP(HRESULT, FireTextModelEvent8, (), ())                          \
  OP(HRESULT, FireTextModelEvent9, (), ())                          \
  OP(HRESULT, FireTextModelEvent10, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwTextModelObservable, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwTextModelObservable_OPERATIONS)
