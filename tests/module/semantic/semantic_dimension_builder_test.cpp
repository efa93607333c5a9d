// The semantic dimension builder: the tolerance step of each value type, the
// texts around the value and its prefix.
#include "QORDrwDimValueInterfaces.h"
#include "QORGlobalFunctions2.h"
#include "QORIDftElementWithStandard.h"
#include "QORITPSDimensionTrailingSemantic.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSSemanticDimensionBuilder.h"
#include "QORTolerance.h"
#include "SemanticFixture.h"

QOR_DEFINE_CLASS(QORETestDimensionStandard, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSDimension")
QOR_DEFINE_TIE(QORIDftElementWithStandard, QORETestDimensionStandard, QORTieNew)

void RegisterTestDimensionStandard() {
  // The static is initialised by the lambda, so the tie is registered on the first call only and
  // later calls do nothing.
  static const bool registered = [] {
    QORRegister_QORETestDimensionStandard_QORIDftElementWithStandard();
    return true;
  }();
  (void)registered;
}

namespace {

class DimensionBuilder : public SemanticDimensionTest {
 protected:
  // Main type selects the unit handling: limits of main type 2 are converted from radians to
  // degrees, those of main type 1 go through unchanged. Value type selects the tolerance step that
  // the build runs.
  void Types(int iMain, int iSub, int iValue) {
    dimension_->SetIntegerAttribute(TPSAttrModelCste_DimensionMainType, iMain);
    dimension_->SetIntegerAttribute(TPSAttrModelCste_DimensionSubType, iSub);
    dimension_->SetIntegerAttribute(TPSAttrModelCste_DimensionValueType, iValue);
  }
  HRESULT Build() { return BuildSemanticDimensionTexts(dimension_); }
};

}  // namespace

// The limits swap places on the way: the second one lands in limit24_ and the first in limit25_.
// For the main tolerance 0.02 rad becomes 1.1459156 degrees and 0.01 rad becomes 0.5729578, while
// the second tolerance receives 0.02 and 0.01 untouched.
TEST_F(DimensionBuilder, LimitsOfAnAngleGoToTheMainToleranceInDegreesAndToTheSecondAsRead) {
  Types(2, 0, 0);
  dimension_->SetLimits(0.01, 0.02);
  tolerance_->kind_ = 3;
  secondTolerance_->kind_ = 2;
  GiveFormatLists({"TOL_A", "TOL_B"}, {});
  EXPECT_EQ(Build(), S_OK);
  // The wanted name TOL_NUM2 is not in the main list, so its first entry is taken. The second
  // tolerance has no list to choose from and keeps the wanted name.
  EXPECT_EQ(tolerance_->formatName_, QORUnicodeString("TOL_A"));
  EXPECT_NEAR(tolerance_->limit24_, 1.1459156, 1e-7);
  EXPECT_NEAR(tolerance_->limit25_, 0.5729578, 1e-7);
  EXPECT_EQ(secondTolerance_->formatName_, QORUnicodeString("TOL_NUM2"));
  EXPECT_EQ(secondTolerance_->limit24_, 0.02);
  EXPECT_EQ(secondTolerance_->limit25_, 0.01);
  EXPECT_EQ(substitute_->substituteMode_, 0);
  // Mode 0 is also the state of a part nobody wrote to, so the call count is what shows that the
  // mode was really set.
  EXPECT_EQ(substitute_->Calls().Count("SetSubstituteMode"), 1);
}

// The wanted name here is TOL_NUM2. It wins even from second place in the list, it is replaced by
// TOL_A when the list lacks it, and an empty list leaves it as it is because there is no first
// name to fall back on.
TEST_F(DimensionBuilder, TheFormatNameRuleTakesTheListsFirstNameOnlyWhenTheWantedOneIsMissing) {
  const struct {
    std::vector<const char*> list;
    const char* expected;
  } cases[] = {{{"TOL_A", "TOL_B"}, "TOL_A"}, {{"TOL_B", "TOL_NUM2"}, "TOL_NUM2"}, {{}, "TOL_NUM2"}};
  Types(1, 0, 0);
  dimension_->SetLimits(0.1, 0.2);
  tolerance_->kind_ = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    GiveFormatLists(c.list, {});
    EXPECT_EQ(Build(), S_OK);
    EXPECT_EQ(tolerance_->formatName_, QORUnicodeString(c.expected));
  }
}

// The kind protects the format only. The limits are still written, and since main type 1 is not
// converted they can be compared exactly: 0.2 from the second limit, 0.1 from the first.
TEST_F(DimensionBuilder, ANumericalToleranceOfKindOneKeepsItsFormatWithoutAnnotationDimension) {
  Types(1, 0, 0);
  dimension_->SetLimits(0.1, 0.2);
  tolerance_->kind_ = 1;
  tolerance_->formatName_ = QORUnicodeString("KEPT");
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(tolerance_->formatName_, QORUnicodeString("KEPT"));
  EXPECT_EQ(tolerance_->limit24_, 0.2);
  EXPECT_EQ(tolerance_->limit25_, 0.1);
  // With the annotation dimension its format is set.
  component_->Give(QORDrwRole::AnnDimension);
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(tolerance_->formatName_, QORUnicodeString("TOL_NUM2"));
}

// The tolerance text is put together from two optional pieces: the pitch times 1000 behind an x,
// and the class behind a dash. A pitch of 0.00125 with class 6H gives x1.25-6H. H7 adds no class,
// so with the pitch hidden as well nothing is left to show and the tolerance is switched off.
TEST_F(DimensionBuilder, AThreadShowsItsNominalAndItsPitchAndClassAsTolerance) {
  struct Case {
    const char* name;
    bool pitchShown;
    const char* tabulated;
    const char* formatName;
    const char* valueText;  // null: SetValueText not called
  };
  const Case cases[] = {
      {"pitch and class", true, "6H", "TOL_ALP1", "x1.25-6H"},
      {"pitch, H7 shows no class", true, "H7", "TOL_ALP1", "x1.25"},
      {"no pitch, H7", false, "H7", "(no tolerance)", nullptr},
  };
  QORSemanticTestThread* specification = GiveThread(12.0, 11.0, 12.0);
  auto* pitch = Own(new QORSemanticTestThread());
  pitch->parameter_ = true;
  pitch->pitch_ = 0.00125;
  // The pitch is not on the specification itself; it is found by following next_ to the second
  // thread object.
  specification->next_ = pitch;
  dimension_->GiveDimensionRoles(QORTPSDimRole::NumFormat);
  auto* tabulated = Own(new QORSemanticTestThread());
  tabulated->parameter_ = true;
  // The dimension refers to this one object, so changing its text_ in the loop is enough to change
  // the class seen by the next build.
  dimension_->SetObjectAttribute(TPSAttrModelCste_DimensionTabulatedValue, tabulated);
  tolerance_->Give(QORDrwDimPartRole::ToleranceAlphaNum);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the record makes the call counts below belong to the current case alone.
    tolerance_->ClearCalls();
    dimension_->SetKeyedBooleanAttribute(TPSAttrModelCste_ThreadDimensionPitch, c.pitchShown);
    tabulated->text_ = QORUnicodeString(c.tabulated);
    EXPECT_EQ(Build(), S_OK);
    EXPECT_EQ(substitute_->substituteMode_, 1);
    // The nominal of 12.0 is shown with six decimals, and it is the same in every case because
    // neither the pitch nor the class affects it.
    EXPECT_EQ(substitute_->substituteText_, QORUnicodeString("12.000000"));
    EXPECT_EQ(tolerance_->formatName_, QORUnicodeString(c.formatName));
    if (c.valueText) {
      // The format name first, then the text.
      ASSERT_EQ(tolerance_->Calls().Count("SetValueText"), 1);
      EXPECT_LT(tolerance_->Calls().Last("SetFormatName")->sequence,
                tolerance_->Calls().Last("SetValueText")->sequence);
      EXPECT_EQ(tolerance_->valueText_, QORUnicodeString(c.valueText));
    } else {
      EXPECT_EQ(tolerance_->Calls().Count("SetValueText"), 0);
    }
  }
}

// The alphanumeric interface is given so that its absence cannot be the cause of the failure; the
// missing thread is. A failing tolerance step does not stop the texts step, but its error is still
// what the build returns.
TEST_F(DimensionBuilder, WithoutThreadTheThreadStepFails) {
  Types(1, 3, 3);
  tolerance_->Give(QORDrwDimPartRole::ToleranceAlphaNum);
  EXPECT_EQ(Build(), E_FAIL);
  EXPECT_EQ(substitute_->Calls().Count("SetSubstituteMode"), 0);
  // The texts are still written.
  EXPECT_EQ(texts_->Calls().Count("SetTexts"), 1);
}

// Only the second limit is shown; the first, 0.1, never appears. For main type 2 it is converted
// to degrees, 0.25 rad giving 14.3239, and for main type 6 it is written as it stands. A second
// limit of zero counts as no value and leaves mode 0.
TEST_F(DimensionBuilder, ASingleSideOfValueTypeSixIsShownAsSubstitute) {
  const struct {
    int mainType;
    double second;
    int mode;
    const char* text;
  } cases[] = {{2, 0.25, 1, "14.3239"}, {6, 0.25, 1, "0.25"}, {2, 0.0, 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mainType);
    Types(c.mainType, 0, 6);
    dimension_->SetLimits(0.1, c.second);
    // Both texts are set again on each pass. Otherwise the last case would still find the 0.25 of
    // the case before it, and the front text would already be empty before the build had to empty
    // it.
    substitute_->substituteText_ = QORUnicodeString();
    texts_->front_ = QORUnicodeString("R");
    EXPECT_EQ(Build(), S_OK);
    EXPECT_EQ(substitute_->substituteMode_, c.mode);
    EXPECT_EQ(substitute_->substituteText_, QORUnicodeString(c.text));
    EXPECT_EQ(tolerance_->formatName_, QORUnicodeString("(no tolerance)"));
    EXPECT_EQ(texts_->front_, QORUnicodeString());
  }
}

// Nothing but the interface changes between the two builds, so the first failure can only come
// from its absence.
TEST_F(DimensionBuilder, AnAlphanumericToleranceNeedsItsAlphanumericInterface) {
  Types(1, 0, 1);
  EXPECT_EQ(Build(), E_FAIL);
  tolerance_->Give(QORDrwDimPartRole::ToleranceAlphaNum);
  EXPECT_EQ(Build(), S_OK);
}

// The drafting objects are looked up before anything is written, so a failed lookup leaves no
// half-updated dimension. WriteSubstituteValue checks its own argument and reports a null one as
// E_INVALIDARG, not as E_FAIL.
TEST_F(DimensionBuilder, MissingDraftingObjectsFailWithNothingWritten) {
  value_->SetMainComponent(nullptr);
  EXPECT_EQ(Build(), E_FAIL);
  EXPECT_TRUE(texts_->Calls().All().empty());
  EXPECT_TRUE(substitute_->Calls().All().empty());
  dimension_->SetDrawingComponent(nullptr);
  EXPECT_EQ(Build(), E_FAIL);
  EXPECT_EQ(WriteSubstituteValue(nullptr, 1.0), E_INVALIDARG);
}

// A part with the block value interface does not take the value as text. The number goes into its
// element 1, and a missing element is a failure, with no fallback to SetSubstituteText.
TEST_F(DimensionBuilder, ABlockValueTakesTheSubstituteInItsFirstElement) {
  QORDrwDimensionPart* element = Part(QORDrwDimPartRole::ValueElement);
  substitute_->Give(QORDrwDimPartRole::DimensionBlockValue);
  QORVar<QORIDrwDimSubstituteValue> substitute = QORQuery<QORIDrwDimSubstituteValue>(substitute_);
  EXPECT_EQ(WriteSubstituteValue(substitute.get(), 2.5), E_FAIL);
  substitute_->SetElement(1, element);
  EXPECT_EQ(WriteSubstituteValue(substitute.get(), 2.5), S_OK);
  EXPECT_EQ(element->elementValue_, 2.5);
  EXPECT_EQ(substitute_->Calls().Count("SetSubstituteText"), 0);
}

// The services are set to empty the before text during the build, so whatever is found afterwards
// was put back by the builder. Ref comes back; 2X Ref contains a blank and stays empty.
TEST_F(DimensionBuilder, ABeforeTextIsRestoredWhenTheTextServicesEmptyItUnlessItHoldsABlank) {
  const struct {
    const char* before;
    const char* written;
  } cases[] = {{"Ref", "Ref"}, {"2X Ref", ""}};
  Types(1, 0, 4);
  QORTPSSemanticDimBAULTextServices::SetEmptiesTexts(true, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    texts_->before_ = QORUnicodeString(c.before);
    EXPECT_EQ(Build(), S_OK);
    EXPECT_EQ(texts_->before_, QORUnicodeString(c.written));
  }
}

// The sphere adds an S in front of the diameter sign, and the prefix comes with a font call on the
// component's text properties. Last may find no call, hence the ASSERT before its arguments are
// read.
TEST_F(DimensionBuilder, ADiameterOnASphereUnderISO14405GetsTheSphericalPrefixAndFont) {
  Types(1, 1, 4);
  GiveSet("ISO", true);
  QORTPSSemanticDimBAULTextServices::SetOnSphere(true);
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(texts_->front_, QORUnicodeString(u"S\u2300"));
  const QORStandInCall* font = component_->Calls().Last("Operation17", "QORIDrwTextProperties");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->arguments, std::vector<std::string>{"VQ ISO 1 (OpenType)"});
}

// CR needs both the ASME standard and the control radius attribute; with either one missing the
// prefix becomes R, even where CR stood before. A front text that is neither of the two, like X in
// the last case, is not replaced.
TEST_F(DimensionBuilder, ARadiusPrefixIsAControlRadiusOnlyUnderASME) {
  const struct {
    const char* standard;
    bool controlRadius;
    const char* before;
    const char* after;
  } cases[] = {{"ISO", false, "CR", "R"},
               {"ISO", true, "CR", "R"},
               {"ASME", true, "R", "CR"},
               {"ASME", false, "CR", "R"},
               {"ISO", false, "X", "X"}};
  Types(1, 2, 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.standard << c.controlRadius << c.before);
    GiveSet(c.standard);
    dimension_->SetKeyedBooleanAttribute(TPSAttrModelCste_ControlRadiusDimension, c.controlRadius);
    texts_->front_ = QORUnicodeString(c.before);
    EXPECT_EQ(Build(), S_OK);
    EXPECT_EQ(texts_->front_, QORUnicodeString(c.after));
  }
}

// Operation32 on the line is the trace of the step, and its count runs on through the whole test:
// 1, 2 without the attribute, 3 for the first build with it, and still 3 afterwards.
TEST_F(DimensionBuilder, TheOneTimeDraftingStepOfOrientedDimensionsFollowsTheSetting) {
  QORDrwDimensionPart* line = Part(QORDrwDimPartRole::DimLine);
  component_->SetHandleAnswer("QORIDrwDimDimension::Operation19", line);
  Types(5, 0, 5);
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(line->Calls().Count("Operation32"), 1);
  EXPECT_EQ(line->lineCode_, 1);
  EXPECT_EQ(line->lineFlag_, 1);
  // Without a "VisuUpdated" attribute it runs at every update.
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(line->Calls().Count("Operation32"), 2);
  // With the attribute, once.
  dimension_->SetKeyedBooleanAttribute("VisuUpdated", 0);
  Types(6, 0, 4);
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(line->lineCode_, 8);
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(line->Calls().Count("Operation32"), 3);
  // A false setting skips it.
  QORTPSEditorUIZEKSettingCtrl::SetOperation45(false);
  // The attribute is put back to 0 so that the setting alone can be the reason why the step is
  // skipped.
  dimension_->SetKeyedBooleanAttribute("VisuUpdated", 0);
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(line->Calls().Count("Operation32"), 3);
}

// The text H7 stands for the limits 0.0 and 0.021 registered below. The format is kept when at
// least one limit of the dimension lies within the length resolution of its tabulated value: with
// 0.0 and 0.5 the first still matches, with 0.3 and 0.5 neither does.
TEST_F(DimensionBuilder, ASecondAlphanumericToleranceMatchingTheLimitsKeepsItsFormat) {
  Types(1, 0, 0);
  GiveSet("ISO");
  dimension_->SetLimits(0.0, 0.021);
  dimension_->SetNominalValue(10.0);
  tolerance_->kind_ = 3;
  secondTolerance_->kind_ = 2;
  secondTolerance_->Give(QORDrwDimPartRole::ToleranceAlphaNum);
  secondTolerance_->valueText_ = QORUnicodeString("H7");
  secondTolerance_->formatName_ = QORUnicodeString("TOL_ALP1");
  QORTPSDimUtility::SetTabulatedLimits(QORUnicodeString("ISO"), QORUnicodeString("H7"), 0.0, 0.021);
  const struct {
    const char* name;
    int errors;
    double resolution;
    double second;  // the dimension's second limit
    const char* format;
  } cases[] = {
      {"matches", 0, 0.001, 0.021, "TOL_ALP1"},
      {"matches, record with errors reported", 2, 0.001, 0.021, "TOL_ALP1"},
      {"first limit matches alone", 0, 0.001, 0.5, "TOL_ALP1"},
  };
  // The tolerance record is found through the object's scale, so without this line none of the
  // cases could match.
  QORGlobalFunctions2::SetObjectScale(dimension_, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORTolerance record;
    record.SetEpsgForLengthTest(c.resolution);
    record.SetErrorCount(c.errors);
    QORSetDefaultTolerance(record);
    dimension_->SetLimits(0.0, c.second);
    const int reports = QORGetToleranceErrorReportCount();
    EXPECT_EQ(Build(), S_OK);
    EXPECT_EQ(secondTolerance_->formatName_, QORUnicodeString(c.format));
    // A record holding errors causes one report per build whatever their number: two errors raise
    // the count by one. The comparison still uses its resolution.
    EXPECT_EQ(QORGetToleranceErrorReportCount(), reports + (c.errors > 0 ? 1 : 0));
  }
  // Neither limit within the resolution: the numerical format.
  dimension_->SetLimits(0.3, 0.5);
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(secondTolerance_->formatName_, QORUnicodeString("TOL_NUM2"));
  // An object of no known scale has no record: the numerical format too.
  secondTolerance_->formatName_ = QORUnicodeString("TOL_ALP1");
  // Resetting forgets the scale. The limits go back to the matching pair, so the missing record
  // alone decides the format.
  QORGlobalFunctions2::Reset();
  dimension_->SetLimits(0.0, 0.021);
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(secondTolerance_->formatName_, QORUnicodeString("TOL_NUM2"));
}

// The before text moves from the texts object into the leading text, which is why before_ ends up
// empty while the leading text reads 2X. The symbol is seen as a recorded InsertSymbol call and
// not in that string.
TEST_F(DimensionBuilder, ABlockValueWritesItsPrefixIntoTheLeadingTextWithTheDiameterSymbol) {
  Types(1, 1, 4);
  component_->Give(QORDrwRole::AnnDimension);
  texts_->Give(QORDrwDimPartRole::BlockValueElement);
  texts_->before_ = QORUnicodeString("2X");
  QORDrwComponent* leading = Own(new QORDrwComponent(QORDrwRole::SelectableText));
  component_->SetCreatableText(leading);
  QORTPSSemanticDimBAULTextServices::SetUserText(QORUnicodeString("user"));
  EXPECT_EQ(Build(), S_OK);
  // The texts of a block value are not written by the texts step; the leading
  // text gets the before text, then the symbol after it.
  EXPECT_EQ(leading->String(), QORUnicodeString("2X"));
  // The names are collected in call order because counts alone would not show that the string is
  // set before the symbol is inserted.
  std::vector<std::string> order;
  for (const QORStandInCall& call : leading->Calls().All()) order.push_back(call.operation);
  EXPECT_EQ(order,
            (std::vector<std::string>{"GetString", "Select", "Operation66", "SetString", "Select", "InsertSymbol"}));
  EXPECT_EQ(leading->Calls().Last("Select")->arguments, (std::vector<std::string>{"-1", "0", "1"}));
  EXPECT_EQ(leading->Calls().Last("InsertSymbol")->arguments, std::vector<std::string>{"<DIAMETER>"});
  // The texts are then written as (empty, user, upper, lower).
  ASSERT_EQ(texts_->Calls().Count("SetTexts"), 1);
  EXPECT_EQ(texts_->before_, QORUnicodeString());
  EXPECT_EQ(texts_->after_, QORUnicodeString("user"));
}

// The after text is passed on only when the texts object has the block value interface: the same
// dimension gives the tag alone first, then after followed by the tag. The second build replaces
// the earlier content, so the tag does not appear twice.
TEST_F(DimensionBuilder, TheTrailingSemanticComesLastWithTheAfterTextOfABlockValue) {
  Types(1, 0, 4);
  // An ASME dimension that keeps its trailing texts in its own text: the
  // statistical tag follows the after-text it is given.
  GiveSet("ASME", true);
  dimension_->SetEnvelope(1);
  dimension_->SetAdvanced(0, 0);
  dimension_->SetStatistical(1);
  dimension_->SetFreeState(1);
  dimension_->SetModifierState(0);
  component_->Give(QORDrwRole::AnnDimension);
  QORDrwComponent* trailing = Own(new QORDrwComponent(QORDrwRole::SelectableText));
  trailing->SetKeepsSelection(true);
  component_->SetDimensionText(1, 6, trailing);
  texts_->after_ = QORUnicodeString("after");
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(trailing->String(), QORUnicodeString("<ST>"));
  texts_->Give(QORDrwDimPartRole::BlockValueElement);
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(trailing->String(), QORUnicodeString("after<ST>"));
  // Without texts object the trailing semantic is not reached.
  trailing->SetString(QORUnicodeString("kept"));
  // A missing texts object is not an error. The build returns S_OK and leaves the trailing text
  // alone.
  main_->SetTexts(nullptr);
  EXPECT_EQ(Build(), S_OK);
  EXPECT_EQ(trailing->String(), QORUnicodeString("kept"));
}
