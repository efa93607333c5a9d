// The annotation model's conversion of a precision between its two forms: a
// number of decimals (the number-format interfaces) and a double (the
// drafting value formats). Our rule: n decimals is 10^-n; a double d above
// 0 gives the nearest n with 10^-n = d (never below 0); 0.0 or less gives 0.
#pragma once

class QORTPSToleranceValueConversionToolBox {
 public:
  static double ConvertPrecisionFromIntToDouble(const int& iDecimals);
  static int ConvertPrecisionFromDoubleToInt(const double& iPrecision);
};
