// What the subscribed objects' stand-ins compute and keep: a component's
// text model holds its listeners weakly and once; the model services find a
// publisher's parameters by name; the techno results are those of a path;
// specification objects' types and stamps, clipboard containers and the
// subscription toolbox's answers are what a test set, by identity.
#include <gtest/gtest.h>

#include "QORAnnSubscriptionToolbox.h"
#include "QORCGUpdateInterfaces.h"
#include "QORDrwTextModelListenerStandIn.h"
#include "QORIDrwTextModelObservable.h"
#include "QORISpecObject.h"
#include "QORIUnknownList.h"
#include "QORKweInterfaces.h"
#include "QORPlatformReset.h"
#include "QORSpecObjectData.h"
#include "QORTPSFeatureObject.h"
#include "QORTechnoResultInterfaces.h"
#include "QORTechnoResultServicesStandIn.h"

namespace {

using namespace QORFeatureRole;

class FeatureObject : public ::testing::Test {
 protected:
  void SetUp() override { QORResetPlatform(); }
  void TearDown() override { QORResetPlatform(); }
};

TEST_F(FeatureObject, ATextModelCallsEachLiveListenerOnceAndForgetsThoseThatWent) {
  auto* component = new QORTPSFeatureObject("QORDrwComponent", TextModel);
  auto* kept = new QORDrwTextModelListenerStandIn();
  auto* gone = new QORDrwTextModelListenerStandIn();
  {
    QORIDrwTextModelObservable_var model = QORQuery<QORIDrwTextModelObservable>(component);
    ASSERT_TRUE(model);
    model->AddListener(kept);
    model->AddListener(kept);
    model->AddListener(gone);
    gone->Release();
    EXPECT_EQ(component->ListenerCount(), 1);
    model->FireTextModelEvent3();
    EXPECT_EQ(kept->Events(), std::vector<int>{3});
    model->RemoveListener(kept);
    model->FireTextModelEvent3();
    EXPECT_EQ(kept->Events(), std::vector<int>{3});
    EXPECT_EQ(model->AddListener(nullptr), E_FAIL);
  }
  kept->Release();
  component->Release();
}

TEST_F(FeatureObject, TheModelServicesFindAPublishersParametersByName) {
  auto* publisher = new QORTPSFeatureObject("QORFeature", ParmPublisher);
  auto* other = new QORTPSFeatureObject("QORFeature", ParmPublisher);
  auto* ratio = new QORTPSFeatureObject("QORKweParameter", Parameter);
  auto* scale = new QORTPSFeatureObject("QORKweParameter", Parameter);
  QORKweModelServicesStandIn::AddParameter(publisher, "Ratio", ratio);
  QORKweModelServicesStandIn::AddParameter(publisher, "Scale", scale);
  {
    QORIKweModelServices_var services = QORJvdGlobalFunctions::GetModelServices();
    ASSERT_TRUE(services);
    QORBaseUnknown_var found;
    // Through an interface of the publisher: the same publisher.
    EXPECT_EQ(services->FindParameter(found.Out(), QORBaseUnknown_var(QORQuery<QORIParmPublisher>(publisher).get()),
                                      "Scale", QORJvd::Boolean),
              S_OK);
    EXPECT_EQ(found.get(), QORIdentityOf(scale));
    EXPECT_EQ(services->FindParameter(found.Out(), QORBaseUnknown_var(other), "Scale", QORJvd::Boolean), E_FAIL);
    EXPECT_FALSE(found);
    QORListValQORBaseUnknown_var listed;
    services->ListParameters(QORBaseUnknown_var(publisher), &listed, QORJvd::Boolean, 0);
    ASSERT_EQ(listed.Size(), 2);
    EXPECT_EQ(listed[1].get(), QORIdentityOf(ratio));
    // Each parameter's event names are its own.
    EXPECT_NE(std::string(ratio->EventNameB()), std::string(scale->EventNameB()));
  }
  QORKweModelServicesStandIn::SetAvailable(false);
  EXPECT_FALSE(QORJvdGlobalFunctions::GetModelServices());
  QORResetPlatform();  // forgets the parameters: they can go
  for (QORBaseUnknown* object : std::initializer_list<QORBaseUnknown*>{publisher, other, ratio, scale})
    EXPECT_EQ(object->Release(), 0u);
}

TEST_F(FeatureObject, TechnoResultsAreThoseOfThePathAsked) {
  auto* path = new QORTPSFeatureObject("QORPath");
  auto* elsewhere = new QORTPSFeatureObject("QORPath");
  auto* result = new QORTPSFeatureObject("QORBendLineResult", BendlineInfo);
  QORTechnoResultServicesStandIn::AddResult(path, result);
  QORITerTechnoResultServices* services = nullptr;
  ASSERT_EQ(QORCreateQORITerTechnoResultServices(&services), S_OK);
  QORIUnknownList* results = nullptr;
  EXPECT_EQ(services->GetTechnoResults(path, &results), S_OK);
  ASSERT_NE(results, nullptr);
  unsigned count = 0;
  results->Count(&count);
  EXPECT_EQ(count, 1u);
  results->Release();
  EXPECT_EQ(services->GetTechnoResults(elsewhere, &results), E_FAIL);
  EXPECT_EQ(results, nullptr);
  services->Release();
  EXPECT_EQ(QORTechnoResultServicesStandIn::RequestCount(), 2);
  QORResetPlatform();
  for (QORBaseUnknown* object : std::initializer_list<QORBaseUnknown*>{path, elsewhere, result})
    EXPECT_EQ(object->Release(), 0u);
}

TEST_F(FeatureObject, TypesStampsClipboardsAndConnectionsAreWhatATestSetByIdentity) {
  auto* feature = new QORTPSFeatureObject("QORWeldFeature", FeatureSpec);
  {
    QORISpecObject_var spec = QORQuery<QORISpecObject>(feature);
    EXPECT_TRUE(spec->IsOfType("QORWeldFeature"));
    EXPECT_FALSE(spec->IsOfType("QORWeldUser"));
    QORSpecObjectData::AddType(spec.get(), "QORWeldUser");
    EXPECT_TRUE(spec->IsOfType("QORWeldUser"));
    EXPECT_EQ(spec->GetTimeStamp(), 0);
    feature->SetTimeStamp(4);
    EXPECT_EQ(spec->GetTimeStamp(), 4);

    EXPECT_EQ(QORSpecIsClipSource(feature), 0);
    QORSpecSetClipSource(spec.get(), true);
    EXPECT_EQ(QORSpecIsClipSource(feature), 1);

    EXPECT_EQ(QORAnnSubscriptionToolbox::ConnectText(spec.get(), 1), S_OK);
    QORAnnSubscriptionToolbox::SetResult("DisconnectText", E_FAIL);
    EXPECT_EQ(QORAnnSubscriptionToolbox::DisconnectText(feature, 1), E_FAIL);
    EXPECT_EQ(QORAnnSubscriptionToolbox::Connections(feature), 1);  // the failed disconnection counts nothing
    ASSERT_EQ(QORAnnSubscriptionToolbox::Calls().size(), 2u);
    EXPECT_EQ(QORAnnSubscriptionToolbox::Calls()[1].operation, "DisconnectText");
  }
  QORResetPlatform();
  EXPECT_EQ(QORAnnSubscriptionToolbox::Calls().size(), 0u);
  EXPECT_EQ(QORSpecIsClipSource(feature), 0);
  EXPECT_FALSE(QORSpecObjectData::IsOfType(feature, "QORWeldUser"));
  feature->Release();
}

}  // namespace
