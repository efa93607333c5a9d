// The annotation model's dimension utilities.
//   GetDimensionNominalValue(dimension, value)   the nominal value that the
//       dimension's limits give (QORITPSDimensionLimits); E_FAIL without.
//   GetStandard(dimension, name)   the standard name of the dimension's set
//       (QORTPSSetObject); E_FAIL without a set.
//   GetToleranceNumFromAlpha(nominal, text, standard, first, second)   the two
//       limits of a tabulated tolerance. The host's tables are not part of
//       this platform: the limits are those a test configured for the text
//       under the standard (E_FAIL when none). Every request is recorded.
#pragma once

#include "QORBaseUnknown.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"

class QORTPSDimUtility {
 public:
  static HRESULT GetDimensionNominalValue(QORBaseUnknown* iDimension, double& oNominal);
  static HRESULT GetStandard(QORBaseUnknown* iDimension, QORUnicodeString& oStandard);
  static HRESULT GetToleranceNumFromAlpha(double iNominal, const QORUnicodeString& iText,
                                          const QORUnicodeString& iStandard, double& oFirst, double& oSecond);

  static void SetTabulatedLimits(const QORUnicodeString& iStandard, const QORUnicodeString& iText, double iFirst,
                                 double iSecond);
  static const QORStandInCalls& Calls();
  static void Reset();
};
