// The drafting datum feature: its simple-text head answered by the datum, its
// last operation and the three text interfaces forwarded to the drawing component.
#include "DraftingCases.h"
#include "DraftingTestObjects.h"
#include "QORIDrwDatumFeature.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks how a datum answers QORIDrwDatumFeature and the three text interfaces, for both late
// types named in the suite. The datum itself answers the numeric reads with zero and drops the
// values it is given; text reads go through the component's QORIDrwSimpleText, and SetFeatureValue
// through the component's own QORIDrwDatumFeature. The text interfaces are run through shared
// tables of cases. Since several roads lead to one component, the tests tell them apart by the
// interface name in its call log.
class DraftingDatum : public DraftingTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    datum_ = Model().AddAnnotation(GetParam(), QORDrwRole::DraftingDatum);
    component_ = QORTPSSampleModel::ComponentOf(datum_);
  }
  QORTPSAnnotation* datum_ = nullptr;
  // Stays in use after the datum has been parted from it, to show that its log remains empty.
  QORDrwComponent* component_ = nullptr;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(DatumTypes, DraftingDatum, ::testing::Values("QORTPSDatum", "QORTPSNonSemanticDatum"));

TEST_P(DraftingDatum, TextInterfacesMapEveryOperationByName) {
  datum_->Give(QORTPSRole::AssociativeVisu);  // the placements are bracketed
  ExpectEveryCaseReaches(datum_, component_, AnnotationComponentCases<QORIDrwAnnotationComponent>(),
                         "QORIDrwAnnotationComponent");
  // Through QORIDrwText the shared operations still ask for QORIDrwAnnotationComponent.
  ExpectEveryCaseReaches(datum_, component_, AnnotationComponentCases<QORIDrwText>(), "QORIDrwAnnotationComponent");
  ExpectEveryCaseReaches(datum_, component_, TextCases(), "QORIDrwText");
  ExpectEveryCaseReaches(datum_, component_, PrivateTextCases(), "QORIDrwPrivateText");
}

TEST_P(DraftingDatum, SimpleTextHeadIsAnsweredByTheDatum) {
  QORDrwComponent* label = Model().AddComponent(QORDrwRole::Text);
  // Without its datum feature the component can serve the text reads only through its simple text.
  component_->Withdraw(QORDrwRole::DatumFeature);
  component_->SetSimpleTextAt(1, label);
  // These answers must not be seen: a datum that asked its component would give 9 and 9.5 where 0
  // and 0.0 are expected below.
  component_->SetAnswer("GetIntegerValue", 9);
  component_->SetRealAnswer("GetRealValue", 9.5);
  QORIDrwDatumFeature_var feature = Ask<QORIDrwDatumFeature>(datum_);
  ASSERT_TRUE(feature);
  EXPECT_EQ(QORComCmp(feature->GetTextAt(1).get(), label), 1);
  // Only index 1 was given a text, so index 2 comes back as an empty handle, as does GetText, for
  // which none was set.
  EXPECT_FALSE(feature->GetTextAt(2));
  EXPECT_FALSE(feature->GetText());
  EXPECT_EQ(feature->GetIntegerValue(), 0);
  EXPECT_EQ(feature->GetSecondIntegerValue(), 0);
  EXPECT_EQ(feature->GetRealValue(), 0.0);
  feature->SetIntegerValue(3);
  feature->SetRealValue(3.5);
  feature->SetIntegerPair(1, 2);
  feature->SetFeatureValue(P1);
  // Only the two reads reached the component, through its simple text.
  for (const QORStandInCall& call : component_->Calls().All()) EXPECT_EQ(call.interfaceName, "QORIDrwSimpleText");
  // GetTextAt(1), GetTextAt(2) and GetText make three. The two that found nothing count as well,
  // because the component was asked.
  EXPECT_EQ(component_->Calls().All().size(), 3u);
}

// The simple-text head, row by row: what the datum answers and what reaches
// its component, while the component's own datum feature is there and answers
// otherwise. Only the two text reads (through the component's simple text)
// and the last operation (through its datum feature) reach it.
TEST_P(DraftingDatum, TheHeadKeepsItsOwnAnswersWhileTheComponentAnswersTheDatumFeature) {
  // The zeros expected below mean something only if the component could have answered otherwise,
  // so both of its roles are checked first.
  ASSERT_TRUE(component_->Has(QORDrwRole::DatumFeature | QORDrwRole::SimpleText));
  QORDrwComponent* text = Model().AddComponent(QORDrwRole::Text);
  QORDrwComponent* label = Model().AddComponent(QORDrwRole::Text);
  component_->SetSimpleText(text);
  component_->SetSimpleTextAt(1, label);
  // The interface name in the key ties the answer to QORIDrwDatumFeature, so a 9 would show that
  // the datum had asked that interface.
  for (const char* read : {"GetIntegerValue", "GetSecondIntegerValue"})
    component_->SetAnswer(std::string("QORIDrwDatumFeature::") + read, 9);
  component_->SetRealAnswer("QORIDrwDatumFeature::GetRealValue", 9.5);
  QORDrwComponent* subText = Model().AddComponent(QORDrwRole::SubText, "QORDrwSubText");
  // Turns a handle into a word, so that handles, numbers and setters can share one table of
  // strings. QORComCmp recognizes the object even when the handle has a different address.
  auto named = [&](QORBaseUnknown* iHandle) -> std::string {
    if (!iHandle) return "null";
    if (QORComCmp(iHandle, text)) return "text";
    if (QORComCmp(iHandle, label)) return "label";
    return "other";
  };
  // The sub-text's references after a call that was given a handle on it.
  auto released = [&](void (QORIDrwDatumFeature::*iSet)(int, int, QORIDrwSubText_var), QORIDrwDatumFeature* f) {
    const long before = subText->RefCount();
    (f->*iSet)(1, 2, Ask<QORIDrwSubText>(subText));
    return subText->RefCount() == before ? std::string("released") : std::string("kept");
  };
  struct HeadCase {
    const char* operation;
    std::function<std::string(QORIDrwDatumFeature*)> call;
    std::string answer;
    std::vector<std::string> reached;  // "Interface::Operation(arguments)"
  };
  // The setters have no value to compare, so the comma operator makes the call and then yields an
  // empty string. std::to_string writes six decimals, which is why 0.0 is expected as 0.000000.
  const HeadCase cases[] = {
      {"GetIntegerValue", [](QORIDrwDatumFeature* f) { return std::to_string(f->GetIntegerValue()); }, "0", {}},
      {"GetRealValue", [](QORIDrwDatumFeature* f) { return std::to_string(f->GetRealValue()); }, "0.000000", {}},
      {"GetText",
       [&](QORIDrwDatumFeature* f) { return named(f->GetText().get()); },
       "text",
       {"QORIDrwSimpleText::GetText()"}},
      {"GetSecondIntegerValue",
       [](QORIDrwDatumFeature* f) { return std::to_string(f->GetSecondIntegerValue()); },
       "0",
       {}},
      {"GetTextAt",
       [&](QORIDrwDatumFeature* f) { return named(f->GetTextAt(1).get()); },
       "label",
       {"QORIDrwSimpleText::GetTextAt(1)"}},
      {"SetIntegerValue", [](QORIDrwDatumFeature* f) { return f->SetIntegerValue(3), std::string(); }, "", {}},
      {"SetRealValue", [](QORIDrwDatumFeature* f) { return f->SetRealValue(3.5), std::string(); }, "", {}},
      {"SetSubText",
       [&](QORIDrwDatumFeature* f) { return released(&QORIDrwDatumFeature::SetSubText, f); },
       "released",
       {}},
      {"SetSecondSubText",
       [&](QORIDrwDatumFeature* f) { return released(&QORIDrwDatumFeature::SetSecondSubText, f); },
       "released",
       {}},
      {"SetIntegerPair", [](QORIDrwDatumFeature* f) { return f->SetIntegerPair(4, 5), std::string(); }, "", {}},
      {"SetFeatureValue",
       [](QORIDrwDatumFeature* f) { return f->SetFeatureValue(P3), std::string(); },
       "",
       {"QORIDrwDatumFeature::SetFeatureValue(" + D(P3) + ")"}},
  };
  QORIDrwDatumFeature_var feature = Ask<QORIDrwDatumFeature>(datum_);
  ASSERT_TRUE(feature);
  // Taken after the feature handle exists, so each row is measured against the same baseline and a
  // reference left behind by one row shows at once.
  const long references = component_->RefCount();
  for (const HeadCase& c : cases) {
    SCOPED_TRACE(c.operation);
    component_->ClearCalls();
    EXPECT_EQ(c.call(feature.get()), c.answer);
    std::vector<std::string> reached;
    for (const QORStandInCall& call : component_->Calls().All()) {
      std::string arguments;
      // Arguments are joined with commas and no spaces: GetTextAt with the single argument 1
      // becomes QORIDrwSimpleText::GetTextAt(1), and a call without arguments ends in empty
      // brackets.
      for (const std::string& argument : call.arguments) arguments += (arguments.empty() ? "" : ",") + argument;
      reached.push_back(call.interfaceName + "::" + call.operation + "(" + arguments + ")");
    }
    EXPECT_EQ(reached, c.reached);
    EXPECT_EQ(component_->RefCount(), references);
  }
  EXPECT_EQ(subText->RefCount(), 1);
}

TEST_P(DraftingDatum, SetFeatureValueReachesTheComponentsDatumFeature) {
  // The handle from Ask is a temporary that lives until the end of this statement, long enough for
  // the call.
  Ask<QORIDrwDatumFeature>(datum_)->SetFeatureValue(P2);
  const QORStandInCall* call = component_->Calls().Last("SetFeatureValue", "QORIDrwDatumFeature");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->arguments, (std::vector<std::string>{D(P2)}));
}

TEST_P(DraftingDatum, SubTextsAreReleasedAndNothingElseHappens) {
  QORDrwComponent* subText = Model().AddComponent(QORDrwRole::SubText, "QORDrwSubText");
  QORIDrwDatumFeature_var feature = Ask<QORIDrwDatumFeature>(datum_);
  {
    QORIDrwSubText_var handle = Ask<QORIDrwSubText>(subText);
    // Counted while the test's own handle is alive. The setters take their handle by value, so the
    // copies made for the two calls must be gone again at the check.
    const long references = subText->RefCount();
    feature->SetSubText(1, 2, handle);
    feature->SetSecondSubText(3, 4, handle);
    EXPECT_EQ(subText->RefCount(), references);
  }
  // The test's handle ended with the block, which leaves the model's reference.
  EXPECT_EQ(subText->RefCount(), 1);
  EXPECT_TRUE(component_->Calls().All().empty());
}

TEST_P(DraftingDatum, WithoutComponentReadsAreNullAndSettingIsDropped) {
  datum_->SetDrawingComponent(nullptr);
  QORIDrwDatumFeature_var feature = Ask<QORIDrwDatumFeature>(datum_);
  EXPECT_FALSE(feature->GetText());
  EXPECT_FALSE(feature->GetTextAt(1));
  feature->SetFeatureValue(P1);
  // Losing the component shows differently here: the text interface reports E_FAIL, while the
  // datum feature gives empty handles or says nothing.
  EXPECT_EQ(Ask<QORIDrwText>(datum_)->SetString("A", 0, 1), E_FAIL);
  EXPECT_TRUE(component_->Calls().All().empty());
}

TEST_P(DraftingDatum, EachRequestBuildsANewTie) {
  QORIDrwDatumFeature_var first = Ask<QORIDrwDatumFeature>(datum_);
  QORIDrwDatumFeature_var second = Ask<QORIDrwDatumFeature>(datum_);
  ASSERT_TRUE(first && second);
  // Both handles are held at the same time, so the second tie cannot reuse the address of the
  // first. Two ties of one datum therefore differ as pointers, and whether they belong to the same
  // object has to be asked with QORComCmp.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(QORComCmp(first.get(), datum_), 1);
}

TEST_P(DraftingDatum, AComponentWithTextButNoAnnotationComponentGivesTheAnswersWithoutMain) {
  // The operations that QORIDrwText shares with QORIDrwAnnotationComponent are looked up through
  // the latter. Withdrawing that role cuts them off while the component's text role stays.
  component_->Withdraw(QORDrwRole::AnnotationComponent);
  QORIDrwText_var text = Ask<QORIDrwText>(datum_);
  int out = 5;
  EXPECT_EQ(text->Operation30(P1), 0);
  EXPECT_EQ(text->Operation42(&out), E_FAIL);
  // The starting 5 is cleared to 0 even though the call fails, just as when there is no component
  // at all.
  EXPECT_EQ(out, 0);
  // Its own text operations still reach the component.
  EXPECT_EQ(text->SetString("B", 0, 1), S_OK);
  EXPECT_EQ(component_->String(), QORUnicodeString("B"));
  // The one call is SetString; Operation30 and Operation42 were answered without reaching the
  // component.
  EXPECT_EQ(component_->Calls().All().size(), 1u);
}
