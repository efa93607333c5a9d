// The subscriber of drafting objects linked to 3D annotations: it follows
// the model events of the annotations its drafting links and its leaders'
// links point to (each once), copies a modified source's Z onto the 3D
// annotation owning the drafting object and refreshes that annotation's
// associations and drafting properties, and drops everything when a source
// is deleted.
#include <gtest/gtest.h>

#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORCGUpdateInterfaces.h"
#include "QORDelete.h"
#include "QORDrwLeaderStandIn.h"
#include "QORIModelEvents.h"
#include "QORITPSSubscriber.h"
#include "QORModify.h"
#include "QORModifyShowAttribut.h"
#include "QORTPSAnnotation.h"
#include "QORTPSFeatureObject.h"
#include "QORTPSShowAttributWithoutModify.h"
#include "SubscriptionFixture.h"

namespace {

using namespace QORFeatureRole;

// Drafting text D: first link (A, X), second link B, leaders: none at 1
// and one linking A and C at 2. A and B have model events, C has none, X is
// no annotation. P1 (no specification object), P2 (in a clipboard) and the
// owner O point at D.
class DraftingAnnotationSubscriber : public SubscriptionTest {
 protected:
  void SetUp() override {
    SubscriptionTest::SetUp();
    a_ = Source("QORTPSDatum", true);
    b_ = Source("QORTPSDatum", true);
    c_ = Source("QORTPSTarget", false);
    QORTPSAnnotation* x = Keep(new QORTPSAnnotation("QORTPSDatum"));
    drafting_ = Keep(new QORTPSFeatureObject("DrwText", DrwLinks | PointedAt,
                                             QORDrwRole::DraftingText | QORDrwRole::EltWithLeader));
    auto* first = Keep(new DrwLinkA());
    first->SetLinkedObjects(a_, x);
    auto* second = Keep(new DrwLinkB());
    second->SetElement(b_);
    drafting_->SetDrwLinks(first, second);
    drafting_->AddLeader(nullptr);
    auto* leader = Keep(new QORDrwLeaderStandIn());
    auto* leaderFirst = Keep(new DrwLinkA());
    leaderFirst->SetLinkedObjects(a_, nullptr);
    auto* leaderSecond = Keep(new DrwLinkB());
    leaderSecond->SetElement(c_);
    leader->SetFirstLink(leaderFirst);
    leader->SetSecondLink(leaderSecond);
    drafting_->AddLeader(leader);

    QORTPSAnnotation* p1 = Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::TPS));
    QORTPSAnnotation* p2 = Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::TPS | QORTPSRole::SpecObject));
    QORBaseUnknown* clipboard = Keep(new QORTPSAnnotation("QORClipboard"));
    QORSpecSetClipSource(clipboard, true);
    p2->SetContainer(clipboard);
    owner_ = Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::TPS | QORTPSRole::SpecObject |
                                                          QORTPSRole::ZEKDrawable | QORTPSRole::AssociativeVisu |
                                                          QORTPSRole::Drawable));
    owner_->SetContainer(Keep(new QORTPSAnnotation("QORPart")));
    ownerComponent_ = Keep(new QORDrwComponent(QORDrwRole::DraftingText | QORDrwRole::TextProperties));
    owner_->SetDrawingComponent(ownerComponent_);
    for (QORTPSAnnotation* pointing : {p1, p2, owner_}) drafting_->AddPointingObject(pointing);
  }
  QORTPSAnnotation* Source(const char* iLateType, bool iEvents) {
    unsigned roles = QORTPSRole::TPS | QORTPSRole::ZEKDrawable;
    if (iEvents) roles |= QORTPSRole::ModelEvents;
    return Keep(new QORTPSAnnotation(iLateType, roles));
  }
  int CallbacksOf(QORTPSAnnotation* iSource) {
    return QOREventSystem::Count(&iSource->Dispatcher(), iSource->Dispatcher().GetConnexion(),
                                 QORIdentityOf(drafting_));
  }
  QORITPSSubscriber_var Subscriber() { return QORQuery<QORITPSSubscriber>(drafting_); }
  // What the source dispatches reaches the drafting object's callback.
  static void Dispatch(QORTPSAnnotation* iSource, QORNotification* iNotification) {
    QORQuery<QORIModelEvents>(iSource)->Dispatch(*iNotification);
    iNotification->Release();
  }
  std::vector<std::string> OwnerCalls() {
    std::vector<std::string> calls;
    for (const QORStandInCall& call : owner_->Calls().All())
      if (call.operation == "SetZ" || call.interfaceName == "QORITPSAssociativeVisu")
        calls.push_back(call.operation + (call.arguments.empty() ? "" : " " + call.arguments.front()) +
                        (call.arguments.size() > 1 ? " " + call.arguments[1] : ""));
    return calls;
  }

  QORTPSAnnotation* a_ = nullptr;
  QORTPSAnnotation* b_ = nullptr;
  QORTPSAnnotation* c_ = nullptr;
  QORTPSFeatureObject* drafting_ = nullptr;
  QORTPSAnnotation* owner_ = nullptr;
  QORDrwComponent* ownerComponent_ = nullptr;
};

TEST_F(DraftingAnnotationSubscriber, FollowsEachLinkedAnnotationWithModelEventsOnceThroughNewRequests) {
  EXPECT_EQ(Subscriber()->Subscribe(), S_OK);
  EXPECT_EQ(CallbacksOf(a_), 1);  // reached through its link and a leader: once
  EXPECT_EQ(CallbacksOf(b_), 1);
  EXPECT_EQ(QOREventSystem::Count(nullptr, nullptr, QORIdentityOf(drafting_)), 2);  // C has no model events
  EXPECT_EQ(Subscriber()->IsSubscribed(), 1);
  EXPECT_EQ(Subscriber()->Subscribe(), S_OK);  // the same sources: nothing changes
  EXPECT_EQ(CallbacksOf(a_), 1);
  EXPECT_EQ(CallbacksOf(b_), 1);
  // Another request (a new tie) is the same subscriber.
  EXPECT_EQ(Subscriber()->Unsubscribe(), S_OK);
  EXPECT_EQ(QOREventSystem::Count(nullptr, nullptr, QORIdentityOf(drafting_)), 0);
  EXPECT_EQ(Subscriber()->IsSubscribed(), 0);
}

TEST_F(DraftingAnnotationSubscriber, WithoutLinksNothingIsFollowed) {
  QORTPSFeatureObject* lone = Keep(new QORTPSFeatureObject("DrwGDT", DrwLinks, QORDrwRole::DraftingText));
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(lone);
  ASSERT_TRUE(subscriber);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(subscriber->IsSubscribed(), 0);
}

TEST_F(DraftingAnnotationSubscriber, AModifiedSourceGivesItsZToTheOwnerAboveTheToleranceAndRefreshesIt) {
  Subscriber()->Subscribe();
  // Show-attribute notifications change nothing, also as kinds of QORModify.
  Dispatch(a_, new QORModifyShowAttribut(a_, 1));
  Dispatch(a_, new QORTPSShowAttributWithoutModify(a_, QORShowAttribut{}));
  EXPECT_TRUE(OwnerCalls().empty());

  struct Case {
    double z;
    std::vector<std::string> calls;
  };
  const std::vector<std::string> refresh{"BeginModification 0", "ApplyAssociation 1 0", "EndModification"};
  for (const Case& row : {Case{0.001, refresh}, Case{0.0011, {"SetZ 0.0011", "BeginModification 0",
                                                                  "ApplyAssociation 1 0", "EndModification"}}}) {
    SCOPED_TRACE(row.z);
    owner_->ClearCalls();
    ownerComponent_->ClearCalls();
    a_->SetZ(row.z);
    Dispatch(a_, new QORModify(a_, IID_QORBaseUnknown, 0));
    // (The refresh of the drafting properties brackets its own work.)
    const std::vector<std::string> calls = OwnerCalls();
    ASSERT_GE(calls.size(), row.calls.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + static_cast<long>(row.calls.size())), row.calls);
    // Then the drafting properties: the owner's drafting text properties refreshed.
    const QORStandInCall* refreshed = ownerComponent_->Calls().Last("Operation110");
    ASSERT_NE(refreshed, nullptr);
    long firstEnd = 0;
    for (const QORStandInCall& call : owner_->Calls().All())
      if (call.operation == "EndModification" && firstEnd == 0) firstEnd = call.sequence;
    EXPECT_GT(refreshed->sequence, firstEnd);
  }
  EXPECT_DOUBLE_EQ(owner_->Z(), 0.0011);
}

TEST_F(DraftingAnnotationSubscriber, ASetForbiddingUpdatesKeepsEverythingAndADeletionDropsEverything) {
  Subscriber()->Subscribe();
  QORTPSFeatureObject* set = Keep(new QORTPSFeatureObject("QORTPSSet", UpdateBehavior));
  set->SetAllowsUpdate(false);
  a_->SetSet(set);
  a_->SetZ(5.0);
  Dispatch(a_, new QORModify(a_, IID_QORBaseUnknown, 0));
  EXPECT_TRUE(OwnerCalls().empty());
  EXPECT_EQ(CallbacksOf(a_), 1);

  // A notification about an object that is not a source changes nothing (C
  // is one, though it is not followed).
  Dispatch(b_, new QORDelete(Keep(new QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS))));
  EXPECT_EQ(Subscriber()->IsSubscribed(), 1);
  Dispatch(a_, new QORDelete(a_));
  EXPECT_EQ(QOREventSystem::Count(nullptr, nullptr, QORIdentityOf(drafting_)), 0);
  EXPECT_EQ(Subscriber()->IsSubscribed(), 0);
}

}  // namespace
