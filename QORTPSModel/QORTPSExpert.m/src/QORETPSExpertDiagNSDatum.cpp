/*
 * Diagnoses a non-semantic datum once, through a DiagnosisRun: admitted tolerance kinds, plane
 * rule, then uniqueness and form of the label. The standard's name must be read before the form
 * check, which depends on it.
 */
#include "QORETPSExpertDiagNSDatum.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSExpertDatumRules.h"
#include "QORTPSExpertNSDatumQueries.h"
#include "QORTPSExpertSetQueries.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagNSDatum, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSNonSemanticDatum")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagNSDatum, QORTieReuse)

HRESULT QORETPSExpertDiagNSDatum::Diagnose(int iIsAsme) {
  if (IsDiagnosed()) return S_OK;
  QORTPSExpertNSDatumQueries datumQueries;
  QORTPSExpertSetQueries setQueries;
  QORTPSExpertDatumRules datumRules;
  QORString ruleId;
  DiagnosisRun run(*this);
  QORBaseUnknown* datum = Annotation();
  QORBaseUnknown_var feature = TolerancedFeature();

  QORTPSExpertTolerances kinds;
  run.TypeRule(feature.get(), nullptr, feature ? datumQueries.FillTolerancesOfNonSemanticDatum(datum, kinds) : E_FAIL,
               kinds, iIsAsme);
  // Only the surface set is required here; the plane rule has no exemption by standard, and
  // without a set the status stays 1.
  int& plane = run.Status(1);
  if (feature) run.Report(datumRules.CheckDatumPlane(feature.get(), &plane, ruleId), plane, ruleId);

  QORUnicodeString standard, label;
  setQueries.GetStandardName(datum, standard);
  const HRESULT labelRead = datumQueries.GetNonSemanticDatumLabel(datum, label);
  run.LabelUnicity(datum, labelRead, label);

  // The last argument is true here, where the semantic datum passes false.
  run.LabelForm(label, standard, true);

  run.Finish();
  return S_OK;
}
