/*
 * Diagnoses a non-semantic dimension once, turning its drafting kind into dimension types to find
 * the admitted tolerances, then checking its limits. The type check against the surface set or
 * plane is a separate call that refines the base class's answer.
 */
#include "QORETPSExpertDiagNSDim.h"

#include <new>

#include "QORComponentFactory.h"
#include "QORIDrwDimDimensionMdl.h"
#include "QORITPSExpertDiagnostic.h"
#include "QORIZEKDraftingDimensionServices.h"
#include "QORTPSExpertDimensionRules.h"
#include "QORTPSExpertServices.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagNSDim, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSNonSemanticDimension")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagNSDim, QORTieReuse)

HRESULT QORETPSExpertDiagNSDim::Diagnose(int iIsAsme) {
  if (IsDiagnosed()) return S_OK;
  QORBaseUnknown* dimension = Annotation();
  QORTPSExpertServices queries;
  QORTPSExpertDimensionRules rules;
  QORString ruleId;
  DiagnosisRun run(*this);

  // The kinds of tolerance of the dimension's drafting type on its surface
  // set. Without the conversion component the types stay 0.
  QORBaseUnknown_var feature = TolerancedFeature();
  // Stays E_FAIL unless the surface set, the drafting kind, the conversion and the fill all
  // succeed; TypeRule is called in either case.
  HRESULT kindsRead = E_FAIL;
  QORTPSExpertTolerances kinds;
  if (feature) {
    int kind = 0, second = 0;
    if (SUCCEEDED(queries.GetDraftingDimensionKind(dimension, &kind, &second))) {
      int mainType = 0, subType = 0;
      QORVar<QORIZEKDraftingDimensionServices> services;
      if (FAILED(QORZEKInstantiateComponent(52, IID_QORIZEKDraftingDimensionServices, services.OutPointer())))
        services = nullptr;
      if (!services || SUCCEEDED(services->ConvertToDimensionTypes(kind, second, &mainType, &subType)))
        kindsRead = queries.FillTolerancesOfDimensionType(mainType, subType, kinds);
    }
  }
  run.TypeRule(feature.get(), nullptr, kindsRead, kinds, iIsAsme);

  // Stays 0 when the limits cannot be read.
  int& limits = run.Status(0);
  int toleranceKind = 0;
  double first = 0.0, second = 0.0;
  QORUnicodeString text;
  if (SUCCEEDED(queries.GetNonSemanticLimits(dimension, &toleranceKind, &first, &second, &text)))
    run.Report(rules.CheckLimitsOfSize(first, second, 0, &limits, ruleId), limits, ruleId);

  run.Finish();
  return S_OK;
}

// Both outputs are required. The base runs first, and its failure is returned as it is.
HRESULT QORETPSExpertDiagNSDim::CheckTypeRegardingTTRSOrPlane(QORListValQORString** oNewList, int* oStatus) {
  if (!oNewList || !oStatus) return E_FAIL;
  const HRESULT result = QORETPSExpertDiagAdapt::CheckTypeRegardingTTRSOrPlane(oNewList, oStatus);
  if (FAILED(result)) return result;
  QORIDrwDimDimensionMdl_var model = QORQuery<QORIDrwDimDimensionMdl>(this);
  // Without a drafting dimension model, the base's status and list stand.
  if (!model) return result;
  *oStatus = QORTPSExpertRuleStatus::RuleSatisfied;
  if (model->Operation6(nullptr)) {
    *oStatus = QORTPSExpertRuleStatus::RuleTypeKO;
    // The base's list is freed before its pointer is overwritten, or it would leak. If the new
    // allocation fails, the list is null while the status still says type KO.
    delete *oNewList;
    *oNewList = new (std::nothrow) QORListValQORString();
    if (*oNewList) (*oNewList)->Append(QORString("TPSRuleTypeKORegardingTTRSOrPlane"));
  }
  return S_OK;
}
