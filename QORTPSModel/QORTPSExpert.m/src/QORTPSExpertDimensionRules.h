// The expert services' dimension rules: the checks that the dimension
// diagnoses run on semantic dimensions (size modifiers and their datums,
// tolerance classes, limits of size, slash values, the repetitive feature
// identifier and its display, restricted areas, and the consistency of the
// surface sets of a dimension placed on several separate ones). A section of
// the expert services: no state, built on the caller's storage.
//
// Every check leaves the status untouched when its rule does not apply, sets
// 1 where it says so when the rule holds, and 4 with the identifier in
// ioRuleId when it is violated, and answers S_OK (also for a violation). A
// check whose inputs are missing answers E_FAIL or E_INVALIDARG and leaves the
// status as it was. The thresholds are the default tolerance's length and
// angle tolerances, read at each check. A dimension service (component 82)
// that cannot be created lets its checks pass.
#pragma once

#include "QORBaseUnknown.h"
#include "QORITTRSList.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORString.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

class QORTPSExpertDimensionRules {
 public:
  QORTPSExpertDimensionRules() = default;
  virtual ~QORTPSExpertDimensionRules();

  // "TPSRuleTypeNotAllowedRegardingTTRSSeperate": the separate surface sets
  // of a size (type 1), angular (2) or chamfer (4) dimension are of one
  // feature type and one size, angle or chamfer. E_INVALIDARG for a null or
  // empty list; S_FALSE, status untouched, for one set or another type;
  // S_FALSE with status 1 when the sets' type has no size to compare.
  HRESULT CheckTypeNotAllowedRegardingTTRSSeperate(QORITTRSList* iList, int iDimensionType, int* oStatus,
                                                   QORString& ioRuleId);

  // "TPSRuleSlashAngleValue": above the angle tolerance and below 2 pi.
  HRESULT CheckSlashAngleValue(double iValue, int* oStatus, QORString& ioRuleId);
  // "TPSRuleSlashLengthValue": the value (in metres) between the length
  // tolerance and the set's length. E_FAIL for a null set.
  HRESULT CheckSlashLengthValue(double iValue, QORBaseUnknown* iTTRS, int* oStatus, QORString& ioRuleId);
  // "TPSRuleDimensionValue": not below minus the length tolerance (or the
  // angle tolerance when iUseLengthTolerance is false).
  HRESULT CheckDimensionValue(double iValue, bool iUseLengthTolerance, int* oStatus, QORString& ioRuleId);

  // Direction feature indicator.
  HRESULT CheckSizeDFIDFZEKC(int* iSymbol, int* iM1, QORBaseUnknown* iTTRS, QORBaseUnknown* iDatumTTRS, int* oStatus,
                             QORString& ioRuleId);
  HRESULT CheckSizeDFIValidDF(QORBaseUnknown_var iDatumFeature, int* oStatus, QORString& ioRuleId);
  HRESULT CheckSizeDFISymb(int* iSymbol, int* oStatus, QORString& ioRuleId);
  HRESULT CheckSizeDFIDefinedDF(QORBaseUnknown_var iDatumFeature, int* oStatus, QORString& ioRuleId);

  // Intersection plane indicator.
  HRESULT CheckSizeIPIDFZEKC(int iM1, QORBaseUnknown* iTTRS, QORBaseUnknown* iDatumTTRS, int* oStatus,
                             QORString& ioRuleId);
  HRESULT CheckSizeIPIDefinedDF(int iSymbol, QORBaseUnknown_var iDatumFeature, int* oStatus, QORString& ioRuleId);
  HRESULT CheckSizeIPIDefined(int iSymbol, int* oStatus, QORString& ioRuleId);
  HRESULT CheckSizeIPISymb(int iSymbol, int iM1, int* oStatus, QORString& ioRuleId);
  HRESULT CheckSizeIPIValidDF(QORBaseUnknown_var iDatumFeature, int* oStatus, QORString& ioRuleId);

  // "TPSRuleLimitsOfSize": the second limit above the first.
  HRESULT CheckLimitsOfSize(double iFirst, double iSecond, int iValueType, int* oStatus, QORString& ioRuleId);
  // "TPSRuleRepetitiveFeatureIdentifier": the text already carries the
  // identifier "<count><separator>" (as the dimension text services rewrite it).
  HRESULT CheckRepetitiveFeatureIdentifier(QORBaseUnknown* iAnnotation, const QORUnicodeString& iText, int iCount,
                                           int iFirstLevel, bool iUpperCase, bool iNewer, int* oStatus,
                                           QORString& ioRuleId);
  // "TPSRuleSCSinvalidRA": every restricted area valid and accepted by the
  // dimension service. E_FAIL for a null annotation.
  HRESULT CheckSCSinvalidRA(QORBaseUnknown* iAnnotation, const QORListValQORBaseUnknown_var& iAreas, int* oStatus,
                            QORString& ioRuleId);
  // "TPSRuleSCSnoDefinedRA": at least one restricted area.
  HRESULT CheckSCSnoDefinedRA(const QORListValQORBaseUnknown_var& iAreas, int* oStatus, QORString& ioRuleId);
  // "TPSRuleSRorSQUpperLimitValue": not below the length tolerance.
  HRESULT CheckSRorSQUpperLimitValue(double iValue, int* oStatus, QORString& ioRuleId);
  // "TPSRuleSeveralSCSreq": a size modifier that asks several restricted
  // areas has at least two.
  HRESULT CheckSeveralSCSreq(const QORListValQORBaseUnknown_var& iAreas, int* iCode0, int* iCode1, int* iCode2,
                             int* oStatus, QORString& ioRuleId);
  // "TPSRuleSingleLimitSpecifiedValue" (before version 6) or
  // "TPSRuleSingleLimitSpecifiedValueISO14405": not below the length tolerance.
  HRESULT CheckSingleLimitSpecifiedValue(double iValue, int iStandardVersion, int* oStatus, QORString& ioRuleId);
  // "TPSRuleAlphaTolerance": violated for a null pointer.
  HRESULT CheckAlphaTolerance(const void* iTolerance, int* oStatus, QORString& ioRuleId);
  // The tolerance class's case fits the feature's side: upper case for an
  // internal feature (side 1, 2), lower case for an external one (-1, -2).
  // E_FAIL for an empty class, E_INVALIDARG for a null side.
  HRESULT CheckInvalidTolClass(const QORUnicodeString& iClass, int* iSide, int* oStatus, QORString& ioRuleId);
  // "TPSRuleDimNxDisplay": the leading text starts with the rebuilt text.
  HRESULT CheckDimNxDisplay(QORUnicodeString iLeadingText, QORUnicodeString iRebuiltText, int* oStatus,
                            QORString& ioRuleId);
  // "TPSRuleInvalidCFmodifier": the common-feature modifier M2 has enough
  // features (B) for the components (A).
  HRESULT CheckInvalidCFmodifier(int iState, int iA, int iB, int iM1, int iM2, int* oStatus, QORString& ioRuleId);
  // "TPSRuleInvalidCTmodifier": a modifier that allows a common tolerance.
  HRESULT CheckInvalidCTmodifier(int* iState, int* iM2, int* oStatus, QORString& ioRuleId);
};
