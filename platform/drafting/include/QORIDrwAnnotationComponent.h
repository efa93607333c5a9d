// The drafting interface of an annotation component: the 34 operations that
// every drafting annotation answers. QORIDrwText (and the drafting model's
// GDT, 2D-symbol and table interfaces) open with the same operations in the
// same order.
//
// Operations named Operation plus a number are passed through by the module
// without relying on their meaning; their arguments are given by kind. A
// "pointer" argument (void*) is an address passed through untouched: an
// object, an out-parameter or an interface pointer.
//
// The named ones: SetPosition places the component in its annotation plane,
// SetOffset moves it by a 2D offset, SetAngle sets its orientation in degrees,
// Refresh recomputes it after a change of its content, GetBoxCorners gives the
// four corners of its box, SetTextStyle and SetFrame give it a text style and
// a frame (handles passed by value: the component keeps its own reference).
#pragma once

#include "QORBaseUnknown.h"
#include "QORIDrwAnnFrame.h"
#include "QORIDrwTextStyle.h"
#include "QORInterface.h"
#include "QORMathPoint2D.h"
#include "QORString.h"
#include "QORUnicodeString.h"

#define QORIDrwAnnotationComponent_OPERATIONS(OP)                                                                   \
  OP(QORString, Operation16, (), ())                                                                                \
  OP(QORUnicodeString, Operation17, (), ())                                                                         \
  OP(HRESULT, Operation18, (void* iArgument), (iArgument))                                                          \
  OP(HRESULT, Operation19, (void* iArgument), (iArgument))                                                          \
  OP(HRESULT, Operation20, (void* iArgument), (iArgument))                                                          \
  OP(HRESULT, Operation21, (void* iArgument), (iArgument))                                                          \
  OP(HRESULT, Operation22, (void* iArgument), (iArgument))                                                          \
  OP(HRESULT, Operation23, (void* iFirst, void* iSecond), (iFirst, iSecond))                                        \
  OP(HRESULT, SetPosition, (double iX, double iY), (iX, iY))                                                        \
  OP(void, SetOffset, (double iX, double iY), (iX, iY))                                                             \
  OP(double, Operation26, (), ())                                                                                   \
  OP(HRESULT, SetAngle, (double iDegrees), (iDegrees))                                                              \
  OP(HRESULT, Operation28, (double iValue), (iValue))                                                               \
  OP(HRESULT, Operation29, (), ())                                                                                  \
  OP(int, Operation30, (void* iArgument), (iArgument))                                                              \
  OP(HRESULT, Operation31, (QORBaseUnknown * iObject, double iValue, unsigned char iFlag, int iFirst, int iSecond), \
     (iObject, iValue, iFlag, iFirst, iSecond))                                                                     \
  OP(int, Operation32, (void* iArgument), (iArgument))                                                              \
  OP(int, Operation33, (void* iArgument), (iArgument))                                                              \
  OP(HRESULT, Operation34, (), ())                                                                                  \
  OP(int, Operation35, (), ())                                                                                      \
  OP(int, Operation36, (void* iArgument), (iArgument))                                                              \
  OP(HRESULT, Operation37, (QORBaseUnknown * iObject, int iValue), (iObject, iValue))                               \
  OP(int, Operation38, (), ())                                                                                      \
  OP(void, SetTextStyle, (QORIDrwTextStyle_var iStyle), (iStyle))                                                   \
  OP(QORBaseUnknown_var, Operation40, (), ())                                                                       \
  OP(HRESULT, Operation41, (int iValue), (iValue))                                                                  \
  OP(HRESULT, Operation42, (int* oValue), (oValue))                                                                 \
  OP(int, Refresh, (), ())                                                                                          \
  OP(QORBaseUnknown_var, Operation44, (), ())                                                                       \
  OP(void, SetFrame, (QORIDrwAnnFrame_var iFrame), (iFrame))                                                        \
  OP(void, GetBoxCorners,                                                                                           \
     (QORMathPoint2D & oFirst, QORMathPoint2D & oSecond, QORMathPoint2D & oThird, QORMathPoint2D & oFourth),        \
     (oFirst, oSecond, oThird, oFourth))                                                                            \
  OP(HRESULT, Operation47, (void* iFirst, void* iSecond, void* iThird, void* iFourth),                              \
     (iFirst, iSecond, iThird, iFourth))                                                                            \
  OP(HRESULT, Operation48, (int iValue), (iValue))                                                                  \
  OP(HRESULT, Operation49, (void* iArgument), (iArgument))
QOR_DECLARE_INTERFACE(QORIDrwAnnotationComponent, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwAnnotationComponent_OPERATIONS)
