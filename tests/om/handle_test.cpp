// Interface handles, weak references and conditions.
#include "QORWeakRef.h"
#include "TestModuleFixture.h"

using Handles = TestModuleTest;

TEST_F(Handles, NullHandleThrowsAndHandlesQueryEachOther) {
  QORITestCounter_var empty;
  // The arrow operator itself throws on a null handle, so SetValue is never entered and no null
  // pointer is dereferenced.
  EXPECT_THROW(empty->SetValue(1), QORNullHandleError);
  EXPECT_TRUE(empty.IsNull());

  QORObject* object = NewObject("QORTestObject");
  QORBaseUnknown_var identity(object);
  // The handle took a reference of its own, so the object outlives this release and the queries
  // below still have something to ask.
  object->Release();
  QORITestCounter_var counter(identity);  // queries the interface
  ASSERT_FALSE(counter.IsNull());
  counter->SetValue(7);
  // The value was set through another interface. Reading 7 here shows that both interfaces reach
  // the same state.
  QORITestNamedCounter_var named = QORQuery<QORITestNamedCounter>(counter);
  int value = 0;
  named->GetValue(&value);
  EXPECT_EQ(value, 7);
  QORITestService_var missing(identity);  // not answered: a null handle
  EXPECT_TRUE(missing.IsNull());
  QORBaseUnknown_var back(named);
  EXPECT_EQ(back.get(), identity.get());
}

TEST_F(Handles, WeakReferenceExpiresWithItsObject) {
  QORObject* object = NewObject("QORTestObject");
  QORWeakRef<QORBaseUnknown> weak(object);
  QORWeakRef<QORBaseUnknown> copy = weak;
  {
    // The locked handle is a strong reference. It must leave this scope before the release below,
    // or the object would live on and the weak reference would not expire.
    QORBaseUnknown_var locked = weak.Lock();
    EXPECT_EQ(locked.get(), object);
  }
  object->Release();
  EXPECT_TRUE(weak.IsExpired());
  EXPECT_TRUE(copy.Lock().IsNull());
}

TEST_F(Handles, AnExportedConditionFoundByNameGuardsAnEntry) {
  const QORLoadedModule* module = TestModule();
  EXPECT_EQ(QORModuleLoader::FindCondition(module, "QORTPSConditionMissing"), nullptr);
  QORCondition condition = QORModuleLoader::FindCondition(module, "QORTPSConditionTestObjectOnly");
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition(nullptr), 0);
  QORObject* object = NewObject("QORTestObject");
  QORObject* other = NewObject("QORTestOther");
  ASSERT_EQ(
      QORModuleLoader::GuardWithCondition(module, "QORETestData", "QORITestCounter", "QORTPSConditionTestObjectOnly"),
      S_OK);
  QORITestCounter_var allowed = QORQuery<QORITestCounter>(object);
  QORITestCounter_var refused = QORQuery<QORITestCounter>(other);
  EXPECT_FALSE(allowed.IsNull());
  EXPECT_TRUE(refused.IsNull());
  // The condition sits on the dictionary entry, not on an object. Passing null removes it, so the
  // object refused a moment ago is answered now.
  EXPECT_EQ(QORObjectModeler::SetCondition("QORETestData", "QORITestCounter", nullptr), S_OK);
  QORITestCounter_var now = QORQuery<QORITestCounter>(other);
  EXPECT_FALSE(now.IsNull());
  allowed = nullptr;
  refused = nullptr;
  now = nullptr;
  other->Release();
  object->Release();
}
