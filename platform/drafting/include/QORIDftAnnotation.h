// The 2D drafting annotation of the drafting model: what an annotation's
// drafting component is as a drafting object, and what QORIZEKDrawable gives
// as the annotation's drafting annotation. The model services of the
// annotation model (QORTPSMBDServices) read what it designates.
//
// Its fifteen operations open the drafting interfaces of tables, texts, GDT
// and weldings too. Apart from GetBoxCorners (the four corners of the
// annotation's box) the module passes them on without relying on their
// meaning; their arguments are given by kind ("pointer": an address passed
// through untouched).
#pragma once

#include "QORInterface.h"
#include "QORMathPoint2D.h"

#define QORIDftAnnotation_OPERATIONS(OP)                                                                     \
  OP(HRESULT, Operation16, (void* iArgument), (iArgument))                                                   \
  OP(HRESULT, Operation17, (void* iArgument, int iValue), (iArgument, iValue))                               \
  OP(HRESULT, Operation18, (void* iArgument, int iValue), (iArgument, iValue))                               \
  OP(HRESULT, Operation19, (void* iArgument, int iValue), (iArgument, iValue))                               \
  OP(HRESULT, Operation20, (double iValue), (iValue))                                                        \
  OP(HRESULT, Operation21, (double iValue), (iValue))                                                        \
  OP(HRESULT, Operation22, (void* iArgument), (iArgument))                                                   \
  OP(HRESULT, Operation23, (int iValue), (iValue))                                                           \
  OP(HRESULT, GetBoxCorners,                                                                                 \
     (QORMathPoint2D & oFirst, QORMathPoint2D & oSecond, QORMathPoint2D & oThird, QORMathPoint2D & oFourth), \
     (oFirst, oSecond, oThird, oFourth))                                                                     \
  OP(HRESULT, Operation25, (void* iFirst, void* iSecond), (iFirst, iSecond))                                 \
  OP(HRESULT, Operation26, (void* iArgument, int iValue), (iArgument, iValue))                               \
  OP(HRESULT, Operation27, (void* iFirst, void* iSecond), (iFirst, iSecond))                                 \
  OP(HRESULT, Operation28, (void* iArgument, double iValue, unsigned char iFlag, int iFirst, int iSecond),   \
     (iArgument, iValue, iFlag, iFirst, iSecond))                                                            \
  OP(HRESULT, Operation29, (), ())                                                                           \
  OP(HRESULT, Operation30, (), ())
QOR_DECLARE_INTERFACE(QORIDftAnnotation, QORBaseUnknown, "QORDraftingInterfaces", QORIDftAnnotation_OPERATIONS)
