// The drafting-component base: forwarding of the 34 shared operations to the
// drawing component, the first advanced component, the placement bracket and
// the object replacement.
#include "DraftingCases.h"
#include "DraftingTestObjects.h"
#include "QORAssertion.h"
#include "QORIDftAnnotation.h"
#include "QORIDrwAnnotationComponent.h"
#include "QORZEKModelServices.h"

namespace {

// Checks how a dimension answers QORIDrwAnnotationComponent through its drawing component, called
// main here, and through a first component added beside it. The fixture builds the dimension with
// main and an associative visualization; the tests then add the first component, take main away or
// withdraw the visualization, and compare answers with call logs. A derived fixture covers
// Operation31 and Operation37, where the object passed in may be replaced by its drafting
// annotation before main sees it. There the model service decides whether main accepts the
// replacement, so its calls are logged and checked too.
class DraftingComponent : public DraftingTest {
 protected:
  // A dimension whose drawing component answers QORIDrwAnnotationComponent,
  // with an associative visualization.
  void SetUp() override {
    DraftingTest::SetUp();
    dimension_ = Model().AddAnnotation("QORTPSDimension", QORDrwRole::AnnotationComponent, QORTPSRole::AssociativeVisu);
    main_ = QORTPSSampleModel::ComponentOf(dimension_);
  }
  // The new component joins the dimension while main stays its drawing component. With two
  // separate logs a test can tell which of them an operation reached.
  QORDrwComponent* AddFirstComponent() {
    QORDrwComponent* first = Model().AddComponent(QORDrwRole::AnnotationComponent);
    dimension_->AddDrawingComponent(first);
    return first;
  }
  QORIDrwAnnotationComponent_var Tie() { return Ask<QORIDrwAnnotationComponent>(dimension_); }

  QORTPSAnnotation* dimension_ = nullptr;
  // Still used after SetDrawingComponent(nullptr): tests read its log through this pointer to show
  // that a removed main was left alone.
  QORDrwComponent* main_ = nullptr;
};

}  // namespace

TEST_F(DraftingComponent, EveryOperationReachesTheSameNamedOperationOfTheComponentAndReleasesIt) {
  QORIDrwAnnotationComponent_var tie = Tie();
  ASSERT_TRUE(tie);
  const long references = main_->RefCount();
  for (const auto& testCase : AnnotationComponentCases<QORIDrwAnnotationComponent>()) {
    SCOPED_TRACE(testCase.operation);
    main_->ClearCalls();
    testCase.call(tie.get());
    // Only calls of this name are counted, so other entries in the log do not fail the case. The
    // lookup that follows also requires the call to have come through QORIDrwAnnotationComponent.
    ASSERT_EQ(main_->Calls().Count(testCase.operation.c_str()), 1);
    const QORStandInCall* call = main_->Calls().Last(testCase.operation.c_str(), "QORIDrwAnnotationComponent");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->arguments, testCase.arguments);
    EXPECT_EQ(main_->RefCount(), references);
  }
}

TEST_F(DraftingComponent, NotImplementedOperationsAnswerSoWithOrWithoutComponent) {
  QORIDrwAnnotationComponent_var tie = Tie();
  EXPECT_EQ(tie->Operation29(), E_NOTIMPL);
  EXPECT_EQ(tie->Operation34(), E_NOTIMPL);
  // The same tie is asked again after main is gone. The empty log checked at the end covers both
  // halves, so even a present main is not consulted for these two operations.
  dimension_->SetDrawingComponent(nullptr);
  EXPECT_EQ(tie->Operation29(), E_NOTIMPL);
  EXPECT_EQ(tie->Operation34(), E_NOTIMPL);
  EXPECT_TRUE(main_->Calls().All().empty());
}

TEST_F(DraftingComponent, WithoutComponentEachOperationGivesItsFixedAnswer) {
  // Added so that the operations which serve the first component without main can be told from
  // those which do nothing.
  QORDrwComponent* first = AddFirstComponent();
  dimension_->SetDrawingComponent(nullptr);
  QORIDrwAnnotationComponent_var tie = Tie();
  // Not zero, so that the 0 read after Operation42 shows that the output is cleared even though
  // the call fails.
  int out = 7;
  QORMathPoint2D corners[4] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
  EXPECT_TRUE(tie->Operation16().IsEmpty());
  EXPECT_TRUE(tie->Operation17().IsEmpty());
  for (HRESULT result : {tie->Operation18(P1), tie->Operation19(P1), tie->Operation20(P1), tie->Operation21(P1),
                         tie->Operation22(P1), tie->Operation48(1), tie->Operation49(P1)})
    EXPECT_EQ(result, E_FAIL);
  // These answer S_OK although main is missing, so a caller cannot learn from the result whether
  // anything was placed or changed.
  for (HRESULT result : {tie->Operation23(P1, P2), tie->SetPosition(1, 2), tie->SetAngle(3), tie->Operation28(4),
                         tie->Operation31(dimension_, 1, 0, 0, 0), tie->Operation37(dimension_, 0), tie->Operation41(5),
                         tie->Operation47(P1, P2, P3, P4)})
    EXPECT_EQ(result, S_OK);
  EXPECT_EQ(tie->Operation26(), 0.0);
  for (int value : {tie->Operation30(P1), tie->Operation32(P1), tie->Operation33(P1), tie->Operation35(),
                    tie->Operation36(P1), tie->Operation38(), tie->Refresh()})
    EXPECT_EQ(value, 0);
  EXPECT_FALSE(tie->Operation40());
  EXPECT_FALSE(tie->Operation44());
  EXPECT_EQ(tie->Operation42(&out), E_FAIL);
  EXPECT_EQ(out, 0);
  // GetBoxCorners treats its outputs differently from Operation42: without main it leaves them,
  // and the last corner still holds 4.
  tie->GetBoxCorners(corners[0], corners[1], corners[2], corners[3]);
  EXPECT_EQ(corners[3].GetX(), 4);
  // Only the operations that serve the first component whatever main does reached it.
  std::vector<std::string> reached;
  for (const QORStandInCall& call : first->Calls().All()) reached.push_back(call.operation);
  // The order is that of the calls above. SetPosition is absent, since it goes on to the first
  // component only when main is there.
  EXPECT_EQ(reached, (std::vector<std::string>{"SetAngle", "Operation41", "Refresh"}));
  EXPECT_TRUE(main_->Calls().All().empty());
}

TEST_F(DraftingComponent, SetPositionWithoutAssociativeVisuReachesNeitherComponent) {
  QORDrwComponent* first = AddFirstComponent();
  dimension_->Withdraw(QORTPSRole::AssociativeVisu);
  QORIDrwAnnotationComponent_var tie = Tie();
  EXPECT_EQ(tie->SetPosition(1.0, 2.0), S_OK);
  // SetOffset gives no result to check here, so the two empty logs are what shows that it did
  // nothing.
  tie->SetOffset(1.0, 2.0);
  EXPECT_EQ(tie->Operation28(1.0), S_OK);
  EXPECT_TRUE(main_->Calls().All().empty());
  EXPECT_TRUE(first->Calls().All().empty());
}

TEST_F(DraftingComponent, PlacementRunsInsideTheBracketThenReachesTheFirstComponent) {
  QORDrwComponent* first = AddFirstComponent();
  // Main's failure is dropped: SetPosition must still close the bracket, go on to the first
  // component and answer S_OK.
  main_->SetAnswer("SetPosition", E_FAIL);
  QORIDrwAnnotationComponent_var tie = Tie();
  EXPECT_EQ(tie->SetPosition(1.0, 2.0), S_OK);
  const QORStandInCall* begin = dimension_->Calls().Last("BeginModification");
  const QORStandInCall* end = dimension_->Calls().Last("EndModification");
  const QORStandInCall* onMain = main_->Calls().Last("SetPosition");
  const QORStandInCall* onFirst = first->Calls().Last("SetPosition");
  ASSERT_TRUE(begin && end && onMain && onFirst);
  EXPECT_EQ(begin->arguments, (std::vector<std::string>{"0"}));
  EXPECT_LT(begin->sequence, onMain->sequence);
  EXPECT_LT(onMain->sequence, end->sequence);
  // The first component is placed after EndModification, so its change lies outside the bracket
  // that surrounds main's.
  EXPECT_LT(end->sequence, onFirst->sequence);
  // Depth 0 means that every begin was matched by an end, even though main answered E_FAIL in
  // between.
  EXPECT_EQ(dimension_->ModificationDepth(), 0);
  EXPECT_EQ(main_->Position().GetX(), 1.0);
  EXPECT_EQ(first->Position().GetY(), 2.0);
}

TEST_F(DraftingComponent, SetAngleWithoutMainStillReachesTheFirstComponent) {
  QORDrwComponent* first = AddFirstComponent();
  dimension_->SetDrawingComponent(nullptr);
  // SetAngle serves the first component independently of main, so 30.0 arrives. SetPosition below
  // also answers S_OK, yet with no main it never gets as far as the first component.
  EXPECT_EQ(Tie()->SetAngle(30.0), S_OK);
  EXPECT_EQ(first->Angle(), 30.0);
  EXPECT_EQ(Tie()->SetPosition(1.0, 2.0), S_OK);
  EXPECT_EQ(first->Calls().Count("SetPosition"), 0);
}

TEST_F(DraftingComponent, ResultsOfMainAreKeptOrDroppedAsEachOperationSays) {
  QORDrwComponent* first = AddFirstComponent();
  // Two results of main are kept: Refresh gives 5 even though the first component answers -1, and
  // Operation18 gives S_FALSE. Three are dropped: Operation23, Operation47 and SetAngle turn
  // E_FAIL into S_OK.
  main_->SetAnswer("Refresh", 5);
  first->SetAnswer("Refresh", -1);
  main_->SetAnswer("Operation23", E_FAIL);
  main_->SetAnswer("Operation47", E_FAIL);
  main_->SetAnswer("SetAngle", E_FAIL);
  main_->SetAnswer("Operation18", S_FALSE);
  main_->SetOutValue("Operation42", 42);
  main_->SetTextAnswer("Operation16", "sixteen");
  QORIDrwAnnotationComponent_var tie = Tie();
  EXPECT_EQ(tie->Refresh(), 5);
  EXPECT_EQ(tie->Operation23(P1, P2), S_OK);
  EXPECT_EQ(tie->Operation47(P1, P2, P3, P4), S_OK);
  EXPECT_EQ(tie->SetAngle(1), S_OK);
  EXPECT_EQ(tie->Operation18(P1), S_FALSE);
  int out = -3;
  // Main writes 42 over the starting -3.
  EXPECT_EQ(tie->Operation42(&out), S_OK);
  EXPECT_EQ(out, 42);
  EXPECT_EQ(tie->Operation16(), QORString("sixteen"));
}

TEST_F(DraftingComponent, HandlesPassedByValueReachEachComponentAsItsOwnReference) {
  QORDrwComponent* first = AddFirstComponent();
  QORDrwComponent* style = Model().AddComponent(QORDrwRole::TextStyle, "QORDrwTextStyle");
  QORDrwComponent* frame = Model().AddComponent(QORDrwRole::AnnFrame, "QORDrwAnnFrame");
  QORIDrwTextStyle_var styleHandle = Ask<QORIDrwTextStyle>(style);
  QORIDrwAnnFrame_var frameHandle = Ask<QORIDrwAnnFrame>(frame);
  const long styleReferences = style->RefCount();
  const long frameReferences = frame->RefCount();
  // The text style goes to both components but the frame only to main; the kept handles and the
  // final counts below depend on this difference.
  Tie()->SetTextStyle(styleHandle);
  Tie()->SetFrame(frameHandle);
  // Each component keeps its own reference; the caller's handle is untouched
  // and the copies made on the way are gone.
  EXPECT_EQ(QORComCmp(main_->KeptHandle("SetTextStyle").get(), style), 1);
  EXPECT_EQ(QORComCmp(first->KeptHandle("SetTextStyle").get(), style), 1);
  EXPECT_EQ(QORComCmp(main_->KeptHandle("SetFrame").get(), frame), 1);
  EXPECT_FALSE(first->KeptHandle("SetFrame"));
  EXPECT_TRUE(styleHandle);
  // The test's own handles are dropped before counting, so that they do not add to the numbers
  // below.
  styleHandle = nullptr;
  frameHandle = nullptr;
  // What remains is the model's reference and one per component that keeps it.
  EXPECT_EQ(style->RefCount(), 3);
  // One less than the style, because the first component was never given the frame: the model and
  // main are left.
  EXPECT_EQ(frame->RefCount(), 2);
  (void)styleReferences;
  (void)frameReferences;
}

// Operation31 and Operation37: what main is given in the object's place.
class DraftingReplacement : public DraftingComponent {
 protected:
  void SetUp() override {
    DraftingComponent::SetUp();
    // The service log and the assertion records are not owned by this fixture, so they are emptied
    // here; the tests below check exact counts and would otherwise include earlier entries.
    QORZEKModelServices::ClearCalls();
    QORClearAssertionRecords();
    // An object drawn in 2D: its drafting annotation is a drafting-model annotation.
    target_ = Model().AddAnnotation("QORTPSText");
    drafting_ = Model().AddComponent(QORDrwRole::DftAnnotation);
    target_->SetDraftingAnnotation(drafting_);
    plain_ = Model().AddAnnotation("QORTPSText");
  }
  // Gives the first argument of the last logged call as text, or a marker when there was none. It
  // may only be used for operations that take at least one argument, because front() needs one.
  std::string Given(const char* iOperation) {
    const QORStandInCall* call = main_->Calls().Last(iOperation);
    return call ? call->arguments.front() : "(not called)";
  }

  QORTPSAnnotation* target_ = nullptr;
  QORDrwComponent* drafting_ = nullptr;
  QORTPSAnnotation* plain_ = nullptr;
};

TEST_F(DraftingReplacement, AcceptedDrawnObjectIsReplacedByItsDraftingAnnotation) {
  main_->SetAcceptsDraftingAnnotation(true);
  main_->SetAnswer("Operation31", S_FALSE);
  // Held, so that the facets the module reaches are these ones.
  QORIDftAnnotation_var dft = Ask<QORIDftAnnotation>(drafting_);
  QORIDrwAnnotationComponent_var mainFacet = Ask<QORIDrwAnnotationComponent>(main_);
  QORIDrwAnnotationComponent_var tie = Tie();
  EXPECT_EQ(tie->Operation31(target_, 1.5, 1, 2, 3), S_FALSE);
  EXPECT_EQ(main_->Calls().Last("Operation31")->arguments,
            (std::vector<std::string>{D(dft.get()), "1.5", "1", "2", "3"}));
  EXPECT_EQ(tie->Operation37(target_, 4), S_OK);
  EXPECT_EQ(Given("Operation37"), D(dft.get()));
  // The service is made anew for every call and asked about main.
  EXPECT_EQ(QORZEKModelServices::Calls().Count("AcceptsDraftingAnnotation"), 2);
  EXPECT_EQ(QORZEKModelServices::Calls().All().front().arguments.front(), D(mainFacet.get()));
  // A lower bound rather than an exact number, so creations counted elsewhere do no harm; this
  // test alone needs two.
  EXPECT_EQ(QORComponentFactory::Creations(QORFactory::ZEK, 23) >= 2, true);
}

TEST_F(DraftingReplacement, ObjectIsForwardedUnchangedWhenRefusedNullOrNotDrawn) {
  QORIDrwAnnotationComponent_var tie = Tie();
  // S_FALSE is main's own answer, so each of the three calls shows that main was reached and that
  // its result was passed on.
  main_->SetAnswer("Operation31", S_FALSE);
  EXPECT_EQ(tie->Operation31(target_, 0, 0, 0, 0), S_FALSE);  // the model refuses
  EXPECT_EQ(Given("Operation31"), D(target_));
  main_->SetAcceptsDraftingAnnotation(true);
  EXPECT_EQ(tie->Operation31(nullptr, 0, 0, 0, 0), S_FALSE);  // no object
  EXPECT_EQ(Given("Operation31"), "null");
  plain_->Withdraw(QORTPSRole::ZEKDrawable);
  EXPECT_EQ(tie->Operation31(plain_, 0, 0, 0, 0), S_FALSE);  // not drawn in 2D
  EXPECT_EQ(Given("Operation31"), D(plain_));
}

TEST_F(DraftingReplacement, DrawnObjectWithoutDraftingAnnotationForwardsNothing) {
  main_->SetAcceptsDraftingAnnotation(true);
  // With the annotation gone there is nothing to put in the object's place. The object itself is
  // not sent instead: the caller gets S_OK and main sees no call.
  target_->SetDraftingAnnotation(nullptr);
  EXPECT_EQ(Tie()->Operation31(target_, 0, 0, 0, 0), S_OK);
  EXPECT_EQ(Tie()->Operation37(target_, 0), S_OK);
  EXPECT_EQ(main_->Calls().Count("Operation31"), 0);
  EXPECT_EQ(main_->Calls().Count("Operation37"), 0);
}

TEST_F(DraftingReplacement, Operation37OnAPlainObjectAnswersTheReassociation) {
  // A dimension is no roughness symbol: the re-association changes nothing and
  // answers S_OK, whatever the component answered.
  main_->SetAcceptsDraftingAnnotation(true);
  main_->SetAnswer("Operation37", E_FAIL);
  EXPECT_EQ(Tie()->Operation37(plain_, 5), S_OK);
  EXPECT_EQ(main_->Calls().Last("Operation37")->arguments, (std::vector<std::string>{D(plain_), "5"}));
  EXPECT_TRUE(QORAssertionRecords().empty());
}

TEST_F(DraftingReplacement, Operation37WithANullObjectAnswersTheComponentEvenWhenTheModelAccepts) {
  // The re-association would answer S_OK: the component's answer shows that
  // the null object took the unchanged road.
  main_->SetAcceptsDraftingAnnotation(true);
  main_->SetAnswer("Operation37", E_FAIL);
  EXPECT_EQ(Tie()->Operation37(nullptr, 6), E_FAIL);
  EXPECT_EQ(main_->Calls().Last("Operation37")->arguments, (std::vector<std::string>{"null", "6"}));
  EXPECT_EQ(main_->Calls().Count("Operation37"), 1);
  // The service is asked even though there is no object to replace, so a null object does not
  // spare the caller the need for that service.
  EXPECT_EQ(QORZEKModelServices::Calls().Count("AcceptsDraftingAnnotation"), 1);
  EXPECT_TRUE(QORAssertionRecords().empty());
}

TEST_F(DraftingReplacement, MissingModelServiceIsAnAssertionAndNothingIsForwarded) {
  // The factory can no longer supply the service. Without it nobody can say which object main
  // should get, so both operations stop before forwarding.
  QORComponentFactory::Unbind(QORFactory::ZEK, 23);
  QORIDrwAnnotationComponent_var tie = Tie();
  EXPECT_EQ(tie->Operation31(target_, 0, 0, 0, 0), E_UNEXPECTED);
  EXPECT_EQ(tie->Operation37(target_, 0), E_UNEXPECTED);
  EXPECT_EQ(main_->Calls().Count("Operation31") + main_->Calls().Count("Operation37"), 0);
  const std::vector<QORAssertionRecord> records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 2u);
  // Records stand in call order: Operation31 first, then Operation37. Each reports its own line,
  // so the two sources can be told apart although kind, message and file are the same.
  EXPECT_EQ(records[0].line, 614);
  EXPECT_EQ(records[1].line, 699);
  for (const QORAssertionRecord& record : records) {
    EXPECT_EQ(record.kind, "ON POINTER ");
    EXPECT_EQ(record.message, "NULL handler");
    EXPECT_EQ(record.file, "QORTPSModel\\QORTPSRepresentation.m\\src\\QOREDrwComponent");
  }
}
