// A listener of a drafting text model: ten events of a text under edition,
// none with an argument, each answered with an HRESULT.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDrwTextModelListener_OPERATIONS(OP) \
  OP(HRESULT, OnTextModelEvent1, (), ())        \
  OP(HRESULT, OnTextModelEvent2, (), ())        \
  OP(HRESULT, OnTextModelEvent3, (), ())        \
  OP(HRESULT, OnTextModelEvent4, (), ())        \
  OP(HRESULT, OnTextModelEvent5, (), ())        \
  OP(HRESULT, OnTextModelEvent6, (), ())        \
  OP(HRESULT, OnTextModelEvent7, (), ())        \
  OP(HRESULT, OnTextModelEvent8, (), ())        \
  OP(HRESULT, OnTextModelEvent9, (), ())        \
  OP(HRESULT, OnTextModelEvent10, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwTextModelListener, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwTextModelListener_OPERATIONS)
