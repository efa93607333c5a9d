// The drafting text adapter of texts and the other note types, and the
// drafting-text condition.
#include "DraftingCases.h"
#include "DraftingTestObjects.h"
#include "QOREDrwTextComponent.h"
#include "QORTPSPurify.h"

namespace {

// The parameter is the annotation's type name, so each test runs once for every note type listed
// below and all of them must behave alike.
class DraftingText : public DraftingTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    // The text gets a drawing component with the drafting-text roles. component_ is kept as a
    // plain pointer to it, so a test can still look at the component after taking it away from the
    // text.
    text_ = Model().AddAnnotation(GetParam(), QORDrwRole::DraftingText, QORTPSRole::AssociativeVisu);
    component_ = QORTPSSampleModel::ComponentOf(text_);
  }
  QORTPSAnnotation* text_ = nullptr;
  QORDrwComponent* component_ = nullptr;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(NoteTypes, DraftingText,
                         ::testing::Values("QORTPSText", "QORTPSFlagNote", "QORTPSNoa", "QORTPSCapture",
                                           "QORTPSBalloon"));

TEST_P(DraftingText, EveryOperationReachesTheComponentsInterfaceOfTheSameKind) {
  // These cases are called through QORIDrwText but must be recorded under
  // QORIDrwAnnotationComponent: the inherited operations go to the interface that declares them,
  // not to the text interface.
  ExpectEveryCaseReaches(text_, component_, AnnotationComponentCases<QORIDrwText>(), "QORIDrwAnnotationComponent");
  ExpectEveryCaseReaches(text_, component_, TextCases(), "QORIDrwText");
  ExpectEveryCaseReaches(text_, component_, PrivateTextCases(), "QORIDrwPrivateText");
  ExpectEveryCaseReaches(text_, component_, ComplexTextCases(), "QORIDftComplexText");
}

TEST_P(DraftingText, ResultsAndStringsComeBackFromTheComponent) {
  // One unusual result for each of the three interfaces: a second success code, a bare number and
  // an error. An adapter that reduced results to S_OK or E_FAIL would fail on them.
  component_->SetAnswer("QORIDrwText::Operation69", S_FALSE);
  component_->SetAnswer("QORIDrwPrivateText::Operation20", 0x00040201);
  component_->SetAnswer("QORIDftComplexText::Operation16", E_INVALIDARG);
  QORIDrwText_var text = Ask<QORIDrwText>(text_);
  EXPECT_EQ(text->SetString("Hello", 0, 1), S_OK);
  QORUnicodeString read;
  EXPECT_EQ(text->GetString(&read, 0, 0), S_OK);
  EXPECT_EQ(read, QORUnicodeString("Hello"));
  EXPECT_EQ(text->Operation69(1), S_FALSE);
  EXPECT_EQ(Ask<QORIDrwPrivateText>(text_)->Operation20(), 0x00040201);
  EXPECT_EQ(Ask<QORIDftComplexText>(text_)->Operation16("x"), E_INVALIDARG);
}

TEST_P(DraftingText, PrivateOperation25IsNotImplementedEvenWithAComponent) {
  EXPECT_EQ(Ask<QORIDrwPrivateText>(text_)->Operation25(), E_NOTIMPL);
  // The component is there and still records nothing, so E_NOTIMPL comes from the adapter itself.
  EXPECT_TRUE(component_->Calls().All().empty());
}

TEST_P(DraftingText, WithoutComponentEveryForwardedOperationFails) {
  // Only the component goes. The text still answers for its drafting interfaces, so the failure
  // shows in each operation and not when the interface is asked for.
  text_->SetDrawingComponent(nullptr);
  QORIDrwText_var text = Ask<QORIDrwText>(text_);
  EXPECT_EQ(text->SetString("gone", 0, 1), E_FAIL);
  // A preset text shows that a failed GetString leaves the caller's string alone instead of
  // emptying it.
  QORUnicodeString read("kept");
  EXPECT_EQ(text->GetString(&read, 0, 0), E_FAIL);
  EXPECT_EQ(read, QORUnicodeString("kept"));
  EXPECT_EQ(text->Operation59(1, 2, 3, "s"), E_FAIL);
  EXPECT_EQ(text->Operation71("a", 1, 2, "b"), E_FAIL);
  QORIDrwPrivateText_var privateText = Ask<QORIDrwPrivateText>(text_);
  EXPECT_EQ(privateText->Operation20(), E_FAIL);
  // The same answer as with a component, so E_NOTIMPL must not turn into E_FAIL when the component
  // is missing.
  EXPECT_EQ(privateText->Operation25(), E_NOTIMPL);
  QORIDftComplexText_var complex = Ask<QORIDftComplexText>(text_);
  EXPECT_EQ(complex->Operation16("gone"), E_FAIL);
  EXPECT_EQ(complex->Operation17(nullptr), E_FAIL);
}

TEST_P(DraftingText, AHandleByValueIsReleasedOnEveryPath) {
  QORDrwComponent* held = Model().AddComponent(0, "QORTestHeld");
  QORBaseUnknown_var handle(held);
  // Two references to start with: the model's and the one in the handle.
  ASSERT_EQ(held->RefCount(), 2);
  QORIDrwPrivateText_var privateText = Ask<QORIDrwPrivateText>(text_);
  EXPECT_EQ(privateText->Operation26(handle), S_OK);
  EXPECT_EQ(held->RefCount(), 3);  // the caller's, the model's and the component's own
  text_->SetDrawingComponent(nullptr);
  // Passing the handle by value makes a further reference for the duration of the call. The early
  // return without a component has to give it back as well: a leak would raise the count from 3 to
  // 4.
  EXPECT_EQ(privateText->Operation26(handle), E_FAIL);
  EXPECT_EQ(held->RefCount(), 3);
}

TEST_P(DraftingText, ConditionTellsWhetherTheComponentIsADraftingText) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as none of the lambdas in the table captures anything.
    void (*setUp)(QORTPSAnnotation*, QORDrwComponent*);
    int expected;
  };
  const Case cases[] = {
      {"component is a drafting text", [](QORTPSAnnotation*, QORDrwComponent*) {}, 1},
      {"component lacks QORIDrwText", [](QORTPSAnnotation*, QORDrwComponent* c) { c->Withdraw(QORDrwRole::Text); }, 0},
      {"no component", [](QORTPSAnnotation* a, QORDrwComponent*) { a->SetDrawingComponent(nullptr); }, 0},
      {"component query fails", [](QORTPSAnnotation* a, QORDrwComponent*) { a->SetDrawingComponentResult(E_FAIL); }, 0},
      {"not drawable", [](QORTPSAnnotation* a, QORDrwComponent*) { a->Withdraw(QORTPSRole::Drawable); }, 0},
  };
  EXPECT_EQ(QORTPSConditionQORIDrwText(nullptr), 0);
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // A new annotation for each case, because the set-ups withdraw roles or remove the component
    // and would otherwise add up.
    QORTPSAnnotation* text = Model().AddAnnotation(GetParam(), QORDrwRole::DraftingText);
    QORDrwComponent* component = QORTPSSampleModel::ComponentOf(text);
    testCase.setUp(text, component);
    // Counted after the set-up, which may itself drop the annotation's reference to the component.
    // Whatever changes from here on is due to the condition, which must give back all it acquires,
    // also when it answers 0.
    const long references = component->RefCount();
    EXPECT_EQ(QORTPSConditionQORIDrwText(text), testCase.expected);
    EXPECT_EQ(component->RefCount(), references);
    EXPECT_EQ(text->RefCount(), 1);
  }
}

TEST_P(DraftingText, TrackedExtensionObjectsArePushedAndPoppedOnce) {
  // The switch is a global, so its old value is put back at the end. The checks in between are all
  // EXPECT, which don't leave the test early, so the restoring line is reached after a failed
  // check too.
  const int previous = QORTPSPurifyEnv;
  QORTPSPurifyEnv = 1;
  // Both counters are compared with their values at the start, so the test doesn't depend on what
  // ran before it.
  const long balance = QORTPSPurifyBalance();
  const long unmatched = QORTPSPurifyUnmatchedPops();
  {
    QORIDrwText_var text = Ask<QORIDrwText>(text_);
    QORIDrwPrivateText_var privateText = Ask<QORIDrwPrivateText>(text_);
    // One push for each of the two adapters asked for. The handles go out of scope at the closing
    // brace, and the balance must then be back where it was with no pop left unmatched.
    EXPECT_EQ(QORTPSPurifyBalance(), balance + 2);
  }
  EXPECT_EQ(QORTPSPurifyBalance(), balance);
  EXPECT_EQ(QORTPSPurifyUnmatchedPops(), unmatched);
  QORTPSPurifyEnv = previous;
}
