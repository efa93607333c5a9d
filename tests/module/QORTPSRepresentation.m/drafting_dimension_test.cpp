// The dimension adapters of the three dimension types: the drafting dimension
// and its cumulated form, the annotation dimension and its condition, the
// texts around the value, and the drafting properties' refresh.
#include "DraftingCases.h"
#include "DraftingTestObjects.h"
#include "QORAssertion.h"
#include "QORETPSAnnDimensionTPS.h"
#include "QORIAnnDimension.h"
#include "QORIAnnDimensionTexts.h"
#include "QORIDftDimCumulate.h"
#include "QORIDrwDimDimension.h"
#include "QORIDrwProperties.h"
#include "QORIZEKAnnotationTextProperties.h"
#include "QORTPSDimensionStandIn.h"

namespace {

// Unlike a test of the adapter alone, these tests work through a dimension of each of the three
// types and judge by the component's record, because the adapter's work shows there.
class DraftingDimension : public DraftingTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    dimension_ = new QORTPSDimensionStandIn(GetParam(), QORTPSRole::Drawable);
    // TextProperties is needed next to the dimension role because the refresh arrives as
    // QORIDrwTextProperties::Operation110, which several tests count.
    component_ = new QORDrwComponent(QORDrwRole::DraftingDimension | QORDrwRole::TextProperties);
    dimension_->SetDrawingComponent(component_);
  }
  void TearDown() override {
    component_->Release();
    dimension_->Release();
    DraftingTest::TearDown();
  }
  QORIDrwDimDimension_var Dimension() { return Ask<QORIDrwDimDimension>(dimension_); }
  QORTPSDimensionStandIn* dimension_ = nullptr;
  QORDrwComponent* component_ = nullptr;
};

// The lambdas drop the results, since this table is about arrival and arguments; answers have
// their own test. Operations 22, 26 and 34 are left out because they change an argument or add
// steps, and each of those is tested separately.
std::vector<DraftingCase<QORIDrwDimDimension>> ForwardedDimensionCases() {
  using T = QORIDrwDimDimension;
  // Static for two reasons: a lambda without captures may use it, and it still exists when the
  // returned cases are run.
  static const QORMathPoint2D point(1.5, 2.5);
  return {
      {"GetDimensionType", [](T* i) { i->GetDimensionType(); }, {}},
      {"Operation17", [](T* i) { i->Operation17(); }, {}},
      {"Operation18", [](T* i) { i->Operation18(); }, {}},
      {"Operation19", [](T* i) { i->Operation19(); }, {}},
      {"GetValue", [](T* i) { i->GetValue(); }, {}},
      {"Operation21", [](T* i) { i->Operation21(); }, {}},
      {"Operation23", [](T* i) { i->Operation23(P1); }, {D(P1)}},
      {"Operation24", [](T* i) { i->Operation24(24); }, {"24"}},
      {"Operation27", [](T* i) { i->Operation27(point); }, {}},
      {"Operation28", [](T* i) { i->Operation28(2.5, 3.5); }, {"2.5", "3.5"}},
      {"Operation29", [](T* i) { i->Operation29(P2); }, {D(P2)}},
      {"Operation30", [](T* i) { i->Operation30(P3, 30); }, {D(P3), "30"}},
      {"Operation31", [](T* i) { i->Operation31(); }, {}},
      {"Operation32", [](T* i) { i->Operation32(); }, {}},
      {"Operation33", [](T* i) { i->Operation33(); }, {}},
      {"Operation35", [](T* i) { i->Operation35(P4); }, {D(P4)}},
      {"Operation36", [](T* i) { i->Operation36("a", "b", 3, 4); }, {"a", "b", "3", "4"}},
      {"Operation37", [](T* i) { i->Operation37(1.5, 2.5, 3, 4); }, {"1.5", "2.5", "3", "4"}},
      {"Operation38", [](T* i) { i->Operation38(); }, {}},
      {"Operation39",
       [](T* i) { i->Operation39(P1, P2, P3, P4, P5, P1, P2, P3); },
       {D(P1), D(P2), D(P3), D(P4), D(P5), D(P1), D(P2), D(P3)}},
      {"Operation40",
       [](T* i) { i->Operation40(P1, P2, P3, P4, P5, P1, P2, P3, P4, P5); },
       {D(P1), D(P2), D(P3), D(P4), D(P5), D(P1), D(P2), D(P3), D(P4), D(P5)}},
      {"Operation41", [](T* i) { i->Operation41(P5); }, {D(P5)}},
      {"Operation42", [](T* i) { i->Operation42(42); }, {"42"}},
      {"Operation43", [](T* i) { i->Operation43(P1); }, {D(P1)}},
      {"Operation44", [](T* i) { i->Operation44(P2); }, {D(P2)}},
      {"Operation45", [](T* i) { i->Operation45(45); }, {"45"}},
      {"Operation46", [](T* i) { i->Operation46(P3); }, {D(P3)}},
      {"Operation47", [](T* i) { i->Operation47(P4); }, {D(P4)}},
      {"Operation48", [](T* i) { i->Operation48(P5); }, {D(P5)}},
  };
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DimensionTypes, DraftingDimension,
                         ::testing::Values("QORTPSNonSemanticDimension", "QORTPSDimension", "QORTPSBasicDim"));

TEST_P(DraftingDimension, EveryForwardedOperationReachesTheComponentsInterfaceOfTheSameKind) {
  auto cases = ForwardedDimensionCases();
  // A point is passed as a copy: its address is the copy's, not compared.
  for (auto& c : cases) {
    if (c.operation == "Operation27") c.arguments = {};
  }
  QORIDrwDimDimension_var tie = Dimension();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    component_->ClearCalls();
    // Read with the tie already held, so an equal count afterwards means that the single call gave
    // back each reference it took on the component.
    const long references = component_->RefCount();
    c.call(tie.get());
    ASSERT_EQ(component_->Calls().All().size(), 1u);
    EXPECT_EQ(component_->Calls().All().front().operation, c.operation);
    EXPECT_EQ(component_->Calls().All().front().interfaceName, "QORIDrwDimDimension");
    // Just the argument comparison is dropped for Operation27. Its name, its interface and the
    // single arrival are checked like the others.
    if (c.operation != "Operation27") {
      EXPECT_EQ(component_->Calls().All().front().arguments, c.arguments);
    }
    EXPECT_EQ(component_->RefCount(), references);
  }
  using C = QORIDftDimCumulate;
  // Operations 17, 18 and 19 exist in both interfaces, with different parameters here, so the
  // interface name is what proves that the cumulated form was reached.
  ExpectEveryCaseReaches<C>(dimension_, component_,
                            {{"Operation16", [](C* i) { i->Operation16(); }, {}},
                             {"Operation17", [](C* i) { i->Operation17(P1); }, {D(P1)}},
                             {"Operation18", [](C* i) { i->Operation18(1); }, {"1"}},
                             {"Operation19", [](C* i) { i->Operation19(P2); }, {D(P2)}}},
                            "QORIDftDimCumulate");
}

TEST_P(DraftingDimension, AnswersComeBackAndWithoutComponentEachGivesItsOwn) {
  component_->SetAnswer("GetDimensionType", 3);
  component_->SetAnswer("QORIDrwDimDimension::Operation41", S_FALSE);
  QORIDrwDimDimension_var tie = Dimension();
  EXPECT_EQ(tie->GetDimensionType(), 3);
  EXPECT_EQ(tie->Operation41(nullptr), S_FALSE);
  // The tie obtained earlier stays in use, so the defaults below also show that the component is
  // looked up anew at each call.
  dimension_->SetDrawingComponent(nullptr);
  EXPECT_EQ(tie->GetDimensionType(), 0);
  // GetValue and Operation19 hand back an object, so their default is an empty one. Status
  // operations give E_FAIL and the type gives 0.
  EXPECT_FALSE(tie->GetValue());
  EXPECT_FALSE(tie->Operation19());
  EXPECT_EQ(tie->Operation28(1, 2), E_FAIL);
  EXPECT_EQ(tie->Operation26(QORMathPoint2D(), 0, 0), E_FAIL);
  EXPECT_EQ(tie->Operation48(nullptr), E_FAIL);
  // Operations 22 and 34 return nothing, and both normally do more than forward. Here it is enough
  // that they return without a component.
  tie->Operation22(1);
  tie->Operation34(1);
  EXPECT_EQ(Ask<QORIDftDimCumulate>(dimension_)->Operation16(), E_FAIL);
}

TEST_P(DraftingDimension, RefusedOperationsDoNotLookForTheComponent) {
  QORIDrwDimDimension_var tie = Dimension();
  // Obtaining the tie may already have looked up the component, so the counting starts after it.
  dimension_->ClearCalls();
  EXPECT_EQ(tie->Operation49(), E_NOTIMPL);
  EXPECT_EQ(tie->Operation50(), E_NOTIMPL);
  EXPECT_EQ(tie->Operation51(), E_NOTIMPL);
  EXPECT_EQ(tie->Operation52(), E_NOTIMPL);
  // Operation53 answers 0 where its neighbours answer E_NOTIMPL, but like them it does not look
  // for the component.
  EXPECT_EQ(tie->Operation53(), 0);
  EXPECT_EQ(tie->Operation54(), E_NOTIMPL);
  EXPECT_EQ(tie->Operation55(), E_NOTIMPL);
  EXPECT_EQ(tie->Operation56(), E_NOTIMPL);
  EXPECT_EQ(tie->Operation57(), E_NOTIMPL);
  EXPECT_EQ(dimension_->Calls().Count("GetDrawingComponent"), 0);
  EXPECT_TRUE(component_->Calls().All().empty());
}

TEST_P(DraftingDimension, PlacingASizesDisplayInModeZeroPlacesItInModeTwoAndRefreshes) {
  const struct {
    bool sizeDisplay;
    int mode;
    HRESULT answer;
    // The mode expected at the component. Mode 0 becomes 2 when the dimension has the DimVisu
    // role; mode 1 with that role and mode 0 without it arrive unchanged.
    int passed;
    // A refresh follows a successful placement, whatever the mode. In the last row the component
    // answers E_FAIL: mode 2 was still passed, but no refresh follows.
    int refreshes;
  } cases[] = {{true, 0, S_OK, 2, 1}, {true, 1, S_OK, 1, 1}, {false, 0, S_OK, 0, 1}, {true, 0, E_FAIL, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sizeDisplay << c.mode << c.answer);
    // The dimension is shared by all rows, so the role has to be given or withdrawn explicitly
    // each time.
    if (c.sizeDisplay)
      dimension_->GiveDimensionRoles(QORTPSDimRole::DimVisu);
    else
      dimension_->WithdrawDimensionRoles(QORTPSDimRole::DimVisu);
    component_->SetAnswer("QORIDrwDimDimension::Operation26", c.answer);
    component_->ClearCalls();
    EXPECT_EQ(Dimension()->Operation26(QORMathPoint2D(1, 2), c.mode, 7), c.answer);
    const QORStandInCall* placed = component_->Calls().Last("Operation26", "QORIDrwDimDimension");
    ASSERT_NE(placed, nullptr);
    // Argument 0 is the point, which is passed as a copy and not compared; 1 is the mode and 2 the
    // number that must go through untouched.
    EXPECT_EQ(placed->arguments[1], std::to_string(c.passed));
    EXPECT_EQ(placed->arguments[2], "7");
    EXPECT_EQ(component_->Calls().Count("Operation110", "QORIDrwTextProperties"), c.refreshes);
  }
}

TEST_P(DraftingDimension, TheFlagOfSomeAdvancedDimensionsIsCleared) {
  const struct {
    bool advanced;
    // In these rows a flag of 1 arrives as 0 for kind 5 with mode 3, kind 1 with mode 2, and kind
    // 1 with mode 1 when the type is 0. It stays 1 for kind 2 with mode 3, kind 5 with mode 4, and
    // kind 1 with mode 1 when the type is 4.
    int kind, mode, type, flag, passed;
    // The status with which the advanced data is read. Kind 5 with mode 3 would clear the flag,
    // but with E_FAIL the data does not count and the 1 goes through.
    HRESULT read;
  } cases[] = {
      {false, 0, 0, 0, 1, 1, S_OK}, {true, 5, 3, 0, 1, 0, S_OK}, {true, 1, 2, 0, 1, 0, S_OK},
      {true, 2, 3, 0, 1, 1, S_OK},  {true, 1, 1, 0, 1, 0, S_OK}, {true, 1, 1, 4, 1, 1, S_OK},
      {true, 5, 4, 0, 1, 1, S_OK},  {true, 5, 3, 0, 0, 0, S_OK}, {true, 5, 3, 0, 1, 1, E_FAIL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.advanced << c.kind << c.mode << c.type << c.flag);
    // The dimension carries over from row to row, so a row without advanced data must take the
    // role away and the others set their data afresh.
    if (c.advanced)
      dimension_->SetAdvanced(c.kind, c.mode, c.read);
    else
      dimension_->WithdrawDimensionRoles(QORTPSDimRole::AdvDim);
    component_->SetAnswer("GetDimensionType", c.type);
    component_->ClearCalls();
    Dimension()->Operation22(c.flag);
    const QORStandInCall* set = component_->Calls().Last("Operation22", "QORIDrwDimDimension");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->arguments, std::vector<std::string>{std::to_string(c.passed)});
  }
}

TEST_P(DraftingDimension, Operation34UpdatesTheComponentsOwnFeature) {
  // The role goes to the component and not to the dimension: after Operation34 it is the component
  // that is marked and updated, unlike Operation5 of the dimension model.
  component_->Give(QORDrwRole::SpecObject);
  Dimension()->Operation34(3);
  std::vector<std::string> order;
  for (const QORStandInCall& call : component_->Calls().All()) order.push_back(call.operation);
  // The whole sequence is compared. The change comes first, then the mark with 0, then the update;
  // updating before the mark would work on the old state.
  EXPECT_EQ(order, (std::vector<std::string>{"Operation34", "SetUpToDate", "Update"}));
  EXPECT_EQ(component_->Calls().Last("SetUpToDate")->arguments, std::vector<std::string>{"0"});
  EXPECT_EQ(component_->Calls().Last("Update")->arguments, std::vector<std::string>{"null"});
}

TEST_P(DraftingDimension, TheAnnotationDimensionIsThereOnlyWhenTheComponentHasIt) {
  // The condition accepts a null object and answers 0, so it may be asked before there is a
  // dimension.
  EXPECT_EQ(QORTPSConditionQORIAnnDimension(nullptr), 0);
  EXPECT_EQ(QORTPSConditionQORIAnnDimension(dimension_), 0);
  EXPECT_FALSE(Ask<QORIAnnDimension>(dimension_));
  component_->Give(QORDrwRole::AnnDimension);
  // The condition has to query the component for the interface to give its answer, and the equal
  // count afterwards shows that it releases what it got.
  const long references = component_->RefCount();
  EXPECT_EQ(QORTPSConditionQORIAnnDimension(dimension_), 1);
  EXPECT_EQ(component_->RefCount(), references);
  QORIAnnDimension_var annotation = Ask<QORIAnnDimension>(dimension_);
  ASSERT_TRUE(annotation);
  component_->SetAnswer("QORIAnnDimension::Operation34", 7);
  component_->SetOutValue("Operation32", 2);
  int mode = 0;
  EXPECT_EQ(annotation->Operation32(&mode), S_OK);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(annotation->Operation34(), 7);
  EXPECT_EQ(annotation->Operation33(2), S_OK);
  EXPECT_EQ(component_->Calls().Last("Operation33", "QORIAnnDimension")->arguments, std::vector<std::string>{"2"});
}

TEST_P(DraftingDimension, WithoutComponentInterfaceTheAnnotationDimensionGivesItsOwnAnswers) {
  // The extension as the object modeler would give it without the condition.
  component_->Give(QORDrwRole::AnnDimension);
  QORIAnnDimension_var annotation = Ask<QORIAnnDimension>(dimension_);
  ASSERT_TRUE(annotation);
  // Withdrawn after the extension was obtained, which leaves the adapter in place with nothing
  // behind it.
  component_->Withdraw(QORDrwRole::AnnDimension);
  // Preset to 5 to show that Operation32 leaves the variable alone. Its result of 0 equals S_OK,
  // so a caller cannot tell from the status that nothing was written and should initialise the
  // variable.
  int mode = 5;
  EXPECT_EQ(annotation->Operation16(), 0);
  EXPECT_EQ(annotation->Operation17(), 0.0);
  EXPECT_EQ(annotation->Operation18(1.0), E_FAIL);
  EXPECT_EQ(annotation->Operation19(), nullptr);
  EXPECT_EQ(annotation->GetValueList(), nullptr);
  EXPECT_EQ(annotation->Operation23(), 0);
  EXPECT_EQ(annotation->Operation24(1), E_FAIL);
  EXPECT_EQ(annotation->Operation32(&mode), 0);
  EXPECT_EQ(mode, 5);
  EXPECT_EQ(annotation->Operation33(1), 0);
  // The default of Operation34 is 20, not the 0 that most neighbours give.
  EXPECT_EQ(annotation->Operation34(), 20);
  EXPECT_EQ(annotation->Operation36(1), 0);
  EXPECT_EQ(annotation->Operation37(1, nullptr), 0);
  EXPECT_TRUE(component_->Calls().All().empty());
}

TEST_P(DraftingDimension, TheTextsAroundTheValueComeFromTheComponent) {
  QORDrwComponent* text = Model().AddComponent(QORDrwRole::Text, "QORTestLeadingText");
  QORIAnnDimensionTexts_var texts = Ask<QORIAnnDimensionTexts>(dimension_);
  ASSERT_TRUE(texts);
  QORBaseUnknown_var found;
  // Having no text is not an error: the status is S_OK and the handle stays empty, so callers have
  // to test the handle as well.
  EXPECT_EQ(texts->GetText(1, 5, found.Out()), S_OK);
  EXPECT_FALSE(found);
  component_->SetCreatableText(text);
  EXPECT_EQ(texts->CreateText(1, 5, found.Out()), S_OK);
  EXPECT_TRUE(QORComCmp(found.get(), text));
  // Emptied first, so the match after the next GetText comes from that call and not from
  // CreateText.
  found = nullptr;
  EXPECT_EQ(texts->GetText(1, 5, found.Out()), S_OK);
  EXPECT_TRUE(QORComCmp(found.get(), text));
  dimension_->SetDrawingComponent(nullptr);
  EXPECT_EQ(texts->GetText(1, 5, found.Out()), E_FAIL);
}

TEST_P(DraftingDimension, TheDraftingPropertiesRefreshReachesTheComponent) {
  QORIDrwProperties_var properties = Ask<QORIDrwProperties>(dimension_);
  ASSERT_TRUE(properties);
  int mode = 0;
  EXPECT_EQ(properties->Refresh(mode), S_OK);
  // The same operation that a successful Operation26 triggers, so both ways of refreshing end at
  // the component's text properties.
  EXPECT_EQ(component_->Calls().Count("Operation110", "QORIDrwTextProperties"), 1);
  component_->SetOutValue("Operation101", 9);
  int value = 0;
  EXPECT_EQ(Ask<QORIZEKAnnotationTextProperties>(dimension_)->GetPropertyValue(&value), S_OK);
  EXPECT_EQ(value, 9);
  dimension_->SetDrawingComponent(nullptr);
  // Preset to 4 to show that a failed read writes 0. This differs from Operation32 of the
  // annotation dimension, which leaves the caller's value untouched.
  value = 4;
  EXPECT_EQ(Ask<QORIZEKAnnotationTextProperties>(dimension_)->GetPropertyValue(&value), E_FAIL);
  EXPECT_EQ(value, 0);
}

TEST(DimensionTexts, OnlyDimensionsAnswerTheTextsAroundTheValue) {
  // Without the module loaded no object would answer the interface, and the checks below would
  // pass for the wrong reason.
  ASSERT_NE(LinkedModule(), nullptr);
  for (const char* lateType : {"QORTPSText", "QORTPSDatum", "QORTPSTable"}) {
    // The annotation has the drawable role, as the dimensions of the tests above do, so the type
    // name is the difference that counts for the refusal.
    QORTPSAnnotation* annotation = new QORTPSAnnotation(lateType, QORTPSRole::Drawable);
    EXPECT_FALSE(QORQuery<QORIAnnDimensionTexts>(annotation)) << lateType;
    annotation->Release();
  }
}
