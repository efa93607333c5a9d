// The parameters the semantic builder works from: the attributes read, the
// one-time marking and orientation of oriented dimensions, the limits and the
// values of a thread.
#include "QORIJvdParm.h"
#include "QORISpecObject.h"
#include "QORIZEKGeometry.h"
#include "QORMathConstants.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSDimensionParameters.h"
#include "QORThreadInterfaces.h"
#include "SemanticFixture.h"

namespace {

class DimensionParameters : public SemanticDimensionTest {
 protected:
  QORSemanticTestTTRS* GiveTTRSWithComponents(int iCount) {
    auto* ttrs = Own(new QORSemanticTestTTRS());
    for (int index = 0; index < iCount; ++index)
      ttrs->components_.Append(QORBaseUnknown_var(Own(new QORSemanticTestTTRS())));
    dimension_->AddTTRS(ttrs);
    return ttrs;
  }
};

}  // namespace

TEST_F(DimensionParameters, WithoutAttributeAccessEveryPresetIsKept) {
  // Without this role the read fails before it writes anything: the presets 9 and 4.0 survive, and
  // nominal stays at its default of -1.0, the value that stands for no nominal.
  dimension_->Withdraw(QORTPSRole::SpecAttrAccess);
  QORTPSDimensionParameters parameters;
  parameters.mainType = 9;
  parameters.firstLimit = 4.0;
  EXPECT_EQ(ReadDimensionParameters(dimension_, parameters), E_FAIL);
  EXPECT_EQ(parameters.mainType, 9);
  EXPECT_EQ(parameters.firstLimit, 4.0);
  EXPECT_EQ(parameters.nominal, -1.0);
}

TEST_F(DimensionParameters, TheFirstUpdateOfAnOrientedDimensionMarksItAndOrientsItOnce) {
  dimension_->SetIntegerAttribute(TPSAttrModelCste_DimensionMainType, 5);
  dimension_->SetKeyedBooleanAttribute("VisuUpdated", 0);
  dimension_->GiveDimensionRoles(QORTPSDimRole::Oriented);
  QORSemanticTestTTRS* ttrs = GiveTTRSWithComponents(2);
  QORTPSDimensionParameters parameters;
  EXPECT_EQ(ReadDimensionParameters(dimension_, parameters), S_OK);
  // Reports the mark as it was found, so it is false here although the same call has just set the
  // attribute to 1.
  EXPECT_FALSE(parameters.updated);
  EXPECT_EQ(dimension_->BooleanAttribute("VisuUpdated"), 1);
  EXPECT_EQ(dimension_->Calls().Count("SetBooleanByKey"), 1);
  ASSERT_EQ(dimension_->Calls().Count("Orient"), 1);
  // The dimension is oriented with the second of the two components.
  EXPECT_EQ(dimension_->Calls().Last("Orient")->arguments,
            std::vector<std::string>{QORStandInDescribeAddress(ttrs->components_[1].get())});
  // The next update finds it marked: no write, no orientation.
  QORTPSDimensionParameters again;
  EXPECT_EQ(ReadDimensionParameters(dimension_, again), S_OK);
  EXPECT_TRUE(again.updated);
  EXPECT_EQ(dimension_->Calls().Count("SetBooleanByKey"), 1);
  EXPECT_EQ(dimension_->Calls().Count("Orient"), 1);
}

TEST_F(DimensionParameters, OnlyTwoComponentsOrientTheDimension) {
  dimension_->SetIntegerAttribute(TPSAttrModelCste_DimensionMainType, 6);
  dimension_->SetKeyedBooleanAttribute("VisuUpdated", 0);
  dimension_->GiveDimensionRoles(QORTPSDimRole::Oriented);
  // With three components the dimension is still marked as updated but not oriented, so a later
  // read would find the mark already set.
  GiveTTRSWithComponents(3);
  QORTPSDimensionParameters parameters;
  EXPECT_EQ(ReadDimensionParameters(dimension_, parameters), S_OK);
  EXPECT_EQ(dimension_->BooleanAttribute("VisuUpdated"), 1);
  EXPECT_EQ(dimension_->Calls().Count("Orient"), 0);
}

TEST_F(DimensionParameters, LimitsAreInDegreesForAnglesAndTheMaximumWithoutLimitsIsNotConverted) {
  dimension_->SetIntegerAttribute(TPSAttrModelCste_DimensionMainType, 2);
  dimension_->SetIntegerAttribute(TPSAttrModelCste_DimensionValueType, 0);
  QORTPSDimensionParameters withoutLimits;
  EXPECT_EQ(ReadDimensionParameters(dimension_, withoutLimits), S_OK);
  // The maximum means that no limit is set. It must come through unscaled, or the comparison with
  // QORdoubleMax would no longer hold.
  EXPECT_EQ(withoutLimits.firstLimit, QORdoubleMax);
  EXPECT_EQ(withoutLimits.secondLimit, QORdoubleMax);
  dimension_->SetLimits(0.01, 0.02);
  QORTPSDimensionParameters parameters;
  EXPECT_EQ(ReadDimensionParameters(dimension_, parameters), S_OK);
  // Limits are stored in radians: 0.01 * 180 / pi = 0.5729578 degrees, and 0.02 gives twice that.
  EXPECT_NEAR(parameters.firstLimit, 0.5729578, 1e-7);
  EXPECT_NEAR(parameters.secondLimit, 1.1459156, 1e-7);
}

TEST_F(DimensionParameters, ANominalEqualToTheThreadsDiameterIsNoNominal) {
  // The nominal is dropped to -1.0 when it equals the diameter compared with, normally the
  // cylinder's. {12, 12, 5} matches the cylinder and is dropped; {12, 11, 12} differs from the
  // cylinder and is kept, although it equals the standard's diameter. With a cylinder of 1.0 the
  // standard's diameter takes over: 10 against 10 is dropped, 8 against 10 is kept.
  const struct {
    double nominal, cylinder, standard, expected;
  } cases[] = {
      {10.0, 1.0, 10.0, -1.0},                           // a cylinder of 1.0 is compared by the standard's own diameter
      {8.0, 1.0, 10.0, 8.0},   {10.0, 0.0, 10.0, -1.0},  // about 0 likewise
      {12.0, 12.0, 5.0, -1.0}, {12.0, 11.0, 12.0, 12.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nominal);
    GiveThread(c.nominal, c.cylinder, c.standard);
    QORTPSDimensionParameters parameters;
    EXPECT_EQ(ReadDimensionParameters(dimension_, parameters), S_OK);
    EXPECT_TRUE(parameters.threadFound);
    EXPECT_EQ(parameters.nominal, c.expected);
  }
}

TEST_F(DimensionParameters, ALengthPitchIsWrittenInMillimetresWithTheDimensionsFormat) {
  QORSemanticTestThread* specification = GiveThread(12.0, 11.0, 12.0);
  auto* pitch = Own(new QORSemanticTestThread());
  pitch->parameter_ = true;
  // In metres: 0.0015 * 1000 gives the "1.5" passed to FormatValue below.
  pitch->pitch_ = 0.0015;
  specification->next_ = pitch;
  dimension_->SetKeyedBooleanAttribute(TPSAttrModelCste_ThreadDimensionPitch, 1);
  dimension_->GiveDimensionRoles(QORTPSDimRole::NumFormat);
  QORTPSDimensionParameters parameters;
  EXPECT_EQ(ReadDimensionParameters(dimension_, parameters), S_OK);
  ASSERT_EQ(dimension_->Calls().Count("FormatValue"), 1);
  EXPECT_EQ(dimension_->Calls().Last("FormatValue")->arguments, (std::vector<std::string>{"1.5", "0", "0"}));
  EXPECT_EQ(parameters.pitchText, QORUnicodeString("1.5"));
  // A pitch of another magnitude gives no pitch text.
  pitch->magnitude_ = QORUnicodeString(QORParmDictionary::AngleType);
  // A fresh object, so the "1.5" of the first read cannot be mistaken for a result of this one.
  QORTPSDimensionParameters angle;
  ReadDimensionParameters(dimension_, angle);
  EXPECT_EQ(angle.pitchText, QORUnicodeString());
}

TEST_F(DimensionParameters, AThreadValueTypeWithAnotherSubTypeReadsNoThread) {
  GiveThread(12.0, 11.0, 12.0);
  // The thread attributes stay in place; the sub type alone keeps them from being read, and
  // nominal remains at -1.0.
  dimension_->SetIntegerAttribute(TPSAttrModelCste_DimensionSubType, 1);
  QORTPSDimensionParameters parameters;
  EXPECT_EQ(ReadDimensionParameters(dimension_, parameters), S_OK);
  EXPECT_FALSE(parameters.threadFound);
  EXPECT_EQ(parameters.nominal, -1.0);
}

TEST_F(DimensionParameters, WithoutThreadAttributeTheThreadIsFoundThroughTheFirstSurfaceSet) {
  QORSemanticTestThread* specification = GiveThread(12.0, 11.0, 12.0);
  // The thread geometry found as the first surface set's first element.
  QORBaseUnknown_var thread;
  {
    // Builds the path the search has to follow: the surface set's first component is the element,
    // its next_ is the geometry, and the geometry's next_ is the specification that holds the
    // nominal.
    auto* geometry = Own(new QORSemanticTestThread());
    geometry->geometry_ = true;
    geometry->diameter_ = 11.0;
    geometry->next_ = specification;
    auto* element = Own(new QORSemanticTestThread());
    element->rge_ = true;
    element->next_ = geometry;
    auto* ttrs = Own(new QORSemanticTestTTRS());
    ttrs->components_.Append(QORBaseUnknown_var(element));
    dimension_->AddTTRS(ttrs);
  }
  // Clears the direct link that GiveThread set, so that the thread can be reached only through the
  // surface set.
  dimension_->SetObjectAttribute(TPSAttrModelCste_MetricThreadDimension, nullptr);
  QORTPSDimensionParameters parameters;
  EXPECT_EQ(ReadDimensionParameters(dimension_, parameters), S_OK);
  EXPECT_TRUE(parameters.threadFound);
  // The specification's 12.0 is kept because it differs from the 11.0 of the geometry.
  EXPECT_EQ(parameters.nominal, 12.0);
}

TEST_F(DimensionParameters, ATechnologicalThreadBehindAConnectorGivesNominalPitchAndText) {
  QORSemanticTestThread* specification = GiveThread(0.0, 11.0, 0.0);
  // Turns the object from a standard specification into a technological thread, whose nominal,
  // pitch and text are then read from its own fields.
  specification->specification_ = false;
  specification->technological_ = true;
  specification->nominal_ = 14.0;
  specification->pitch_ = 2.0;
  specification->text_ = QORUnicodeString("M14");
  dimension_->SetKeyedBooleanAttribute(TPSAttrModelCste_ThreadDimensionPitch, 1);
  dimension_->GiveDimensionRoles(QORTPSDimRole::NumFormat);
  QORTPSDimensionParameters parameters;
  EXPECT_EQ(ReadDimensionParameters(dimension_, parameters), S_OK);
  EXPECT_TRUE(parameters.threadFound);
  EXPECT_EQ(parameters.nominal, 14.0);
  EXPECT_EQ(parameters.threadText, QORUnicodeString("M14"));
  // The pitch of 2.0 is passed on as it is, without the factor of 1000 that a length parameter
  // gets.
  EXPECT_EQ(dimension_->Calls().Last("FormatValue")->arguments, (std::vector<std::string>{"2", "0", "0"}));
}
