// The advices that the dialog of a geometric tolerance without a reference
// frame asks of the tolerance: which options and modifiers it may offer.
// Advice n is operation GetAdvice<n>; advice 2 is an int (0, 1 or 2), every
// other a bool.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSExpertTolWoDRFWnd_OPERATIONS(OP)          \
  OP(HRESULT, GetAdvice1, (bool* oAdvice), (oAdvice))     \
  OP(HRESULT, GetAdvice2, (int* oAdvice), (oAdvice))      \
  OP(HRESULT, GetAdvice3, (bool* oAdvice), (oAdvice))     \
  OP(HRESULT, GetAdvice4, (bool* oAdvice), (oAdvice))     \
  OP(HRESULT, GetAdvice5, (bool* oAdvice), (oAdvice))     \
  OP(HRESULT, GetAdvice6, (bool* oAdvice), (oAdvice))     \
  OP(HRESULT, GetAdvice7, (bool* oAdvice), (oAdvice))     \
  OP(HRESULT, GetAdvice8, (bool* oAdvice), (oAdvice))     \
  OP(HRESULT, GetAdvice9, (bool* oAdvice), (oAdvice))     \
  OP(HRESULT, GetAdvice10, (bool* oAdvice), (oAdvice))    \
  OP(HRESULT, GetAdvice11, (bool* oAdvice), (oAdvice))    \
  OP(HRESULT, GetAdvice12, (bool* oAdvice), (oAdvice))    \
  OP(HRESULT, GetAdvice13, (bool* oAdvice), (oAdvice))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSExpertTolWoDRFWnd, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSExpertTolWoDRFWnd_OPERATIONS)
