// The drafting interface of a geometric tolerance frame: it opens with the
// 34 operations of QORIDrwAnnotationComponent, then has ten of its own.
//
//   GetRowCount()                       the number of rows of the frame.
//   Operation51(iRow)                   an int of a row (from 1).
//   Operation52(int, int), Operation53(int, int, string, int),
//   Operation54(int, string, int), Operation55(int, int, pointer, pointer),
//   Operation56(int, int)               passed through without relying on
//                                       their meaning.
//   Operation57(iRow)                   a code of the row.
//   Operation58(iRow, oValueType, oText, oModifier)
//                                       reads the value compartment of a row:
//                                       its value type, its text and its
//                                       modifier (a null out is not written).
//   Operation59(int, int, pointer, pointer)  passed through.
#pragma once

#include "QORIDrwAnnotationComponent.h"

// clang-format off
#define QORIDrwGDT_OPERATIONS(OP)                                                                       \
  OP(int, GetRowCount, (), ())                                                                          \
  OP(int, Operation51, (int iRow), (iRow))                                                              \
  OP(void, Operation52, (int iFirst, int iSecond), (iFirst, iSecond))                                   \
  OP(void, Operation53, (int iFirst, int iSecond, QORUnicodeString iText, int iThird),                  \
     (iFirst, iSecond, iText, iThird))                                                                  \
  OP(void, Operation54, (int iFirst, QORUnicodeString iText, int iSecond), (iFirst, iText, iSecond))    \
  OP(void, Operation55, (int iFirst, int iSecond, void* iThird, void* iFourth),                         \
     (iFirst, iSecond, iThird, iFourth))                                                                \
  OP(void, Operation56, (int iFirst, int iSecond), (iFirst, iSecond))                                   \
  OP(int, Operation57, (int iRow), (iRow))                                                              \
  OP(void, Operation58, (int iRow, int* oValueType, QORUnicodeString* oText, int* oModifier),          \
     (iRow, oValueType, oText, oModifier))                                                              \
  OP(void, Operation59, (int iFirst, int iSecond, void* iThird, void* iFourth),                         \
     (iFirst, iSecond, iThird, iFourth))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwGDT, QORIDrwAnnotationComponent, "QORDraftingInterfaces", QORIDrwGDT_OPERATIONS)
