// The diagnoses of dimensions. Semantic ones: the order of the checks, the
// value and limits, the texts, the ISO 14405 modifiers and indicators, the
// common-feature modifiers and the specific cross sections. Non-semantic ones:
// the drafting type against the surface set, and the limits of size of the
// drafting tolerance.
#include <functional>
#include <string>

#include "DiagnosisFixture.h"
#include "QORComponentFactory.h"
#include "QORDrwDimensionPart.h"
#include "QORJvdParmStandIn.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSSemanticDimBAULTextServices.h"
#include "QORZEKDimensionService.h"
#include "QORZEKDraftingDimensionService.h"
#include "QORZEKStandardService.h"

namespace {
// Adds a face on a new surface to a set, which holds the surface from then on.
void AddOwnedFace(QORMmrTTRSObject* iSet, QORSurface* iSurface) {
  iSet->AddFace(iSurface);
  // The surface is released only after the set has taken it. The other way round, giving up the
  // creating reference could destroy the surface before the set holds it.
  iSurface->Release();
}

// The builders here start from a dimension that breaks no rule, so a test changes one or two
// settings and can put the reported ids down to them. The non-semantic fixture below derives from
// this class for the expected results.
class DimensionDiagnosis : public DiagnosisTest {
 protected:
  // A sound semantic dimension: a default annotation without surface set, an
  // advanced dimension of kind 1, value type 0, nominal 10, limits (-0.1,
  // 0.1), under version 4 of the standard (the ISO 1101:2012 reading).
  QORTPSDimensionStandIn* SoundDimension() {
    auto* dimension = Keep(new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::TPS));
    // This interface lets the dimension pass without a surface set.
    // WithoutSurfaceSetOnlyADefaultAnnotationHolds leaves it out and gets
    // UnexpectedErrorInSemanticDiagnostic.
    dimension->AddTypeInterface(IID_QORIZEKDefaultAnnotation);
    // The first number is the kind of dimension and the second its mode. ValueChecks uses kind 2
    // for an angular value and mode 3 to lift the demand for limits.
    dimension->SetAdvanced(1, 0);
    dimension->SetIntegerAttribute(TPSAttrModelCste_DimensionValueType, 0);
    dimension->SetNominalValue(10.0);
    // The limits are offsets from the nominal value, so this dimension runs from 10 - 0.1 = 9.9 to
    // 10 + 0.1 = 10.1. They have to differ, since equal limits violate TPSRuleLimitsOfSize.
    dimension->SetLimits(-0.1, 0.1);
    QORZEKStandardService::SetObjectStandard(dimension, 1, 0, 4);
    return dimension;
  }
  // The same with size modifiers (no code, symbols -1) and a modifier state 0.
  QORTPSDimensionStandIn* WithModifiers() {
    QORTPSDimensionStandIn* dimension = SoundDimension();
    // The first argument picks one of the two size specifications, the other three are its codes.
    // Both are filled in, because reading the codes fails as a whole when one read fails.
    dimension->SetModifierCodes(0, 0, 0, 0);
    dimension->SetModifierCodes(1, 0, 0, 0);
    // Symbol -1 with a null datum reads as no indicator and raises no rule. A symbol such as 4
    // with a null datum does, as the case ipi_symbol_without_datum shows.
    dimension->SetIntersectionPlane(-1, nullptr);
    dimension->SetDirectionFeature(-1, nullptr);
    return dimension;
  }
  // A cylindrical surface set (radius 5) on which the engine admits a size
  // dimension (main type 1, sub-type 1), given to the dimension.
  QORMmrTTRSObject* OnCylinder(QORTPSDimensionStandIn* iDimension) {
    QORMmrTTRSObject* cylinder = Keep(new QORMmrTTRSObject(1));
    AddOwnedFace(cylinder, QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 5));
    cylinder->SetFeatureTypes(0, {24});
    cylinder->SetFeatureTypes(1, {24});
    cylinder->SetCharacteristics(0, 0x4000, 0);
    // Once a surface set is attached, the dimension's type has to be one the set admits. The
    // non-semantic tests show the other outcome on the same kind of cylinder: types (8, 0) give
    // TPSRuleTypeNotAllowedRegardingTTRS.
    iDimension->SetIntegerAttribute(TPSAttrModelCste_DimensionMainType, 1);
    iDimension->SetIntegerAttribute(TPSAttrModelCste_DimensionSubType, 1);
    iDimension->AddTTRS(cylinder);
    // The set is handed back so that a case can refine it after it is attached, as
    // type1_lower_class_inside does with the feature-of-size side.
    return cylinder;
  }
  // Status 1 means the rules hold and status 4 that at least one is violated. The calls return
  // S_OK in both results, so a violated rule is never reported as a failed call.
  static DiagnosisResult Holds() { return {S_OK, S_OK, 1, S_OK, {}}; }
  static DiagnosisResult Violates(RuleIds iRules) { return {S_OK, S_OK, 4, S_OK, std::move(iRules)}; }
};

// Only three parts of the result are compared. The return code of the status read is left out, so
// a test that depends on it, such as ASizeVisualizationIsNotDiagnosed, has to check it directly.
void ExpectResult(const DiagnosisResult& iActual, const DiagnosisResult& iExpected) {
  EXPECT_EQ(iActual.diagnose, iExpected.diagnose);
  EXPECT_EQ(iActual.status, iExpected.status);
  EXPECT_EQ(iActual.rules, iExpected.rules);
}

TEST_F(DimensionDiagnosis, ASoundDimensionHoldsOnce) {
  QORTPSDimensionStandIn* dimension = WithModifiers();
  QORITPSExpertDiagnostic* diagnosis = DiagnosisOf(dimension);
  // This is an ASSERT because the lines below call through the pointer.
  ASSERT_NE(diagnosis, nullptr);
  EXPECT_EQ(diagnosis->Diagnose(0), S_OK);
  int status = 0;
  EXPECT_EQ(diagnosis->GetStatus(&status), S_OK);
  EXPECT_EQ(status, 1);
  // A second run changes nothing.
  dimension->SetLimits(0.1, 0.1);
  // The limits are equal by now, which on a fresh dimension gives TPSRuleLimitsOfSize (see
  // limits_equal in ValueChecks). Status 1 therefore shows that the first outcome is kept and the
  // rules are not judged again.
  EXPECT_EQ(diagnosis->Diagnose(0), S_OK);
  EXPECT_EQ(diagnosis->GetStatus(&status), S_OK);
  EXPECT_EQ(status, 1);
}

TEST_F(DimensionDiagnosis, ASizeVisualizationIsNotDiagnosed) {
  QORTPSDimensionStandIn* dimension = SoundDimension();
  dimension->GiveDimensionRoles(QORTPSDimRole::DimVisu);
  // Equal limits would be reported if the rules ran at all, so this setting makes a wrongly
  // performed diagnosis visible.
  dimension->SetLimits(0.1, 0.1);
  const DiagnosisResult result = Diagnose(dimension);
  EXPECT_EQ(result.diagnose, S_OK);
  // Diagnose answers S_OK although nothing was judged. Only the failing status read tells this
  // apart from a dimension that holds.
  EXPECT_EQ(result.statusResult, E_FAIL) << "not diagnosed";
}

TEST_F(DimensionDiagnosis, WithoutSurfaceSetOnlyADefaultAnnotationHolds) {
  auto* dimension = Keep(new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::TPS));
  dimension->SetAdvanced(1, 0);
  // Value type 5 passes even with equal limits (type5_no_limits_of_size in ValueChecks), which
  // keeps the limits out of the outcome here.
  dimension->SetIntegerAttribute(TPSAttrModelCste_DimensionValueType, 5);
  QORZEKStandardService::SetObjectStandard(dimension, 1, 0, 4);
  ExpectResult(Diagnose(dimension), Violates({"UnexpectedErrorInSemanticDiagnostic"}));
}

// The value checks, by value type, mode and limits.
TEST_F(DimensionDiagnosis, ValueChecks) {
  struct Case {
    std::string name;
    // The function receives a fresh dimension from SoundDimension and changes only what its case
    // is about. It is a std::function because the lambdas capture the fixture and local helpers.
    std::function<void(QORTPSDimensionStandIn*)> setUp;
    DiagnosisResult expected;
  };
  // The cases capture this helper by reference, so it has to stay in the scope in which they are
  // run.
  auto valueType = [](QORTPSDimensionStandIn* d, int iType) {
    d->SetIntegerAttribute(TPSAttrModelCste_DimensionValueType, iType);
  };
  const std::vector<Case> cases = {
      {"type1_no_limits",
       [&](QORTPSDimensionStandIn* d) {
         valueType(d, 1);
         d->WithdrawDimensionRoles(QORTPSDimRole::Limits);
       },
       Violates({"TPSRuleAlphaTolerance"})},
      {"type1_no_limits_mode3",
       [&](QORTPSDimensionStandIn* d) {
         valueType(d, 1);
         // The only difference from the case before is mode 3, and with it a type 1 dimension may
         // go without limits.
         d->SetAdvanced(1, 3);
         d->WithdrawDimensionRoles(QORTPSDimRole::Limits);
       },
       Holds()},
      {"type1_lower_class_inside",
       [&](QORTPSDimensionStandIn* d) {
         valueType(d, 1);
         d->SetLimits(0.1, 0.2);
         d->SetToleranceClass(QORUnicodeString("g6"));
         // The side is set on the surface set, not on the dimension. Without it the side cannot be
         // read, and the tolerance class has nothing to be compared with.
         OnCylinder(d)->SetFeatureOfSizeSide(2);
         // The feature-of-size side is only readable while slot 36 answers 1. With the answer 0
         // the read fails, as the dimension query tests show.
         QORZEKStandardService::SetSlotAnswer(d, 36, 1);
       },
       Violates({"TPSRuleInvalidTolClassInternalFOS"})},
      {"type2_no_single_limit", [&](QORTPSDimensionStandIn* d) { valueType(d, 2); },
       Violates({"UnexpectedErrorInSemanticDiagnostic"})},
      {"type2_single_limit_too_small",
       [&](QORTPSDimensionStandIn* d) {
         valueType(d, 2);
         d->SetNominalValue(0.0);
         d->SetLimits(0.0005, 0.2);
         // Value 0 selects the first limit, so the single limit is 0.0 + 0.0005 = 0.0005, which is
         // too small; value 1 would select 0.0 + 0.2 = 0.2. The case before omits this attribute,
         // and the failed read ends as UnexpectedErrorInSemanticDiagnostic.
         d->SetIntegerAttribute(TPSAttrModelCste_DimensionSingleLimitValue, 0);
       },
       Violates({"TPSRuleSingleLimitSpecifiedValue"})},
      {"angular_value_below_zero",
       [&](QORTPSDimensionStandIn* d) {
         d->SetAdvanced(2, 0);
         d->SetNominalValue(0.0);
         // The lower limit is 0 - 0.0005 = -0.0005. For kind 2 this already counts as below zero,
         // while the next case has the same numbers with kind 1 and holds.
         d->SetLimits(-0.0005, 0.001);
       },
       Violates({"TPSRuleDimensionValue"})},
      {"length_value_within_tolerance",
       [&](QORTPSDimensionStandIn* d) {
         d->SetNominalValue(0.0);
         d->SetLimits(-0.0005, 0.001);
       },
       Holds()},
      {"limits_equal", [&](QORTPSDimensionStandIn* d) { d->SetLimits(0.1, 0.1); },
       Violates({"TPSRuleLimitsOfSize"})},
      {"type6_upper_limit",
       [&](QORTPSDimensionStandIn* d) {
         valueType(d, 6);
         // The two limits differ, so TPSRuleLimitsOfSize stays quiet and the type 6 rule on the
         // upper limit is the only one reported.
         d->SetLimits(-0.1, 0.0009);
       },
       Violates({"TPSRuleSRorSQUpperLimitValue"})},
      {"type5_no_limits_of_size",
       [&](QORTPSDimensionStandIn* d) {
         valueType(d, 5);
         // The same equal limits violate TPSRuleLimitsOfSize under value type 0 in limits_equal.
         // Type 5 is exempt from that rule.
         d->SetLimits(0.1, 0.1);
       },
       Holds()},
      {"value_type_unread",
       [&](QORTPSDimensionStandIn* d) { d->SetValuelessAttribute(TPSAttrModelCste_DimensionValueType); },
       Holds()},
  };
  for (const Case& c : cases) {
    // The expectations sit in ExpectResult, so a failure would point at the same lines for each
    // case. The trace adds the case name.
    SCOPED_TRACE(c.name);
    // Each case needs its own dimension, because a diagnosis keeps its first outcome and a reused
    // one would repeat the previous result.
    QORTPSDimensionStandIn* dimension = SoundDimension();
    c.setUp(dimension);
    ExpectResult(Diagnose(dimension), c.expected);
    // The answer is set through a static function and not by the fixture's builders, so it is put
    // back to 0 here, including for cases that never changed it.
    QORZEKStandardService::SetSlotAnswer(dimension, 36, 0);
  }
}

// The intersection plane and direction feature indicators, the common
// modifiers and the restricted areas, one case each.
TEST_F(DimensionDiagnosis, ModifierChecks) {
  struct Case {
    std::string name;
    std::function<void(QORTPSDimensionStandIn*)> setUp;
    // Only rule ids are listed. An empty list stands for a dimension that holds, and the loop
    // below turns it into Holds().
    RuleIds expected;
  };
  QORMmrTTRSObject* datumSet = Keep(new QORMmrTTRSObject(2));
  auto* invalidDatum = Keep(new QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS));
  // Status 2 makes the datum invalid for the indicator and leads to TPSRuleSizeIPIValidDF. The
  // restricted areas below get status 1, so their own state raises nothing.
  invalidDatum->SetValidityStatus(2);
  invalidDatum->AddTTRS(datumSet);
  // This builds the same cylinder as OnCylinder but attaches it to no dimension, because the
  // common-feature cases first combine such sets or add faces to them.
  auto oneFaceCylinder = [&] {
    QORMmrTTRSObject* set = Keep(new QORMmrTTRSObject(1));
    AddOwnedFace(set, QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 5));
    set->SetFeatureTypes(0, {24});
    set->SetFeatureTypes(1, {24});
    set->SetCharacteristics(0, 0x4000, 0);
    return set;
  };
  QORTPSAnnotation* area1 = Keep(new QORTPSAnnotation("QORTPSRestrictedArea"));
  QORTPSAnnotation* area2 = Keep(new QORTPSAnnotation("QORTPSRestrictedArea"));
  area1->SetValidityStatus(1);
  area2->SetValidityStatus(1);
  const std::vector<Case> cases = {
      {"ipi_required_undefined",
       [](QORTPSDimensionStandIn* d) {
         d->SetModifierCodes(0, 0, 210, 0);
         // Code 210 in specification 0 calls for an intersection plane. Symbol 0 without a datum
         // counts as not defined, and the rules about symbol and datum do not join in.
         d->SetIntersectionPlane(0, nullptr);
       },
       {"TPSRuleSizeIPIDefined"}},
      {"ipi_symbol_without_datum",
       [](QORTPSDimensionStandIn* d) {
         d->SetIntersectionPlane(4, nullptr);
         // The indicator cases set the first management code and leave the second 0. The
         // common-feature cases do the reverse, with 13 as the second.
         d->SetModifierManagementCodes(7, 0);
       },
       {"TPSRuleSizeIPIDefinedDF", "TPSRuleSizeIPISymb"}},
      {"ipi_invalid_datum_refused",
       [&](QORTPSDimensionStandIn* d) {
         d->SetIntersectionPlane(1, invalidDatum);
         d->SetModifierManagementCodes(7, 0);
         OnCylinder(d);
         // The refusal by the service is reported apart from the datum's own invalid status, hence
         // two ids. It is static state, and the Reset at the start of the next pass removes it.
         QORZEKDimensionService::SetIntersectionPlaneAccepted(false);
       },
       {"TPSRuleSizeIPIValidDF", "TPSRuleSizeIPIDFZEKC"}},
      {"dfi_without_datum", [](QORTPSDimensionStandIn* d) { d->SetDirectionFeature(3, nullptr); },
       {"TPSRuleSizeDFIDefinedDF", "TPSRuleSizeDFISymb"}},
      {"common_feature_too_few",
       [&](QORTPSDimensionStandIn* d) {
         // Slot 37 switches the common-feature mode on. The query GetCFModifierSemantic reports
         // the mode as false until this slot answers 1.
         QORZEKStandardService::SetSlotAnswer(d, 37, 1);
         d->SetModifierState(1);
         d->SetModifierManagementCodes(0, 13);
         QORMmrTTRSObject* composite = Keep(new QORMmrTTRSObject(1));
         composite->SetComposite(true);
         composite->AddComponent(oneFaceCylinder());
         // The composite now has 2 components with 2 faces in total, one face each, and that is
         // too few. The next case has 1 component with 2 faces and passes.
         composite->AddComponent(oneFaceCylinder());
         // The composite needs feature types and characteristics of its own. With them its type is
         // admitted like that of the plain cylinder, which leaves the common-feature rule as the
         // only one violated.
         composite->SetFeatureTypes(0, {24});
         composite->SetFeatureTypes(1, {24});
         composite->SetCharacteristics(0, 0x4000, 0);
         d->SetIntegerAttribute(TPSAttrModelCste_DimensionMainType, 1);
         d->SetIntegerAttribute(TPSAttrModelCste_DimensionSubType, 1);
         d->AddTTRS(composite);
       },
       {"TPSRuleInvalidCFmodifier"}},
      {"common_feature_enough",
       [&](QORTPSDimensionStandIn* d) {
         QORZEKStandardService::SetSlotAnswer(d, 37, 1);
         d->SetModifierState(1);
         d->SetModifierManagementCodes(0, 13);
         QORMmrTTRSObject* twoFaces = oneFaceCylinder();
         AddOwnedFace(twoFaces, QORSurface::CreateCylinder(QORMathPoint(1, 0, 0), QORMathVector(0, 0, 1), 5));
         d->SetIntegerAttribute(TPSAttrModelCste_DimensionMainType, 1);
         d->SetIntegerAttribute(TPSAttrModelCste_DimensionSubType, 1);
         d->AddTTRS(twoFaces);
       },
       {}},
      {"restricted_area_judged_by_the_service",
       [&](QORTPSDimensionStandIn* d) {
         // Restricted areas are read for codes 212, 213 and 214. With another code the two areas
         // added below would not be looked at.
         d->SetModifierCodes(0, 0, 212, 0);
         d->AddRestrictedArea(0, area1);
         d->AddRestrictedArea(0, area2);
         // Only the second area gets a verdict. Its text "RA2" is reported as an id of its own,
         // after the general TPSRuleSCSinvalidRA.
         QORZEKDimensionService::SetAreaVerdict(area2, 4, "RA2");
       },
       {"TPSRuleSCSinvalidRA", "RA2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset has to come before setUp, which may store new answers in the service. Done
    // afterwards, it would wipe out what the case has just prepared.
    QORZEKDimensionService::Reset();
    QORTPSDimensionStandIn* dimension = WithModifiers();
    c.setUp(dimension);
    ExpectResult(Diagnose(dimension), c.expected.empty() ? Holds() : Violates(c.expected));
  }
  // The record covers only the pass since the last Reset, so this looks at the final case in the
  // list. A case with a datum appended after it would break the expectation.
  const QORStandInCall* accepted = QORZEKDimensionService::Calls().Last("IsIntersectionPlaneDatumAccepted");
  EXPECT_EQ(accepted, nullptr) << "the last case asks no datum";
}

// The order of the checks, a slash value read alone, and the second cross
// section not asked after a failing first.
TEST_F(DimensionDiagnosis, OrderOfTheChecks) {
  QORTPSDimensionStandIn* dimension = WithModifiers();
  dimension->SetLimits(0.1, 0.1);
  dimension->SetModifierCodes(0, 23, 212, 0);
  dimension->SetModifierCodes(1, 0, 201, 0);
  // The value belongs to specification 1, whose code is 201, and is judged as an angle. Here 7.0
  // violates the rule, while 0.5 with the same code passes in the next test.
  dimension->SetSlashParameter(1, Keep(new QORJvdParmStandIn(7.0, "ANGLE")));
  dimension->SetModifierState(1);
  // The expected ids follow the order in which the checks run: limits, slash value, modifier, then
  // cross sections. Code 212 has no restricted area, which gives TPSRuleSCSnoDefinedRA, and a code
  // in both specifications gives TPSRuleSeveralSCSreq.
  ExpectResult(Diagnose(dimension), Violates({"TPSRuleLimitsOfSize", "TPSRuleSlashAngleValue", "TPSRuleInvalidCTmodifier",
                                              "TPSRuleSCSnoDefinedRA", "TPSRuleSeveralSCSreq"}));
  int restrictedAreaReads = 0;
  for (const QORStandInCall& call : dimension->Calls().All())
    if (call.operation == "GetRestrictedAreas") {
      ++restrictedAreaReads;
      // The recorded argument is the index of the specification, so the single read has to be the
      // one for specification 0.
      EXPECT_EQ(call.arguments, std::vector<std::string>{"0"});
    }
  EXPECT_EQ(restrictedAreaReads, 1) << "the second specification is not asked";
}

// Only the slash value that was read is checked: the first is missing here,
// so its length rule is not judged on a value never read.
TEST_F(DimensionDiagnosis, AnUnreadSlashValueIsNotChecked) {
  QORTPSDimensionStandIn* dimension = WithModifiers();
  dimension->SetModifierCodes(0, 0, 200, 0);
  dimension->SetModifierCodes(1, 0, 201, 0);
  // Reading the slash values succeeds as soon as one of them is present and leaves the other as it
  // was. Success alone therefore does not tell the rules which value they may judge.
  dimension->SetSlashParameter(1, Keep(new QORJvdParmStandIn(0.5, "ANGLE")));
  ExpectResult(Diagnose(dimension), Holds());
}

TEST_F(DimensionDiagnosis, DisplayAndRepetitiveIdentifier) {
  // The repetition display branch: the rebuilt text must lead the text.
  QORTPSDimensionStandIn* displayed = WithModifiers();
  // Slot 36 chooses the branch: with the answer 1 the displayed repetition text is checked,
  // otherwise the repetitive-feature identifier is.
  QORZEKStandardService::SetSlotAnswer(displayed, 36, 1);
  QORTPSSemanticDimBAULTextServices::SetExtraTexts(QORUnicodeString("4X"), QORUnicodeString());
  ExpectResult(Diagnose(displayed), Violates({"TPSRuleDimNxDisplay"}));
  QORTPSDimensionStandIn* unchecked = WithModifiers();
  QORZEKStandardService::SetSlotAnswer(unchecked, 36, 1);
  // The text "4X" is still set in the service, so only this switch keeps the rule from being
  // violated again.
  unchecked->SetRepetitionDisplayChecked(0);
  ExpectResult(Diagnose(unchecked), Holds());

  // Otherwise a dimension of a pattern of three carries its identifier.
  QORTPSSemanticDimBAULTextServices::Reset();
  // This follows the Reset because it is set in the same service, whose earlier texts must no
  // longer count.
  QORTPSSemanticDimBAULTextServices::SetRewrite(QORUnicodeString("X"), QORUnicodeString("3X"));
  auto* pattern = Keep(new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::TPS));
  pattern->SetAdvanced(1, 0);
  pattern->SetIntegerAttribute(TPSAttrModelCste_DimensionValueType, 0);
  pattern->SetNominalValue(10.0);
  pattern->SetLimits(-0.1, 0.1);
  // Three features make a repetition. A count of 1 read from the pattern would not, as the
  // repetition query shows.
  pattern->SetPatternFeatureCount(3);
  pattern->SetVersioningLevels(52500, 20);
  QORZEKStandardService::SetObjectStandard(pattern, 1, 0, 4);
  OnCylinder(pattern);
  pattern->AddTypeInterface(IID_QORIZEKDefaultAnnotation);
  // A newer default annotation is checked.
  ExpectResult(Diagnose(pattern), Violates({"TPSRuleRepetitiveFeatureIdentifier"}));
}
}  // namespace

// ---- non-semantic dimensions -----------------------------------------------


namespace {
// component_ points to the component of the latest NonSemantic call. Answers, roles and tolerances
// therefore have to be set after the call for the dimension they belong to and before the next
// one.
class NonSemanticDimensionDiagnosis : public DimensionDiagnosis {
 protected:
  // A non-semantic dimension of drafting type 5 on the cylinder; the drafting
  // dimension stands for a size dimension (1, 1). Its drafting value's
  // tolerance is given by the test.
  QORTPSAnnotation* NonSemantic(bool iOnCylinder = true) {
    auto* dimension =
        Keep(new QORTPSAnnotation("QORTPSNonSemanticDimension", QORTPSRole::TPS | QORTPSRole::Drawable));
    component_ = Keep(new QORDrwComponent(QORDrwRole::DraftingDimension | QORDrwRole::DimDimensionMdl));
    component_->SetAnswer("GetDimensionType", 5);
    dimension->SetDrawingComponent(component_);
    // Drafting type 5, as answered by the component above, converts to main type 1 and sub-type 1.
    // Each call stores this again, so a test that wants another conversion has to set it
    // afterwards.
    QORZEKDraftingDimensionService::SetConversion(5, 0, 1, 1);
    if (iOnCylinder) {
      QORMmrTTRSObject* cylinder = Keep(new QORMmrTTRSObject(1));
      AddOwnedFace(cylinder, QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 5));
      cylinder->SetFeatureTypes(0, {24});
      cylinder->SetFeatureTypes(1, {24});
      cylinder->SetCharacteristics(0, 0x4000, 0);
      dimension->AddTTRS(cylinder);
    }
    return dimension;
  }
  // The drafting value's main component with a tolerance of a kind.
  QORDrwDimensionPart* DraftingTolerance(int iKind, double iSecond, double iFirst) {
    auto* value = Keep(new QORDrwDimensionPart(QORDrwDimPartRole::Value));
    auto* main = Keep(new QORDrwDimensionPart(QORDrwDimPartRole::ValueComponent));
    auto* tolerance =
        Keep(new QORDrwDimensionPart(QORDrwDimPartRole::Tolerance | QORDrwDimPartRole::ToleranceAlphaNum));
    // The part has both the numeric and the alphanumeric tolerance role, so the kind decides which
    // content is judged: kind 1 the two limits, kind 4 the text.
    tolerance->kind_ = iKind;
    // The parameters come in the order second, first: the second limit goes to limit24_ and the
    // first to limit25_.
    tolerance->limit24_ = iSecond;
    tolerance->limit25_ = iFirst;
    value->SetMainComponent(main);
    main->SetTolerance(tolerance);
    // The diagnosis reaches the tolerance from the component through value and main component, so
    // a missing link would hide it.
    component_->SetHandleAnswer("GetValue", value);
    return tolerance;
  }
  QORDrwComponent* component_ = nullptr;
};

TEST_F(NonSemanticDimensionDiagnosis, LimitsOfTheDraftingTolerance) {
  struct Case {
    const char* name;
    int kind;
    double second, first;
    DiagnosisResult expected;
  };
  // The alphanumeric case has equal limits of 0.0 and still holds, because its text counts
  // instead. Kind 3 has proper limits but is not a supported kind and ends as an unexpected error.
  for (const Case& c : {Case{"numeric", 1, 0.05, -0.05, Holds()}, Case{"numeric_equal", 1, 0.05, 0.05,
                                                                        Violates({"TPSRuleLimitsOfSize"})},
                        Case{"alphanumeric", 4, 0.0, 0.0, Holds()},
                        Case{"other_kind", 3, 0.05, -0.05, Violates({"UnexpectedErrorInSemanticDiagnostic"})}}) {
    SCOPED_TRACE(c.name);
    QORTPSAnnotation* dimension = NonSemantic();
    DraftingTolerance(c.kind, c.second, c.first)->valueText_ = QORUnicodeString("k6");
    ExpectResult(Diagnose(dimension), c.expected);
  }
  EXPECT_EQ(QORZEKDraftingDimensionService::Calls().Last("ConvertToDimensionTypes")->arguments,
            (std::vector<std::string>{"5", "0"}));
}

TEST_F(NonSemanticDimensionDiagnosis, LimitsOfTheValueList) {
  QORTPSAnnotation* dimension = NonSemantic();
  // With this role the limits come from the value list and its first element, not from the single
  // value used by DraftingTolerance.
  component_->Give(QORDrwRole::AnnDimension);
  auto* list = Keep(new QORDrwDimensionPart(QORDrwDimPartRole::DimensionBlockValue));
  auto* element = Keep(new QORDrwDimensionPart(QORDrwDimPartRole::ValueElement));
  list->SetElement(1, element);
  component_->SetHandleAnswer("GetValueList", list);
  element->kind_ = 2;
  element->limit24_ = 0.02;
  element->limit25_ = 0.02;
  ExpectResult(Diagnose(dimension), Violates({"TPSRuleLimitsOfSize"}));
  QORTPSAnnotation* sound = NonSemantic();
  // NonSemantic has created a new component, so role and list have to be given again. The list
  // itself is shared, and its element is corrected only after the first dimension has been
  // diagnosed.
  component_->Give(QORDrwRole::AnnDimension);
  component_->SetHandleAnswer("GetValueList", list);
  element->limit25_ = -0.02;
  ExpectResult(Diagnose(sound), Holds());
}

TEST_F(NonSemanticDimensionDiagnosis, TypeOfTheDraftingDimension) {
  // A drafting type standing for no kind the cylinder admits.
  QORTPSAnnotation* dimension = NonSemantic();
  DraftingTolerance(1, 0.05, -0.05);
  // This has to follow NonSemantic, which stores the conversion to (1, 1). The later call for the
  // dimension without a set restores that, so the second result is due to the missing set alone.
  QORZEKDraftingDimensionService::SetConversion(5, 0, 8, 0);
  ExpectResult(Diagnose(dimension), Violates({"TPSRuleTypeNotAllowedRegardingTTRS"}));
  // Without surface set the type rule is not satisfied.
  QORTPSAnnotation* alone = NonSemantic(false);
  DraftingTolerance(1, 0.05, -0.05);
  ExpectResult(Diagnose(alone), Violates({"UnexpectedErrorInSemanticDiagnostic"}));
}

TEST_F(NonSemanticDimensionDiagnosis, DraftingTypeNotSuitingItsSurfaceSet) {
  QORTPSAnnotation* dimension = NonSemantic();
  QORITPSExpertDiagnostic* diagnosis = DiagnosisOf(dimension);
  ASSERT_NE(diagnosis, nullptr);
  QORListValQORString* list = nullptr;
  int status = 0;
  EXPECT_EQ(diagnosis->CheckTypeRegardingTTRSOrPlane(&list, &status), S_OK);
  // Status 1 comes with no list at all, so a caller has to expect a null pointer when the type
  // suits.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(list, nullptr);
  component_->SetAnswer("Operation6", 1);
  EXPECT_EQ(diagnosis->CheckTypeRegardingTTRSOrPlane(&list, &status), S_OK);
  // The changed answer takes effect on the same object, so this check is evaluated anew on each
  // call, unlike Diagnose. Its status for a violation is 2, not the 4 of a whole diagnosis.
  EXPECT_EQ(status, 2);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(RuleIdsOf(*list), RuleIds{"TPSRuleTypeKORegardingTTRSOrPlane"});
  // The list is allocated by the check and belongs to the caller.
  delete list;
  EXPECT_EQ(diagnosis->CheckTypeRegardingTTRSOrPlane(nullptr, &status), E_FAIL);
}
}  // namespace
