// The construction-geometry subscribers: a bending line (a construction line
// of the bend-axis kind only) and a thread find the part's feature that made
// them, follow the part's update stamp, and when the feature's stamp grows
// while the set allows updates they are rebuilt and the set and the part
// updated in one compatibility context.
#include <gtest/gtest.h>

#include <algorithm>

#include "QORCompatibilityContext.h"
#include "QORETPSSubscriberCGBendingLine.h"
#include "QORITPSSubscriber.h"
#include "QORMmrTTRSObject.h"
#include "QORSpecNewEvents.h"
#include "QORTPSFeatureObject.h"
#include "QORTechnoResultServicesStandIn.h"
#include "SubscriptionFixture.h"

namespace {

using namespace QORFeatureRole;

class ConstructionGeometrySubscribers : public SubscriptionTest {
 protected:
  void SetUp() override {
    SubscriptionTest::SetUp();
    part_ = Feature("QORPart", FeatureSpec);
    set_ = Feature("QORTPSSet", UpdateBehavior | FeatureSpec);
    feature_ = Feature("QORBendFeature", FeatureSpec);
    feature_->SetTimeStamp(7);
    auto* body = Feature("QORBody", TerBody);
    body->SetBodyFeature(feature_);
    body_ = Feature("QORTechResBody", TerTechResBody);
    body_->SetBody(body);
  }
  QORTPSFeatureObject* Feature(const char* iLateType, std::uint64_t iRoles) {
    return Keep(new QORTPSFeatureObject(iLateType, iRoles));
  }
  // Construction geometry of the set, in a container of the part.
  QORTPSFeatureObject* Geometry(const char* iLateType, std::uint64_t iRoles) {
    QORTPSFeatureObject* geometry = Feature(iLateType, ZEKGeometry | FeatureSpec | Build | iRoles);
    geometry->SetGeometrySet(set_);
    QORTPSFeatureObject* container = Feature("QORPartContainer", PrtContainer);
    container->SetPart(part_);
    geometry->SetContainer(container);
    return geometry;
  }
  // A bend line of a TTRS whose second RGE has a path with two results: the
  // first of another kind, the second a bend line of the feature.
  QORTPSFeatureObject* BendingLine(int iType = 32) {
    QORTPSFeatureObject* line = Geometry("TPSCGLine", TPSLine);
    line->SetGeometryType(iType);
    auto* ttrs = Keep(new QORMmrTTRSObject());
    ttrs->AddComponent(Feature("QORRGE", RGE));  // no path
    QORTPSFeatureObject* rge = Feature("QORRGE", RGE | PathAccess);
    QORTPSFeatureObject* path = Feature("QORPath", 0);
    rge->SetPath(path);
    ttrs->AddComponent(rge);
    line->AddGeometryElement(ttrs);
    QORTechnoResultServicesStandIn::AddResult(path, Feature("QOROtherResult", FeatureSpec));
    QORTPSFeatureObject* bend = Feature("QORBendLineResult", BendlineInfo | FeatureSpec);
    bend->SetSpecFather(body_);
    QORTechnoResultServicesStandIn::AddResult(path, bend);
    return line;
  }
  int Fire() {
    return QOREventSystem::Fire(static_cast<QORBaseUnknown*>(part_), QORSpecNewEvents::UpdateStampEvent(), nullptr);
  }
  int Callbacks() { return QOREventSystem::Count(QORIdentityOf(part_), QORSpecNewEvents::UpdateStampEvent()); }
  // The rebuild calls received by the objects given, in the order received.
  static std::vector<std::string> Rebuilds(const std::vector<std::pair<std::string, QORTPSFeatureObject*>>& iObjects) {
    std::vector<std::pair<long, std::string>> calls;
    for (const auto& [name, object] : iObjects)
      for (const QORStandInCall& call : object->FeatureCalls().All())
        if (call.operation == "Build" || call.operation == "Update" || call.operation == "ClearCache")
          calls.emplace_back(call.sequence, name + " " + call.operation);
    std::sort(calls.begin(), calls.end());
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.second);
    return names;
  }
  static void ClearCalls(std::initializer_list<QORTPSFeatureObject*> iObjects) {
    for (QORTPSFeatureObject* object : iObjects) const_cast<QORStandInCalls&>(object->FeatureCalls()).Clear();
  }

  QORTPSFeatureObject* part_ = nullptr;
  QORTPSFeatureObject* set_ = nullptr;
  QORTPSFeatureObject* feature_ = nullptr;
  QORTPSFeatureObject* body_ = nullptr;
};

TEST_F(ConstructionGeometrySubscribers, OnlyBendAxesHaveABendingLineSubscriber) {
  struct Case {
    int type;
    bool typeFails;
    int condition;
  };
  for (const Case& row : {Case{32, false, 1}, Case{31, false, 0}, Case{32, true, 0}}) {
    SCOPED_TRACE(row.type);
    QORTPSFeatureObject* line = Geometry("TPSCGLine", 0);
    line->SetGeometryType(row.type);
    line->SetGeometryTypeFails(row.typeFails);  // the preset 100 stays
    EXPECT_EQ(QORTPSConditionBendAxis(line), row.condition);
    EXPECT_EQ(static_cast<bool>(QORQuery<QORITPSSubscriber>(line)), row.condition == 1);
  }
  EXPECT_EQ(QORTPSConditionBendAxis(nullptr), 0);
}

TEST_F(ConstructionGeometrySubscribers, ABendingLineIsRebuiltOnceEachTimeItsFeaturesStampGrows) {
  QORTPSFeatureObject* line = BendingLine();
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(line);
  ASSERT_TRUE(subscriber);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(Callbacks(), 1);
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(line)->IsSubscribed(), 1);  // a new tie: the same data
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(Callbacks(), 1);
  const std::vector<std::pair<std::string, QORTPSFeatureObject*>> objects{{"line", line}, {"set", set_}, {"part", part_}};

  Fire();  // stamp 7: as when subscribed
  EXPECT_TRUE(Rebuilds(objects).empty());
  const int contexts = QORCompatibilityContext::TimesOpened("WQZTkCompatCtx");
  feature_->SetTimeStamp(8);
  Fire();
  EXPECT_EQ(Rebuilds(objects), (std::vector<std::string>{"line Build", "set Update", "part Update"}));
  EXPECT_EQ(QORCompatibilityContext::TimesOpened("WQZTkCompatCtx"), contexts + 1);
  ClearCalls({line, set_, part_});
  Fire();  // stamp 8 again
  EXPECT_TRUE(Rebuilds(objects).empty());

  // A set that forbids updates: nothing rebuilt, and the change is rebuilt
  // once updates are allowed again, at the same stamp.
  set_->SetAllowsUpdate(false);
  feature_->SetTimeStamp(9);
  Fire();
  EXPECT_TRUE(Rebuilds(objects).empty());
  set_->SetAllowsUpdate(true);
  set_->WithdrawFeature(UpdateBehavior);  // a set without update behaviour: no update either
  Fire();
  EXPECT_TRUE(Rebuilds(objects).empty());
  set_->GiveFeature(UpdateBehavior);
  Fire();
  EXPECT_EQ(Rebuilds(objects), (std::vector<std::string>{"line Build", "set Update", "part Update"}));

  // An update that throws is flushed; the part is not updated after it.
  ClearCalls({line, set_, part_});
  set_->SetSpecUpdateError("SetUpdateFailed");
  feature_->SetTimeStamp(10);
  EXPECT_NO_THROW(Fire());
  EXPECT_EQ(Rebuilds(objects), (std::vector<std::string>{"line Build", "set Update"}));

  EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
  EXPECT_EQ(Callbacks(), 0);
  EXPECT_EQ(subscriber->IsSubscribed(), 0);
}

TEST_F(ConstructionGeometrySubscribers, AThreadFollowsTheFeatureBehindAThreadConnectorAndRebuildsItsElementsFirst) {
  QORTPSFeatureObject* thread = Geometry("TPSCGThread", ZEKThread);
  QORTPSFeatureObject* connector = Feature("QORDrwConnector", DrwConnector | ConnectorFeature);
  thread->SetConnector(connector);
  QORTPSFeatureObject* result = Feature("QORThreadResult", PrtTechResThread | FeatureSpec);
  result->SetSpecFather(body_);
  connector->SetConnectorFeature(result);
  QORTPSFeatureObject* elements[3];
  for (QORTPSFeatureObject*& element : elements) element = Feature("QORThreadElement", Build | StatusCache);
  thread->SetThreadElements(elements[0], elements[1], elements[2]);
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(thread);
  ASSERT_TRUE(subscriber);

  connector->SetConnectorType(4);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(Callbacks(), 0);
  EXPECT_EQ(subscriber->IsSubscribed(), 0);
  connector->SetConnectorType(5);
  result->WithdrawFeature(PrtTechResThread);  // not a thread result
  subscriber->Subscribe();
  EXPECT_EQ(Callbacks(), 0);
  result->GiveFeature(PrtTechResThread);
  subscriber->Subscribe();
  EXPECT_EQ(Callbacks(), 1);

  feature_->SetTimeStamp(8);
  Fire();
  EXPECT_EQ(Rebuilds({{"thread", thread}, {"e1", elements[0]}, {"e2", elements[1]}, {"e3", elements[2]},
                      {"set", set_}, {"part", part_}}),
            (std::vector<std::string>{"e1 Build", "e1 ClearCache", "e2 Build", "e2 ClearCache", "e3 Build",
                                      "e3 ClearCache", "thread Build", "set Update", "part Update"}));
  EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
  EXPECT_EQ(Callbacks(), 0);
}

}  // namespace
