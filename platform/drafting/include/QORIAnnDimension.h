// The annotation layer's dimension interface, 22 operations passed on by the
// module to the drawing component. GetValueList gives the dimension's value
// list with a reference for the caller; Operation32 reads the dimension's
// mode (out int), Operation33 sets it. The others are named by slot.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIAnnDimension_OPERATIONS(OP) \
  OP(int, Operation16, (), ()) \
  OP(double, Operation17, (), ()) \
  OP(HRESULT, Operation18, (double iValue), (iValue)) \
  OP(QORBaseUnknown*, Operation19, (), ()) \
  OP(HRESULT, Operation20, (void* iArgument), (iArgument)) \
  OP(QORBaseUnknown*, GetValueList, (), ()) \
  OP(HRESULT, Operation22, (void* iArgument), (iArgument)) \
  OP(unsigned char, Operation23, (), ()) \
  OP(HRESULT, Operation24, (unsigned char iFlag), (iFlag)) \
  OP(unsigned char, Operation25, (), ()) \
  OP(HRESULT, Operation26, (unsigned char iFlag), (iFlag)) \
  OP(unsigned char, Operation27, (), ()) \
  OP(HRESULT, Operation28, (unsigned char iFlag), (iFlag)) \
  OP(unsigned char, Operation29, (), ()) \
  OP(HRESULT, Operation30, (unsigned char iFlag), (iFlag)) \
  OP(unsigned char, Operation31, (), ()) \
  OP(HRESULT, Operation32, (int* oMode), (oMode)) \
  OP(HRESULT, Operation33, (int iMode), (iMode)) \
  OP(int, Operation34, (), ()) \
  OP(unsigned char, Operation35, (), ()) \
  OP(HRESULT, Operation36, (unsigned char iFlag), (iFlag)) \
  OP(HRESULT, Operation37, (int iValue, void* iArgument), (iValue, iArgument))
// clang-format on
QOR_DECLARE_INTERFACE(QORIAnnDimension, QORBaseUnknown, "QORAnnotationInterfaces", QORIAnnDimension_OPERATIONS)
