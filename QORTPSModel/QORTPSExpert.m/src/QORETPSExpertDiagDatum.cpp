/*
 * Diagnoses a semantic datum once: Diagnose opens a DiagnosisRun on the object, runs each check in
 * a fixed order, reports its status and rule identifiers to the run, then calls Finish. Query
 * objects read the annotation and rule objects judge what was read. The datum and its surface set
 * feed all the checks, and a missing set drops only the plane rule.
 */
#include "QORETPSExpertDiagDatum.h"

#include "QORComponentFactory.h"
#include "QORITPS.h"
#include "QORITPSExpertDiagnostic.h"
#include "QORIZEKStandardServices.h"
#include "QORTPSExpertDatumGeometryRules.h"
#include "QORTPSExpertDatumQueries.h"
#include "QORTPSExpertDatumRules.h"
#include "QORTPSExpertSetQueries.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagDatum, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSDatum")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagDatum, QORTieReuse)

namespace {
// Whether the datum's standard reads ISO at version 3 or more, where the
// plane rule is not checked (false when the standard component is missing).
bool SkipsPlaneRule(QORBaseUnknown* iDatum) {
  // Without the standard component the answer is false, so the plane rule is still checked.
  QORIZEKStandardServices_var standard;
  if (FAILED(QORZEKInstantiateComponent(0, IID_QORIZEKStandardServices, standard.OutPointer())) || !standard)
    return false;
  QORITPS_var tps = QORQuery<QORITPS>(iDatum);
  int first = 0, version = 0;
  unsigned char isoFlag = 0;
  standard->GetObjectStandard(tps.get(), &first, &isoFlag, &version);
  // Both conditions are needed: flag 1 with version 3 skips the rule, flag 1 with version 2 or
  // flag 0 with version 4 does not.
  return isoFlag != 0 && version >= 3;
}
}  // namespace

HRESULT QORETPSExpertDiagDatum::Diagnose(int iIsAsme) {
  if (IsDiagnosed()) return S_OK;
  QORTPSExpertDatumQueries datumQueries;
  QORTPSExpertSetQueries setQueries;
  QORTPSExpertDatumRules datumRules;
  QORTPSExpertDatumGeometryRules geometryRules;
  QORString ruleId;
  DiagnosisRun run(*this);
  QORBaseUnknown* datum = Annotation();
  QORBaseUnknown_var feature = TolerancedFeature();

  QORTPSExpertTolerances kinds;
  // E_FAIL stands in for the kinds when there is no surface set to judge them against.
  run.TypeRule(feature.get(), nullptr, feature ? datumQueries.FillTolerancesOfDatum(datum, kinds) : E_FAIL, kinds,
               iIsAsme);

  // Preset to 1, so a skipped plane rule leaves the status at 1.
  int& plane = run.Status(1);
  if (feature && !SkipsPlaneRule(datum))
    run.Report(datumRules.CheckDatumPlane(feature.get(), &plane, ruleId), plane, ruleId);

  // Preset to 0, which remains when the target statuses cannot be read.
  int& targets = run.Status(0);
  QORRawCollint targetStatuses;
  if (SUCCEEDED(datumQueries.GetDatumTargetsStatus(datum, targetStatuses)))
    run.Report(datumRules.CheckTargetsOfDatumStatus(targetStatuses, &targets, ruleId), targets, ruleId);

  QORUnicodeString standard, label;
  setQueries.GetStandardName(datum, standard);
  // The read result goes along with the label, so that LabelUnicity can tell a failed read from an
  // empty label.
  const HRESULT labelRead = datumQueries.GetDatumLabel(datum, label);
  run.LabelUnicity(datum, labelRead, label);

  run.LabelForm(label, standard, false);

  int& contacting = run.Status(1);
  run.Report(geometryRules.CheckDatumContactingFeature(datum, feature.get(), &contacting, ruleId), contacting, ruleId);
  // This check and the next can give several rule identifiers, hence a list instead of the shared
  // ruleId.
  int& exactSize = run.Status(1);
  QORListValQORString exactSizeRules;
  geometryRules.CheckDatumTheoreticalExactSize(datum, feature.get(), &exactSize, exactSizeRules);
  run.Report(exactSize, exactSizeRules);
  int& extension = run.Status(1);
  QORListValQORString extensionRules;
  geometryRules.CheckDatumProjectedExtension(datum, &extension, extensionRules);
  run.Report(extension, extensionRules);

  run.Finish();
  return S_OK;
}
