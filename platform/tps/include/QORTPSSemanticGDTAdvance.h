// The host's semantic services of geometric tolerances, as the module uses
// them: the named value of a tolerance's unit basis.
//
//   GetUnitBasisValueRef(iAttributes, oName)   the name of the value that the
//       tolerance behind the attribute access refers to for its unit basis:
//       the name and result a test gave that tolerance
//       (SetUnitBasisValueRef); E_FAIL with the name untouched for another
//       tolerance, E_INVALIDARG for a null attribute access.
//
// Every call is recorded (Calls); QORTPSSemanticGDTAdvanceReset (in
// QORResetPlatform) forgets the names and the calls.
#pragma once

#include "QORISpecAttrAccess.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"

class QORTPSSemanticGDTAdvance {
 public:
  static HRESULT GetUnitBasisValueRef(QORISpecAttrAccess* iAttributes, QORUnicodeString& oName);

  static void SetUnitBasisValueRef(QORBaseUnknown* iTolerance, const QORUnicodeString& iName, HRESULT iResult = S_OK);
  static const QORStandInCalls& Calls();
};

void QORTPSSemanticGDTAdvanceReset();
