// A creator whose allocation fails returns null and leaves nothing behind.
#include "QORComponentFactory.h"
#include "QORTPSPurify.h"
#include "TestModuleFixture.h"

using AllocationFailure = TestModuleTest;

TEST_F(AllocationFailure, FailedTieOrExtensionAllocationLeavesNothing) {
  struct Case {
    const char* what;
    int skip;  // allocations that succeed before the failing one
  };
  // The tie is allocated first, then the extension object it needs.
  for (const Case& failure : {Case{"tie", 0}, Case{"extension", 1}}) {
    QORObject* object = NewObject("QORTestObject");
    // Taken before the failing query, so a reference that a half-made tie did not give back would
    // show as a difference.
    const long references = object->RefCount();
    // One allocation fails after skip successful ones: with 0 the tie itself fails, with 1 the tie
    // is made and its extension fails.
    QORAllocationFailures(1, failure.skip);
    // A non-null start value makes the later null check meaningful, since the failing query has to
    // overwrite it.
    void* result = reinterpret_cast<void*>(1);
    EXPECT_TRUE(FAILED(object->QueryInterface(IID_QORITestCounter, &result))) << failure.what;
    // Reset at once, so that the working query further down cannot meet a failure still pending.
    QORAllocationFailuresReset();
    EXPECT_EQ(result, nullptr) << failure.what;
    EXPECT_EQ(object->RefCount(), references) << failure.what;
    EXPECT_EQ(QORObjectModeler::ExtensionCount(object), 0) << failure.what;
    // Nothing half-made was kept: the next request builds a working tie.
    QORITestCounter* counter = Query<QORITestCounter>(object);
    ASSERT_NE(counter, nullptr) << failure.what;
    int value = -1;
    EXPECT_EQ(counter->GetValue(&value), S_OK);
    EXPECT_EQ(value, 0);
    counter->Release();
    object->Release();
  }
}

TEST_F(AllocationFailure, FailedAdapterOrComponentAllocationGivesNull) {
  QORObject* object = NewObject("QORTestObject");
  QORAllocationFailures(1);
  void* result = reinterpret_cast<void*>(1);
  EXPECT_TRUE(FAILED(object->QueryInterface(IID_QORITestAdapter, &result)));
  EXPECT_EQ(result, nullptr);
  // The first failure is used up by the adapter, so it has to be armed again for the component.
  QORAllocationFailures(1);
  EXPECT_TRUE(FAILED(QORInstantiateComponent("QORTestComponent", IID_QORITestService, &result)));
  QORAllocationFailuresReset();
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(QORObjectModeler::ExtensionCount(object), 0);
  object->Release();
}

TEST_F(AllocationFailure, TrackedObjectsArePushedAndPoppedWhenTheSwitchIsOn) {
  // The switch is global, so its value is saved and put back for later tests.
  const int saved = QORTPSPurifyEnv;
  const long balance = QORTPSPurifyBalance();
  QORTPSPurifyEnv = 1;
  QORObject* object = NewObject("QORTestObject");
  QORITestAdapter* tracked = Query<QORITestAdapter>(object);        // tracked class
  QORITestStateless* untracked = Query<QORITestStateless>(object);  // untracked class
  // Two objects are created but the balance rises by one, because only the tracked class is
  // pushed.
  EXPECT_EQ(QORTPSPurifyBalance(), balance + 1);
  EXPECT_TRUE(QORTPSPurifyIsTracked(tracked));
  untracked->Release();
  tracked->Release();
  EXPECT_EQ(QORTPSPurifyBalance(), balance);
  // Releasing the untracked object must not pop anything, or it would count here as a pop without
  // a push.
  EXPECT_EQ(QORTPSPurifyUnmatchedPops(), 0);
  object->Release();
  QORTPSPurifyEnv = saved;
}
