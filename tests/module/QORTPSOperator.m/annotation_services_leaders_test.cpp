// The annotation services' leaders and drafting links: the symbol code of a
// new leader, 3D leaders, leaders made through a leader, moving leaders, and
// the refresh of drafting links between Unsubscribe and Subscribe.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DraftingTestObjects.h"
#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORAnnLeaderInterfaces.h"
#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORDftKindInterfaces.h"
#include "QORDrwComponent.h"
#include "QORDrwLeaderStandIn.h"
#include "QORExtensionMacros.h"
#include "QORIDftLeader.h"
#include "QORIDrwGDT.h"
#include "QORITPSAnnotationServices.h"
#include "QORITPSSubscriber.h"
#include "QORTPSAnnotation.h"
#include "QORTPSLeaderServices.h"
#include "QORZEKModelServices.h"

namespace {

// What the test-only subscriber extension receives, in the platform-wide order.
QORStandInCalls& SubscriberCalls() {
  // One recorder serves the whole process, because the tests hold no pointer to the extension
  // object that records into it. It outlives each test, so the fixture clears it before and after.
  static QORStandInCalls calls;
  return calls;
}

}  // namespace

// A drafting annotation's subscriptions, as the module's drafting subscriber
// would give them; here on a test late type, recording the two calls.
class QORETestDraftingSubscriber : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestDraftingSubscriber)
 public:
  HRESULT Subscribe() {
    SubscriberCalls().Record("QORITPSSubscriber", "Subscribe");
    return S_OK;
  }
  HRESULT Unsubscribe() {
    SubscriberCalls().Record("QORITPSSubscriber", "Unsubscribe");
    return S_OK;
  }
  // Answers "not subscribed", yet the refresh tests still expect Unsubscribe first: the refresh
  // does not depend on this answer.
  int IsSubscribed() { return 0; }
  void Callback(const char*, void*, QORNotification*, void*, int) {}
};
// The extension is attached to the late type named here. A component gets these subscriptions by
// being created under exactly this name, as SubscribedDrafting does.
QOR_DEFINE_CLASS(QORETestDraftingSubscriber, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTestSubscribedDrafting")
QOR_DEFINE_TIE(QORITPSSubscriber, QORETestDraftingSubscriber, QORTieNew)

namespace {

// A drafting element with leaders that also answers the kind interfaces a
// case gives it (presence), beside the roles of the drawing component.
class KindElement : public QORDrwComponent {
 public:
  // iKinds lists the additional interfaces to answer; the roles go to the base class unchanged.
  KindElement(unsigned iRoles, std::vector<QORIID> iKinds) : QORDrwComponent(iRoles), kinds_(std::move(iKinds)) {}

 protected:
  // A kind that was not granted falls through to the base class, so an interface can still come
  // from the roles given to the component.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (Answers(iid, IID_QORIDftRough)) return ProvideFacet<Presence<QORIDftRough>>(oObject);
    if (Answers(iid, IID_QORIDftDatumFeature)) return ProvideFacet<Presence<QORIDftDatumFeature>>(oObject);
    if (Answers(iid, IID_QORIDftDatumTarget)) return ProvideFacet<DftDatumTargetFacet>(oObject);
    if (Answers(iid, IID_QORIDrwDatumTarget)) return ProvideFacet<Presence<QORIDrwDatumTarget>>(oObject);
    if (Answers(iid, IID_QORIDrwGDT)) return ProvideFacet<GDTFacet>(oObject);
    return QORDrwComponent::QueryOwnInterface(iid, oObject);
  }

 private:
  // Two conditions must hold: the query is for iKind, and iKind is among the granted kinds. With
  // kinds holding just IID_QORIDrwGDT, a query for IID_QORIDftRough gets past no test in
  // QueryOwnInterface.
  bool Answers(const QORIID& iid, const QORIID& iKind) const {
    if (!(iid == iKind)) return false;
    for (const QORIID& kind : kinds_)
      if (kind == iKind) return true;
    return false;
  }
  // Adds no operation of its own, so it suits interfaces that leave nothing to implement. The two
  // facets below exist because their interfaces have operations that must be defined.
  template <class Itf>
  class Presence : public QORFacet<Itf, KindElement> {
   public:
    using QORFacet<Itf, KindElement>::QORFacet;
  };
// Returns a value-initialised result: zero for a number or an HRESULT, which reads as S_OK, and
// null for a pointer. The same text also compiles for an operation returning void.
#define QOR_TEST_STUB(Ret, Op, Params, Args) \
  Ret Op Params override { return Ret(); }
  class GDTFacet : public QORFacet<QORIDrwGDT, KindElement> {
   public:
    using QORFacet::QORFacet;
    // The annotation component's operations are stubbed as well as those of the GDT interface
    // itself, or the facet would stay abstract.
    QORIDrwAnnotationComponent_OPERATIONS(QOR_TEST_STUB)
    QORIDrwGDT_OPERATIONS(QOR_TEST_STUB)
  };
  class DftDatumTargetFacet : public QORFacet<QORIDftDatumTarget, KindElement> {
   public:
    using QORFacet::QORFacet;
    QORIDftDatumTarget_OPERATIONS(QOR_TEST_STUB)
  };
#undef QOR_TEST_STUB
  // Fixed at construction, so the answers of an element do not change during a test.
  std::vector<QORIID> kinds_;
};

// An element placed in a drafting view (presence).
class ElementInView : public QORObject {
 public:
  ElementInView() : QORObject("QORTestElementInView") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    // This is the one interface added to the plain object. It lets AddLeaderInView accept the
    // element, while the leader is created through another object.
    if (iid == IID_QORIDrwEltInView) return ProvideFacet<InView>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class InView : public QORFacet<QORIDrwEltInView, ElementInView> {
   public:
    using QORFacet::QORFacet;
  };
};

// Gives an address the same text form as in the recorded arguments, so that expected sequences can
// be compared as strings.
std::string Address(const void* iObject) { return QORStandInDescribeAddress(iObject); }

}  // namespace

// The refresh tests read two recorders, the subscriber's and that of the ZEK model services. Both
// must be cleared between two refreshes within one test, or the earlier calls show up in the later
// sequence.
class AnnotationServicesLeaders : public DraftingTest {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    // SetUp runs for every test, but the static initialiser runs once, so the extension is
    // registered a single time per process.
    static const bool registered = [] {
      QORRegister_QORETestDraftingSubscriber_QORITPSSubscriber();
      return true;
    }();
    (void)registered;
    SubscriberCalls().Clear();
    // Assertion records are kept outside the fixture, and tests below expect none or exactly one.
    QORClearAssertionRecords();
    QORITPSAnnotationServices* services = nullptr;
    ASSERT_EQ(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, reinterpret_cast<void**>(&services)), S_OK);
    services_ = QORITPSAnnotationServices_var::Adopt(services);
  }
  void TearDown() override {
    // The services are released before the base class takes the model down.
    services_ = QORITPSAnnotationServices_var();
    SubscriberCalls().Clear();
    DraftingTest::TearDown();
  }
  // Hands ownership to the model: Keep must come first, since Release gives up the creation
  // reference.
  template <class T>
  T* Kept(T* iObject) {
    Model().Keep(iObject);
    iObject->Release();
    return iObject;
  }
  QORDrwLeaderStandIn* NewLeader() { return Kept(new QORDrwLeaderStandIn()); }
  // The calls of the refresh sequence, in order: the subscriptions of the
  // drafting annotation and ZEK 23's refreshes.
  static std::vector<std::string> RefreshSequence() {
    // Starts from a copy of the subscriber's calls and adds the refreshes, then sorts by the
    // sequence number the recorders share. Without the sort the refresh would come last instead of
    // between the two subscription calls.
    std::vector<QORStandInCall> calls = SubscriberCalls().All();
    for (const QORStandInCall& call : QORZEKModelServices::Calls().All())
      if (call.operation == "RefreshLinkedObject") calls.push_back(call);
    std::sort(calls.begin(), calls.end(),
              [](const QORStandInCall& a, const QORStandInCall& b) { return a.sequence < b.sequence; });
    std::vector<std::string> texts;
    // Just the first argument is printed; for a refresh this is the address of the link.
    for (const QORStandInCall& call : calls)
      texts.push_back(call.operation + (call.arguments.empty() ? "" : " " + call.arguments[0]));
    return texts;
  }
  // A drafting annotation with both links, answering QORITPSSubscriber.
  QORDrwComponent* SubscribedDrafting(DrwLinkA* iFirst, DrwLinkB* iSecond) {
    // The type name must match the one the subscriber extension is defined for, or no Subscribe or
    // Unsubscribe is recorded. Either link may be null.
    QORDrwComponent* drafting = Model().AddComponent(
        QORDrwRole::DftAnnotation | QORDrwRole::DrwAnnotation, "QORTestSubscribedDrafting");
    drafting->SetFirstLink(iFirst);
    drafting->SetSecondLink(iSecond);
    return drafting;
  }
  // iDrafting may be null, which gives an annotation without a drafting annotation.
  QORTPSAnnotation* AnnotationWith(QORBaseUnknown* iDrafting) {
    QORTPSAnnotation* annotation = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::ZEKDrawable);
    annotation->SetDraftingAnnotation(iDrafting);
    return annotation;
  }

  QORITPSAnnotationServices_var services_;
};

TEST_F(AnnotationServicesLeaders, ANewLeaderTakesTheSymbolCodeOfTheFirstRuleTheElementMeets) {
  // The cases with two kinds fix the order of the rules. Text or roughness gives 0 even beside a
  // datum feature or GDT, a datum feature or target gives 9 even beside GDT, GDT alone gives 5,
  // and anything else gives 1.
  const struct {
    const char* name;
    unsigned roles;
    std::vector<QORIID> kinds;
    int code;
  } cases[] = {
      {"text and datum feature", QORDrwRole::Text | QORDrwRole::DatumFeature, {}, 0},
      {"roughness and GDT", 0, {IID_QORIDftRough, IID_QORIDrwGDT}, 0},
      {"drafting datum feature", QORDrwRole::DatumFeature, {}, 9},
      {"datum feature", 0, {IID_QORIDftDatumFeature}, 9},
      {"datum target and GDT", 0, {IID_QORIDrwGDT, IID_QORIDftDatumTarget}, 9},
      {"drafting datum target", 0, {IID_QORIDrwDatumTarget}, 9},
      {"GDT", 0, {IID_QORIDrwGDT}, 5},
      {"none", 0, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* element = Kept(new KindElement(QORDrwRole::DftElementWithLeader | c.roles, c.kinds));
    element->SetLeaderMode(1);
    QORDrwLeaderStandIn* leader = NewLeader();
    // The leader also answers the 3D interface, so the check that its 3D code stays at -1 shows
    // that mode 1 wrote to the drafting interface alone.
    leader->SetAnswers3DLeader(true);
    element->SetLeaderToAdd(leader);
    const double anchor[2] = {3.0, 4.0};
    ASSERT_EQ(services_->AddLeader(element, anchor, 7), S_OK);
    EXPECT_EQ(leader->SymbolCode(), c.code);
    EXPECT_EQ(leader->SymbolCode3D(), -1);
    const QORStandInCall* added = element->Calls().Last("AddLeader", "QORIDftElementWithLeader");
    ASSERT_TRUE(added);
    // The two anchor coordinates and the caller's last argument are passed on unchanged, after a
    // leading 1.
    EXPECT_EQ(added->arguments, (std::vector<std::string>{"1", "3", "4", "7"}));
    EXPECT_EQ(element->Leaders().Size(), 1);
  }
}

TEST_F(AnnotationServicesLeaders, TheLeaderModeChoosesWhichLeaderInterfaceGetsTheCode) {
  // The element is a GDT throughout, so the code is 5 wherever it is written; -1 marks an
  // interface that received none. The fallback works one way: mode 1 turns to the 3D interface
  // when there is no drafting one, but mode 0 does not turn to the drafting interface.
  const struct {
    const char* name;
    unsigned char mode;
    bool drafting, spatial;
    int code2D, code3D;
  } cases[] = {
      {"mode 1, both", 1, true, true, 5, -1},
      {"mode 0, both", 0, true, true, -1, 5},
      {"mode 0, drafting only", 0, true, false, -1, -1},
      {"mode 1, 3D only", 1, false, true, -1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* element = Kept(new KindElement(QORDrwRole::DftElementWithLeader, {IID_QORIDrwGDT}));
    element->SetLeaderMode(c.mode);
    QORDrwLeaderStandIn* leader = NewLeader();
    leader->SetAnswersDrwLeader(c.drafting);
    leader->SetAnswers3DLeader(c.spatial);
    element->SetLeaderToAdd(leader);
    const double anchor[2] = {0.0, 0.0};
    // The call succeeds even in the case where neither interface receives a code.
    EXPECT_EQ(services_->AddLeader(element, anchor, 0), S_OK);
    EXPECT_EQ(leader->SymbolCode(), c.code2D);
    EXPECT_EQ(leader->SymbolCode3D(), c.code3D);
  }
}

TEST_F(AnnotationServicesLeaders, AddLeaderRefusesWhatCannotTakeALeader) {
  const double anchor[2] = {1.0, 1.0};
  QORDrwComponent* plain = Model().AddComponent(QORDrwRole::Text);
  QORDrwComponent* failing = Model().AddComponent(QORDrwRole::DftElementWithLeader);
  // The element has the interface but its own AddLeader fails, and the service must pass that
  // failure on.
  failing->SetAnswer("QORIDftElementWithLeader::AddLeader", E_FAIL);
  EXPECT_EQ(services_->AddLeader(nullptr, anchor, 0), E_FAIL);
  // The null anchor is tried on an element that does have leaders, so a missing interface is not
  // what is tested here.
  EXPECT_EQ(services_->AddLeader(failing, nullptr, 0), E_FAIL);
  EXPECT_EQ(services_->AddLeader(plain, anchor, 0), E_FAIL);
  EXPECT_EQ(services_->AddLeader(failing, anchor, 0), E_FAIL);
  EXPECT_EQ(failing->Leaders().Size(), 0);
}

// The whole road: a text's element with leaders is its drawing component's,
// reached through the module's adapter; the text answers QORIDrwText.
TEST_F(AnnotationServicesLeaders, ALeaderAddedToATextReachesItsDrawingComponentWithCode0) {
  QORTPSAnnotation* text = Model().AddAnnotation(
      "QORTPSText", QORDrwRole::DraftingText | QORDrwRole::DftElementWithLeader | QORDrwRole::EltWithLeader,
      QORTPSRole::TPS);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(text);
  // Mode 1 sends the code to the drafting interface, which is the one read below.
  component->SetLeaderMode(1);
  const double anchor[2] = {2.5, -1.0};
  ASSERT_EQ(services_->AddLeader(text, anchor, 3), S_OK);
  ASSERT_EQ(component->Leaders().Size(), 1);
  // The leader list counts from 1, so [1] is its sole entry, whereas Points() is a plain vector
  // and starts at 0.
  auto* leader = dynamic_cast<QORDrwLeaderStandIn*>(component->Leaders()[1].get());
  ASSERT_TRUE(leader);
  EXPECT_EQ(leader->SymbolCode(), 0);
  ASSERT_EQ(leader->Points().size(), 1u);
  EXPECT_DOUBLE_EQ(leader->Points()[0].GetX(), 2.5);
}

TEST_F(AnnotationServicesLeaders, A3DLeaderGetsTheCodeThroughItsSpatialInterface) {
  // The datum feature role makes the expected code 9, which shows that 3D leaders follow the same
  // rules as the others. No leader mode is set for this road.
  QORDrwComponent* element = Model().AddComponent(QORDrwRole::EltWith3DLeader | QORDrwRole::DatumFeature);
  const double anchor[3] = {1.0, 2.0, 3.0};
  ASSERT_EQ(services_->Add3DLeader(element, anchor, 4), S_OK);
  ASSERT_EQ(element->Leaders3D().Size(), 1);
  auto* leader = dynamic_cast<QORDrwLeaderStandIn*>(element->Leaders3D()[1].get());
  ASSERT_TRUE(leader);
  EXPECT_EQ(leader->SymbolCode3D(), 9);
  const QORStandInCall* added = element->Calls().Last("AddLeader", "QORIAnnEltWith3DLeader");
  ASSERT_TRUE(added);
  // The three coordinates and the last argument 4 follow a leading 2, where the two-dimensional
  // call has a leading 1.
  EXPECT_EQ(added->arguments, (std::vector<std::string>{"2", "1", "2", "3", "4"}));
  EXPECT_TRUE(QORAssertionRecords().empty());
}

TEST_F(AnnotationServicesLeaders, A3DLeaderThatCannotBeMadeIsAnAssertion) {
  QORDrwComponent* element = Model().AddComponent(QORDrwRole::EltWith3DLeader);
  QORDrwComponent* refusing = Model().AddComponent(QORDrwRole::EltWith3DLeader);
  // The element offers the 3D interface but makes no leader, so the null is met after the call and
  // not at the query.
  refusing->SetAnswer("QORIAnnEltWith3DLeader::AddLeader", E_FAIL);
  QORDrwComponent* plain = Model().AddComponent(QORDrwRole::Text);
  const double anchor[3] = {0.0, 0.0, 0.0};
  // A null point is recorded with an empty message, the other three with "NULL handler". All four
  // return E_UNEXPECTED, unlike AddLeader, which answers E_FAIL.
  const struct {
    const char* name;
    QORBaseUnknown* annotation;
    const double* anchor;
    const char* message;
  } cases[] = {
      {"null point", element, nullptr, ""},
      {"no 3D leader element", plain, anchor, "NULL handler"},
      {"null annotation", nullptr, anchor, "NULL handler"},
      {"no leader made", refusing, anchor, "NULL handler"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that the count of one below belongs to this call alone.
    QORClearAssertionRecords();
    EXPECT_EQ(services_->Add3DLeader(c.annotation, c.anchor, 0), E_UNEXPECTED);
    ASSERT_EQ(QORAssertionRecords().size(), 1u);
    // The trailing space is part of the recorded kind.
    EXPECT_EQ(QORAssertionRecords()[0].kind, "ON POINTER ");
    EXPECT_EQ(QORAssertionRecords()[0].message, c.message);
    EXPECT_EQ(QORAssertionRecords()[0].file, "QORTPSModel\\QORTPSOperator.m\\src\\QORTPSAnnotationServices");
  }
  // The null point was tried on an element able to take a leader, so the empty list shows that the
  // point is checked before anything is added.
  EXPECT_EQ(element->Leaders3D().Size(), 0);
}

TEST_F(AnnotationServicesLeaders, ALeaderInAViewIsCreatedThroughTheGivenLeaderWithItsKind) {
  QORDrwComponent* through =
      Model().AddComponent(QORDrwRole::DrwLeader | QORDrwRole::EltWithLeader | QORDrwRole::SpecObject);
  through->SetCreatesLeaders(true);
  // A distinctive kind, to be found again among the creation arguments.
  through->SetAnswer("QORIDrwLeader::GetLeaderKind", 7);
  auto* element = Kept(new ElementInView());
  const double anchor[2] = {6.0, 8.0};
  // Starts out non-null so that the reset to null is visible. The pointer is compared and not
  // dereferenced, as the object is no QORIDftLeader.
  QORIDftLeader* created = reinterpret_cast<QORIDftLeader*>(element);
  // The new leader is a drafting leader of the drawing model, which does not
  // answer QORIDftLeader: the answer is that of the query, and nothing is out.
  EXPECT_EQ(services_->AddLeaderInView(element, through, 3, anchor, &created), E_NOINTERFACE);
  EXPECT_EQ(created, nullptr);
  const QORStandInCall* made = through->Calls().Last("Operation4", "QORIDrwEltWithLeader");
  ASSERT_TRUE(made);
  // The first argument is the caller's 3, and the third is the kind read from the given leader.
  EXPECT_EQ(made->arguments[0], "3");
  EXPECT_EQ(made->arguments[2], "7");
  // The leader exists although the call returned E_NOINTERFACE: creation comes before the query
  // for the output interface, and a failed query does not undo it. A caller must not take this
  // error to mean that nothing was made.
  ASSERT_EQ(through->Leaders().Size(), 1);
  auto* leader = dynamic_cast<QORDrwLeaderStandIn*>(through->Leaders()[1].get());
  ASSERT_TRUE(leader);
  ASSERT_EQ(leader->Points().size(), 1u);
  EXPECT_DOUBLE_EQ(leader->Points()[0].GetY(), 8.0);

  // Missing pieces refuse before anything is created.
  QORDrwComponent* notALeader = Model().AddComponent(QORDrwRole::EltWithLeader | QORDrwRole::SpecObject);
  // Each of the two components lacks one role that the working leader has: the first is no drawing
  // leader, this one no spec object.
  QORDrwComponent* noSpec = Model().AddComponent(QORDrwRole::DrwLeader | QORDrwRole::EltWithLeader);
  for (QORBaseUnknown* leaderCase : {static_cast<QORBaseUnknown*>(notALeader), static_cast<QORBaseUnknown*>(noSpec)})
    EXPECT_EQ(services_->AddLeaderInView(element, leaderCase, 3, anchor, &created), E_FAIL);
  // Here the object meant to be placed in a view is a component without that interface.
  EXPECT_EQ(services_->AddLeaderInView(through, through, 3, anchor, &created), E_FAIL);
  EXPECT_EQ(services_->AddLeaderInView(element, through, 3, nullptr, &created), E_FAIL);
  // Still the one leader of the first call, so the refusals created nothing.
  EXPECT_EQ(through->Leaders().Size(), 1);
}

TEST_F(AnnotationServicesLeaders, TranslateLeadersMovesEveryPointAndTheFirstLink) {
  QORDrwComponent* element = Model().AddComponent(QORDrwRole::EltWithLeader);
  QORDrwLeaderStandIn* leader = NewLeader();
  leader->AddPoint(1, 1);
  leader->AddPoint(2, 3);
  // The link starts at (5, 5), and the shift (10, -1) must take it to (15, 4), the same shift that
  // takes the point (2, 3) to (12, 2).
  auto* link = Kept(new DrwLinkA(QORMathPoint2D(5, 5)));
  leader->SetFirstLink(link);
  QORDrwComponent* notDrafting = Model().AddComponent(QORDrwRole::ZEKDrwAnnLeader);
  // An entry that is no drafting leader comes first in the list. It must be passed over without
  // ending the loop, or the real leader after it would not move.
  element->AddLeader(notDrafting);
  element->AddLeader(leader);
  ASSERT_EQ(services_->TranslateLeaders(element, 10.0, -1.0), S_OK);
  ASSERT_EQ(leader->Points().size(), 2u);
  EXPECT_DOUBLE_EQ(leader->Points()[0].GetX(), 11.0);
  EXPECT_DOUBLE_EQ(leader->Points()[0].GetY(), 0.0);
  EXPECT_DOUBLE_EQ(leader->Points()[1].GetX(), 12.0);
  EXPECT_DOUBLE_EQ(leader->Points()[1].GetY(), 2.0);
  EXPECT_DOUBLE_EQ(link->Position().GetX(), 15.0);
  EXPECT_DOUBLE_EQ(link->Position().GetY(), 4.0);
  EXPECT_EQ(link->Mode(), 0);
  EXPECT_EQ(QORTPSLeaderServices::Calls().Count("ListLeaders"), 1);

  // Without leaders nothing is listed; without the leader service nothing moves.
  QORDrwComponent* empty = Model().AddComponent(QORDrwRole::EltWithLeader);
  EXPECT_EQ(services_->TranslateLeaders(empty, 1.0, 1.0), S_OK);
  // The count stays at one: an element without leaders returns before the leader service is asked
  // for a list.
  EXPECT_EQ(QORTPSLeaderServices::Calls().Count("ListLeaders"), 1);
  // The unbinding comes after the checks that need the service. From here on the call still
  // answers S_OK but moves nothing, so success does not prove that the leaders moved.
  QORComponentFactory::Unbind(QORFactory::TPS, 28);
  EXPECT_EQ(services_->TranslateLeaders(element, 1.0, 1.0), S_OK);
  EXPECT_DOUBLE_EQ(leader->Points()[0].GetX(), 11.0);
  EXPECT_EQ(services_->TranslateLeaders(nullptr, 1.0, 1.0), E_FAIL);
  // The element itself is valid but has no leaders interface, which is an error, unlike an empty
  // leader list.
  EXPECT_EQ(services_->TranslateLeaders(notDrafting, 1.0, 1.0), E_FAIL);
}

TEST_F(AnnotationServicesLeaders, ADraftingLinkIsRefreshedBetweenUnsubscribeAndSubscribe) {
  auto* first = Kept(new DrwLinkA());
  auto* second = Kept(new DrwLinkB());
  QORTPSAnnotation* annotation = AnnotationWith(SubscribedDrafting(first, second));

  // The letters cross over: UpdateDraftingLinkA refreshes the second link, a DrwLinkB, and
  // UpdateDraftingLinkB refreshes the first, a DrwLinkA. Different objects in the two places make
  // a mix-up show in the address.
  ASSERT_EQ(services_->UpdateDraftingLinkA(annotation), S_OK);
  EXPECT_EQ(RefreshSequence(),
            (std::vector<std::string>{"Unsubscribe", "RefreshLinkedObject " + Address(second), "Subscribe"}));
  SubscriberCalls().Clear();
  // Both recorders have to be emptied, since RefreshSequence merges them.
  QORZEKModelServices::ClearCalls();
  ASSERT_EQ(services_->UpdateDraftingLinkB(annotation), S_OK);
  EXPECT_EQ(RefreshSequence(),
            (std::vector<std::string>{"Unsubscribe", "RefreshLinkedObject " + Address(first), "Subscribe"}));

  // Without the linked-object service the subscriptions still bracket nothing.
  SubscriberCalls().Clear();
  QORZEKModelServices::ClearCalls();
  QORComponentFactory::Unbind(QORFactory::ZEK, 23);
  // The missing service is not reported: the call returns S_OK with nothing refreshed, and the
  // subscription is still restored.
  ASSERT_EQ(services_->UpdateDraftingLinkA(annotation), S_OK);
  EXPECT_EQ(RefreshSequence(), (std::vector<std::string>{"Unsubscribe", "Subscribe"}));
}

TEST_F(AnnotationServicesLeaders, ADraftingLinkThatIsMissingIsNotRefreshed) {
  // The first link is present, but UpdateDraftingLinkA needs the second one.
  QORTPSAnnotation* withoutSecond = AnnotationWith(SubscribedDrafting(Kept(new DrwLinkA()), nullptr));
  QORTPSAnnotation* withoutDrafting = AnnotationWith(nullptr);
  // This component does have a second link and the subscriber type, but lacks the drawing
  // annotation role through which the links are reached.
  QORDrwComponent* notDrwAnnotation = Model().AddComponent(QORDrwRole::DftAnnotation, "QORTestSubscribedDrafting");
  notDrwAnnotation->SetSecondLink(Kept(new DrwLinkB()));
  QORTPSAnnotation* withoutLinks = AnnotationWith(notDrwAnnotation);
  EXPECT_EQ(services_->UpdateDraftingLinkA(withoutSecond), E_FAIL);
  EXPECT_EQ(services_->UpdateDraftingLinkA(withoutDrafting), E_FAIL);
  EXPECT_EQ(services_->UpdateDraftingLinkA(withoutLinks), E_FAIL);
  EXPECT_EQ(services_->UpdateDraftingLinkB(nullptr), E_FAIL);
  // A bare drafting component is refused: the operation starts from an annotation that leads to
  // one.
  EXPECT_EQ(services_->UpdateDraftingLinkB(Model().AddComponent(QORDrwRole::DftAnnotation)), E_FAIL);
  // Unsubscribe must be absent too. The link is looked up before the subscriptions are touched, so
  // a failure cannot leave an annotation unsubscribed.
  EXPECT_TRUE(RefreshSequence().empty());
}

TEST_F(AnnotationServicesLeaders, ALeadersLinkIsRefreshedForItsParentDraftingAnnotation) {
  QORDrwComponent* parent = SubscribedDrafting(nullptr, nullptr);
  auto* second = Kept(new DrwLinkB());
  // The parent is found through the link and not through the leader, so it is this father that
  // gets unsubscribed and subscribed again.
  second->SetFather(parent);
  auto* first = Kept(new DrwLinkA());
  QORDrwLeaderStandIn* leader = NewLeader();
  leader->SetSecondLink(second);
  leader->SetFirstLink(first);

  // The letters cross over as for annotations: A refreshes the leader's second link and B its
  // first.
  ASSERT_EQ(services_->UpdateParentDraftingLinkA(leader), S_OK);
  EXPECT_EQ(RefreshSequence(),
            (std::vector<std::string>{"Unsubscribe", "RefreshLinkedObject " + Address(second), "Subscribe"}));
  // The first link has no parent: it is refreshed all the same.
  SubscriberCalls().Clear();
  QORZEKModelServices::ClearCalls();
  ASSERT_EQ(services_->UpdateParentDraftingLinkB(leader), S_OK);
  EXPECT_EQ(RefreshSequence(), (std::vector<std::string>{"RefreshLinkedObject " + Address(first)}));

  // A 3D leader's own link serves only when it is no drafting leader.
  SubscriberCalls().Clear();
  QORZEKModelServices::ClearCalls();
  // This leader answers both leader interfaces but has its link on the 3D side alone. As a
  // drafting leader it is asked for its drafting link, finds none and fails.
  QORDrwLeaderStandIn* both = NewLeader();
  both->Set3DSecondLink(second);
  EXPECT_EQ(services_->UpdateParentDraftingLinkA(both), E_FAIL);
  EXPECT_TRUE(RefreshSequence().empty());
  QORDrwLeaderStandIn* spatial = NewLeader();
  // With the drafting interface switched off, the same 3D link is accepted, and its father is
  // bracketed as before.
  spatial->SetAnswersDrwLeader(false);
  spatial->Set3DSecondLink(second);
  ASSERT_EQ(services_->UpdateParentDraftingLinkA(spatial), S_OK);
  EXPECT_EQ(RefreshSequence(),
            (std::vector<std::string>{"Unsubscribe", "RefreshLinkedObject " + Address(second), "Subscribe"}));
  // Only the second link was given on the 3D side, so the operation that needs the first one
  // fails.
  EXPECT_EQ(services_->UpdateParentDraftingLinkB(spatial), E_FAIL);
  EXPECT_EQ(services_->UpdateParentDraftingLinkA(nullptr), E_FAIL);
}
