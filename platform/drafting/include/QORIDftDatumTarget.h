// A drafting datum target: the 2D label and size texts of a datum target.
// The operations named Operation plus a number hold their slots; those the
// module uses:
//
//   Operation21(iText)   writes the size text (by address).
//   Operation23(iLabel)  writes the label.
//   Operation31(iMark)   writes the mark value that goes with the size text.
#pragma once

#include "QORInterface.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORIDftDatumTarget_OPERATIONS(OP)                                        \
  OP(HRESULT, Operation16, (), ())                                               \
  OP(HRESULT, Operation17, (), ())                                               \
  OP(HRESULT, Operation18, (), ())                                               \
  OP(HRESULT, Operation19, (), ())                                               \
  OP(HRESULT, Operation20, (), ())                                               \
  OP(HRESULT, Operation21, (const QORUnicodeString* iText), (iText))             \
  OP(HRESULT, Operation22, (), ())                                               \
  OP(HRESULT, Operation23, (const QORUnicodeString& iLabel), (iLabel))           \
  OP(HRESULT, Operation24, (), ())                                               \
  OP(HRESULT, Operation25, (), ())                                               \
  OP(HRESULT, Operation26, (), ())                                               \
  OP(HRESULT, Operation27, (), ())                                               \
  OP(HRESULT, Operation28, (), ())                                               \
  OP(HRESULT, Operation29, (), ())                                               \
  OP(HRESULT, Operation30, (), ())                                               \
  OP(HRESULT, Operation31, (int iMark), (iMark))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftDatumTarget, QORBaseUnknown, "QORDraftingInterfaces", QORIDftDatumTarget_OPERATIONS)
