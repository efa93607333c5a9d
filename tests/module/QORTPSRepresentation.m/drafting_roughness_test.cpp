// The re-association of a roughness symbol with the surface set that its
// drafting annotation designates, reached through Operation37.
#include "DraftingTestObjects.h"
#include "QORAssertion.h"
#include "QOREDrwComponent.h"
#include "QORExtensionMacros.h"
#include "QORIDftElementWithLeader.h"
#include "QORTPSMBDServices.h"
#include "QORTTRSAdvisorStandIn.h"

namespace {

// Test-only extensions on test late types: a drafting adapter built on the
// drafting-component base, and the leaders of the symbol.
class QORETestRoughComponent : public QOREDrwComponent {
  QOR_DECLARE_CLASS(QORETestRoughComponent)
};

// What the leader extension below answers. The tests reach that extension only through the
// symbol's interface and hold no pointer to it, so they steer it through these two variables,
// which SetUp resets.
int gLeaderCount = 0;
HRESULT gLeaderResult = S_OK;

// Only the leader count has a usable answer; the other operations report E_NOTIMPL, as the tests
// need no more than whether the symbol has leaders.
class QORETestRoughLeaders : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestRoughLeaders)
 public:
  HRESULT GetLeaderCount(int* oCount) {
    // The count is written whatever the result is, so a case can pair a count of 2 with S_FALSE.
    if (oCount) *oCount = gLeaderCount;
    return gLeaderResult;
  }
  HRESULT GetLeader(int, QORBaseUnknown** oLeader) {
    if (oLeader) *oLeader = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetLeaderPoint(int, QORMathPoint2D*) { return E_NOTIMPL; }
  HRESULT AddLeader(int, const double*, QORBaseUnknown**, int) { return E_NOTIMPL; }
  HRESULT RemoveLeader(int) { return E_NOTIMPL; }
  HRESULT GetLeaderMode(unsigned char*) { return E_NOTIMPL; }
  HRESULT GetLeaderValue(int, double*) { return E_NOTIMPL; }
  HRESULT SetExtensionVector(double, double) { return E_NOTIMPL; }
};

}  // namespace

QOR_DEFINE_CLASS(QORETestRoughComponent, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTestRoughness", "QORTestRoughnessWithoutLeaders")
QOR_DEFINE_TIE(QORIDrwAnnotationComponent, QORETestRoughComponent, QORTieNew)
QOR_DEFINE_CLASS(QORETestRoughLeaders, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTestRoughness")
QOR_DEFINE_TIE(QORIDftElementWithLeader, QORETestRoughLeaders, QORTieNew)

namespace {

// A test gives the symbol held surface sets with AddTTRS and designated ones with Designate, then
// calls Reattach, which runs Operation37 through the adapter. The outcome is read from three
// places: the symbol's surface sets, the requests the advisor recorded and the assertion records.
class RoughnessReassociation : public DraftingTest {
 public:  // the case tables set the model up through the fixture
  void SetUp() override {
    DraftingTest::SetUp();
    // The static is initialised once per process, so the two ties are registered a single time
    // although SetUp runs before every test.
    static const bool registered = [] {
      QORRegister_QORETestRoughComponent_QORIDrwAnnotationComponent();
      QORRegister_QORETestRoughLeaders_QORIDftElementWithLeader();
      return true;
    }();
    (void)registered;
    gLeaderCount = 0;
    gLeaderResult = S_OK;
    // The advisor, the services and the assertion records are shared by all tests in the process,
    // so what an earlier test left must go first.
    QORTTRSAdvisorStandIn::Reset();
    QORTPSMBDServices::ClearCalls();
    QORClearAssertionRecords();
    t1_ = NewTTRS();
    t2_ = NewTTRS();
    view_ = new QORTestMBDView();
    // The model takes over the view: it keeps a reference, and the one from new is then released.
    // The view must exist before NewRoughness, which hands view_ to the component.
    Model().Keep(view_);
    view_->Release();
    roughness_ = NewRoughness("QORTestRoughness");
  }
  void TearDown() override {
    QORTTRSAdvisorStandIn::Reset();
    DraftingTest::TearDown();
  }

  QORBaseUnknown* NewTTRS() { return Model().AddSurfaceSet(2, false, QORMmrTTRSObject::RoleTTRS); }
  // A roughness symbol without surface sets, whose drawing component accepts
  // drafting annotations and designates what the test says.
  QORTPSAnnotation* NewRoughness(const char* iLateType) {
    QORTPSAnnotation* roughness =
        Model().AddAnnotation(iLateType, QORDrwRole::AnnotationComponent | QORDrwRole::DftAnnotation,
                              QORTPSRole::Roughness | QORTPSRole::TPS);
    QORDrwComponent* component = QORTPSSampleModel::ComponentOf(roughness);
    component->SetAcceptsDraftingAnnotation(true);
    component->SetView(view_);
    return roughness;
  }
  // Sets the whole list on the component of the current roughness_, so a later call replaces an
  // earlier one and an empty list clears it. Assigning a new symbol to roughness_ means
  // designating again.
  void Designate(std::initializer_list<QORBaseUnknown*> iObjects) {
    QORListValQORBaseUnknown_var designated;
    for (QORBaseUnknown* object : iObjects) designated.Append(QORBaseUnknown_var(object));
    QORTPSSampleModel::ComponentOf(roughness_)->SetDesignatedObjects(designated);
  }
  // Re-attaches the symbol's component to a plain object.
  HRESULT Reattach(QORTPSAnnotation* iRoughness = nullptr) {
    QORTPSAnnotation* roughness = iRoughness ? iRoughness : roughness_;
    QORTPSAnnotation* plain = Model().AddAnnotation("QORTPSText");
    QORIDrwAnnotationComponent_var tie = Ask<QORIDrwAnnotationComponent>(roughness);
    return tie ? tie->Operation37(plain, 0) : E_NOINTERFACE;
  }
  std::vector<const void*> SurfaceSets() const { return Identities(roughness_->TTRS()); }
  std::vector<int> AssertionLines() const {
    std::vector<int> lines;
    for (const QORAssertionRecord& record : QORAssertionRecords()) lines.push_back(record.line);
    return lines;
  }

  QORBaseUnknown* t1_ = nullptr;
  QORBaseUnknown* t2_ = nullptr;
  QORTestMBDView* view_ = nullptr;
  QORTPSAnnotation* roughness_ = nullptr;
};

}  // namespace

TEST_F(RoughnessReassociation, HeldAndDesignatedSurfaceSetsAreOfferedAndTheChoiceBecomesTheOnlyOne) {
  for (int preferred : {2, 1}) {
    SCOPED_TRACE(preferred);
    // Each pass needs a new symbol, because the previous one ends with the chosen surface set as
    // its only one.
    roughness_ = NewRoughness("QORTestRoughness");
    roughness_->AddTTRS(t1_);
    Designate({t2_});
    // Clears the requests of the previous pass, so the two counted below belong to this one.
    QORTTRSAdvisorStandIn::Reset();
    QORTTRSAdvisorStandIn::SetPreferredCandidate(preferred);
    EXPECT_EQ(Reattach(), S_OK);
    const std::vector<QORTTRSAdvisorStandIn::Request>& requests = QORTTRSAdvisorStandIn::Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_STREQ(requests[0].operation, "GetAssociationChoices");
    // The held surface set comes first and the designated one after it. With 2 preferred, the
    // advisor returns choice 2, that code goes into the second request, and t2_ replaces t1_ on
    // the symbol; with 1 preferred, t1_ stays.
    EXPECT_EQ(requests[0].candidates, (std::vector<const void*>{t1_, t2_}));
    EXPECT_EQ(requests[0].first, 2);
    EXPECT_EQ(requests[0].second, 4);
    EXPECT_EQ(requests[0].view, static_cast<QORBaseUnknown*>(view_));
    EXPECT_STREQ(requests[1].operation, "GetTTRSForChoice");
    EXPECT_EQ(requests[1].code, preferred);
    EXPECT_EQ(requests[1].mode, 0);
    EXPECT_EQ(SurfaceSets(), (std::vector<const void*>{preferred == 2 ? t2_ : t1_}));
  }
  EXPECT_TRUE(AssertionLines().empty());
}

TEST_F(RoughnessReassociation, OneDesignatedSurfaceSetIsTakenWithoutTheAdvisor) {
  Designate({t1_});
  EXPECT_EQ(Reattach(), S_OK);
  EXPECT_EQ(SurfaceSets(), (std::vector<const void*>{t1_}));
  // Nothing is held and one surface set is designated, so there is nothing to choose and no
  // advisor is even created.
  EXPECT_EQ(QORTTRSAdvisorStandIn::Creations(), 0);
}

TEST_F(RoughnessReassociation, SeveralDesignatedSurfaceSetsGoToTheAdvisorAsTheyAre) {
  QORBaseUnknown* notASurfaceSet = Model().AddComponent(0, "QORTestOther");
  Designate({t1_, notASurfaceSet, t2_});
  // Candidates count from 1, and the object that is no surface set keeps its place in the list, so
  // 3 means t2_.
  QORTTRSAdvisorStandIn::SetPreferredCandidate(3);
  EXPECT_EQ(Reattach(), S_OK);
  ASSERT_FALSE(QORTTRSAdvisorStandIn::Requests().empty());
  EXPECT_EQ(QORTTRSAdvisorStandIn::Requests()[0].candidates, (std::vector<const void*>{t1_, notASurfaceSet, t2_}));
  EXPECT_EQ(SurfaceSets(), (std::vector<const void*>{t2_}));
}

TEST_F(RoughnessReassociation, DesignatedObjectsThatAreNoSurfaceSetsEnterAsNullCandidates) {
  // The held surface set makes the difference from the test before: here the designated objects
  // are converted one by one, and one that is no surface set leaves a null in its place, not a
  // gap. The order of the candidates is thus kept.
  roughness_->AddTTRS(t1_);
  QORBaseUnknown* notASurfaceSet = Model().AddComponent(0, "QORTestOther");
  Designate({notASurfaceSet, t2_});
  EXPECT_EQ(Reattach(), S_OK);
  ASSERT_FALSE(QORTTRSAdvisorStandIn::Requests().empty());
  EXPECT_EQ(QORTTRSAdvisorStandIn::Requests()[0].candidates, (std::vector<const void*>{t1_, nullptr, t2_}));
  EXPECT_EQ(SurfaceSets(), (std::vector<const void*>{t1_}));  // the advisor proposes the first surface set
}

TEST_F(RoughnessReassociation, NothingChangesWhenThereIsNothingToReassociate) {
  struct Case {
    const char* name;
    void (*setUp)(RoughnessReassociation&);
    HRESULT expected;
  };
  const Case cases[] = {
      {"not a roughness symbol", [](RoughnessReassociation& t) { t.roughness_->Withdraw(QORTPSRole::Roughness); },
       S_OK},
      {"a leader", [](RoughnessReassociation&) { gLeaderCount = 1; }, S_OK},
      {"a leader, count read with S_FALSE", [](RoughnessReassociation&) { gLeaderCount = 2, gLeaderResult = S_FALSE; },
       S_OK},
      {"no annotation model interface", [](RoughnessReassociation& t) { t.roughness_->Withdraw(QORTPSRole::TPS); },
       S_OK},
      {"component is no drafting annotation",
       [](RoughnessReassociation& t) {
         QORTPSSampleModel::ComponentOf(t.roughness_)->Withdraw(QORDrwRole::DftAnnotation);
       },
       S_OK},
      {"nothing designated, leader count S_FALSE", [](RoughnessReassociation&) { gLeaderResult = S_FALSE; }, S_FALSE},
      {"the advisor gives no choice",
       [](RoughnessReassociation& t) {
         t.roughness_->AddTTRS(t.t1_);
         QORTTRSAdvisorStandIn::SetNoChoice(true);
       },
       S_OK},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // A case may withdraw a role from the symbol or its component, so the next one starts with a
    // new symbol.
    roughness_ = NewRoughness("QORTestRoughness");
    gLeaderCount = 0;
    gLeaderResult = S_OK;
    QORTTRSAdvisorStandIn::Reset();
    // One designated surface set would normally be taken over at once, so unchanged surface sets
    // show that the obstacle of the case did stop the operation.
    Designate({t2_});
    // The case is recognised by the start of its name; renaming it must keep these words, or t2_
    // stays designated.
    if (std::string(testCase.name).rfind("nothing designated", 0) == 0) Designate({});
    testCase.setUp(*this);
    // Read after the set-up, because the last case adds a held surface set itself.
    const std::vector<const void*> before = SurfaceSets();
    EXPECT_EQ(Reattach(), testCase.expected);
    EXPECT_EQ(SurfaceSets(), before);
  }
  EXPECT_TRUE(AssertionLines().empty());
}

TEST_F(RoughnessReassociation, MissingPiecesAreAssertionsAndLeaveTheSurfaceSets) {
  struct Case {
    const char* name;
    bool heldSurfaceSet;
    void (*setUp)(RoughnessReassociation&);
    // The line and kind that the assertion must record. The advisor is created on two paths, one
    // for a symbol holding nothing and one for a symbol holding a surface set, and the line tells
    // which of them raised the assertion. A failed creation gives "BOOL IS FALSE", a creation that
    // succeeds without an advisor "ON POINTER ", whose trailing space counts in the comparison.
    int line;
    const char* kind;
  };
  const Case cases[] = {
      {"no surface-set list", false, [](RoughnessReassociation& t) { t.roughness_->SetGivesNoTTRSList(true); }, 838,
       "ON POINTER "},
      {"advisor cannot be made, nothing held", false,
       [](RoughnessReassociation&) { QORTTRSAdvisorStandIn::SetCreation(E_FAIL); }, 870, "BOOL IS FALSE"},
      {"advisor not given, nothing held", false,
       [](RoughnessReassociation&) { QORTTRSAdvisorStandIn::SetCreation(S_OK, true); }, 871, "ON POINTER "},
      {"advisor cannot be made, one held", true,
       [](RoughnessReassociation&) { QORTTRSAdvisorStandIn::SetCreation(E_FAIL); }, 929, "BOOL IS FALSE"},
      {"advisor not given, one held", true,
       [](RoughnessReassociation&) { QORTTRSAdvisorStandIn::SetCreation(S_OK, true); }, 930, "ON POINTER "},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    roughness_ = NewRoughness("QORTestRoughness");
    QORTTRSAdvisorStandIn::Reset();
    QORClearAssertionRecords();
    if (testCase.heldSurfaceSet) roughness_->AddTTRS(t1_);
    // Two are designated because a single one, with nothing held, would be taken without the
    // advisor and the creation failures would not be met.
    Designate({t1_, t2_});
    testCase.setUp(*this);
    const std::vector<const void*> before = SurfaceSets();
    EXPECT_EQ(Reattach(), E_UNEXPECTED);
    EXPECT_EQ(SurfaceSets(), before);
    // Exactly one assertion may be recorded, so the operation must stop at the first missing
    // piece. The check ends the test on failure, which keeps front() from being called on an empty
    // list.
    ASSERT_EQ(AssertionLines(), (std::vector<int>{testCase.line}));
    EXPECT_EQ(QORAssertionRecords().front().kind, testCase.kind);
  }
}

TEST_F(RoughnessReassociation, ASymbolWithoutLeaderInterfaceIsAnAssertion) {
  // This late type has the component extension but not the leader one. The symbol is passed to
  // Reattach because the one from SetUp does have leaders to ask.
  QORTPSAnnotation* bare = NewRoughness("QORTestRoughnessWithoutLeaders");
  EXPECT_EQ(Reattach(bare), E_UNEXPECTED);
  ASSERT_EQ(AssertionLines(), (std::vector<int>{809}));
  EXPECT_EQ(QORAssertionRecords().front().message, "NULL handler");
}
