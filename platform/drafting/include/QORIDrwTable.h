// The drafting interface of a table: the 34 annotation-component operations,
// then 37 of its own, which the module passes on without relying on their
// meaning (arguments given by kind; "pointer": an address passed through
// untouched).
#pragma once

#include "QORIDrwAnnotationComponent.h"

// Each row gives OP four arguments: return type, name, parameter list, and the same parameter
// names again for forwarding a call. The parentheses around the lists keep their commas inside one
// macro argument, so Operation58 with eight parameters still passes four. The names in the last
// list must match the parameters in number and order. Rows expand in the order written, 50 to 86
// without a gap (86 - 50 + 1 = 37), so an inserted or moved row changes the order of the
// declarations. Every line but the last needs its trailing backslash, and a // comment inside
// would swallow the rows after it.
#define QORIDrwTable_OPERATIONS(OP)                                                                                    \
  OP(HRESULT, Operation50, (int iFirst, int iSecond, void* iThird), (iFirst, iSecond, iThird))                         \
  OP(HRESULT, Operation51, (int iFirst, int iSecond, void* iThird, void* iFourth), (iFirst, iSecond, iThird, iFourth)) \
  OP(HRESULT, Operation52, (int iFirst, int iSecond, int iThird), (iFirst, iSecond, iThird))                           \
  OP(HRESULT, Operation53, (int iFirst, int iSecond, void* iThird), (iFirst, iSecond, iThird))                         \
  OP(HRESULT, Operation54, (int iFirst, int iSecond, int iThird), (iFirst, iSecond, iThird))                           \
  OP(HRESULT, Operation55, (int iFirst, int iSecond, void* iThird), (iFirst, iSecond, iThird))                         \
  OP(HRESULT, Operation56, (int iFirst, int iSecond, int iThird, int iFourth), (iFirst, iSecond, iThird, iFourth))     \
  OP(HRESULT, Operation57, (int iFirst, int iSecond), (iFirst, iSecond))                                               \
  OP(HRESULT, Operation58,                                                                                             \
     (int iFirst, int iSecond, void* iThird, void* iFourth, void* iFifth, void* iSixth, void* iSeventh,                \
      void* iEighth),                                                                                                  \
     (iFirst, iSecond, iThird, iFourth, iFifth, iSixth, iSeventh, iEighth))                                            \
  OP(HRESULT, Operation59, (int iFirst, int iSecond, int iThird, int iFourth), (iFirst, iSecond, iThird, iFourth))     \
  OP(HRESULT, Operation60, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation61, (int iFirst, int iSecond, void* iThird), (iFirst, iSecond, iThird))                         \
  OP(HRESULT, Operation62, (int iFirst, int iSecond, void* iThird), (iFirst, iSecond, iThird))                         \
  OP(HRESULT, Operation63, (int iValue), (iValue))                                                                     \
  OP(HRESULT, Operation64, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation65, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation66, (int iValue), (iValue))                                                                     \
  OP(HRESULT, Operation67, (int iValue), (iValue))                                                                     \
  OP(HRESULT, Operation68, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation69, (int iValue), (iValue))                                                                     \
  OP(HRESULT, Operation70, (double iFirst, int iSecond, int iThird), (iFirst, iSecond, iThird))                        \
  OP(HRESULT, Operation71, (int iFirst, void* iSecond), (iFirst, iSecond))                                             \
  OP(HRESULT, Operation72, (double iFirst, int iSecond, int iThird), (iFirst, iSecond, iThird))                        \
  OP(HRESULT, Operation73, (int iFirst, void* iSecond), (iFirst, iSecond))                                             \
  OP(HRESULT, Operation74, (int iFirst, void* iSecond), (iFirst, iSecond))                                             \
  OP(HRESULT, Operation75, (int iFirst, void* iSecond), (iFirst, iSecond))                                             \
  OP(HRESULT, Operation76, (int iValue), (iValue))                                                                     \
  OP(HRESULT, Operation77, (int iValue), (iValue))                                                                     \
  OP(HRESULT, Operation78, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation79, (void* iFirst, void* iSecond), (iFirst, iSecond))                                           \
  OP(HRESULT, Operation80, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation81, (void* iArgument), (iArgument))                                                             \
  OP(HRESULT, Operation82, (int iFirst, int iSecond, void* iThird, int iFourth), (iFirst, iSecond, iThird, iFourth))   \
  OP(HRESULT, Operation83, (void* iFirst, void* iSecond), (iFirst, iSecond))                                           \
  OP(HRESULT, Operation84, (void* iFirst, void* iSecond), (iFirst, iSecond))                                           \
  OP(HRESULT, Operation85, (void* iFirst, int iSecond, int iThird), (iFirst, iSecond, iThird))                         \
  OP(HRESULT, Operation86, (void* iFirst, int iSecond, int iThird), (iFirst, iSecond, iThird))
// The base is QORIDrwAnnotationComponent rather than QORBaseUnknown, so a table also answers the
// 34 inherited operations, 34 + 37 = 71 beyond those of the root. The list goes in by its bare
// name, which lets the declaring macro supply its own OP. Operation numbers mean something only
// within one interface: Operation51 takes one int and returns an int in QORIDrwGDT, but takes two
// ints and two pointers and returns an HRESULT here. Several operations share a signature, such as
// 70 and 72 (double, int, int), and void* accepts the address of any object, so the compiler will
// not notice when two such calls are swapped.
QOR_DECLARE_INTERFACE(QORIDrwTable, QORIDrwAnnotationComponent, "QORDraftingInterfaces", QORIDrwTable_OPERATIONS)
