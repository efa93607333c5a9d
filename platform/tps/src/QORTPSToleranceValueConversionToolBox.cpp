/*
 * Converts decimal counts to precisions and back, so 3 gives 0.001 and 0.001 gives 3.
 */
#include "QORTPSToleranceValueConversionToolBox.h"

#include <cmath>

double QORTPSToleranceValueConversionToolBox::ConvertPrecisionFromIntToDouble(const int& iDecimals) {
  return std::pow(10.0, -static_cast<double>(iDecimals));
}

int QORTPSToleranceValueConversionToolBox::ConvertPrecisionFromDoubleToInt(const double& iPrecision) {
  // Written as a negated test so that NaN also gives 0.
  if (!(iPrecision > 0.0)) return 0;
  // Rounds to the nearest count: 0.05 gives about 1.3 and so 1, while 10 gives -1, which is raised
  // to 0.
  const long decimals = std::lround(-std::log10(iPrecision));
  return decimals < 0 ? 0 : static_cast<int>(decimals);
}
