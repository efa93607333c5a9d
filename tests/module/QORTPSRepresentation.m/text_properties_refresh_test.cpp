// The refresh of an annotation's text properties on the annotation model:
// the clash points handed to the associative visualization around the
// refresh, and the refresh of the leaders linked to an object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClashStandIn.h"
#include "DraftingTestObjects.h"
#include "QORCompatibilityContext.h"
#include "QORDrwComponent.h"
#include "QORExtensionMacros.h"
#include "QORIDftGDT.h"
#include "QORIDrwEltWithLeader.h"
#include "QORIDrwTextProperties.h"
#include "QORTPSAnnotation.h"
#include "QORTPSLeaderServices.h"
#include "WQZTkCompatCtx.h"

// A tolerance's drafting face (presence), until the module answers it.
class QORETestDftGDT : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestDftGDT)
};
// Registered for the one late type QORTPSToleranceWithDRF, so a QORTPSWeld gets no QORIDftGDT from
// it; the last test of this fixture relies on that difference.
QOR_DEFINE_CLASS(QORETestDftGDT, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSToleranceWithDRF")
QOR_DEFINE_TIE(QORIDftGDT, QORETestDftGDT, QORTieNew)

namespace {

// A test builds an annotation with Annotation(), hangs leaders on component_, calls Refresh() and
// then reads the recorded calls. annotation_ and component_ point at the latest annotation, so a
// loop that calls Annotation() for each case reads the records of that case alone.
class TextPropertiesRefresh : public DraftingTest {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    // SetUp runs once per test, but a function-local static is initialised once per process, so
    // the tie is registered a single time.
    static const bool registered = [] {
      QORRegister_QORETestDftGDT_QORIDftGDT();
      return true;
    }();
    (void)registered;
    ClashStandIn::Bind();
  }
  // An annotation of the late type whose drawing component is also its
  // drafting annotation, carrying leaders and drafting links.
  QORTPSAnnotation* Annotation(const char* iLateType = "QORTPSText") {
    annotation_ = Model().AddAnnotation(
        iLateType,
        QORDrwRole::TextProperties | QORDrwRole::DftAnnotation | QORDrwRole::EltWithLeader | QORDrwRole::DrwAnnotation,
        QORTPSRole::AssociativeVisu | QORTPSRole::TPS | QORTPSRole::ZEKDrawable);
    component_ = QORTPSSampleModel::ComponentOf(annotation_);
    return annotation_;
  }
  // A linked leader answers GetLinkedObject with a new component; for an unlinked one no answer is
  // set. iRoles adds faces, such as EltWithLeader for a leader that carries leaders itself.
  QORDrwComponent* Leader(bool iLinked, unsigned iRoles = 0) {
    QORDrwComponent* leader = Model().AddComponent(QORDrwRole::DrwLeader | QORDrwRole::SpecObject | iRoles, "QORDrwLeader");
    if (iLinked) leader->SetHandleAnswer("QORIDrwLeader::GetLinkedObject", Model().AddComponent(0));
    return leader;
  }
  void Refresh() {
    QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(annotation_);
    ASSERT_TRUE(properties);
    int argument = 0;
    EXPECT_EQ(properties->Operation110(&argument), S_OK);
  }
  // Keeps the calls made through QORITPSAssociativeVisu, in order, each as the operation and its
  // first argument; a call without arguments is its bare name.
  std::vector<std::string> Bracket() const {
    std::vector<std::string> calls;
    for (const QORStandInCall& call : annotation_->Calls().All())
      if (call.interfaceName == "QORITPSAssociativeVisu")
        calls.push_back(call.operation + (call.arguments.empty() ? "" : " " + call.arguments[0]));
    return calls;
  }
  std::vector<std::string> ClashCalls() const {
    std::vector<std::string> calls;
    for (const QORStandInCall& call : ClashStandIn::Calls().All()) calls.push_back(call.operation);
    return calls;
  }
  // Gives the sequence number of the iNth call of iOperation, counting from 0, or -1 when there
  // are fewer. seen grows just on a matching name, because && skips the second test otherwise.
  // Numbers from different objects are compared with each other, which is how order across the
  // annotation and its components is checked.
  long Sequence(const QORStandInCalls& iCalls, const char* iOperation, int iNth = 0) const {
    int seen = 0;
    for (const QORStandInCall& call : iCalls.All())
      if (call.operation == iOperation && seen++ == iNth) return call.sequence;
    return -1;
  }

  QORTPSAnnotation* annotation_ = nullptr;
  QORDrwComponent* component_ = nullptr;
};

TEST_F(TextPropertiesRefresh, ALinkedLeaderHandsTheClashPointsToTheBracketAroundTheRefresh) {
  Annotation();
  // The unlinked leader comes first, so the search has to go on past it to find the linked one.
  component_->AddLeader(Leader(false));
  component_->AddLeader(Leader(true));
  Refresh();
  EXPECT_EQ(Bracket(), (std::vector<std::string>{"BeginModification 0", "SetClashPoints 4", "SetClashPoints null",
                                                 "EndModification"}));
  EXPECT_EQ(ClashCalls(), (std::vector<std::string>{"SetAnnotation", "Compute", "GetPoints"}));
  EXPECT_EQ(ClashStandIn::Calls().All()[0].arguments[0], QORStandInDescribeAddress(QORIdentityOf(annotation_)));
  // A leader decided it: the drafting annotation's second link is not asked.
  EXPECT_EQ(component_->Calls().Count("GetSecondLink", "QORIDrwAnnotation"), 0);
  // The components' refresh runs while the points are held.
  const long refreshed = Sequence(component_->Calls(), "Operation110");
  // Both SetClashPoints calls share a name: index 0 hands over the four points, index 1 takes them
  // back with null.
  EXPECT_GT(refreshed, Sequence(annotation_->Calls(), "SetClashPoints", 0));
  EXPECT_LT(refreshed, Sequence(annotation_->Calls(), "SetClashPoints", 1));
  EXPECT_FALSE(annotation_->HasClashPoints());
}

TEST_F(TextPropertiesRefresh, WhetherAClashIsNeededComesFromTheLeadersThenTheSecondLink) {
  // clashed says whether the clash was run, pointsGiven whether its points reached the annotation,
  // listed whether ListLeaders was called. In the last row the linked leader starts the clash,
  // Compute fails, and the bracket holds just BeginModification and EndModification. In the fourth
  // row the second link counts for nothing once the component has no EltWithLeader.
  const struct {
    const char* name;
    bool leader, linked, secondLink, eltWithLeader;
    HRESULT compute;
    bool clashed, pointsGiven, listed;
  } cases[] = {
      {"no leader, a second link", false, false, true, true, S_OK, true, true, false},
      {"an unlinked leader, no second link", true, false, false, true, S_OK, false, false, true},
      {"an unlinked leader, a second link", true, false, true, true, S_OK, true, true, true},
      {"no element with leaders, a second link", false, false, true, false, S_OK, false, false, false},
      {"a linked leader, the clash failing", true, true, false, true, E_FAIL, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClashStandIn::Bind(4, c.compute);
    QORTPSLeaderServices::Reset();
    Annotation();
    if (c.leader) component_->AddLeader(Leader(c.linked));
    if (c.secondLink) {
      auto* link = new DrwLinkB();
      component_->SetSecondLink(link);
      // From here the component's own reference keeps the link alive until the refresh asks for
      // it.
      link->Release();
    }
    if (!c.eltWithLeader) component_->Withdraw(QORDrwRole::EltWithLeader);
    Refresh();
    EXPECT_EQ(!ClashStandIn::Calls().All().empty(), c.clashed);
    EXPECT_EQ(QORTPSLeaderServices::Calls().Count("ListLeaders"), c.listed ? 1 : 0);
    std::vector<std::string> expected = {"BeginModification 0"};
    if (c.pointsGiven) expected.insert(expected.end(), {"SetClashPoints 4", "SetClashPoints null"});
    expected.push_back("EndModification");
    EXPECT_EQ(Bracket(), expected);
  }
}

TEST_F(TextPropertiesRefresh, LinkedLeadersAreUpdatedAfterTheComponentsAndBeforeTheVisualization) {
  Annotation();
  // component_ carries a, b and c; a is unlinked but carries the linked a1 and itself. The walk
  // goes down into a first, so the updates run a1, then b, and a itself is passed over for want of
  // a linked object.
  QORDrwComponent* a = Leader(false, QORDrwRole::EltWithLeader);
  QORDrwComponent* a1 = Leader(true);
  a->AddLeader(a1);
  a->AddLeader(a);  // a leader that carries itself is refreshed once
  QORDrwComponent* b = Leader(true);
  // The failing update of b ends the walk, so c stays untouched although it is linked, while
  // Refresh() still expects S_OK.
  b->SetUpdateError("UpdateFailed");
  QORDrwComponent* c = Leader(true);
  component_->AddLeader(a);
  component_->AddLeader(b);
  component_->AddLeader(c);
  // Read beforehand because the check is on the difference: two openings, as many as there are
  // updated leaders.
  const int opened = QORCompatibilityContext::TimesOpened(WQZTkCompatCtx::ContextName());
  Refresh();
  for (QORDrwComponent* updated : {a1, b}) {
    EXPECT_EQ(updated->Calls().Count("SetUpToDate", "QORISpecObject"), 1);
    EXPECT_EQ(updated->Calls().Last("SetUpToDate", "QORISpecObject")->arguments[0], "0");
    EXPECT_EQ(updated->Calls().Count("Update", "QORISpecObject"), 1);
  }
  EXPECT_LT(Sequence(a1->Calls(), "Update"), Sequence(b->Calls(), "SetUpToDate"));
  EXPECT_GT(Sequence(a1->Calls(), "SetUpToDate"), Sequence(component_->Calls(), "Operation110"));
  EXPECT_LT(Sequence(b->Calls(), "Update"), Sequence(annotation_->Calls(), "EndModification"));
  for (QORDrwComponent* untouched : {a, c}) EXPECT_EQ(untouched->Calls().Count("Update", "QORISpecObject"), 0);
  EXPECT_EQ(QORCompatibilityContext::TimesOpened(WQZTkCompatCtx::ContextName()), opened + 2);
  // The leader that carries itself lets itself go (else it would never be freed).
  QORQuery<QORIDrwEltWithLeader>(a)->RemoveLeaderAt(2);
}

TEST_F(TextPropertiesRefresh, OnlyTextsAndDraftingTolerancesRefreshTheirLeaders) {
  const struct {
    const char* lateType;
    bool refreshed;
  } cases[] = {{"QORTPSWeld", false}, {"QORTPSToleranceWithDRF", true}, {"QORTPSFlagNote", true}};
  // The leader is linked in each case, so the late type alone decides whether it is updated.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lateType);
    Annotation(c.lateType);
    QORDrwComponent* leader = Leader(true);
    component_->AddLeader(leader);
    Refresh();
    EXPECT_EQ(leader->Calls().Count("Update", "QORISpecObject"), c.refreshed ? 1 : 0);
  }
}

}  // namespace
