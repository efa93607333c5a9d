// The annotation model's services the tolerancing expert reads: the standard
// of an object, the scales of objects, and the tolerancing-schema services of
// user features.
#include <gtest/gtest.h>

#include <memory>

#include "QORComponentFactory.h"
#include "QORGlobalFunctions2.h"
#include "QORITPSUdfSchemaServices.h"
#include "QORIZEKStandardServices.h"
#include "QORIZEKTolerancingSchema.h"
#include "QORTPSTolerancingSchemaObject.h"
#include "QORTPSUdfSchemaServices.h"
#include "QORZEKStandardService.h"

namespace {
class ExpertStandardSchemaServices : public ::testing::Test {
 protected:
  void TearDown() override {
    QORZEKStandardService::Reset();
    QORGlobalFunctions2::Reset();
    QORTPSUdfSchemaServices::Reset();
  }
  QORBaseUnknown_var Object(const char* iLateType) {
    auto* object = new QORObject(iLateType);
    QORBaseUnknown_var handle(object);
    object->Release();
    return handle;
  }
};
}  // namespace

TEST_F(ExpertStandardSchemaServices, TheStandardOfEachObject) {
  QORIZEKStandardServices_var service;
  ASSERT_EQ(QORZEKInstantiateComponent(0, IID_QORIZEKStandardServices, service.OutPointer()), S_OK);
  QORBaseUnknown_var first = Object("QORMmrTTRS"), second = Object("QORMmrTTRS");
  QORZEKStandardService::SetObjectStandard(first.get(), 2, 1, 4);
  int standard = 0, version = 0;
  unsigned char isoFlag = 0;
  EXPECT_EQ(service->GetObjectStandard(first.get(), &standard, &isoFlag, &version), S_OK);
  EXPECT_EQ(standard, 2);
  EXPECT_EQ(isoFlag, 1);
  EXPECT_EQ(version, 4);
  version = -1;
  EXPECT_EQ(service->GetObjectStandard(second.get(), &standard, &isoFlag, &version), E_FAIL);
  EXPECT_EQ(version, -1);
  EXPECT_EQ(service->GetObjectStandard(nullptr, &standard, &isoFlag, &version), E_INVALIDARG);
  EXPECT_EQ(service->GetObjectStandard(first.get(), nullptr, nullptr, &version), S_OK);
  EXPECT_EQ(QORZEKStandardService::Questions(), 4);
  QORZEKStandardService::Reset();
  EXPECT_EQ(service->GetObjectStandard(first.get(), &standard, &isoFlag, &version), E_FAIL);
}

TEST_F(ExpertStandardSchemaServices, TheScaleOfEachObject) {
  QORIJvdScalesServices_var scales;
  ASSERT_EQ(QORGlobalFunctions2::GetScalesServices(scales.Out()), S_OK);
  QORBaseUnknown_var object = Object("QORMmrTTRS");
  int scale = 1;
  EXPECT_EQ(scales->GetObjectScale(object.get(), &scale), E_FAIL);
  EXPECT_EQ(scale, 1);
  QORGlobalFunctions2::SetObjectScale(object.get(), 3);
  EXPECT_EQ(scales->GetObjectScale(object.get(), &scale), S_OK);
  EXPECT_EQ(scale, 3);
  EXPECT_EQ(QORGlobalFunctions2::GetScalesServices(nullptr), E_POINTER);
}

TEST_F(ExpertStandardSchemaServices, TheSchemaInstancesOfElements) {
  QORITPSUdfSchemaServices_var services;
  ASSERT_EQ(QORInstantiateComponent("QORETPSUdfSchemaServices", IID_QORITPSUdfSchemaServices, services.OutPointer()),
            S_OK);
  QORBaseUnknown_var rge = Object("QORRGE"), other = Object("QORRGE"), companion = Object("QORRGE");
  QORBaseUnknown_var instance = Object("QORUdfInstance"), container = Object("QORSchemaContainer");
  QORTPSUdfSchemaServices::SetElementInstance(rge.get(), instance.get());
  QORTPSUdfSchemaServices::SetFoundInstance(other.get(), companion.get(), instance.get());
  QORTPSUdfSchemaServices::SetInstanceSchemaName(instance.get(), QORUnicodeString("Slot"));

  QORBaseUnknown_var found, foundCompanion;
  EXPECT_EQ(services->GetElementInstance(rge.get(), found.Out()), S_OK);
  EXPECT_EQ(found.get(), instance.get());
  EXPECT_EQ(services->GetElementInstance(other.get(), found.Out()), E_FAIL);
  EXPECT_EQ(services->FindElementInstance(other.get(), foundCompanion.Out(), found.Out()), S_OK);
  EXPECT_EQ(foundCompanion.get(), companion.get());
  EXPECT_EQ(found.get(), instance.get());

  QORUnicodeString* name = nullptr;
  EXPECT_EQ(services->GetInstanceSchemaName(instance.get(), &name, nullptr), S_OK);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(*name, QORUnicodeString("Slot"));
  delete name;
  EXPECT_EQ(services->GetInstanceSchemaName(rge.get(), &name, nullptr), E_FAIL);

  QOROmbLifeCycleRootsBag bag;
  QORBaseUnknown_var gotContainer;
  EXPECT_EQ(services->GetSchemaContainer(gotContainer.Out(), &bag, 0), E_FAIL);
  QORTPSUdfSchemaServices::SetContainer(container.get());
  auto* schema = new QORTPSTolerancingSchemaObject();
  QORTPSUdfSchemaServices::AddSchemaObject(QORUnicodeString("Slot"), schema, QORUnicodeString("Slot.1"));
  QORTPSUdfSchemaServices::AddSchemaObject(QORUnicodeString("Pocket"), instance.get(), QORUnicodeString("P"));
  EXPECT_EQ(services->GetSchemaContainer(gotContainer.Out(), &bag, 0), S_OK);
  EXPECT_EQ(gotContainer.get(), container.get());
  QORListValQORBaseUnknown_var objects;
  QORListValQORUnicodeString names;
  EXPECT_EQ(services->ListSchemaObjects(container.get(), QORUnicodeString("Slot"), &bag, &objects, &names), S_OK);
  ASSERT_EQ(objects.Size(), 1);
  EXPECT_TRUE(QORQuery<QORIZEKTolerancingSchema>(objects[1].get()));
  EXPECT_EQ(names[1], QORUnicodeString("Slot.1"));
  EXPECT_EQ(bag.Size(), 2) << "the container and the schema object are kept in the bag";
  EXPECT_EQ(services->ListSchemaObjects(instance.get(), QORUnicodeString("Slot"), &bag, &objects, &names), E_FAIL);
  bag.RemoveAll();
  EXPECT_EQ(bag.Size(), 0);
  schema->Release();
  EXPECT_EQ(QORTPSUdfSchemaServices::Calls().front(), "GetElementInstance");
}
