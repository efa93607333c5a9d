// The drafting dimension interface of a drawing component, 42 operations. The
// two the module relies on by meaning carry their names: GetDimensionType
// (slot 16, the drafting kind code) and GetValue (slot 20, the drafting
// value, a null handle when there is none). The others are named "Operation"
// plus their slot and take their arguments by kind; Operation19 gives the
// dimension's line object (QORIDrwDimLine), Operation22 sets a flag,
// Operation26 places the dimension with a mode.
#pragma once

#include "QORDrwDimValueInterfaces.h"
#include "QORInterface.h"
#include "QORMathPoint2D.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORIDrwDimDimension_OPERATIONS(OP) \
  OP(int, GetDimensionType, (), ()) \
  OP(int, Operation17, (), ()) \
  OP(QORBaseUnknown_var, Operation18, (), ()) \
  OP(QORIDrwDimLine_var, Operation19, (), ()) \
  OP(QORIDrwDimValue_var, GetValue, (), ()) \
  OP(int, Operation21, (), ()) \
  OP(void, Operation22, (int iFlag), (iFlag)) \
  OP(void, Operation23, (void* iArgument), (iArgument)) \
  OP(void, Operation24, (int iValue), (iValue)) \
  OP(void, Operation25, (const QORMathPoint2D& iPoint, int iValue), (iPoint, iValue)) \
  OP(HRESULT, Operation26, (const QORMathPoint2D& iPoint, int iMode, int iThird), (iPoint, iMode, iThird)) \
  OP(void, Operation27, (const QORMathPoint2D& iPoint), (iPoint)) \
  OP(HRESULT, Operation28, (double iFirst, double iSecond), (iFirst, iSecond)) \
  OP(void, Operation29, (void* iArgument), (iArgument)) \
  OP(void, Operation30, (void* iArgument, int iValue), (iArgument, iValue)) \
  OP(void, Operation31, (), ()) \
  OP(void, Operation32, (), ()) \
  OP(void, Operation33, (), ()) \
  OP(void, Operation34, (int iValue), (iValue)) \
  OP(void, Operation35, (void* iArgument), (iArgument)) \
  OP(void, Operation36, (QORUnicodeString iFirst, QORUnicodeString iSecond, int iThird, int iFourth), \
     (iFirst, iSecond, iThird, iFourth)) \
  OP(void, Operation37, (double iFirst, double iSecond, int iThird, int iFourth), (iFirst, iSecond, iThird, iFourth)) \
  OP(void, Operation38, (), ()) \
  OP(void, Operation39, (void* i1, void* i2, void* i3, void* i4, void* i5, void* i6, void* i7, void* i8), \
     (i1, i2, i3, i4, i5, i6, i7, i8)) \
  OP(void, Operation40, (void* i1, void* i2, void* i3, void* i4, void* i5, void* i6, void* i7, void* i8, void* i9, \
                         void* i10), (i1, i2, i3, i4, i5, i6, i7, i8, i9, i10)) \
  OP(HRESULT, Operation41, (void* iArgument), (iArgument)) \
  OP(HRESULT, Operation42, (int iValue), (iValue)) \
  OP(HRESULT, Operation43, (void* iArgument), (iArgument)) \
  OP(HRESULT, Operation44, (void* iArgument), (iArgument)) \
  OP(HRESULT, Operation45, (int iValue), (iValue)) \
  OP(HRESULT, Operation46, (void* iArgument), (iArgument)) \
  OP(HRESULT, Operation47, (void* iArgument), (iArgument)) \
  OP(HRESULT, Operation48, (void* iArgument), (iArgument)) \
  OP(HRESULT, Operation49, (), ()) \
  OP(HRESULT, Operation50, (), ()) \
  OP(HRESULT, Operation51, (), ()) \
  OP(HRESULT, Operation52, (), ()) \
  OP(unsigned char, Operation53, (), ()) \
  OP(HRESULT, Operation54, (), ()) \
  OP(HRESULT, Operation55, (), ()) \
  OP(HRESULT, Operation56, (), ()) \
  OP(HRESULT, Operation57, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwDimDimension, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwDimDimension_OPERATIONS)
