// Class, interface and tie meta-objects.
#include "TestModuleFixture.h"

TEST(MetaObjects, AClassMetaObjectIsBuiltOnceWithItsLateTypesInOrder) {
  ASSERT_NE(TestModule(), nullptr);
  QORObject* object = new QORObject("QORTestObject");
  void* counter = nullptr;
  ASSERT_EQ(object->QueryInterface(IID_QORITestCounter, &counter), S_OK);
  // The pointer returned by the query is a tie, so its meta-object describes the tie.
  // GetClassMetaObject leads from there to the extension class the tie forwards to.
  QORMetaClass* tieMeta = static_cast<QORBaseUnknown*>(counter)->GetMetaObject();
  QORMetaClass* classMeta = tieMeta->GetClassMetaObject();
  ASSERT_NE(classMeta, nullptr);
  EXPECT_EQ(classMeta, QORObjectModeler::FindClassMetaObject("QORETestData"));
  EXPECT_STREQ(classMeta->GetClassName(), "QORETestData");
  EXPECT_EQ(classMeta->GetTypeOfClass(), QORDataExtension);
  EXPECT_STREQ(classMeta->GetFrameworkName(), "QORTestModule");
  EXPECT_EQ(classMeta->GetBaseMetaObject(), QORBaseUnknown::MetaObject());
  // The extension derives from QORBaseUnknown, so its size has that class as a lower bound. The
  // exact size is left open, so adding a field does not break the test.
  EXPECT_GE(classMeta->GetSize(), sizeof(QORBaseUnknown));
  std::vector<std::string> lateTypes;
  for (QORMetaClass* lateType : classMeta->GetLateTypes()) lateTypes.push_back(lateType->GetClassName());
  // Comparing whole vectors checks the order as well as the names, and a late type listed twice
  // would also fail.
  EXPECT_EQ(lateTypes, (std::vector<std::string>{"QORTestObject", "QORTestOther", "QORTestThird"}));

  // Asked again through another tie of the class, the class meta-object is the same one.
  void* named = nullptr;
  ASSERT_EQ(object->QueryInterface(IID_QORITestNamedCounter, &named), S_OK);
  // This tie has a different interface, yet it leads to the same class meta-object pointer.
  // Identity is compared here, not equal contents.
  EXPECT_EQ(static_cast<QORBaseUnknown*>(named)->GetMetaObject()->GetClassMetaObject(), classMeta);
  static_cast<QORBaseUnknown*>(named)->Release();

  EXPECT_STREQ(tieMeta->GetClassName(), "TIEQORITestCounterQORETestData");
  EXPECT_EQ(tieMeta->GetTypeOfClass(), QORTieReuse);
  EXPECT_EQ(tieMeta->GetIID(), IID_QORITestCounter);
  EXPECT_EQ(tieMeta->GetInterfaceMetaObject(), QORITestCounter::MetaObject());
  // The kind test takes a class name and succeeds for the interface the tie implements, although
  // the tie's own class name is a different one.
  EXPECT_TRUE(QORMetaClass::IsAKindOf(tieMeta, "QORITestCounter"));
  static_cast<QORBaseUnknown*>(counter)->Release();
  object->Release();
}

TEST(MetaObjects, InterfaceMetaObjectsAreOnePerIdentifier) {
  QORMetaClass* named = QORITestNamedCounter::MetaObject();
  EXPECT_EQ(named, QORObjectModeler::FindInterfaceMetaObject("QORITestNamedCounter"));
  EXPECT_EQ(named->GetTypeOfClass(), QORInterfaceType);
  EXPECT_EQ(named->GetBaseMetaObject(), QORITestCounter::MetaObject());
  // The match is indirect: the base of QORITestNamedCounter is QORITestCounter, and QORBaseUnknown
  // is reached further up. QORITestService is not on that chain, so the next check is false.
  EXPECT_TRUE(QORMetaClass::IsAKindOf(named, "QORBaseUnknown"));
  EXPECT_FALSE(QORMetaClass::IsAKindOf(named, "QORITestService"));
  EXPECT_NE(IID_QORITestCounter, IID_QORITestNamedCounter);
}

TEST(MetaObjects, ExtensionsAnswerTheirOwnClassQueries) {
  ASSERT_NE(TestModule(), nullptr);
  QORObject* object = new QORObject("QORTestObject");
  void* adapter = nullptr;
  ASSERT_EQ(object->QueryInterface(IID_QORITestAdapter, &adapter), S_OK);
  auto* extension = static_cast<QORITestAdapter*>(adapter);
  // The adapter is handed out itself and not behind a tie, so IsA names the extension class. The
  // object's own IsA, checked further down, gives its late type.
  EXPECT_STREQ(extension->IsA(), "QORETestAdapter");
  EXPECT_TRUE(extension->IsAKindOf("QORETestAdapter"));
  EXPECT_TRUE(extension->IsAKindOf("QORITestAdapter"));  // its base meta-object is the interface's
  EXPECT_FALSE(extension->IsAKindOf("QORETestData"));
  EXPECT_STREQ(object->IsA(), "QORTestObject");
  extension->Release();
  object->Release();
}
