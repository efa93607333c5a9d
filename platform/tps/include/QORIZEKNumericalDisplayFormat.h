// How the numbers of an annotation are displayed, for one of its number
// formats (the last argument: 0 the primary value, 1 on a chamfer dimension
// its second value; other values go to the holder of the format). Precision
// is a number of decimals.
#pragma once

#include "QORInterface.h"
#include "QORUnicodeString.h"

namespace QORZEKNumFormat {
// QORIZEKNumericalDisplayFormat::NumFormatType.
enum NumFormatType : int { Primary = 0, ChamferSecond = 1 };
}  // namespace QORZEKNumFormat

// clang-format off
#define QORIZEKNumericalDisplayFormat_OPERATIONS(OP) \
  OP(HRESULT, GetPrecision, (int* oDecimals, int iType), (oDecimals, iType)) \
  OP(HRESULT, SetPrecision, (int iDecimals, int iType), (iDecimals, iType)) \
  OP(HRESULT, GetSeparator, (int* oCode, int iType), (oCode, iType)) \
  OP(HRESULT, SetSeparator, (int iCode, int iType), (iCode, iType)) \
  OP(HRESULT, GetDisplayTrailingZero, (int* oFlag, int iType), (oFlag, iType)) \
  OP(HRESULT, SetDisplayTrailingZero, (int iFlag, int iType), (iFlag, iType)) \
  OP(HRESULT, GetDisplayLeadingZero, (int* oFlag, int iType), (oFlag, iType)) \
  OP(HRESULT, SetDisplayLeadingZero, (int iFlag, int iType), (iFlag, iType)) \
  OP(HRESULT, GetDisplayFactor, (int& oFactor, int iType), (oFactor, iType)) \
  OP(HRESULT, GetAvailableDisplayFactor, (int& oFactor, int iType), (oFactor, iType)) \
  OP(HRESULT, GetFormatName, (QORUnicodeString& oName, int iType), (oName, iType)) \
  OP(HRESULT, SetFormatName, (const QORUnicodeString& iName, int iType), (iName, iType)) \
  OP(HRESULT, SetDisplayFactor, (const int& iFactor, int iType), (iFactor, iType)) \
  OP(HRESULT, GetNumDisplayProperties, (int& oFirst, int& oSecond, int& oThird, int& oFourth, int iType), \
     (oFirst, oSecond, oThird, oFourth, iType))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKNumericalDisplayFormat, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKNumericalDisplayFormat_OPERATIONS)
