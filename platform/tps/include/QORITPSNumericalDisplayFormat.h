// The primary number format of an annotation (the short form of
// QORIZEKNumericalDisplayFormat). Its last four operations are not in the
// order of the long form: SetDisplayFactor (25), GetAvailableDisplayFactor
// (26), GetFormatName (27), SetFormatName (28).
#pragma once

#include "QORInterface.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORITPSNumericalDisplayFormat_OPERATIONS(OP) \
  OP(HRESULT, GetPrecision, (int* oDecimals), (oDecimals)) \
  OP(HRESULT, SetPrecision, (int iDecimals), (iDecimals)) \
  OP(HRESULT, GetSeparator, (int* oCode), (oCode)) \
  OP(HRESULT, SetSeparator, (int iCode), (iCode)) \
  OP(HRESULT, GetDisplayTrailingZero, (int* oFlag), (oFlag)) \
  OP(HRESULT, SetDisplayTrailingZero, (int iFlag), (iFlag)) \
  OP(HRESULT, GetDisplayLeadingZero, (int* oFlag), (oFlag)) \
  OP(HRESULT, SetDisplayLeadingZero, (int iFlag), (iFlag)) \
  OP(HRESULT, GetDisplayFactor, (int& oFactor), (oFactor)) \
  OP(HRESULT, SetDisplayFactor, (const int& iFactor), (iFactor)) \
  OP(HRESULT, GetAvailableDisplayFactor, (int& oFactor), (oFactor)) \
  OP(HRESULT, GetFormatName, (QORUnicodeString& oName), (oName)) \
  OP(HRESULT, SetFormatName, (const QORUnicodeString& iName), (iName))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSNumericalDisplayFormat, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSNumericalDisplayFormat_OPERATIONS)
