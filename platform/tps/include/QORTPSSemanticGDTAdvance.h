// The host's conversion of values into texts in the current unit and
// precision of an annotation. A stack object serves for one update.
//
//   ConvertValuesToCurrentUnitAndPrecision(annotation, first, second,
//                                          firstText, secondText)
//       writes each value as printf's "%g" gives it. A test can make it fail
//       (SetResult: the texts are left untouched) or give empty texts
//       (SetEmptyTexts); every conversion is recorded (Conversions).
// Reset() (in QORResetPlatform) restores the defaults and forgets the record.
#pragma once

#include <vector>

#include "QORBaseUnknown.h"
#include "QORUnicodeString.h"

class QORTPSSemanticGDTAdvance {
 public:
  HRESULT ConvertValuesToCurrentUnitAndPrecision(QORBaseUnknown* iAnnotation, double& ioFirst, double& ioSecond,
                                                 QORUnicodeString& oFirstText, QORUnicodeString& oSecondText);

  struct Conversion {
    const void* annotation;  // its identity
    double first;
    double second;
  };
  static const std::vector<Conversion>& Conversions();
  static void SetResult(HRESULT iResult);
  static void SetEmptyTexts(bool iEmpty);
  static void Reset();
};
