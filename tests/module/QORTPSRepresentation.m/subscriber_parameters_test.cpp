// The knowledge-parameter subscribers: a dimension in work mode 1 follows
// two events of its generative dimension's parameter (through its own
// specification events, by interface name) and hands each to the
// generative dimension; a view follows its "DisplayRatioJvd" parameter and
// redisplays itself and its annotations; a weld follows each parameter of
// its welding feature and refreshes its drafting text properties.
#include <gtest/gtest.h>

#include "QORCGUpdateInterfaces.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtensionMacros.h"
#include "QORIAnn3DPosition.h"
#include "QORITPSSubscriber.h"
#include "QORIZEKDrawable.h"
#include "QORKweInterfaces.h"
#include "QORSpecObjectData.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSFeatureObject.h"
#include "QORTPSModelNode.h"
#include "QORTPSPartObject.h"
#include "SubscriptionFixture.h"

// Test-only 3D position of dimensions: the support plane their ZEK drawable gives.
class QORETestDimAnn3DPosition : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestDimAnn3DPosition)
 public:
  // Gets the plane by querying the object it extends for its ZEK drawable, so the class holds no
  // plane itself. Without a drawable the returned handle stays empty.
  QORIDibSupportPlane_var GetSupportPlane() {
    QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(this);
    QORIDibSupportPlane_var plane;
    if (drawable) drawable->GetSupportPlane(plane.Out());
    return plane;
  }
};
QOR_DEFINE_CLASS(QORETestDimAnn3DPosition, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSDimension")
QOR_DEFINE_TIE(QORIAnn3DPosition, QORETestDimAnn3DPosition, QORTieNew)

namespace {

using namespace QORFeatureRole;

// Shared by the dimension, view and weld tests. Objects are made through Keep, so the tests work
// with raw pointers and release nothing themselves.
class ParameterSubscribers : public SubscriptionTest {
 protected:
  void SetUp() override {
    SubscriptionTest::SetUp();
    // SetUp runs before each test, but the tie must be registered once per process. A
    // function-local static runs its initialiser on the first pass only, also when the call comes
    // from the derived weld fixture.
    static const bool registered = [] {
      QORRegister_QORETestDimAnn3DPosition_QORIAnn3DPosition();
      return true;
    }();
    (void)registered;
  }
  // With false the object gets the JvdParm role in place of the parameter role, which the tests
  // use as a parameter that has no events to follow. The role is qualified because the plain name
  // Parameter would find this method inside the class.
  QORTPSFeatureObject* Parameter(bool iEvents = true) {
    return Keep(new QORTPSFeatureObject("QORKweParameter", iEvents ? QORFeatureRole::Parameter : JvdParm));
  }
  // Lists the operations received through the generative dimension interface, in recorded order.
  // GetParameters is left out because it only looks the parameters up, so the expected lists hold
  // just the state reading and the event handlers.
  static std::vector<std::string> GenerativeCalls(QORTPSDimensionStandIn* iDimension) {
    std::vector<std::string> calls;
    for (const QORStandInCall& call : iDimension->Calls().All())
      if (call.interfaceName == "QORITPSGenerativeDimension" && call.operation != "GetParameters")
        calls.push_back(call.operation);
    return calls;
  }
  // A dimension in the work mode given, with the parameters given.
  QORTPSDimensionStandIn* Dimension(int iWorkMode, const std::vector<QORTPSFeatureObject*>& iParameters) {
    // SpecEvents is the one role given here, as the subscriptions are made through the dimension's
    // own specification events. A test that needs a drawable or a plane adds those roles
    // afterwards.
    auto* dimension = Keep(new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::SpecEvents));
    dimension->SetWorkModeStatuses({iWorkMode});
    // The list is local and gives up its references on return. What remains on a parameter is the
    // reference held for the test and the one held by the dimension, hence the count of 2 checked
    // after Subscribe.
    QORListValQORBaseUnknown_var parameters;
    for (QORTPSFeatureObject* parameter : iParameters) parameters.Append(QORBaseUnknown_var(parameter));
    dimension->SetGenerativeParameters(parameters);
    return dimension;
  }
};

// Two parameters are supplied, but the exact list of two subscriptions expected below leaves room
// for the first one only.
TEST_F(ParameterSubscribers, ADimensionInWorkModeOneFollowsTwoEventsOfItsParameter) {
  QORTPSFeatureObject* p = Parameter();
  QORTPSFeatureObject* q = Parameter();
  QORTPSDimensionStandIn* dimension = Dimension(1, {p, q});
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(dimension);
  ASSERT_TRUE(subscriber);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  std::vector<std::string> subscriptions;
  for (const QORStandInCall& call : dimension->Calls().All())
    if (call.operation == "AddSubscription")
      subscriptions.push_back(call.arguments[1] + " " + call.arguments[2] + " " + call.arguments[3]);
  const std::string data1 = QORStandInDescribeAddress(reinterpret_cast<void*>(1));
  const std::string data2 = QORStandInDescribeAddress(reinterpret_cast<void*>(2));
  EXPECT_EQ(subscriptions, (std::vector<std::string>{std::string(p->EventNameB()) + " QORITPSSubscriber " + data1,
                                                      std::string(p->EventNameC()) + " QORITPSSubscriber " + data2}));
  // Subscribe itself reads the state once, before any event has been fired. This entry therefore
  // stays at the head of the later lists.
  EXPECT_EQ(GenerativeCalls(dimension), std::vector<std::string>{"ReadState"});
  // The parameters listed were all given back.
  EXPECT_EQ(p->RefCount(), 2);  // the test's and the dimension's
  // The second parameter is listed but not followed, and its count must still come back to 2. A
  // reference kept from the listing would show here as 3.
  EXPECT_EQ(q->RefCount(), 2);
  EXPECT_EQ(subscriber->IsSubscribed(), 1);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);  // subscribed already: nothing more
  // Still one connection per event. A second Subscribe that connected again would give 4.
  EXPECT_EQ(QOREventSystem::Count(QORIdentityOf(p)), 2);

  // Each event reaches its own handler.
  QOREventSystem::Fire(static_cast<QORBaseUnknown*>(p), p->EventNameB(), nullptr);
  // The first event was subscribed with client data 1, and that value selects HandleParmEvent1.
  // The second event carries 2 and selects HandleParmEvent2.
  EXPECT_EQ(GenerativeCalls(dimension), (std::vector<std::string>{"ReadState", "HandleParmEvent1"}));
  QOREventSystem::Fire(static_cast<QORBaseUnknown*>(p), p->EventNameC(), nullptr);
  EXPECT_EQ(GenerativeCalls(dimension), (std::vector<std::string>{"ReadState", "HandleParmEvent1", "HandleParmEvent2"}));
  // This event was not subscribed, so firing it must reach no handler. The total of 3 below is
  // ReadState plus the two handled events.
  QOREventSystem::Fire(static_cast<QORBaseUnknown*>(p), p->EventNameA(), nullptr);
  // Another client data does nothing.
  subscriber->Callback("Other", p, nullptr, reinterpret_cast<void*>(3), 0);
  EXPECT_EQ(GenerativeCalls(dimension).size(), 3u);

  EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
  EXPECT_EQ(QOREventSystem::Count(QORIdentityOf(p)), 0);
  EXPECT_EQ(subscriber->IsSubscribed(), 0);
}

TEST_F(ParameterSubscribers, ADimensionOutsideWorkModeOneOrWithoutParameterEvents) {
  // Work mode 0: nothing followed, but the support plane's observer is
  // added, and removed again by Unsubscribe.
  QORTPSPartObject* plane = Keep(new QORTPSPartObject("QORTestSupportPlane", QORTPSPartRole::ViewPlaneObservable));
  QORTPSDimensionStandIn* idle = Dimension(0, {Parameter()});
  // The plane is reached through the test 3D position, which asks for the ZEK drawable.
  // Dimension() does not give these roles, so they are added before the first Subscribe.
  idle->Give(QORTPSRole::Drawable | QORTPSRole::ZEKDrawable);
  idle->SetDrawingComponent(Keep(new QORDrwComponent(QORDrwRole::DraftingDimension)));
  idle->SetSupportPlane(plane);
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(idle);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  // IsSubscribed speaks for the parameter only: it stays 0 here although the plane has gained an
  // observer.
  EXPECT_EQ(subscriber->IsSubscribed(), 0);
  EXPECT_EQ(idle->Calls().Count("AddSubscription"), 0);
  EXPECT_EQ(plane->PlaneObservers(), std::vector<const void*>{QORIdentityOf(idle)});
  EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
  EXPECT_TRUE(plane->PlaneObservers().empty());

  // A parameter without events: E_FAIL and nothing followed.
  QORTPSDimensionStandIn* mute = Dimension(1, {Parameter(false)});
  // Work mode 1 does look for a parameter to follow, so one without events is a failure, unlike
  // work mode 0, where Subscribe returns S_OK.
  subscriber = QORQuery<QORITPSSubscriber>(mute);
  EXPECT_EQ(subscriber->Subscribe(), E_FAIL);
  EXPECT_EQ(subscriber->IsSubscribed(), 0);
}

// Checks that the subscribed state does not outlive a parameter the dimension no longer lists.
TEST_F(ParameterSubscribers, ADimensionWhoseParameterWentCanFollowANewOne) {
  QORTPSFeatureObject* first = Parameter();
  QORTPSDimensionStandIn* dimension = Dimension(1, {first});
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(dimension);
  subscriber->Subscribe();
  // From here the dimension can no longer name the parameter it follows. Unsubscribe must still
  // clear the state, since a Subscribe that believed itself subscribed would do nothing and leave
  // the new parameter with 0 connections instead of 2.
  dimension->SetGenerativeParameters(QORListValQORBaseUnknown_var());
  EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
  EXPECT_EQ(subscriber->IsSubscribed(), 0);
  QORTPSFeatureObject* second = Parameter();
  QORListValQORBaseUnknown_var parameters;
  parameters.Append(QORBaseUnknown_var(second));
  dimension->SetGenerativeParameters(parameters);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(QOREventSystem::Count(QORIdentityOf(second)), 2);
}

TEST_F(ParameterSubscribers, AViewFollowsItsDisplayRatioAndRedisplaysItsAnnotationsAndTellsItsSetsViews) {
  auto* view = Keep(new QORTPSModelNode("QORTPSView", QORTPSNodeRole::TPSView | QORTPSNodeRole::ParmPublisher));
  // The set has the role through which changes of its views are announced, and NotifyViewsChanged
  // is counted on it after the event.
  QORTPSFeatureObject* set = Keep(new QORTPSFeatureObject("QORTPSSet", ViewsObservable));
  view->SetSet(set);
  QORTPSAnnotation* annotations[3];
  for (int index = 0; index < 3; ++index) {
    // The middle annotation gets a late type without a visu update. Three annotations then yield
    // two requests, which shows that a gap does not stop the loop over the rest.
    annotations[index] = Keep(new QORTPSAnnotation(index == 1 ? "QORTestNoVisuUpdate" : "QORTPSText",
                                                   QORTPSRole::ZEKDrawable));
    annotations[index]->SetDraftingAnnotation(Keep(new QORDrwComponent(QORDrwRole::DraftingText)));
    view->AddAnnotation(annotations[index]);
  }
  QORTPSFeatureObject* ratio = Parameter();
  QORKweModelServicesStandIn::AddParameter(view, "DisplayRatioJvd", ratio);
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(view);
  ASSERT_TRUE(subscriber);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(subscriber->IsSubscribed(), 1);
  // The selection 2 goes with the second event name here, while the weld parameters are selected
  // with 1 and followed by the first event name. Selection and event must be changed together.
  EXPECT_EQ(ratio->FeatureCalls().Last("SelectEvents")->arguments, std::vector<std::string>{"2"});
  EXPECT_EQ(QOREventSystem::Count(QORIdentityOf(ratio), ratio->EventNameB()), 1);

  // The request list is shared static state, so anything recorded during preparation has to be
  // dropped before the event is fired.
  QORETPSVisuUpdateAdapt::ClearRequests();
  EXPECT_EQ(QOREventSystem::Fire(static_cast<QORBaseUnknown*>(ratio), ratio->EventNameB(), nullptr), 1);
  std::vector<const void*> modified;
  for (const QORVisuUpdateRequest& request : QORETPSVisuUpdateAdapt::Requests())
    if (request.kind == QORVisuUpdateRequest::Modify) modified.push_back(request.object);
  // The view first, then its annotations in order, those without a visu
  // update skipped.
  EXPECT_EQ(modified, (std::vector<const void*>{QORIdentityOf(view), QORIdentityOf(annotations[0]),
                                                QORIdentityOf(annotations[2])}));
  EXPECT_EQ(set->FeatureCalls().Count("NotifyViewsChanged"), 1);

  EXPECT_EQ(QORQuery<QORITPSSubscriber>(view)->Unsubscribe(), S_OK);  // a new tie: the same data
  EXPECT_EQ(QOREventSystem::Count(QORIdentityOf(ratio)), 0);
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(view)->IsSubscribed(), 0);

  // A view without the parameter: S_OK, not subscribed.
  auto* plain = Keep(new QORTPSModelNode("QORTPSView", QORTPSNodeRole::TPSView | QORTPSNodeRole::ParmPublisher));
  // The parameter is looked up by name, and this view has none published. That counts as nothing
  // to do, not as an error.
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(plain)->Subscribe(), S_OK);
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(plain)->IsSubscribed(), 0);
}

// Builds a weld whose feature publishes three parameters, the middle one without events. The
// derived SetUp must call the parameter fixture's first, which registers the tie and prepares the
// base.
class WeldSubscriber : public ParameterSubscribers {
 protected:
  void SetUp() override {
    ParameterSubscribers::SetUp();
    weld_ = Keep(new QORTPSAnnotation("QORTPSWeld", QORTPSRole::ZEKDrawable | QORTPSRole::Drawable));
    component_ = Keep(new QORTPSFeatureObject("QORDrwWelding", WeldingModel,
                                              QORDrwRole::DraftingText | QORDrwRole::TextProperties));
    // One component serves as both drafting annotation and drawing component, so the welding model
    // and the text properties are found on the same object.
    weld_->SetDraftingAnnotation(component_);
    weld_->SetDrawingComponent(component_);
    feature_ = Keep(new QORTPSFeatureObject("QORWeldFeature", ParmPublisher | WeldAnnotable | FeatureSpec));
    // The feature is followed only if it carries this type. The next test supplies a feature with
    // the same roles but without it, and nothing is followed.
    QORSpecObjectData::AddType(feature_, "QORWeldUser");
    component_->SetWeldFeature(feature_);
    p1_ = Parameter();
    p2_ = Parameter(false);
    p3_ = Parameter();
    for (QORTPSFeatureObject* parameter : {p1_, p2_, p3_})
      QORKweModelServicesStandIn::AddParameter(feature_, "Weld", parameter);
  }
  QORTPSAnnotation* weld_ = nullptr;
  QORTPSFeatureObject* component_ = nullptr;
  QORTPSFeatureObject* feature_ = nullptr;
  QORTPSFeatureObject* p1_ = nullptr;
  QORTPSFeatureObject* p2_ = nullptr;
  QORTPSFeatureObject* p3_ = nullptr;
};

TEST_F(WeldSubscriber, FollowsEachParameterWithEventsAndRefreshesItsTextPropertiesOnAnEvent) {
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(weld_);
  ASSERT_TRUE(subscriber);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(component_->FeatureCalls().Last("GetWeldFeature")->arguments, (std::vector<std::string>{"6", "1"}));
  for (QORTPSFeatureObject* followed : {p1_, p3_}) {
    EXPECT_EQ(QOREventSystem::Count(QORIdentityOf(followed), followed->EventNameA()), 1);
    EXPECT_EQ(followed->FeatureCalls().Last("SelectEvents")->arguments, std::vector<std::string>{"1"});
  }
  // A parameter without events is passed over and does not spoil the result: Subscribe above
  // returned S_OK because the other two could be followed.
  EXPECT_EQ(QOREventSystem::Count(QORIdentityOf(p2_)), 0);
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(weld_)->IsSubscribed(), 1);

  QOREventSystem::Fire(static_cast<QORBaseUnknown*>(p3_), p3_->EventNameA(), nullptr);
  // One event on one of the two followed parameters gives exactly one refresh of the text
  // properties.
  EXPECT_EQ(component_->Calls().Count("Operation110"), 1);

  EXPECT_EQ(QORQuery<QORITPSSubscriber>(weld_)->Unsubscribe(), S_OK);
  // Counts cannot be negative, so a sum of 0 means that both parameters were released.
  EXPECT_EQ(QOREventSystem::Count(QORIdentityOf(p1_)) + QOREventSystem::Count(QORIdentityOf(p3_)), 0);
}

// The three cases share one weld and swap its feature. No Unsubscribe is needed between them,
// because each ends with nothing followed.
TEST_F(WeldSubscriber, AFeatureNotGivenItselfOrWithoutEventsIsNotFollowed) {
  // The welding model gives another kind of answer: no parameters, S_OK.
  component_->SetWeldFeature(feature_, 6);
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(weld_)->Subscribe(), S_OK);
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(weld_)->IsSubscribed(), 0);
  // A feature of another type: the same.
  component_->SetWeldFeature(Keep(new QORTPSFeatureObject("QORWeldOther", ParmPublisher | WeldAnnotable | FeatureSpec)));
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(weld_)->Subscribe(), S_OK);
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(weld_)->IsSubscribed(), 0);
  // Parameters none of which has events: E_FAIL.
  auto* lone = Keep(new QORTPSFeatureObject("QORWeldFeature", ParmPublisher | WeldAnnotable | FeatureSpec));
  QORSpecObjectData::AddType(lone, "QORWeldUser");
  // The type is right this time and a parameter is found, but it is the one without events.
  // Finding no parameters at all is S_OK, whereas finding some and following none is E_FAIL.
  QORKweModelServicesStandIn::AddParameter(lone, "Weld", p2_);
  component_->SetWeldFeature(lone);
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(weld_)->Subscribe(), E_FAIL);
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(weld_)->IsSubscribed(), 0);
}

}  // namespace
