// The host's semantic services of annotations, as the module uses them:
//
//   GetUnitBasisValueRef(iAttributes, oName)   the name of the value that the
//       tolerance behind the attribute access refers to for its unit basis:
//       the name and result a test gave that tolerance
//       (SetUnitBasisValueRef); E_FAIL with the name untouched for another
//       tolerance, E_INVALIDARG for a null attribute access. Recorded (Calls).
//   ConvertValuesToCurrentUnitAndPrecision(annotation, first, second,
//                                          firstText, secondText)
//       the conversion of values into texts in the current unit and
//       precision of an annotation (a stack object serves for one update):
//       each value as printf's "%g" gives it. A test can make it fail
//       (SetResult: the texts are left untouched) or give empty texts
//       (SetEmptyTexts); every conversion is recorded (Conversions).
//
// Reset (in QORResetPlatform) forgets the names, the record and the settings.
#pragma once

#include <vector>

#include "QORBaseUnknown.h"
#include "QORISpecAttrAccess.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"

class QORTPSSemanticGDTAdvance {
 public:
  static HRESULT GetUnitBasisValueRef(QORISpecAttrAccess* iAttributes, QORUnicodeString& oName);
  HRESULT ConvertValuesToCurrentUnitAndPrecision(QORBaseUnknown* iAnnotation, double& ioFirst, double& ioSecond,
                                                 QORUnicodeString& oFirstText, QORUnicodeString& oSecondText);

  static void SetUnitBasisValueRef(QORBaseUnknown* iTolerance, const QORUnicodeString& iName, HRESULT iResult = S_OK);
  static const QORStandInCalls& Calls();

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
