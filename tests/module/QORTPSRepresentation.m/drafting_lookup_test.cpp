// The lookup of an annotation's drawing component, and the shared extension
// base and bodies it is used with.
#include "DraftingTestObjects.h"
#include "QORETPSExtensionBase.h"
#include "QORIDrwText.h"
#include "QORITPSDrawable.h"
#include "QORTPSReturnBodies.h"
#include "QueryDrawingComponentInterface.h"

using DrawingComponentLookup = DraftingTest;

// The lookup goes from an annotation to its drawable interface, from there to the drawing
// component, and asks that for the wanted interface. A successful lookup leaves the caller one
// reference to release, and the references taken on the way are given back. The tests prove this
// by comparing reference counts before and after.
TEST_F(DrawingComponentLookup, FindsTheComponentsInterfaceWithOneReferenceForTheCaller) {
  QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText", QORDrwRole::Text);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(text);
  const long textReferences = text->RefCount();
  const long componentReferences = component->RefCount();
  QORBaseUnknown* found = QueryDrawingComponentInterface(text, IID_QORIDrwText);
  ASSERT_NE(found, nullptr);
  // The result is an interface of the component, whose pointer may differ from the component's, so
  // identity is compared and not the address.
  EXPECT_EQ(QORComCmp(found, component), 1);
  EXPECT_EQ(text->RefCount(), textReferences);
  EXPECT_EQ(component->RefCount(), componentReferences + 1);  // the facet keeps its component
  found->Release();
  EXPECT_EQ(component->RefCount(), componentReferences);
  // The component plays only the text role, so this lookup gets as far as the component and fails
  // at the last step, without keeping a reference to it.
  EXPECT_EQ(QueryDrawingComponentInterface(text, IID_QORIDrwAnnotationComponent), nullptr);
  EXPECT_EQ(component->RefCount(), componentReferences);
}

TEST_F(DrawingComponentLookup, ADrawableSourceIsAskedInsteadOfTheObject) {
  QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText", QORDrwRole::Text);
  QORTPSAnnotation* other = Model().AddAnnotation("QORTPSText");
  QORITPSDrawable_var drawable = Ask<QORITPSDrawable>(text);
  QORIDrwText_var found = QueryDrawingComponent<QORIDrwText>(nullptr, drawable.get());
  EXPECT_TRUE(found);
  // The other annotation was given no drawing role, so the interface found here can only come from
  // the drawable of the text.
  EXPECT_TRUE(QueryDrawingComponent<QORIDrwText>(other, drawable.get()));
  // A drawable source that leads nowhere gives null even though the object beside it has a text
  // component: there is no second try with the object.
  EXPECT_FALSE(QueryDrawingComponent<QORIDrwText>(text, other));
  EXPECT_EQ(QueryDrawingComponentInterface(nullptr, IID_QORIDrwText), nullptr);
}

TEST_F(DrawingComponentLookup, EveryMissingStepGivesNullAndReleasesWhatWasTaken) {
  struct Case {
    const char* name;
    void (*setUp)(QORTPSAnnotation*);
  };
  const Case cases[] = {
      {"not drawable", [](QORTPSAnnotation* a) { a->Withdraw(QORTPSRole::Drawable); }},
      {"component query fails", [](QORTPSAnnotation* a) { a->SetDrawingComponentResult(E_FAIL); }},
      {"no component", [](QORTPSAnnotation* a) { a->SetDrawingComponent(nullptr); }},
      {"component lacks the interface", [](QORTPSAnnotation*) {}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText", QORDrwRole::AnnotationComponent);
    // The component is fetched before the case is set up, because one case detaches it. Its
    // references are counted after the set-up, so that a change made by detaching is not taken for
    // one made by the lookup.
    QORDrwComponent* component = QORTPSSampleModel::ComponentOf(text);
    testCase.setUp(text);
    const long componentReferences = component->RefCount();
    EXPECT_EQ(QueryDrawingComponentInterface(text, IID_QORIDrwText), nullptr);
    EXPECT_EQ(QueryFirstDrawingComponentInterface(text, IID_QORIDrwText), nullptr);
    EXPECT_EQ(component->RefCount(), componentReferences);
    EXPECT_EQ(text->RefCount(), 1);
  }
}

TEST_F(DrawingComponentLookup, OnlyTheFirstAdvancedComponentIsAsked) {
  QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText");
  // Only the middle component plays the text role, while the first and the third play the
  // annotation-component role. Asking for the text interface must give null although the second
  // could answer, and asking for the other must give the first, not the third.
  QORDrwComponent* components[3] = {Model().AddComponent(QORDrwRole::AnnotationComponent),
                                    Model().AddComponent(QORDrwRole::Text),
                                    Model().AddComponent(QORDrwRole::AnnotationComponent)};
  for (QORDrwComponent* component : components) text->AddDrawingComponent(component);
  long references[3];
  for (int index = 0; index < 3; ++index) references[index] = components[index]->RefCount();
  EXPECT_EQ(QueryFirstDrawingComponentInterface(text, IID_QORIDrwText), nullptr);
  // All three counts are checked, since fetching the list may take references on components that
  // are then not asked.
  for (int index = 0; index < 3; ++index) EXPECT_EQ(components[index]->RefCount(), references[index]);
  EXPECT_EQ(text->RefCount(), 1);
  QORBaseUnknown* first = QueryFirstDrawingComponentInterface(text, IID_QORIDrwAnnotationComponent);
  EXPECT_EQ(QORComCmp(first, components[0]), 1);
  // The expectation above does not end the test, so a null result must be kept from being
  // released.
  if (first) first->Release();
  // Nothing is kept between calls: a list that cannot be given, or an empty one, gives null.
  text->SetDrawingComponentsResult(E_FAIL);
  EXPECT_EQ(QueryFirstDrawingComponentInterface(text, IID_QORIDrwAnnotationComponent), nullptr);
  QORTPSAnnotation* empty = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::DrawableAdvanced);
  EXPECT_EQ(QueryFirstDrawingComponentInterface(empty, IID_QORIDrwAnnotationComponent), nullptr);
}

TEST(SharedExtensionBodies, AnswerWithoutLookingAtTheirArguments) {
  EXPECT_EQ(ReturnNotImplemented(), E_NOTIMPL);
  // The mixed arguments show that one body can stand in for operations of different signatures.
  EXPECT_EQ(ReturnNotImplemented(1, 2.0, "three", nullptr), E_NOTIMPL);
  EXPECT_EQ(ReturnOk(), S_OK);
  EXPECT_EQ(ReturnOk(QORUnicodeString("x"), 4), S_OK);
}

TEST(SharedExtensionBase, ABareOneFindsNothingButItself) {
  // The object lives on the stack, so its references must be balanced by hand: the successful
  // query adds one, Release takes it back, and the count ends at the 1 it was created with.
  QORETPSExtensionBase empty;
  EXPECT_EQ(QueryDrawingComponentInterface(&empty, IID_QORIDrwText), nullptr);
  void* found = nullptr;
  EXPECT_TRUE(FAILED(empty.QueryInterface(IID_QORITPSDrawable, &found)));
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(empty.QueryInterface(IID_QORBaseUnknown, &found), S_OK);
  EXPECT_EQ(found, &empty);
  empty.Release();
  EXPECT_EQ(empty.RefCount(), 1);
}
