// What the object modeler tells of a tie: the extension it forwards to, and
// whether a reused tie may be answered again without asking the dictionary.
#include "QORObjectModeler.h"
#include "TestModuleFixture.h"

using TieExtension = TestModuleTest;

TEST_F(TieExtension, IsTheExtensionBehindAnyInterfacePointerOfATieAndNothingElse) {
  QORObject* object = NewObject("QORTestObject");
  QORITestCounter* counter = Query<QORITestCounter>(object);
  QORITestNamedCounter* named = Query<QORITestNamedCounter>(object);
  QORITestAdapter* adapter = Query<QORITestAdapter>(object);
  ASSERT_NE(counter, nullptr);
  ASSERT_NE(named, nullptr);
  ASSERT_NE(adapter, nullptr);

  // Both ties sit on the object's one data extension.
  QORBaseUnknown* extension = QORObjectModeler::TieExtension(counter);
  ASSERT_NE(extension, nullptr);
  EXPECT_STREQ(extension->IsA(), "QORETestData");
  EXPECT_EQ(extension->GetImpl(), object);
  EXPECT_EQ(QORObjectModeler::TieExtension(named), extension);
  EXPECT_EQ(QORObjectModeler::TieExtension(static_cast<QORITestCounter*>(named)), extension);

  // An adapter handed out itself, an extension and a plain object are no ties.
  EXPECT_EQ(QORObjectModeler::TieExtension(adapter), nullptr);
  EXPECT_EQ(QORObjectModeler::TieExtension(extension), nullptr);
  EXPECT_EQ(QORObjectModeler::TieExtension(object), nullptr);
  EXPECT_EQ(QORObjectModeler::TieExtension(nullptr), nullptr);

  adapter->Release();
  named->Release();
  counter->Release();
  object->Release();
}

namespace {
int gAllowed = 1;
int AllowedWhileSet(QORBaseUnknown*) { return gAllowed; }
}  // namespace

TEST_F(TieExtension, AReusedTieOfAGuardedEntryIsAnsweredOnlyWhileTheConditionHolds) {
  QORObject* object = NewObject("QORTestObject");
  ASSERT_EQ(QORObjectModeler::SetCondition("QORETestData", "QORITestCounter", &AllowedWhileSet), S_OK);
  gAllowed = 1;
  QORITestCounter* first = Query<QORITestCounter>(object);
  ASSERT_NE(first, nullptr);
  QORITestCounter* again = Query<QORITestCounter>(object);
  EXPECT_EQ(again, first);  // the dictionary still answers: its tie is reused
  gAllowed = 0;
  // The tie is alive, but the dictionary is asked again and refuses.
  EXPECT_EQ(Query<QORITestCounter>(object), nullptr);
  if (again) again->Release();
  first->Release();

  // Without a condition a living reused tie is the answer.
  ASSERT_EQ(QORObjectModeler::SetCondition("QORETestData", "QORITestCounter", nullptr), S_OK);
  QORITestCounter* unguarded = Query<QORITestCounter>(object);
  ASSERT_NE(unguarded, nullptr);
  gAllowed = 0;
  QORITestCounter* reused = Query<QORITestCounter>(object);
  EXPECT_EQ(reused, unguarded);
  if (reused) reused->Release();
  unguarded->Release();
  object->Release();
}
