#include "QORETPSExpertDiagNSDatum.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagNSDatum, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSNonSemanticDatum")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagNSDatum, QORTieReuse)

#include "QORTPSExpertDatumRules.h"
#include "QORTPSExpertNSDatumQueries.h"
#include "QORTPSExpertSetQueries.h"
#include "QORTPSExpertTypeRule.h"

HRESULT QORETPSExpertDiagNSDatum::Diagnose(int iIsAsme) {
  if (IsDiagnosed()) return S_OK;
  QORTPSExpertNSDatumQueries datumQueries;
  QORTPSExpertSetQueries setQueries;
  QORTPSExpertDatumRules datumRules;
  QORTPSExpertTypeRule typeRule;
  QORString ruleId;
  DiagnosisRun run(*this);
  QORBaseUnknown* datum = Annotation();
  QORBaseUnknown_var feature = TolerancedFeature();

  int& type = run.Status(0);
  QORTPSExpertTolerances kinds;
  if (feature && SUCCEEDED(datumQueries.FillTolerancesOfNonSemanticDatum(datum, kinds)))
    run.Report(typeRule.CheckTypeNotAllowedRegardingTTRS(feature.get(), nullptr, kinds, &type, ruleId, iIsAsme), type,
               ruleId);
  int& plane = run.Status(1);
  if (feature) run.Report(datumRules.CheckDatumPlane(feature.get(), &plane, ruleId), plane, ruleId);

  QORUnicodeString standard, label;
  setQueries.GetStandardName(datum, standard);
  const HRESULT labelRead = datumQueries.GetNonSemanticDatumLabel(datum, label);
  int& unicity = run.Status(0);
  QORListValQORUnicodeString labels;
  if (SUCCEEDED(labelRead) && SUCCEEDED(setQueries.GetDatumLabelsOfSet(datum, 0, labels)))
    run.Report(datumRules.CheckDatumLabelUnicity(label, labels, &unicity, ruleId), unicity, ruleId);

  int& upperCase = run.Status(0);
  run.Report(datumRules.CheckDatumUpperCase(label, &upperCase, ruleId), upperCase, ruleId);
  int& identical = run.Status(1);
  run.Report(datumRules.CheckDatumIdenticalCharacter(label, standard, &identical, ruleId), identical, ruleId);
  int& authorized = run.Status(0);
  run.Report(datumRules.CheckDatumAuthorizedCharacter(label, standard, &authorized, ruleId), authorized, ruleId);
  int& length = run.Status(1);
  run.Report(datumRules.CheckDatumLabelLength(label, standard, &length, ruleId), length, ruleId);

  run.Finish();
  return S_OK;
}
