// The expert services' dimension queries: what the dimension rules read of a
// semantic dimension (size modifiers, indicators, limits, texts, repetition,
// component counts) and when a read fails.
#include <string>
#include <vector>

#include "ExpertFixture.h"
#include "QORJvdParmStandIn.h"
#include "QORTPSAnnotationSet.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSExpertServices.h"
#include "QORTPSSemanticDimBAULTextServices.h"
#include "QORZEKStandardService.h"

namespace {
// Adds a face on a new surface to a set, which holds the surface from then on.
void AddOwnedFace(QORMmrTTRSObject* iSet, QORSurface* iSurface) {
  iSet->AddFace(iSurface);
  iSurface->Release();
}

class DimensionQueries : public ExpertTest {
 protected:
  // A semantic dimension on one cylindrical set, with the dimension roles given.
  QORTPSDimensionStandIn* NewDimension(unsigned iDimensionRoles = 0) {
    // The dimension starts without surface set, limits, codes or attributes. Tests use it in this
    // state to show how a query fails when its data is absent.
    auto* dimension = new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::TPS, iDimensionRoles);
    Keep(dimension);
    return dimension;
  }
  QORTPSAnnotationSet* InSet(QORTPSAnnotation* iAnnotation, const char* iStandard) {
    auto* set = new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet);
    Keep(set);
    set->SetStandardName(QORUnicodeString(iStandard));
    // The annotation is moved to the new set, so calling this again on the same dimension changes
    // the standard that applies to it.
    iAnnotation->SetSet(set);
    return set;
  }
  QORTPSExpertServices services_;
};

TEST_F(DimensionQueries, SizeModifierCodesOfBothSpecifications) {
  QORTPSDimensionStandIn* dimension = NewDimension();
  dimension->SetModifierCodes(0, 23, 212, 0);
  dimension->SetModifierCodes(1, 0, 201, 4);
  int codes[6] = {-1, -1, -1, -1, -1, -1};
  ASSERT_EQ(services_.GetSizeModifierCodes(dimension, codes), S_OK);
  // The output holds the three codes of specification 0 followed by the three of specification 1.
  EXPECT_EQ(std::vector<int>(codes, codes + 6), (std::vector<int>{23, 212, 0, 0, 201, 4}));
  // One failing read: nothing written.
  int untouched[6] = {-1, -1, -1, -1, -1, -1};
  // The failing read belongs to the second specification, so the codes of the first were
  // available. They still must not appear in the output: it is all six or none.
  dimension->SetModifierCodeFail(1, 2);
  EXPECT_EQ(services_.GetSizeModifierCodes(dimension, untouched), E_FAIL);
  EXPECT_EQ(untouched[0], -1);
  EXPECT_EQ(services_.GetSizeModifierCodes(NewDimension(), untouched), E_FAIL);
}

TEST_F(DimensionQueries, ModifierStateThroughTheAdvancedDimension) {
  QORTPSDimensionStandIn* dimension = NewDimension(QORTPSDimRole::AdvDim);
  dimension->SetModifierState(1);
  int state = 0;
  EXPECT_EQ(services_.GetSizeModifierState(dimension, &state), S_OK);
  EXPECT_EQ(state, 1);
  dimension->SetModifierState(1, E_UNEXPECTED);
  // An error from the dimension itself is passed on unchanged. A missing advanced role or a null
  // dimension gives E_FAIL instead.
  EXPECT_EQ(services_.GetSizeModifierState(dimension, &state), E_UNEXPECTED);
  QORTPSDimensionStandIn* notAdvanced = NewDimension();
  notAdvanced->SetModifierState(1);
  EXPECT_EQ(services_.GetSizeModifierState(notAdvanced, &state), E_FAIL);
  EXPECT_EQ(services_.GetSizeModifierState(nullptr, &state), E_FAIL);
}

TEST_F(DimensionQueries, FeatureOfSizeSideWhenTheStandardAdmitsIt) {
  QORTPSDimensionStandIn* dimension = NewDimension();
  QORMmrTTRSObject* cylinder = NewSimpleSet(1, QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 5));
  dimension->AddTTRS(cylinder);
  int side = 0;
  EXPECT_EQ(services_.GetFeatureOfSizeSide(dimension, &side), E_FAIL) << "slot 36 answers 0";
  // Two conditions have to be met in turn: the standard's slot 36 has to answer 1, and the surface
  // set has to offer a side. Meeting only the first still fails.
  QORZEKStandardService::SetSlotAnswer(dimension, 36, 1);
  EXPECT_EQ(services_.GetFeatureOfSizeSide(dimension, &side), E_FAIL) << "no re-specification interface";
  cylinder->SetFeatureOfSizeSide(-2);
  EXPECT_EQ(services_.GetFeatureOfSizeSide(dimension, &side), S_OK);
  EXPECT_EQ(side, -2);
  // The query also needs the bound factory, even though slot and side are in place. The unbinding
  // comes last because nothing in this test binds it again.
  QORComponentFactory::Unbind(QORFactory::ZEK, 0);
  EXPECT_EQ(services_.GetFeatureOfSizeSide(dimension, &side), E_FAIL);
}

TEST_F(DimensionQueries, LimitsAndSingleLimit) {
  QORTPSDimensionStandIn* dimension = NewDimension();
  dimension->SetNominalValue(10.0);
  dimension->SetLimits(-0.1, 0.2);
  double value = 0.0;
  EXPECT_EQ(services_.GetLowerLimitOfSize(dimension, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 9.9);
  dimension->SetLimits(0.3, -0.2);
  EXPECT_EQ(services_.GetLowerLimitOfSize(dimension, &value), S_OK);
  // The lower limit is the nominal value plus the smaller of the two limits, in whichever order
  // they are stored: 10 + min(0.3, -0.2) = 9.8.
  EXPECT_DOUBLE_EQ(value, 9.8);
  double first = 0.0, second = 0.0;
  EXPECT_EQ(services_.GetDimensionLimits(dimension, &first, &second), S_OK);
  // The raw limits come back in their stored order and are not sorted, so a caller cannot take the
  // first one as the lower.
  EXPECT_EQ(std::make_pair(first, second), std::make_pair(0.3, -0.2));

  dimension->SetLimits(-0.1, 0.2);
  EXPECT_EQ(services_.GetSingleLimitValue(dimension, &value), E_FAIL) << "no attribute";
  // The attribute selects the limit that is added to the nominal value: 1 gives 10 + 0.2 = 10.2,
  // and 0 gives 10 - 0.1 = 9.9.
  dimension->SetIntegerAttribute(TPSAttrModelCste_DimensionSingleLimitValue, 1);
  EXPECT_EQ(services_.GetSingleLimitValue(dimension, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 10.2);
  dimension->SetIntegerAttribute(TPSAttrModelCste_DimensionSingleLimitValue, 0);
  EXPECT_EQ(services_.GetSingleLimitValue(dimension, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 9.9);
  dimension->SetLimits(-0.1, 0.2, E_FAIL);
  value = 7.0;
  EXPECT_EQ(services_.GetSingleLimitValue(dimension, &value), E_FAIL);
  EXPECT_EQ(services_.GetLowerLimitOfSize(dimension, &value), E_FAIL);
  // Neither failed read has written to the output, so the marker 7.0 survives.
  EXPECT_EQ(value, 7.0);
  // A dimension without limits answers E_NOINTERFACE, while a null dimension answers E_FAIL. The
  // two are worth keeping apart when the result is handled.
  EXPECT_EQ(services_.GetDimensionLimits(NewDimension(), &first, &second), E_NOINTERFACE);
  EXPECT_EQ(services_.GetDimensionLimits(nullptr, &first, &second), E_FAIL);
}

TEST_F(DimensionQueries, ToleranceClassValueTypeAndModifierCodes) {
  QORTPSDimensionStandIn* dimension = NewDimension();
  QORUnicodeString toleranceClass("kept");
  dimension->SetNominalValue(10.0);
  EXPECT_EQ(services_.GetToleranceClass(dimension, toleranceClass), E_FAIL) << "the class read fails";
  dimension->SetToleranceClass(QORUnicodeString("g6"));
  EXPECT_EQ(services_.GetToleranceClass(dimension, toleranceClass), S_OK);
  EXPECT_EQ(toleranceClass, QORUnicodeString("g6"));

  int type = -1;
  // An attribute that was never set makes the query fail; it is not reported as type 0.
  EXPECT_EQ(services_.GetDimensionValueType(dimension, &type), E_FAIL);
  dimension->SetIntegerAttribute(TPSAttrModelCste_DimensionValueType, 2);
  EXPECT_EQ(services_.GetDimensionValueType(dimension, &type), S_OK);
  EXPECT_EQ(type, 2);

  int m1 = 0, m2 = 0;
  EXPECT_EQ(services_.GetModifierManagementCodes(dimension, &m1, &m2), E_FAIL);
  dimension->SetModifierManagementCodes(7, 13);
  EXPECT_EQ(services_.GetModifierManagementCodes(dimension, &m1, &m2), S_OK);
  EXPECT_EQ(std::make_pair(m1, m2), std::make_pair(7, 13));
}

TEST_F(DimensionQueries, ModeTypeAndCommonFeatureMode) {
  QORTPSDimensionStandIn* dimension = NewDimension();
  int mode = -1;
  EXPECT_EQ(services_.GetDimensionMode(dimension, &mode), E_NOINTERFACE);
  dimension->SetAdvanced(1, 3);
  EXPECT_EQ(services_.GetDimensionMode(dimension, &mode), S_OK);
  EXPECT_EQ(mode, 3);
  int type = 0;
  // Starting from true proves that the query writes false itself when slot 37 has no answer.
  bool cfMode = true;
  EXPECT_EQ(services_.GetCFModifierSemantic(dimension, &type, &cfMode), S_OK);
  EXPECT_EQ(type, 1);
  EXPECT_FALSE(cfMode);
  QORZEKStandardService::SetSlotAnswer(dimension, 37, 1);
  EXPECT_EQ(services_.GetCFModifierSemantic(dimension, &type, &cfMode), S_OK);
  EXPECT_TRUE(cfMode);
  QORComponentFactory::Unbind(QORFactory::ZEK, 0);
  EXPECT_EQ(services_.GetCFModifierSemantic(dimension, &type, &cfMode), E_FAIL);
  // Here the advanced interface exists but its read fails, which gives E_FAIL. The dimension at
  // the start of the test lacks the interface and gives E_NOINTERFACE.
  dimension->SetAdvanced(1, 3, E_FAIL);
  EXPECT_EQ(services_.GetDimensionMode(dimension, &mode), E_FAIL);
}

TEST_F(DimensionQueries, IndicatorsGiveTheirSymbolAndDatum) {
  QORTPSDimensionStandIn* dimension = NewDimension();
  QORBaseUnknown* datum = Keep(new QORTPSAnnotation("QORTPSDatum"));
  dimension->SetIntersectionPlane(4, datum);
  dimension->SetDirectionFeature(2, nullptr);
  int symbol = 0;
  QORBaseUnknown_var found;
  EXPECT_EQ(services_.GetIntersectionPlaneIndicator(dimension, &symbol, found), S_OK);
  EXPECT_EQ(symbol, 4);
  // The identities are compared and not the raw pointers, because one object can be reached
  // through different interface pointers.
  EXPECT_EQ(QORIdentityOf(found.get()), QORIdentityOf(datum));
  QORBaseUnknown_var none;
  EXPECT_EQ(services_.GetDirectionFeatureIndicator(dimension, &symbol, none), S_OK);
  EXPECT_EQ(symbol, 2);
  // A missing datum is no failure. The call succeeds with a null datum, and it is up to the rules
  // to object to a symbol without one.
  EXPECT_EQ(none, nullptr);
  dimension->SetDirectionFeature(2, datum, E_UNEXPECTED);
  symbol = 9;
  EXPECT_EQ(services_.GetDirectionFeatureIndicator(dimension, &symbol, none), E_UNEXPECTED);
  EXPECT_EQ(symbol, 9);
  // A null dimension gives E_INVALIDARG here, unlike the E_FAIL of the modifier state query. A
  // dimension without indicator gives E_FAIL.
  EXPECT_EQ(services_.GetIntersectionPlaneIndicator(nullptr, &symbol, none), E_INVALIDARG);
  EXPECT_EQ(services_.GetIntersectionPlaneIndicator(NewDimension(), &symbol, none), E_FAIL);
}

TEST_F(DimensionQueries, SlashValuesAndRestrictedAreas) {
  QORTPSDimensionStandIn* dimension = NewDimension();
  double first = -1.0, second = -1.0;
  dimension->SetModifierCodes(0, 23, 215, 0);
  // With neither slash value present the query fails. One is enough for success, so callers have
  // to preset both outputs to recognise the one that was not read.
  EXPECT_EQ(services_.GetSlashValues(dimension, &first, &second), E_FAIL);
  dimension->SetSlashParameter(1, Keep(new QORJvdParmStandIn(7.0)));
  EXPECT_EQ(services_.GetSlashValues(dimension, &first, &second), S_OK);
  EXPECT_EQ(std::make_pair(first, second), std::make_pair(-1.0, 7.0)) << "the missing one is left as it was";

  QORBaseUnknown* r1 = Keep(new QORTPSAnnotation("QORTPSRestrictedArea"));
  QORBaseUnknown* r2 = Keep(new QORTPSAnnotation("QORTPSRestrictedArea"));
  dimension->AddRestrictedArea(0, r1);
  dimension->AddRestrictedArea(0, r2);
  dimension->AddRestrictedArea(1, r1);
  QORListValQORBaseUnknown_var areas;
  // The code of the specification is checked first: two areas are stored for specification 0, but
  // code 215 does not admit any.
  EXPECT_EQ(services_.GetSCSRestrictedAreas(dimension, 0, areas), E_FAIL) << "code 215";
  EXPECT_EQ(areas.Size(), 0);
  for (int code : {212, 213, 214}) {
    dimension->SetModifierCodes(0, 23, code, 0);
    // A new list for each code keeps the size at 2 and prevents areas from adding up over the
    // passes.
    QORListValQORBaseUnknown_var read;
    EXPECT_EQ(services_.GetSCSRestrictedAreas(dimension, 0, read), S_OK);
    EXPECT_EQ(read.Size(), 2) << code;
  }
  EXPECT_EQ(services_.GetSCSRestrictedAreas(dimension, 1, areas), E_FAIL) << "specification 1 has code 0";
  EXPECT_EQ(services_.GetSCSRestrictedAreas(nullptr, 0, areas), E_FAIL);
}

TEST_F(DimensionQueries, RepetitionOfSetsOrPatternFeatures) {
  QORTPSDimensionStandIn* dimension = NewDimension();
  dimension->SetPatternFeatureCount(4);
  dimension->SetVersioningLevels(52300, 20);
  InSet(dimension, "JIS");
  int count = -1, level = -1;
  bool upper = false;
  // The last argument chooses the source of the count: false takes the features of the pattern,
  // true the surface sets of the dimension. The level is the first of the two versioning numbers.
  EXPECT_EQ(services_.GetRepetitionData(dimension, &count, &level, &upper, false), S_OK);
  EXPECT_EQ(std::make_tuple(count, level, upper), std::make_tuple(4, 52300, false));
  InSet(dimension, "ASME");
  EXPECT_EQ(services_.GetRepetitionData(dimension, &count, &level, &upper, false), S_OK);
  // Of the three standards tried, only ASME sets the flag; JIS and ISO leave it false.
  EXPECT_TRUE(upper);
  InSet(dimension, "ISO");
  EXPECT_EQ(services_.GetRepetitionData(dimension, &count, &level, &upper, false), S_OK);
  EXPECT_FALSE(upper);

  // One feature of a pattern is no repetition; one surface set read from the
  // sets is.
  dimension->SetPatternFeatureCount(1);
  EXPECT_EQ(services_.GetRepetitionData(dimension, &count, &level, &upper, false), E_FAIL);
  // This query writes its outputs even when it fails: the count of 1 that was found, level 0 and
  // the flag true. A caller must look at the return code before using them.
  EXPECT_EQ(std::make_tuple(count, level, upper), std::make_tuple(1, 0, true));
  dimension->AddTTRS(NewSet(1));
  EXPECT_EQ(services_.GetRepetitionData(dimension, &count, &level, &upper, true), S_OK);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(services_.GetRepetitionData(nullptr, &count, &level, &upper, true), E_INVALIDARG);
  EXPECT_EQ(services_.GetRepetitionData(Keep(new QORTPSAnnotation("QORTPSText")), &count, &level, &upper, true),
            E_FAIL);
}

TEST_F(DimensionQueries, ComponentCountsOfTheFirstSet) {
  auto cylinderFaces = [&](int iFaces) {
    QORMmrTTRSObject* set = NewSet(1);
    for (int face = 0; face < iFaces; ++face)
      AddOwnedFace(set, QORSurface::CreateCylinder(QORMathPoint(face, 0, 0), QORMathVector(0, 0, 1), 5));
    return set;
  };
  QORMmrTTRSObject* composite = NewSet(1, true);
  composite->AddComponent(cylinderFaces(2));
  composite->AddComponent(cylinderFaces(2));
  QORTPSDimensionStandIn* onComposite = NewDimension();
  onComposite->AddTTRS(composite);
  int a = 0, b = 0;
  EXPECT_EQ(services_.GetComponentCounts(onComposite, &a, &b), S_OK);
  // The first number counts components, the second the faces over all of them: 2 components with 2
  // faces each give 2 and 4. A simple set counts as one component, so 3 faces give 1 and 3.
  EXPECT_EQ(std::make_pair(a, b), std::make_pair(2, 4));
  QORTPSDimensionStandIn* onSimple = NewDimension();
  onSimple->AddTTRS(cylinderFaces(3));
  a = 0;
  b = 0;
  EXPECT_EQ(services_.GetComponentCounts(onSimple, &a, &b), S_OK);
  EXPECT_EQ(std::make_pair(a, b), std::make_pair(1, 3));
  EXPECT_EQ(services_.GetComponentCounts(Keep(new QORTPSAnnotation("QORTPSDimension")), &a, &b), E_FAIL);
}

TEST_F(DimensionQueries, RebuiltTextIsTheFirstAndThirdComponent) {
  QORTPSDimensionStandIn* dimension = NewDimension();
  // The texts are set in a static service and not on the dimension. Only "4X" comes back from the
  // query; "EACH" does not show up in the result.
  QORTPSSemanticDimBAULTextServices::SetExtraTexts(QORUnicodeString("4X"), QORUnicodeString("EACH"));
  QORUnicodeString text("old");
  EXPECT_EQ(services_.GetRebuiltDimensionText(dimension, text), S_OK);
  EXPECT_EQ(text, QORUnicodeString("4X"));
  EXPECT_EQ(services_.GetRebuiltDimensionText(nullptr, text), E_INVALIDARG);
  // A null dimension also empties the text, in contrast to queries such as GetSingleLimitValue
  // that leave their output alone on failure.
  EXPECT_TRUE(text.IsEmpty());
}
}  // namespace
