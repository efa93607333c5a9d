// The expert services' datum rules: the form and uniqueness of a datum's
// label under its set's standard, its plane, its targets (a section of the
// expert services: no state, built on the caller's storage).
//
// Every check leaves the status untouched when its rule does not apply, sets
// 1 when the rule holds and 4 with the identifier in ioRuleId when it is
// violated, and answers S_OK (also for a violation).
#pragma once

#include "QORBaseUnknown.h"
#include "QORListValQORUnicodeString.h"
#include "QORRawCollint.h"
#include "QORString.h"
#include "QORUnicodeString.h"

class QORTPSExpertDatumRules {
 public:
  QORTPSExpertDatumRules() = default;
  virtual ~QORTPSExpertDatumRules();

  // "TPSRuleDatumAuthorizedCharacter": under "ASME" or "ANSI" no letter of
  // "IiOoQq"; holds under any other standard; an empty label does not apply.
  HRESULT CheckDatumAuthorizedCharacter(const QORUnicodeString& iLabel, const QORUnicodeString& iStandard, int* oStatus,
                                        QORString& ioRuleId);
  // "TPSRuleDatumIdenticalCharacter": under "ISO" only; every character the
  // same (an empty label holds).
  HRESULT CheckDatumIdenticalCharacter(const QORUnicodeString& iLabel, const QORUnicodeString& iStandard, int* oStatus,
                                       QORString& ioRuleId);
  // "TPSRuleDatumLabelUnicity": the label occurs exactly once in the set's labels.
  HRESULT CheckDatumLabelUnicity(const QORUnicodeString& iLabel, const QORListValQORUnicodeString& iLabels,
                                 int* oStatus, QORString& ioRuleId);
  // "TPSRuleDatumUpperCase": every character an upper-case letter.
  HRESULT CheckDatumUpperCase(const QORUnicodeString& iLabel, int* oStatus, QORString& ioRuleId);
  // "TPSRuleDatumLabelLength": under "ASME" or "ANSI" only; at most 2 characters.
  HRESULT CheckDatumLabelLength(const QORUnicodeString& iLabel, const QORUnicodeString& iStandard, int* oStatus,
                                QORString& ioRuleId);
  // "TPSRuleDatumPlane": a simple surface set of class 3 or 5 is violated, of
  // another class holds; a composite one does not apply. E_FAIL for null.
  HRESULT CheckDatumPlane(QORBaseUnknown* iTTRS, int* oStatus, QORString& ioRuleId);
  // "TPSRuleTargetsOfDatumStatus": every target status is 1.
  HRESULT CheckTargetsOfDatumStatus(const QORRawCollint& iStatuses, int* oStatus, QORString& ioRuleId);
};
