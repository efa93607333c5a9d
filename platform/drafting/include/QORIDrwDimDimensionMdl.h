// The dimension model of a drafting dimension, 41 operations. The module
// never relies on their meaning: they are named "Operation" plus their order
// in the interface and take their arguments by kind ("pointer": an address
// passed through untouched; Operation40 takes an object handle by value).
#pragma once

#include "QORInterface.h"
#include "QORVar.h"

// clang-format off
#define QORIDrwDimDimensionMdl_OPERATIONS(OP) \
  OP(int, Operation1, (), ()) \
  OP(void, Operation2, (int iValue), (iValue)) \
  OP(void, Operation3, (void* iArgument, int iValue), (iArgument, iValue)) \
  OP(void, Operation4, (), ()) \
  OP(int, Operation5, (int iValue), (iValue)) \
  OP(unsigned char, Operation6, (void* iArgument), (iArgument)) \
  OP(int, Operation7, (), ()) \
  OP(void, Operation8, (int iValue), (iValue)) \
  OP(HRESULT, Operation9, (int iValue), (iValue)) \
  OP(int, Operation10, (), ()) \
  OP(HRESULT, Operation11, (int iFirst, int iSecond), (iFirst, iSecond)) \
  OP(HRESULT, Operation12, (void* iFirst, void* iSecond), (iFirst, iSecond)) \
  OP(HRESULT, Operation13, (unsigned char iFlag), (iFlag)) \
  OP(unsigned char, Operation14, (), ()) \
  OP(int, Operation15, (), ()) \
  OP(HRESULT, Operation16, (unsigned char iFlag), (iFlag)) \
  OP(unsigned char, Operation17, (), ()) \
  OP(HRESULT, Operation18, (int iValue), (iValue)) \
  OP(int, Operation19, (), ()) \
  OP(HRESULT, Operation20, (int iValue, void* iArgument), (iValue, iArgument)) \
  OP(HRESULT, Operation21, (void* iArgument, int iValue), (iArgument, iValue)) \
  OP(int, Operation22, (), ()) \
  OP(void, Operation23, (int iValue), (iValue)) \
  OP(HRESULT, Operation24, (), ()) \
  OP(HRESULT, Operation25, (), ()) \
  OP(HRESULT, Operation26, (), ()) \
  OP(HRESULT, Operation27, (), ()) \
  OP(HRESULT, Operation28, (), ()) \
  OP(HRESULT, Operation29, (), ()) \
  OP(HRESULT, Operation30, (), ()) \
  OP(HRESULT, Operation31, (), ()) \
  OP(HRESULT, Operation32, (), ()) \
  OP(HRESULT, Operation33, (), ()) \
  OP(HRESULT, Operation34, (), ()) \
  OP(HRESULT, Operation35, (), ()) \
  OP(HRESULT, Operation36, (int iFirst, int iSecond), (iFirst, iSecond)) \
  OP(HRESULT, Operation37, (void* iFirst, void* iSecond), (iFirst, iSecond)) \
  OP(HRESULT, Operation38, (void* iFirst, void* iSecond, void* iThird, void* iFourth), \
     (iFirst, iSecond, iThird, iFourth)) \
  OP(HRESULT, Operation39, (void* iFirst, void* iSecond, void* iThird), (iFirst, iSecond, iThird)) \
  OP(HRESULT, Operation40, (int iFirst, int iSecond, QORBaseUnknown_var iObject, double iValue), \
     (iFirst, iSecond, iObject, iValue)) \
  OP(HRESULT, Operation41, (int iFirst, int iSecond, void* iArgument), (iFirst, iSecond, iArgument))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwDimDimensionMdl, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwDimDimensionMdl_OPERATIONS)
