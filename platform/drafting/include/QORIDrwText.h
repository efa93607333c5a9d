// A drafting text: the 34 annotation-component operations, then its own.
// SetString writes the text's string and GetString reads it (callers pass 0, 1
// to write and 0, 0 to read); the operations named Operation plus a number are
// passed through by the module without relying on their meaning. Strings are
// passed by value: the component gets its own copy.
#pragma once

#include "QORIDrwAnnotationComponent.h"

// Lists what a drafting text adds to the annotation component it derives from, one OP entry per
// operation in slot order. The inherited operations come first: with 34 of them from slot 16, the
// list starts at 16 + 34 = 50, which puts SetString at 50, GetString at 51 and Operation52 third.
// An operation added to or removed from the base would therefore move every entry here, although
// this list stayed unchanged. In an entry, the argument names must match the parameters in number
// and order.
#define QORIDrwText_OPERATIONS(OP)                                                                                 \
  OP(HRESULT, SetString, (QORUnicodeString iString, int iFirst, int iSecond), (iString, iFirst, iSecond))          \
  OP(HRESULT, GetString, (QORUnicodeString * oString, int iFirst, int iSecond), (oString, iFirst, iSecond))        \
  OP(HRESULT, Operation52, (void* iArgument), (iArgument))                                                         \
  OP(HRESULT, Operation53, (int iIndex, double iValue), (iIndex, iValue))                                          \
  OP(HRESULT, Operation54, (void* iArgument), (iArgument))                                                         \
  OP(HRESULT, Operation55, (int iIndex, double iValue), (iIndex, iValue))                                          \
  OP(HRESULT, Operation56, (int iFirst, int iSecond), (iFirst, iSecond))                                           \
  OP(HRESULT, Operation57, (int iIndex, void* iArgument), (iIndex, iArgument))                                     \
  OP(HRESULT, Operation58, (int iIndex, void* iArgument), (iIndex, iArgument))                                     \
  OP(HRESULT, Operation59, (int iFirst, int iSecond, int iThird, QORUnicodeString iString),                        \
     (iFirst, iSecond, iThird, iString))                                                                           \
  OP(HRESULT, Operation60, (void* iFirst, void* iSecond, void* iThird, void* iFourth),                             \
     (iFirst, iSecond, iThird, iFourth))                                                                           \
  OP(HRESULT, Operation61, (int iFirst, int iSecond, int iThird, int iFourth), (iFirst, iSecond, iThird, iFourth)) \
  OP(HRESULT, Operation62, (int iFirst, int iSecond, int iThird, void* iFourth, void* iFifth),                     \
     (iFirst, iSecond, iThird, iFourth, iFifth))                                                                   \
  OP(HRESULT, Operation63, (int iFirst, int iSecond, int iThird, void* iFourth, void* iFifth),                     \
     (iFirst, iSecond, iThird, iFourth, iFifth))                                                                   \
  OP(HRESULT, Operation64, (int iFirst, int iSecond, int iThird, void* iFourth, void* iFifth),                     \
     (iFirst, iSecond, iThird, iFourth, iFifth))                                                                   \
  OP(HRESULT, Operation65, (int iIndex, void* iFirst, void* iSecond), (iIndex, iFirst, iSecond))                   \
  OP(HRESULT, Operation66, (void* iArgument), (iArgument))                                                         \
  OP(HRESULT, Operation67, (void* iFirst, void* iSecond), (iFirst, iSecond))                                       \
  OP(HRESULT, Operation68, (void* iArgument), (iArgument))                                                         \
  OP(HRESULT, Operation69, (int iValue), (iValue))                                                                 \
  OP(HRESULT, Operation70, (void* iArgument), (iArgument))                                                         \
  OP(HRESULT, Operation71, (QORUnicodeString iFirst, int iSecond, int iThird, QORUnicodeString iFourth),           \
     (iFirst, iSecond, iThird, iFourth))
// Deriving from QORIDrwAnnotationComponent, and not directly from QORBaseUnknown, is what places
// the inherited operations ahead of this list; another base would break the numbers in the names.
// Operation62, Operation63 and Operation64 share one signature, as do Operation53 and Operation55,
// so the compiler can't notice if two of them change places. Only the position and the number in
// the name tell them apart. Operation59 and Operation71 also take strings by value, so their
// string type must be complete wherever a call is compiled.
QOR_DECLARE_INTERFACE(QORIDrwText, QORIDrwAnnotationComponent, "QORDraftingInterfaces", QORIDrwText_OPERATIONS)
