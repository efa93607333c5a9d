// The selection of a part of a drafting text. Select (slot 16) chooses the
// part from iStart to iEnd with a mode (1 the characters between, 0 the whole
// text); the operations named Operation plus a number hold their slots:
//
//   Operation18()                 before a new selection (no argument)
//   Operation21(first, second)    two ints by address, passed through
//   Operation25(text)             replaces the selected part with text
//   Operation26(oText)            the selected part
#pragma once

#include "QORInterface.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORIDrwSubString_OPERATIONS(OP)                                                \
  OP(HRESULT, Select, (int iStart, int iEnd, int iMode), (iStart, iEnd, iMode))        \
  OP(HRESULT, Operation17, (), ())                                                     \
  OP(HRESULT, Operation18, (), ())                                                     \
  OP(HRESULT, Operation19, (), ())                                                     \
  OP(HRESULT, Operation20, (), ())                                                     \
  OP(HRESULT, Operation21, (int* iFirst, int* iSecond), (iFirst, iSecond))             \
  OP(HRESULT, Operation22, (), ())                                                     \
  OP(HRESULT, Operation23, (), ())                                                     \
  OP(HRESULT, Operation24, (), ())                                                     \
  OP(HRESULT, Operation25, (const QORUnicodeString& iText), (iText))                   \
  OP(HRESULT, Operation26, (QORUnicodeString* oText), (oText))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwSubString, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwSubString_OPERATIONS)
