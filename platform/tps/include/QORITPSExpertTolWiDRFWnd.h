// The advices that the dialog of a geometric tolerance with a datum
// reference frame asks of the tolerance: which options and modifiers it may
// offer. Advice n is operation GetAdvice<n>; advices 4 and 8 are ints, advice
// 7 three bools (one per compartment), advice 6 the frame's material modifier
// of a datum, operation 18 gives the advice its context (a surface set).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSExpertTolWiDRFWnd_OPERATIONS(OP)                                                        \
  OP(HRESULT, GetAdvice1, (bool* oAdvice), (oAdvice))                                                   \
  OP(HRESULT, GetAdvice2, (bool* oAdvice), (oAdvice))                                                   \
  OP(HRESULT, GetAdvice3, (bool* oAdvice), (oAdvice))                                                   \
  OP(HRESULT, GetAdvice4, (int* oAdvice), (oAdvice))                                                    \
  OP(HRESULT, GetAdvice5, (bool* oAdvice), (oAdvice))                                                   \
  OP(HRESULT, GetMatCondDatum, (QORBaseUnknown* iDatum, int iCompartment, int* oModifier),              \
     (iDatum, iCompartment, oModifier))                                                                 \
  OP(HRESULT, GetAdvice7, (bool* oFirst, bool* oSecond, bool* oThird), (oFirst, oSecond, oThird))        \
  OP(HRESULT, GetAdvice8, (int* oAdvice), (oAdvice))                                                    \
  OP(HRESULT, GetAdvice9, (bool* oAdvice), (oAdvice))                                                   \
  OP(HRESULT, GetAdvice10, (bool* oAdvice), (oAdvice))                                                  \
  OP(HRESULT, GetAdvice11, (bool* oAdvice), (oAdvice))                                                  \
  OP(HRESULT, GetAdvice12, (bool* oAdvice), (oAdvice))                                                  \
  OP(HRESULT, GetAdvice13, (bool* oAdvice), (oAdvice))                                                  \
  OP(HRESULT, GetAdvice14, (bool* oAdvice), (oAdvice))                                                  \
  OP(HRESULT, GetAdvice15, (bool* oAdvice), (oAdvice))                                                  \
  OP(HRESULT, GetAdvice16, (bool* oAdvice), (oAdvice))                                                  \
  OP(HRESULT, GetAdvice17, (bool* oAdvice), (oAdvice))                                                  \
  OP(HRESULT, SetContext, (QORBaseUnknown* iContext), (iContext))                                       \
  OP(HRESULT, GetAdvice19, (bool* oAdvice), (oAdvice))                                                  \
  OP(HRESULT, GetAdvice20, (bool* oAdvice), (oAdvice))                                                  \
  OP(HRESULT, GetAdvice21, (bool* oAdvice), (oAdvice))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSExpertTolWiDRFWnd, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSExpertTolWiDRFWnd_OPERATIONS)
