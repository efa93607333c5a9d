// Ties and extension objects: reuse, sharing and identity.
#include "TestModuleFixture.h"

using TieIdentity = TestModuleTest;

TEST_F(TieIdentity, KindSevenTieIsReusedAndKindSixIsNew) {
  QORObject* object = NewObject("QORTestObject");
  QORITestCounter* first = Query<QORITestCounter>(object);
  QORITestCounter* second = Query<QORITestCounter>(object);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->GetMetaObject()->GetTypeOfClass(), QORTieReuse);

  QORITestNamedCounter* named1 = Query<QORITestNamedCounter>(object);
  QORITestNamedCounter* named2 = Query<QORITestNamedCounter>(object);
  ASSERT_NE(named1, nullptr);
  EXPECT_NE(named1, named2);
  EXPECT_EQ(named1->GetMetaObject()->GetTypeOfClass(), QORTieNew);

  named2->Release();
  named1->Release();
  second->Release();
  first->Release();
  object->Release();
}

TEST_F(TieIdentity, EveryTieLeadsBackToTheObjectAndGivesItselfBack) {
  QORObject* object = NewObject("QORTestObject");
  QORITestNamedCounter* named = Query<QORITestNamedCounter>(object);
  ASSERT_NE(named, nullptr);
  QORBaseUnknown* identity = Query<QORBaseUnknown>(named);
  EXPECT_EQ(identity, object);
  identity->Release();
  // Asking a tie for its own interface, or for the interface it derives, gives the tie.
  QORITestNamedCounter* again = Query<QORITestNamedCounter>(named);
  QORITestCounter* base = Query<QORITestCounter>(named);
  EXPECT_EQ(again, named);
  EXPECT_EQ(static_cast<QORBaseUnknown*>(base), static_cast<QORBaseUnknown*>(named));
  EXPECT_EQ(named->GetImpl(), object);
  EXPECT_TRUE(QORComCmp(named, object));
  again->Release();
  base->Release();
  named->Release();
  object->Release();
}

TEST_F(TieIdentity, DataExtensionStateIsSharedByEveryTieOfTheObject) {
  QORObject* object = NewObject("QORTestOther");
  QORObject* other = NewObject("QORTestOther");
  QORITestCounter* counter = Query<QORITestCounter>(object);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->SetValue(42), S_OK);
  counter->Release();

  // The data extension outlives the tie: it stays with its object.
  QORITestNamedCounter* named = Query<QORITestNamedCounter>(object);
  int value = 0;
  EXPECT_EQ(named->GetValue(&value), S_OK);
  EXPECT_EQ(value, 42);
  const char* name = nullptr;
  EXPECT_EQ(named->GetName(&name), S_OK);
  EXPECT_STREQ(name, "QORTestOther");
  QORITestForm2* form2 = Query<QORITestForm2>(object);
  ASSERT_NE(form2, nullptr);
  EXPECT_EQ(form2->GetValue(&value), S_OK);
  EXPECT_EQ(value, 42);

  // Another object has its own.
  QORITestNamedCounter* otherNamed = Query<QORITestNamedCounter>(other);
  EXPECT_EQ(otherNamed->GetValue(&value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(QORObjectModeler::ExtensionCount(object), 1);

  otherNamed->Release();
  form2->Release();
  named->Release();
  other->Release();
  object->Release();
}

TEST_F(TieIdentity, AHeldInterfaceKeepsItsObjectAlive) {
  QORObject* object = NewObject("QORTestObject");
  QORITestCounter* counter = Query<QORITestCounter>(object);
  const long before = object->RefCount();
  EXPECT_GT(before, 1);
  object->Release();  // the caller's own reference is gone; the tie still holds the object
  EXPECT_EQ(counter->SetValue(3), S_OK);
  const char* lateType = nullptr;
  QORITestAdapter* adapter = Query<QORITestAdapter>(counter);
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(adapter->GetLateType(&lateType), S_OK);
  EXPECT_STREQ(lateType, "QORTestObject");
  adapter->Release();
  counter->Release();  // the last reference: object, extension and tie go
}

TEST_F(TieIdentity, CodeExtensionIsNewForEveryRequest) {
  QORObject* object = NewObject("QORTestObject");
  QORITestStateless* first = Query<QORITestStateless>(object);
  QORITestStateless* second = Query<QORITestStateless>(object);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  int result = 0;
  EXPECT_EQ(first->Twice(21, &result), S_OK);
  EXPECT_EQ(result, 42);
  EXPECT_EQ(QORObjectModeler::ExtensionCount(object), 0);
  first->Release();
  second->Release();
  object->Release();
}

TEST_F(TieIdentity, CachedAdapterIsOneObjectWhileHeld) {
  QORObject* object = NewObject("QORTestObject");
  QORITestAdapter* first = Query<QORITestAdapter>(object);
  QORITestAdapter* second = Query<QORITestAdapter>(object);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  int touches = 0;
  first->Touch(&touches);
  second->Touch(&touches);
  EXPECT_EQ(touches, 2);
  EXPECT_STREQ(first->IsA(), "QORETestAdapter");
  first->Release();
  second->Release();
  // Released by everyone, the cached adapter is gone: a new one starts afresh.
  EXPECT_EQ(QORObjectModeler::ExtensionCount(object), 0);
  QORITestAdapter* third = Query<QORITestAdapter>(object);
  third->Touch(&touches);
  EXPECT_EQ(touches, 1);
  third->Release();
  object->Release();
}

TEST_F(TieIdentity, LateTypeDecidesWhatAnObjectAnswers) {
  QORObject* third = NewObject("QORTestThird");  // extended by the data class only
  QORObject* unknown = NewObject("QORTestUnknownType");
  EXPECT_EQ(Query<QORITestAdapter>(third), nullptr);
  EXPECT_EQ(Query<QORITestCounter>(unknown), nullptr);
  QORITestCounter* counter = Query<QORITestCounter>(third);
  ASSERT_NE(counter, nullptr);
  counter->Release();
  unknown->Release();
  third->Release();
}

// A host object that answers an interface itself, through a facet.
class ServiceFacet : public QORFacet<QORITestService, QORObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT Add(int iFirst, int iSecond, int* oSum) override {
    *oSum = iFirst * iSecond;  // distinguishable from the module's component
    return S_OK;
  }
};

class ServiceObject : public QORObject {
 public:
  ServiceObject() : QORObject("QORTestComponent") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITestService) return ProvideFacet<ServiceFacet>(oObject);
    return E_NOINTERFACE;
  }
};

TEST_F(TieIdentity, OwnInterfacesComeBeforeExtensions) {
  ServiceObject* object = new ServiceObject();
  QORITestService* service = Query<QORITestService>(object);
  ASSERT_NE(service, nullptr);
  int sum = 0;
  service->Add(3, 4, &sum);
  EXPECT_EQ(sum, 12);
  QORBaseUnknown* identity = Query<QORBaseUnknown>(service);
  EXPECT_EQ(identity, object);
  identity->Release();
  object->Release();  // the facet keeps the object alive
  service->Release();
}

TEST_F(TieIdentity, AComponentsAdapterIsNotHandedOutForAnotherObjectOfItsLateType) {
  // A plain object under the component's late type is not the component: the
  // component's adapter cannot be the object itself.
  QORObject* impostor = NewObject("QORTestComponent");
  EXPECT_EQ(Query<QORITestService>(impostor), nullptr);
  impostor->Release();
}
