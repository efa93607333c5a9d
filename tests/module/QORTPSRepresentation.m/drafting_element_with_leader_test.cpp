// The drafting element-with-leaders adapter: forwarding of every operation,
// removals by index turned into removals by leader, leader arguments handed
// on only as drafting leaders, and the answers without component.
#include "DraftingCases.h"
#include "DraftingTestObjects.h"
#include "QORDrwLeaderStandIn.h"
#include "QORIDrwEltWithLeader.h"

namespace {

class DraftingElementWithLeader : public DraftingTest {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    text_ = Model().AddAnnotation("QORTPSText", QORDrwRole::EltWithLeader);
    component_ = QORTPSSampleModel::ComponentOf(text_);
    // The loop variable is a reference to the array slot, so each new leader is stored in
    // leaders_. The reference that comes with new belongs to the fixture until TearDown releases
    // it, so the pointers stay usable after a test removes a leader from the component.
    for (QORDrwLeaderStandIn*& leader : leaders_) {
      leader = new QORDrwLeaderStandIn();
      component_->AddLeader(leader);
    }
  }
  void TearDown() override {
    for (QORDrwLeaderStandIn* leader : leaders_) leader->Release();
    DraftingTest::TearDown();
  }
  QORIDrwEltWithLeader_var Element() { return Ask<QORIDrwEltWithLeader>(text_); }
  // Joins each recorded call into one string, the operation followed by its arguments with spaces
  // between, so a lookup of the second leader reads "GetLeader 2". Calls keep their order, which
  // lets a test compare a whole sequence at once.
  std::vector<std::string> Received() const {
    std::vector<std::string> received;
    for (const QORStandInCall& call : component_->Calls().All()) {
      std::string text = call.operation;
      for (const std::string& argument : call.arguments) text += " " + argument;
      received.push_back(text);
    }
    return received;
  }
  QORTPSAnnotation* text_ = nullptr;
  QORDrwComponent* component_ = nullptr;
  QORDrwLeaderStandIn* leaders_[2] = {};
};

}  // namespace

TEST_F(DraftingElementWithLeader, EveryForwardedOperationReachesTheComponent) {
  using T = QORIDrwEltWithLeader;
  // Each row holds the operation, a call of it and the arguments expected at the component, as
  // text. RemoveLeader, RemoveLeaderAt and Operation3 are not in the table because the adapter
  // does more than forward them; the next two tests cover them.
  ExpectEveryCaseReaches<T>(text_, component_,
                            {{"GetLeader", [](T* i) { i->GetLeader(2); }, {"2"}},
                             {"GetLeaderCount", [](T* i) { i->GetLeaderCount(); }, {}},
                             {"Operation4", [](T* i) { i->Operation4(4, P1, 5, P2); }, {"4", D(P1), "5", D(P2)}},
                             {"Operation7", [](T* i) { i->Operation7(1); }, {"1"}},
                             {"Operation8", [](T* i) { i->Operation8(P3); }, {D(P3)}},
                             {"Operation9", [](T* i) { i->Operation9(P4, P5); }, {D(P4), D(P5)}},
                             {"Operation10", [](T* i) { i->Operation10(10); }, {"10"}},
                             {"Operation11", [](T* i) { i->Operation11(P1); }, {D(P1)}},
                             {"Operation12", [](T* i) { i->Operation12(P2, P3); }, {D(P2), D(P3)}},
                             {"Operation13", [](T* i) { i->Operation13(P4); }, {D(P4)}},
                             {"Operation14", [](T* i) { i->Operation14(0); }, {"0"}}},
                            "QORIDrwEltWithLeader");
  // S_FALSE is a success code other than S_OK, so getting it back shows that the component's own
  // result is handed on and not reduced to success or failure.
  component_->SetAnswer("QORIDrwEltWithLeader::Operation12", S_FALSE);
  EXPECT_EQ(Element()->Operation12(P1, P2), S_FALSE);
  EXPECT_EQ(Element()->GetLeaderCount(), 2);
  // Leaders count from 1 here: index 1 gives leaders_[0]. Identities are compared because pointers
  // to two interfaces of one object may differ.
  EXPECT_EQ(QORIdentityOf(Element()->GetLeader(1).get()), QORIdentityOf(leaders_[0]));
}

TEST_F(DraftingElementWithLeader, RemovalsByIndexBecomeRemovalsByLeader) {
  // The rows share one component and depend on their order. Index 0 goes on as an index and
  // removes nothing; index 3 is looked up, finds no leader and stops there; index 2 finds
  // leaders_[1] and removes it, leaving 1 of 2. That row comes last because the others expect both
  // leaders.
  const struct {
    int index;
    std::vector<std::string> received;
    int left;
  } cases[] = {
      {0, {"RemoveLeaderAt 0"}, 2},
      {3, {"GetLeader 3"}, 2},
      {2, {"GetLeader 2", "RemoveLeader " + D(leaders_[1])}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    component_->ClearCalls();
    Element()->RemoveLeaderAt(c.index);
    EXPECT_EQ(Received(), c.received);
    EXPECT_EQ(component_->Leaders().Size(), c.left);
  }
}

TEST_F(DraftingElementWithLeader, LeaderArgumentsGoOnOnlyAsDraftingLeaders) {
  QORDrwComponent* other = Model().AddComponent(0, "QORDrwObject");
  QORBaseUnknown_var notALeader(other);
  // Counted after notALeader has taken its own reference, so an equal count later means the
  // adapter gave back whatever it took while testing the object.
  const long references = other->RefCount();
  component_->ClearCalls();
  Element()->RemoveLeader(notALeader);
  Element()->Operation3(notALeader);
  Element()->RemoveLeader(nullptr);
  EXPECT_TRUE(component_->Calls().All().empty());
  EXPECT_EQ(other->RefCount(), references);
  Element()->Operation3(QORBaseUnknown_var(leaders_[0]));
  Element()->RemoveLeader(QORBaseUnknown_var(leaders_[0]));
  EXPECT_EQ(Received(), (std::vector<std::string>{"Operation3 " + D(leaders_[0]), "RemoveLeader " + D(leaders_[0])}));
  // Of two leaders one is left: only the last call removed anything, and Operation3 took none
  // away.
  EXPECT_EQ(component_->Leaders().Size(), 1);
}

TEST_F(DraftingElementWithLeader, WithoutComponentEachOperationGivesItsDefault) {
  text_->SetDrawingComponent(nullptr);
  // The adapter is asked for after the component is detached, so the annotation must still answer
  // the interface; only the operations fall back to defaults.
  QORIDrwEltWithLeader_var element = Element();
  EXPECT_FALSE(element->GetLeader(1));
  EXPECT_EQ(element->GetLeaderCount(), 0);
  const QORMathPoint2D point = element->Operation10(1);
  EXPECT_EQ(point.GetX(), 0.0);
  EXPECT_EQ(point.GetY(), 0.0);
  EXPECT_EQ(element->Operation4(1, P1, 2, P2), E_FAIL);
  EXPECT_EQ(element->Operation7(1), E_FAIL);
  EXPECT_EQ(element->Operation8(P1), E_FAIL);
  EXPECT_EQ(element->Operation11(P1), E_FAIL);
  EXPECT_EQ(element->Operation12(P1, P2), E_FAIL);
  EXPECT_EQ(element->Operation13(P1), E_FAIL);
  EXPECT_EQ(element->Operation14(0), E_FAIL);
  element->RemoveLeaderAt(2);
  element->RemoveLeader(QORBaseUnknown_var(leaders_[0]));
  element->Operation9(P1, P2);
  // component_ still points to the detached component, whose empty record shows that no call
  // reached it by an older path.
  EXPECT_TRUE(component_->Calls().All().empty());
}
