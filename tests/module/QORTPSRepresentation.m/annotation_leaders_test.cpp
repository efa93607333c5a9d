// The leaders of an annotation as the annotation model handles them:
// gathering depth first with the assertions of leaders of another kind,
// removals of 2D and 3D leaders, and the surface sets detached with a leader.
#include "DraftingCases.h"
#include "DraftingTestObjects.h"
#include "QORAnnLeaderInterfaces.h"
#include "QORAssertion.h"
#include "QORExtensionMacros.h"
#include "QORIAnnEltWith3DLeader.h"
#include "QORIDrwEltWithLeader.h"
#include "QORIZEKEltWithLeader.h"
#include "QORTPSAnnotation.h"
#include "QueryDrawingComponentInterface.h"

// Until the module answers QORIAnnEltWith3DLeader on annotations, this
// test-only extension hands it to the drawing component.
class QORETestAnn3DLeaders : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestAnn3DLeaders)
 public:
  using Leaders3D = QORDrawingComponentDelegation<QORIAnnEltWith3DLeader, E_FAIL>;
  QOR_IMPLEMENTATION_FOR(QORETestAnn3DLeaders, QORIAnnEltWith3DLeader, Leaders3D)
};
// The late type named here is the one the tests give their annotations, which is how the extension
// is found on them.
QOR_DEFINE_CLASS(QORETestAnn3DLeaders, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSText")
QOR_DEFINE_TIE(QORIAnnEltWith3DLeader, QORETestAnn3DLeaders, QORTieNew)

namespace {

// The tests put leaders straight on the annotation's drawing component, call the annotation's
// leader interface, and then read from the component's record which operations reached it and in
// what order.
class AnnotationLeaders : public DraftingTest {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    // SetUp runs for each test, but the static initializer registers the extension just once per
    // process.
    static const bool registered = [] {
      QORRegister_QORETestAnn3DLeaders_QORIAnnEltWith3DLeader();
      return true;
    }();
    (void)registered;
    text_ =
        Model().AddAnnotation("QORTPSText", QORDrwRole::EltWithLeader | QORDrwRole::EltWith3DLeader, QORTPSRole::TPS);
    component_ = QORTPSSampleModel::ComponentOf(text_);
  }
  // Without the ZEKDrwAnnLeader role the leader still sits on the component but is not gathered.
  // It also has the EltWithLeader role, so it can carry leaders itself.
  QORDrwComponent* Leader2D(bool iGathered = true) {
    // The cast gives both branches of the conditional the same type.
    return Model().AddComponent(QORDrwRole::DrwLeader | QORDrwRole::EltWithLeader | QORDrwRole::AnnLinks |
                                    (iGathered ? unsigned(QORDrwRole::ZEKDrwAnnLeader) : 0u),
                                "QORDrwLeader");
  }
  QORDrwComponent* Leader3D(bool iGathered = true) {
    return Model().AddComponent(QORDrwRole::Ann3DLeader | (iGathered ? unsigned(QORDrwRole::ZEKDrwAnnLeader) : 0u),
                                "QORAnn3DLeader");
  }
  QORIZEKEltWithLeader_var Leaders() { return Ask<QORIZEKEltWithLeader>(text_); }
  // Keeps the calls made through one interface, in order, each as the operation followed by its
  // arguments, such as "GetLeader 1".
  std::vector<std::string> Received(QORDrwComponent* iComponent, const char* iInterface) const {
    std::vector<std::string> received;
    for (const QORStandInCall& call : iComponent->Calls().All()) {
      if (call.interfaceName != iInterface) continue;
      std::string text = call.operation;
      for (const std::string& argument : call.arguments) text += " " + argument;
      received.push_back(text);
    }
    return received;
  }
  QORTPSAnnotation* text_ = nullptr;
  QORDrwComponent* component_ = nullptr;
};

}  // namespace

// The component carries a, b and c in 2D, d and e in 3D; b carries b1 and c carries c1. The walk
// gives a, b, b1, d: c and e lack the role.
TEST_F(AnnotationLeaders, LeadersAreGatheredDepthFirstAndOthersReported) {
  QORDrwComponent *a = Leader2D(), *b = Leader2D(), *b1 = Leader2D(), *c = Leader2D(false), *c1 = Leader2D();
  QORDrwComponent *d = Leader3D(), *e = Leader3D(false);
  b->AddLeader(b1);
  c->AddLeader(c1);
  b1->AddLeader(b1);  // a leader carrying itself ends there
  for (QORDrwComponent* leader : {a, b, c}) component_->AddLeader(leader);
  for (QORDrwComponent* leader : {d, e}) component_->Add3DLeader(leader);
  QOROmxBaseVector leaders;
  // An unrelated object is in the list beforehand; it is absent from the result, so GetLeaders
  // replaces the content instead of adding to it.
  leaders.Append(QORBaseUnknown_var(Model().AddComponent(0, "QORDrwObject")));
  EXPECT_EQ(Leaders()->GetLeaders(leaders), S_OK);
  std::vector<const void*> gathered;
  // Identities are compared because pointers to different interfaces of one object may differ.
  // This list counts from 0, the component's leaders from 1.
  for (int index = 0; index < leaders.Size(); ++index) gathered.push_back(QORIdentityOf(leaders.Item(index)));
  EXPECT_EQ(gathered, (std::vector<const void*>{a, b, b1, d}));
  EXPECT_TRUE(QORQuery<QORIZEKDrwAnnLeader>(leaders.Item(0)));
  EXPECT_EQ(Received(component_, "QORIDrwEltWithLeader"),
            (std::vector<std::string>{"GetLeaderCount", "GetLeader 1", "GetLeader 2", "GetLeader 3"}));
  // The walk does not go below a leader it leaves out, so c1 is never asked anything.
  EXPECT_TRUE(c1->Calls().All().empty());
  const std::vector<QORAssertionRecord> records = QORAssertionRecords();
  // One assertion for each leader left out, the 2D one (c) first and then the 3D one (e), each
  // with its own line.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].line, 119);
  EXPECT_EQ(records[1].line, 133);
  for (const QORAssertionRecord& record : records) {
    EXPECT_EQ(record.kind, "ON POINTER ");
    EXPECT_EQ(record.message, "NULL handler");
    EXPECT_EQ(record.file, "QORTPSModel\\QORTPSRepresentation.m\\src\\QOREZEKEltWithLeader");
  }
  // The list holds one reference on each leader, which clearing it gives back.
  const long references = a->RefCount();
  leaders.Clear();
  EXPECT_EQ(a->RefCount(), references - 1);
  // The leader that carries itself lets itself go.
  QORQuery<QORIDrwEltWithLeader>(b1)->RemoveLeaderAt(1);
}

TEST_F(AnnotationLeaders, RemovingAllLeadersGoesDownToIndexZeroForBothKinds) {
  QORDrwComponent *a = Leader2D(), *b = Leader2D(), *d = Leader3D();
  component_->AddLeader(a);
  component_->AddLeader(b);
  component_->Add3DLeader(d);
  EXPECT_EQ(Leaders()->RemoveAllLeaders(), S_OK);
  // Going from the last position to the first keeps the lower positions valid while leaders are
  // removed. The loop includes 0, which is no leader's position: there RemoveLeaderAt is called in
  // place of GetLeader and RemoveLeader.
  EXPECT_EQ(Received(component_, "QORIDrwEltWithLeader"),
            (std::vector<std::string>{"GetLeaderCount", "GetLeader 2", "RemoveLeader " + D(b), "GetLeader 1",
                                      "RemoveLeader " + D(a), "RemoveLeaderAt 0"}));
  // Operation17 gives the count, 1 here, and Operation19 removes by position, again down to 0.
  EXPECT_EQ(Received(component_, "QORIAnnEltWith3DLeader"),
            (std::vector<std::string>{"Operation17", "Operation19 1", "Operation19 0"}));
  EXPECT_EQ(component_->Leaders().Size(), 0);
  EXPECT_EQ(component_->Leaders3D().Size(), 0);
}

TEST_F(AnnotationLeaders, OnlyThreeDimensionalLeaders) {
  const struct {
    bool with2D, gathered3D;
    // Expected to be 1 only with a gathered 3D leader and no 2D one; a 3D leader without the role
    // does not count.
    unsigned char only3D;
  } cases[] = {{false, true, 1}, {true, true, 0}, {false, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.with2D << c.gathered3D);
    QORTPSAnnotation* text =
        Model().AddAnnotation("QORTPSText", QORDrwRole::EltWithLeader | QORDrwRole::EltWith3DLeader);
    QORDrwComponent* component = QORTPSSampleModel::ComponentOf(text);
    component->Add3DLeader(Leader3D(c.gathered3D));
    if (c.with2D) component->AddLeader(Leader2D());
    EXPECT_EQ(Ask<QORIZEKEltWithLeader>(text)->HasOnly3DLeaders(), c.only3D);
  }
}

// The leader points at b, a component of the annotation's composite set t. If a alone remains, the
// annotation takes a in place of t; if a and c remain, t stays and loses b; an annotation that
// does not accept keeps t whole.
TEST_F(AnnotationLeaders, RemovingALeaderDetachesTheSurfaceSetsItPointedAt) {
  QORTestTTRS *a = new QORTestTTRS(), *b = new QORTestTTRS(), *c = new QORTestTTRS();
  // Linked to the leader as well, though it is no surface set; the expected results are the same
  // as if only b were linked.
  QORDrwComponent* point = Model().AddComponent(0, "QORPoint");
  struct Case {
    bool accepting;
    bool third;
    std::vector<const void*> sets;  // the annotation's sets after the removal (null: T itself)
    int componentsLeft;
  };
  // The count of 2 has different reasons: in the first case t is replaced on the annotation but
  // not edited, in the second it goes from three components to two, in the third nothing is
  // touched.
  const Case cases[] = {{true, false, {a}, 2}, {true, true, {nullptr}, 2}, {false, false, {nullptr}, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.accepting << k.third);
    // A new composite for each case, because a removal may change its components; a, b and c are
    // shared by the cases and released after the loop.
    auto* t = new QORTestTTRS();
    t->SetComposite(true);
    t->AddComponent(a);
    t->AddComponent(b);
    if (k.third) t->AddComponent(c);
    QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText", QORDrwRole::EltWithLeader, QORTPSRole::TPS);
    text->AddTTRS(t);
    text->SetAcceptsDraftingAnnotation(k.accepting);
    QORDrwComponent* component = QORTPSSampleModel::ComponentOf(text);
    QORDrwComponent* leader = Leader2D();
    leader->AddLink(b);
    leader->AddLink(point);
    component->AddLeader(leader);
    EXPECT_EQ(Ask<QORIZEKEltWithLeader>(text)->RemoveLeader(leader, 1), S_OK);
    std::vector<const void*> sets;
    for (const QORBaseUnknown_var& set : text->TTRS()) sets.push_back(QORIdentityOf(set.get()));
    std::vector<const void*> expected = k.sets;
    // The table is built before t exists, so a null stands for it until here.
    for (const void*& set : expected)
      if (!set) set = t;
    EXPECT_EQ(sets, expected);
    QORListValQORBaseUnknown_var components;
    QORQuery<QORITTRS>(t)->GetComponents(&components);
    EXPECT_EQ(components.Size(), k.componentsLeft);
    EXPECT_EQ(component->Leaders().Size(), 0);
    t->Release();
  }
  EXPECT_EQ(Leaders()->RemoveLeader(nullptr, 1), E_INVALIDARG);
  for (QORTestTTRS* set : {a, b, c}) set->Release();
}

TEST_F(AnnotationLeaders, RemovingA3DLeaderOrAMissingLeaderDetachesNothing) {
  auto* t = new QORTestTTRS();
  text_->AddTTRS(t);
  // Accepting, as in the cases where a removal does detach sets, so the flag is not what keeps t
  // on the annotation.
  text_->SetAcceptsDraftingAnnotation(true);
  QORDrwComponent* d = Leader3D();
  component_->Add3DLeader(d);
  EXPECT_EQ(Leaders()->RemoveLeader(d, 1), S_OK);
  EXPECT_EQ(component_->Leaders3D().Size(), 0);
  // No leader is left by now, so position 4 names none; what matters is that the set below stays.
  Leaders()->RemoveLeaderAt(4, 1);
  // Fatal on a mismatch, since the next line reads the first entry, at index 1.
  ASSERT_EQ(text_->TTRS().Size(), 1);
  EXPECT_EQ(QORIdentityOf(text_->TTRS()[1].get()), QORIdentityOf(t));
  t->Release();
}
