/*
 * Diagnoses a semantic dimension once, collecting one status per check in a DiagnosisRun. Diagnose
 * reads the standard and version first, because they select which text and value checks apply,
 * then goes through type, value, texts, size modifiers, common modifiers and cross sections. The
 * mode, value type and modifier codes read early on steer later blocks, so the order of the blocks
 * matters. A query that fails skips its check and leaves the preset status in place. Finish closes
 * the run after the last block.
 */
#include "QORETPSExpertDiagDim.h"

#include <cmath>
#include <limits>

#include "IsOneOf.h"
#include "QORComponentFactory.h"
#include "QORGetEnv.h"
#include "QORITPS.h"
#include "QORITPSDefaultAnnotation.h"
#include "QORITPSDimVisu.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSExpertDiagnostic.h"
#include "QORITTRSList.h"
#include "QORITTRSVersionningServices.h"
#include "QORIZEKDimensionServices.h"
#include "QORIZEKISOSizesModifiers.h"
#include "QORIZEKStandardServices.h"
#include "QORTPSExpertAnnotationQueries.h"
#include "QORTPSExpertDimensionRules.h"
#include "QORTPSExpertServices.h"
#include "QORTPSSetObject.h"
#include "QORTPSTypeInterfaces.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagDim, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSDimension")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagDim, QORTieReuse)

namespace {
// Instantiates a numbered component and gives null on failure, so callers need only test the
// pointer.
template <class Itf>
QORVar<Itf> Component(int iNumber, const QORIID& iid) {
  QORVar<Itf> component;
  if (FAILED(QORZEKInstantiateComponent(iNumber, iid, component.OutPointer()))) component = nullptr;
  return component;
}

// Both 0 and -1 count as no symbol; any other value is passed on to the symbol rules.
bool IsUndefinedSymbol(int iSymbol) { return iSymbol == 0 || iSymbol == -1; }
}  // namespace

// The Status calls hand out references that are kept while further statuses are requested, so the
// run must keep earlier statuses at a fixed place.
HRESULT QORETPSExpertDiagDim::Diagnose(int iIsAsme) {
  if (IsDiagnosed()) return S_OK;
  QORBaseUnknown* dimension = Annotation();
  // A dimension shown as a size visualization is not diagnosed.
  if (QORQuery<QORITPSDimVisu>(dimension)) return S_OK;

  QORTPSExpertServices queries;
  QORTPSExpertDimensionRules rules;
  QORTPSExpertAnnotationQueries annotationQueries;
  QORString ruleId;
  // Opened only after the two early returns, so a dimension that is not diagnosed starts no run.
  DiagnosisRun run(*this);
  // A check whose identifier is kept whenever its status is not 1.
  auto always = [&](const int& iStatus) { run.Report(S_OK, iStatus, ruleId); };

  // The standard of the dimension's document.
  QORVar<QORIZEKStandardServices> standard =
      Component<QORIZEKStandardServices>(0, IID_QORIZEKStandardServices);
  QORVar<QORITPS> tps = QORQuery<QORITPS>(dimension);
  int standardNumber = 0, version = 0;
  unsigned char isoFlag = 0;
  // When the standard or the QORITPS interface is missing, flag and version stay 0, which makes
  // iso1101 false below.
  if (standard && tps) standard->GetObjectStandard(dimension, &standardNumber, &isoFlag, &version);
  // Version 4 and up qualifies whatever the flag; version 3 needs flag 0 and the environment
  // variable unset. So version 3 with flag 1 gives false, and version 4 with flag 1 gives true.
  const bool iso1101 = version >= 4 || (version == 3 && isoFlag == 0 && !QORGetEnv("ZEK_ISO1101_2012_NOT"));
  const bool isDefault = QORQuery<QORIZEKDefaultAnnotation>(dimension) != nullptr;
  QORVar<QORITPSAdvDim> advanced = QORQuery<QORITPSAdvDim>(dimension);

  // The kinds of tolerance admitted on the surface set.
  QORBaseUnknown_var feature = TolerancedFeature();
  // A default annotation may lack a surface set: it gets a plain status of 1 instead of the type
  // rule. Any other dimension without a set goes to the type rule with E_FAIL.
  if (!feature && isDefault) {
    run.Status(1);
  } else {
    QORTPSExpertTolerances kinds;
    run.TypeRule(feature.get(), nullptr, feature ? queries.FillTolerancesOfDimension(dimension, kinds) : E_FAIL, kinds,
                 iIsAsme);
  }
  // Requested outside the condition below, so the status exists with value 1 even when the check
  // does not apply.
  int& separate = run.Status(1);
  QORBaseUnknown_var set;
  if (tps && SUCCEEDED(tps->GetSet(set.Out())) && set && QORTPSConditionIsISO1101_14405StandardCompliant(set.get()) &&
      QORQuery<QORITPSDefaultAnnotation>(dimension)) {
    int dimensionType = 0;
    // Without the QORITPSAdvDim interface the type stays 0.
    if (advanced) advanced->GetKind(&dimensionType);
    QORVar<QORITTRSList> list;
    tps->GetTTRS(list.Out());
    run.Report(rules.CheckTypeNotAllowedRegardingTTRSSeperate(list.get(), dimensionType, &separate, ruleId), separate,
               ruleId);
  }

  // The value: alpha tolerance, tolerance class, single limit, upper limit,
  // limits of size and the value itself.
  int mode = 0;
  queries.GetDimensionMode(dimension, &mode);
  int valueType = 0;
  // The limits start at 0 and the other two at 1. If the value type or the limits cannot be read,
  // the limits status therefore stays 0.
  int& limitsOfSize = run.Status(0);
  int& value = run.Status(1);
  int& upperLimit = run.Status(1);
  if (SUCCEEDED(queries.GetDimensionValueType(dimension, &valueType))) {
    double first = 0.0, second = 0.0;
    // Value type 1: the tolerance class is examined only while the value status is still 1, so a
    // failed alpha tolerance check is not overwritten.
    if (valueType == 1) {
      // Mode 3 is exempt; in the other modes unreadable limits are what triggers the alpha
      // tolerance rule.
      if (mode != 3 && FAILED(queries.GetDimensionLimits(dimension, &first, &second)))
        run.Report(rules.CheckAlphaTolerance(nullptr, &value, ruleId), value, ruleId);
      QORUnicodeString toleranceClass;
      int side = 0;
      if (value == 1 && SUCCEEDED(queries.GetToleranceClass(dimension, toleranceClass)) &&
          SUCCEEDED(queries.GetFeatureOfSizeSide(dimension, &side)))
        run.Report(rules.CheckInvalidTolClass(toleranceClass, &side, &value, ruleId), value, ruleId);
    } else if (valueType == 2) {
      // Lowered to 0 first, so a single limit that cannot be read leaves 0. The block after this
      // chain then takes its else branch.
      value = 0;
      double single = 0.0;
      if (SUCCEEDED(queries.GetSingleLimitValue(dimension, &single)))
        run.Report(rules.CheckSingleLimitSpecifiedValue(single, version, &value, ruleId), value, ruleId);
    } else if (valueType == 6) {
      // Only the second limit is judged for value type 6, and it has its own status, so the value
      // status stays 1 and the limits are still checked below.
      if (SUCCEEDED(queries.GetDimensionLimits(dimension, &first, &second)))
        run.Report(rules.CheckSRorSQUpperLimitValue(second, &upperLimit, ruleId), upperLimit, ruleId);
    }
    // Limits are compared only for a value that has passed so far, outside mode 3 and value types
    // 4 and 5. For example, value type 1 in mode 3 goes to the else branch and gets a limits
    // status of 1.
    if (value == 1 && mode != 3 && valueType != 4 && valueType != 5) {
      if (SUCCEEDED(queries.GetDimensionLimits(dimension, &first, &second)))
        run.Report(rules.CheckLimitsOfSize(first, second, valueType, &limitsOfSize, ruleId), limitsOfSize, ruleId);
      double lower = 0.0;
      // Value type 2 is left out here because its single limit was already judged above.
      if (valueType != 2 && SUCCEEDED(queries.GetLowerLimitOfSize(dimension, &lower))) {
        int kind = 0;
        if (advanced) advanced->GetKind(&kind);
        // Kinds 2 and 6 are the angular ones, and the rule is given the negation. Without the
        // advanced interface kind stays 0 and the value is treated as not angular.
        const bool angular = kind == 2 || kind == 6;
        run.Report(rules.CheckDimensionValue(lower, !angular, &value, ruleId), value, ruleId);
      }
    } else {
      // The limits do not apply here, so the preset 0 is replaced by 1.
      limitsOfSize = 1;
    }
  }

  // The texts: the display of the repetition, or the repetitive feature
  // identifier.
  bool newer = false;
  QORVar<QORITTRSVersionningServices> versions;
  int firstLevel = 0, secondLevel = 0;
  // If the service or the version cannot be had, newer stays false and the dimension is handled as
  // one below level 17.
  if (SUCCEEDED(CreateQORITTRSVersionningServices(versions.Out())) && versions &&
      SUCCEEDED(versions->GetVersion(dimension, &firstLevel, &secondLevel)))
    newer = secondLevel >= 17;
  QORUnicodeString leading;
  queries.GetDimensionLeadingText(dimension, leading);
  int& display = run.Status(1);
  int& repetitive = run.Status(1);
  // Exactly one of the two text checks can run: the comparison with the rebuilt text when
  // Operation36 answers 1, otherwise the repetitive feature identifier.
  if (standard && standard->Operation36(dimension) == 1) {
    // The management interface can only veto the check: when it is missing, the comparison goes
    // ahead; when it answers other than 1, it is skipped.
    QORVar<QORITPSUFCFNxDimModifierMngt> management = QORQuery<QORITPSUFCFNxDimModifierMngt>(dimension);
    QORUnicodeString rebuilt;
    if (!(management && management->IsRepetitionDisplayChecked(isoFlag == 0, 0) != 1) &&
        SUCCEEDED(queries.GetRebuiltDimensionText(dimension, rebuilt))) {
      rules.CheckDimNxDisplay(leading, rebuilt, &display, ruleId);
      always(display);
    }
  } else if (!(isDefault && iso1101 && !newer)) {
    // Reached by all dimensions except default annotations under iso1101 below level 17. A default
    // annotation from level 17 on also passes true as the last argument of the query.
    int count = 0, level = 0;
    bool upperCase = true;
    if (SUCCEEDED(queries.GetRepetitionData(dimension, &count, &level, &upperCase, isDefault && newer)))
      run.Report(rules.CheckRepetitiveFeatureIdentifier(dimension, leading, count, level, upperCase, newer,
                                                         &repetitive, ruleId),
                 repetitive, ruleId);
  }

  // The ISO 14405 size modifiers: slash values and both indicators.
  int codes[6] = {0, 0, 0, 0, 0, 0};
  // The result is kept because two later blocks depend on it: the slash values with the
  // indicators, and the repeated cross section requirement.
  const HRESULT codesRead = queries.GetSizeModifierCodes(dimension, codes);
  int m1 = 0, m2 = 0;
  queries.GetModifierManagementCodes(dimension, &m1, &m2);
  QORBaseUnknown_var ttrs;
  annotationQueries.GetFirstTTRS(dimension, ttrs.Out());
  QORVar<QORIZEKDimensionServices> dimensionServices =
      Component<QORIZEKDimensionServices>(82, IID_QORIZEKDimensionServices);
  // The statuses of all modifier checks are requested before any condition, so each one exists
  // with value 1 even if its check is skipped.
  int* slash[2] = {&run.Status(1), &run.Status(1)};
  int& ipiDefined = run.Status(1);
  int& ipiDefinedDatum = run.Status(1);
  int& ipiValidDatum = run.Status(1);
  int& ipiSymbol = run.Status(1);
  int& ipiDatumSet = run.Status(1);
  int& dfiDefinedDatum = run.Status(1);
  int& dfiValidDatum = run.Status(1);
  int& dfiSymbol = run.Status(1);
  int& dfiDatumSet = run.Status(1);
  // Value type 5 and unread codes skip the slash values and both indicators together.
  if (valueType != 5 && SUCCEEDED(codesRead)) {
    // A slash value that was not read is not checked.
    constexpr double kUnread = std::numeric_limits<double>::quiet_NaN();
    double slashValues[2] = {kUnread, kUnread};
    if (SUCCEEDED(queries.GetSlashValues(dimension, &slashValues[0], &slashValues[1]))) {
      for (int specification = 0; specification < 2; ++specification) {
        // The six codes form two groups of three, one per specification, and the middle one
        // selects the slash rule: codes[1] for the first, codes[4] for the second. Code 200 leads
        // to the length rule, 201 to the angle rule, others to none.
        const int code = codes[specification * 3 + 1];
        if (std::isnan(slashValues[specification])) continue;
        if (code == 200) {
          rules.CheckSlashLengthValue(slashValues[specification], ttrs.get(), slash[specification], ruleId);
          always(*slash[specification]);
        } else if (code == 201) {
          rules.CheckSlashAngleValue(slashValues[specification], slash[specification], ruleId);
          always(*slash[specification]);
        }
      }
    }
    int symbol = 0;
    QORBaseUnknown_var datum;
    if (SUCCEEDED(queries.GetIntersectionPlaneIndicator(dimension, &symbol, datum))) {
      // This rule needs a middle code of 210 or 211 in either specification, and the dimension
      // service must also declare the check applicable.
      if ((IsOneOf(codes[1], {210, 211}) || IsOneOf(codes[4], {210, 211})) && dimensionServices && advanced &&
          dimensionServices->IsIntersectionPlaneCheckApplicable(advanced.get(), 0) == S_OK) {
        rules.CheckSizeIPIDefined(symbol, &ipiDefined, ruleId);
        always(ipiDefined);
      }
      // These two datum checks run even for an undefined symbol, unlike the symbol and datum set
      // checks after them.
      rules.CheckSizeIPIDefinedDF(symbol, datum, &ipiDefinedDatum, ruleId);
      always(ipiDefinedDatum);
      rules.CheckSizeIPIValidDF(datum, &ipiValidDatum, ruleId);
      always(ipiValidDatum);
      if (!IsUndefinedSymbol(symbol)) {
        rules.CheckSizeIPISymb(symbol, m1, &ipiSymbol, ruleId);
        always(ipiSymbol);
      }
      // The surface sets can be compared only if the indicator has both a datum and a defined
      // symbol.
      if (datum && !IsUndefinedSymbol(symbol)) {
        QORBaseUnknown_var datumSet;
        annotationQueries.GetFirstTTRS(datum.get(), datumSet.Out());
        rules.CheckSizeIPIDFZEKC(m1, ttrs.get(), datumSet.get(), &ipiDatumSet, ruleId);
        always(ipiDatumSet);
      }
    }
    // Symbol and datum are reused, so they are cleared to keep the intersection plane's values
    // from being taken for those of the direction feature.
    symbol = 0;
    datum = nullptr;
    // Here an undefined symbol drops the whole indicator, including its datum checks.
    if (SUCCEEDED(queries.GetDirectionFeatureIndicator(dimension, &symbol, datum)) && !IsUndefinedSymbol(symbol)) {
      rules.CheckSizeDFIDefinedDF(datum, &dfiDefinedDatum, ruleId);
      always(dfiDefinedDatum);
      rules.CheckSizeDFIValidDF(datum, &dfiValidDatum, ruleId);
      always(dfiValidDatum);
      rules.CheckSizeDFISymb(&symbol, &dfiSymbol, ruleId);
      always(dfiSymbol);
      // The two checks before this one receive the datum even when it is null; only the surface
      // set comparison needs one.
      if (datum) {
        QORBaseUnknown_var datumSet;
        annotationQueries.GetFirstTTRS(datum.get(), datumSet.Out());
        rules.CheckSizeDFIDFZEKC(&symbol, &m1, ttrs.get(), datumSet.get(), &dfiDatumSet, ruleId);
        always(dfiDatumSet);
      }
    }
  }

  // The common-tolerance and common-feature modifiers.
  int& modifier = run.Status(1);
  // The second mode is read only for its success: its value is not used, but a failed read leaves
  // the modifier status at 1.
  int dimensionType = 0, modeAgain = 0, state = 0;
  bool cfMode = false;
  if (SUCCEEDED(queries.GetCFModifierSemantic(dimension, &dimensionType, &cfMode)) &&
      SUCCEEDED(queries.GetDimensionMode(dimension, &modeAgain)) &&
      SUCCEEDED(queries.GetSizeModifierState(dimension, &state))) {
    // cfMode selects the rule. The common-feature rule also needs both component counts, so it is
    // skipped when they cannot be read.
    int a = 0, b = 0;
    if (!cfMode)
      run.Report(rules.CheckInvalidCTmodifier(&state, &m2, &modifier, ruleId), modifier, ruleId);
    else if (SUCCEEDED(queries.GetComponentCounts(dimension, &a, &b)))
      run.Report(rules.CheckInvalidCFmodifier(state, a, b, m1, m2, &modifier, ruleId), modifier, ruleId);
  }

  // The specific cross sections of each specification; the second only when
  // the first holds.
  for (int specification = 0; specification < 2; ++specification) {
    // Fresh statuses on each pass. If the areas cannot be read, all four stay 1 and the loop goes
    // on to the second specification.
    int& defined = run.Status(1);
    int& valid = run.Status(1);
    int& several = run.Status(1);
    int& accepted = run.Status(1);
    QORListValQORBaseUnknown_var areas;
    if (SUCCEEDED(queries.GetSCSRestrictedAreas(dimension, specification, areas))) {
      run.Report(rules.CheckSCSnoDefinedRA(areas, &defined, ruleId), defined, ruleId);
      run.Report(rules.CheckSCSinvalidRA(dimension, areas, &valid, ruleId), valid, ruleId);
      // The offset picks the group of three codes: 0 to 2 for the first specification, 3 to 5 for
      // the second.
      if (SUCCEEDED(codesRead))
        run.Report(rules.CheckSeveralSCSreq(areas, &codes[specification * 3], &codes[specification * 3 + 1],
                                            &codes[specification * 3 + 2], &several, ruleId),
                   several, ruleId);
      // Areas are tested one by one and the first refused area decides the status. With area
      // statuses 1, 2, 3 the result is 2 and the third area is not tested.
      if (advanced && dimensionServices)
        for (const QORBaseUnknown_var& area : areas) {
          int areaStatus = 1;
          dimensionServices->CheckRestrictedArea(advanced.get(), area.get(), &areaStatus, &ruleId);
          if (areaStatus != 1) {
            accepted = areaStatus;
            always(accepted);
            break;
          }
          // Clears any identifier written for an accepted area, so it is not carried into a later
          // report.
          ruleId = QORString();
        }
    }
    // A failed first specification ends the loop before the statuses of the second are requested.
    if (defined != 1 || valid != 1 || several != 1 || accepted != 1) break;
  }

  run.Finish();
  return S_OK;
}
