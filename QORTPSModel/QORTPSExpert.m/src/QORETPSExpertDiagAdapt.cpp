/*
 * Runs the shared part of a rule diagnosis on an annotation. A derived Diagnose opens a
 * DiagnosisRun, whose helpers each register a local status, call a rule and report the identifier
 * it wrote. Finish then copies the identifiers and the verdict into the owning object, and until
 * that happens the result queries fail. The four generic checks work apart from this state: they
 * query the extended object for an interface and write their outcome to the caller's arguments.
 */
#include "QORETPSExpertDiagAdapt.h"

#include <new>
#include <vector>

#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORIDrwDimDimensionMdl.h"
#include "QORITPS.h"
#include "QORITPSDrawable.h"
#include "QORITPSSemanticValidity.h"
#include "QORITTRS.h"
#include "QORITTRSList.h"
#include "QORIZEKComplementaryFeature.h"
#include "QORIZEKMajorVersion.h"
#include "QORIZEKPrincipalFeature.h"
#include "QORIZEKTPSGeometricalRequirement.h"
#include "QORTPSExpertAnnotationQueries.h"
#include "QORTPSExpertDatumRules.h"
#include "QORTPSExpertSetQueries.h"
#include "QORTPSExpertTypeRule.h"

namespace {
const char* const kSourceFile = "QORTPSModel\\QORTPSExpert.m\\src\\QORETPSExpertDiagAdapt";

// A new list of one identifier for the caller; null when it cannot be made.
QORListValQORString* NewListOf(const char* iRuleId) {
  // The list passes to the caller, who has to delete it.
  auto* list = new (std::nothrow) QORListValQORString();
  if (list) list->Append(QORString(iRuleId));
  return list;
}

// The surface sets of an annotation (null when it gives none).
QORITTRSList_var SurfaceSetsOf(QORBaseUnknown* iAnnotation) {
  QORITPS_var tps = QORQuery<QORITPS>(iAnnotation);
  QORITTRSList_var list;
  if (!tps || FAILED(tps->GetTTRS(list.Out()))) return QORITTRSList_var();
  return list;
}

// The identities of a list's surface sets, in order.
std::vector<QORBaseUnknown_var> ItemsOf(QORITTRSList* iList) {
  // An item that cannot be read is kept as a null entry, so the number of entries still equals the
  // list's count and the size comparison in HasPrincipalGeometry stays meaningful.
  std::vector<QORBaseUnknown_var> items;
  int count = 0;
  if (FAILED(iList->Count(&count))) return items;
  for (int index = 0; index < count; ++index) {
    QORITTRS_var ttrs;
    if (FAILED(iList->Item(index, ttrs.Out()))) ttrs = QORITTRS_var();
    items.push_back(QORQuery<QORBaseUnknown>(ttrs));
  }
  return items;
}

// Whether the complementary annotation stands on exactly the principal's
// surface sets (any order).
bool HasPrincipalGeometry(const std::vector<QORBaseUnknown_var>& iOwn,
                          const std::vector<QORBaseUnknown_var>& iPrincipal) {
  // Counts the annotation's own sets that occur among the principal's; the break counts each of
  // them at most once. Own (A, B) against (B, A) finds 2 of 2 and matches. Own (A, B, C) against
  // (A, B) also finds 2, but the sizes 3 and 2 differ. Null entries are not counted.
  std::size_t found = 0;
  for (const QORBaseUnknown_var& own : iOwn) {
    for (const QORBaseUnknown_var& principal : iPrincipal) {
      if (own && QORComCmp(own.get(), principal.get())) {
        ++found;
        break;
      }
    }
  }
  return found == iPrincipal.size() && iOwn.size() == iPrincipal.size();
}
}  // namespace

QORETPSExpertDiagAdapt::QORETPSExpertDiagAdapt() = default;

QORETPSExpertDiagAdapt::~QORETPSExpertDiagAdapt() {
  if (context_) context_->Release();
}

HRESULT QORETPSExpertDiagAdapt::SetContext(QORBaseUnknown* iContext) {
  if (!iContext) return E_FAIL;
  // The new reference is taken before the old one is released, so setting the same object again
  // cannot destroy it in between.
  iContext->AddRef();
  if (context_) context_->Release();
  context_ = iContext;
  return S_OK;
}

HRESULT QORETPSExpertDiagAdapt::GetRuleList(QORListValQORString** oList) {
  if (!oList || !diagnosed_) return E_FAIL;
  // A check that must run but could not leaves an unsatisfied verdict without any identifier. The
  // general identifier then gives the caller a reason. It goes into the stored list, so a second
  // call finds it there and does not add it again.
  if (status_ != QORTPSExpertRuleStatus::RuleSatisfied && rules_.Size() == 0)
    rules_.Append(QORString("UnexpectedErrorInSemanticDiagnostic"));
  // The caller receives a copy of its own to delete; the stored list stays with the diagnosis.
  auto* list = new (std::nothrow) QORListValQORString(rules_);
  if (!list) return E_OUTOFMEMORY;
  *oList = list;
  return S_OK;
}

HRESULT QORETPSExpertDiagAdapt::GetStatus(int* oStatus) {
  if (!oStatus || !diagnosed_) return E_FAIL;
  *oStatus = status_;
  return S_OK;
}

// The list is written only when a rule is reported, so the caller should start from a null pointer
// to tell the cases apart.
HRESULT QORETPSExpertDiagAdapt::CheckTypeRegardingTTRSOrPlane(QORListValQORString** oNewList, int* oStatus) {
  if (!oNewList || !oStatus) return E_FAIL;
  QORITPSDrawable_var drawable;
  HRESULT result = QueryInterface(IID_QORITPSDrawable, drawable.OutPointer());
  if (FAILED(result)) return result;
  QORBaseUnknown_var component;
  result = drawable->GetDrawingComponent(component.Out());
  // Without a drawing component the outputs are filled and the failure is returned as well, so the
  // status has to be read even though the result is not a success.
  if (FAILED(result)) {
    *oStatus = QORTPSExpertRuleStatus::RuleDraftingAnnotation;
    *oNewList = NewListOf("TPSRuleDraftingAnnotation");
    return result;
  }
  *oStatus = QORTPSExpertRuleStatus::RuleSatisfied;
  // Operation 6 of the dimension model (asked with a null argument) tells
  // whether the dimension's type does not suit its surface set or plane.
  if (QORIDrwDimDimensionMdl_var model = QORQuery<QORIDrwDimDimensionMdl>(this)) {
    if (model->Operation6(nullptr)) {
      *oStatus = QORTPSExpertRuleStatus::RuleTypeKO;
      *oNewList = NewListOf("TPSRuleTypeKORegardingTTRSOrPlane");
    }
  }
  return S_OK;
}

HRESULT QORETPSExpertDiagAdapt::CheckNewerVersion(QORUnicodeString& ioRuleId, int* oStatus) {
  if (!oStatus) return E_INVALIDARG;
  *oStatus = QORTPSExpertRuleStatus::RuleSatisfied;
  if (QORIZEKMajorVersion_var version = QORQuery<QORIZEKMajorVersion>(this)) {
    // Both flags start at 0, so a version query that writes nothing leaves the status satisfied.
    int newer = 0, ofReferenceFeature = 0;
    version->GetNewerVersionStatus(&newer, &ofReferenceFeature);
    if (newer) {
      *oStatus = QORTPSExpertRuleStatus::RuleViolated;
      // The identifier is replaced here, while the geometry and requirement checks append to what
      // the caller passed in.
      ioRuleId = QORUnicodeString(ofReferenceFeature ? "TPSRuleRefFeatNewerVersion" : "TPSRuleNewerVersion");
    }
  }
  return S_OK;
}

// A principal feature is judged by the validity of its complementary features, a complementary one
// by comparing its surface sets with the principal's. An annotation that is neither stays
// satisfied.
HRESULT QORETPSExpertDiagAdapt::CheckGeometry(QORUnicodeString& ioRuleId, int* oStatus) {
  if (!oStatus) return E_INVALIDARG;
  *oStatus = QORTPSExpertRuleStatus::RuleSatisfied;
  QORIZEKPrincipalFeature_var principal = QORQuery<QORIZEKPrincipalFeature>(this);
  int isPrincipal = 0;
  if (principal && SUCCEEDED(principal->IsPrincipal(&isPrincipal)) && isPrincipal) {
    QORListValQORBaseUnknown_var complementary;
    principal->GetComplementaryFeatures(&complementary);
    for (const QORBaseUnknown_var& feature : complementary) {
      QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(feature);
      int status = 0;
      // A complementary feature whose validity cannot be read is passed over rather than counted
      // against the principal. The first one with a status other than 1 decides, and the loop ends
      // there.
      if (!validity || FAILED(validity->GetValidityStatus(&status)) || status == 1) continue;
      *oStatus = QORTPSExpertRuleStatus::RuleViolated;
      ioRuleId.Append(QORUnicodeString("InCorrectGeometryforPrincipalTPS"));
      break;
    }
    return S_OK;
  }
  QORIZEKComplementaryFeature_var complementary = QORQuery<QORIZEKComplementaryFeature>(this);
  int isComplementary = 0;
  if (!complementary || FAILED(complementary->IsComplementary(&isComplementary)) || !isComplementary) return S_OK;
  QORBaseUnknown_var feature;
  complementary->GetFeature(feature.Out());
  QORITTRSList_var principalSets = SurfaceSetsOf(feature.get());
  QORITTRSList_var ownSets = SurfaceSetsOf(Annotation());
  // When either side gives no surface set list there is nothing to compare, and the status stays
  // satisfied.
  if (!principalSets || !ownSets) return S_OK;
  if (!HasPrincipalGeometry(ItemsOf(ownSets.get()), ItemsOf(principalSets.get()))) {
    *oStatus = QORTPSExpertRuleStatus::RuleViolated;
    ioRuleId.Append(QORUnicodeString("IncorrectGeometryforComplementaryTPS"));
  }
  return S_OK;
}

HRESULT QORETPSExpertDiagAdapt::CheckGeometricalRequirement(QORUnicodeString& ioRuleId, int* oStatus) {
  if (!oStatus) return E_INVALIDARG;
  *oStatus = QORTPSExpertRuleStatus::RuleSatisfied;
  QORIZEKTPSGeometricalRequirement_var instance = QORQuery<QORIZEKTPSGeometricalRequirement>(this);
  int isInstance = 0;
  if (!instance || FAILED(instance->IsGeometricalRequirementInstance(&isInstance)) || !isInstance) return S_OK;
  QORBaseUnknown_var requirement;
  instance->GetGeometricalRequirement(requirement.Out());
  // An instance that no longer leads to its requirement is itself a violation, reported with
  // success because the check did run.
  if (!requirement) {
    *oStatus = QORTPSExpertRuleStatus::RuleViolated;
    ioRuleId.Append(QORUnicodeString("TPSRuleGRInstUnretrievedGeomReq"));
    return S_OK;
  }
  QORITPSGeometricalReqServices_var services;
  if (FAILED(QORInstantiateComponent("QORETPSGeometricalReqServices", IID_QORITPSGeometricalReqServices,
                                     services.OutPointer())) ||
      !services) {
    // The status already says satisfied at this point, so callers must go by the returned failure.
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, 365);
    return E_UNEXPECTED;
  }
  if (QORITPS_var tps = QORQuery<QORITPS>(this)) {
    QORListValQORString failed;
    // The result of the service is not tested; the list of failed rules alone decides.
    services->CheckGeometricalRequirement(tps.get(), requirement.get(), failed);
    if (failed.Size() > 0) {
      *oStatus = QORTPSExpertRuleStatus::RuleViolated;
      // Positions start at 1. The identifiers are joined by single blanks into one string: failed
      // rules R1 and R2 extend an empty identifier to "R1 R2".
      for (int position = 1; position <= failed.Size(); ++position) {
        if (position > 1) ioRuleId.Append(QORUnicodeString(" "));
        ioRuleId.Append(QORUnicodeString(failed[position].CastToCharPtr()));
      }
    }
  }
  return S_OK;
}

QORBaseUnknown* QORETPSExpertDiagAdapt::Annotation() const { return GetImpl(); }

QORBaseUnknown_var QORETPSExpertDiagAdapt::TolerancedFeature() {
  // A context set by the caller takes precedence, and the annotation is then not queried.
  if (context_) return QORBaseUnknown_var(context_);
  QORBaseUnknown_var feature;
  QORTPSExpertAnnotationQueries annotationQueries;
  if (FAILED(annotationQueries.GetFirstTTRS(Annotation(), feature.Out()))) return QORBaseUnknown_var();
  return feature;
}

void QORETPSExpertDiagAdapt::DiagnosisRun::Report(HRESULT iResult, const int& iStatus, QORString& ioRuleId) {
  // A failed check adds no identifier, but its local status stays registered and still counts in
  // Finish.
  if (SUCCEEDED(iResult) && iStatus != QORTPSExpertRuleStatus::RuleSatisfied && !ioRuleId.IsEmpty())
    rules_.Append(ioRuleId);
  // LabelForm uses one identifier for several checks; without emptying it, a later check that
  // writes none would report the previous rule again.
  ioRuleId = QORString();
}

void QORETPSExpertDiagAdapt::DiagnosisRun::Report(int iStatus, const QORListValQORString& iRuleIds) {
  // The status comes by value here, so the check must have finished before this call is made.
  if (iStatus == QORTPSExpertRuleStatus::RuleSatisfied) return;
  for (const QORString& rule : iRuleIds) rules_.Append(rule);
}

void QORETPSExpertDiagAdapt::DiagnosisRun::TypeRule(QORBaseUnknown* iFeature, QORBaseUnknown* iReferenceFrameTTRS,
                                                    HRESULT iKindsRead, const QORTPSExpertTolerances& iKinds,
                                                    int iIsAsme) {
  // The status is registered before the early return on purpose: with no feature or unread kinds
  // it stays 0, and Finish then counts the diagnosis as violated.
  int& status = Status(0);
  if (!iFeature || FAILED(iKindsRead)) return;
  QORTPSExpertTypeRule typeRule;
  QORString ruleId;
  // The check runs while the arguments are evaluated. Status and identifier are bound by
  // reference, so Report sees what the check wrote, whatever the order of evaluation.
  Report(typeRule.CheckTypeNotAllowedRegardingTTRS(iFeature, iReferenceFrameTTRS, iKinds, &status, ruleId, iIsAsme),
         status, ruleId);
}

void QORETPSExpertDiagAdapt::DiagnosisRun::LabelUnicity(QORBaseUnknown* iAnnotation, HRESULT iLabelRead,
                                                        const QORUnicodeString& iLabel) {
  // Registered first, as in TypeRule, so labels that cannot be read leave a 0 behind.
  int& status = Status(0);
  QORTPSExpertSetQueries setQueries;
  QORListValQORUnicodeString labels;
  if (FAILED(iLabelRead) || FAILED(setQueries.GetDatumLabelsOfSet(iAnnotation, 0, labels))) return;
  QORTPSExpertDatumRules datumRules;
  QORString ruleId;
  Report(datumRules.CheckDatumLabelUnicity(iLabel, labels, &status, ruleId), status, ruleId);
}

void QORETPSExpertDiagAdapt::DiagnosisRun::LabelForm(const QORUnicodeString& iLabel, const QORUnicodeString& iStandard,
                                                     bool iIdenticalCharacter) {
  QORTPSExpertDatumRules datumRules;
  QORString ruleId;
  // Each check has its own status entry, so a later success cannot hide an earlier violation. A
  // start value of 0 fails the diagnosis if the check writes nothing, a start value of 1 does not.
  int& upperCase = Status(0);
  Report(datumRules.CheckDatumUpperCase(iLabel, &upperCase, ruleId), upperCase, ruleId);
  if (iIdenticalCharacter) {
    int& identical = Status(1);
    Report(datumRules.CheckDatumIdenticalCharacter(iLabel, iStandard, &identical, ruleId), identical, ruleId);
  }
  int& authorized = Status(0);
  Report(datumRules.CheckDatumAuthorizedCharacter(iLabel, iStandard, &authorized, ruleId), authorized, ruleId);
  int& length = Status(1);
  Report(datumRules.CheckDatumLabelLength(iLabel, iStandard, &length, ruleId), length, ruleId);
}

void QORETPSExpertDiagAdapt::DiagnosisRun::Finish() {
  bool satisfied = true;
  // Any value other than 1 spoils the verdict: statuses 1, 0, 1 give 4. A run that registered no
  // status counts as satisfied.
  for (int status : statuses_) satisfied = satisfied && status == QORTPSExpertRuleStatus::RuleSatisfied;
  for (const QORString& rule : rules_) owner_.rules_.Append(rule);
  owner_.status_ = satisfied ? QORTPSExpertRuleStatus::RuleSatisfied : QORTPSExpertRuleStatus::RuleViolated;
  // Set last; from here on GetStatus and GetRuleList answer.
  owner_.diagnosed_ = true;
}

HRESULT QORTPSCheckTypeSatisfied(QORListValQORString** oNewList, int* oStatus) {
  if (!oNewList || !oStatus) return E_FAIL;
  *oStatus = QORTPSExpertRuleStatus::RuleSatisfied;
  return S_OK;
}
