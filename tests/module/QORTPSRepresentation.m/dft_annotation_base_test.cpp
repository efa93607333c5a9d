// The drafting-annotation base: the fifteen QORIDftAnnotation operations
// handed to the drawing component's QORIDftAnnotation by name, the
// associative bracket of Operation17 and the loud form of a missing
// component, shown through a test-only class derived from the base.
#include <functional>

#include "DraftingCases.h"
#include "DraftingTestObjects.h"
#include "QORAssertion.h"
#include "QORETPSDftAnnotationBase.h"
#include "QORExtensionMacros.h"
#include "QORIDftAnnotation.h"
#include "QORIDrwAnnotationComponent.h"

// A test interface whose operations the test class answers in the loud form.
#define QORITestLoudTable_OPERATIONS(OP)           \
  OP(HRESULT, Operation31, (int iValue), (iValue)) \
  OP(double, Operation42, (int iValue), (iValue))  \
  OP(QORBaseUnknown_var, Operation33, (), ())      \
  OP(void, Operation48, (void* iArgument), (iArgument))
// Checks how a class derived from QORETPSDftAnnotationBase hands drafting operations to an
// annotation's drawing component, and what it answers when that component cannot take them. The
// test class is tied to a late type of its own, so asking a sample annotation of that type for an
// interface reaches the base's code. A table of calls and expected arguments drives the forwarding
// test; the other tests look at results, at the begin and end calls around Operation17 and at
// recorded assertions. The ties have to be registered before an interface is asked for, which the
// fixture does in SetUp.
QOR_DECLARE_INTERFACE(QORITestLoudTable, QORBaseUnknown, "QORTestFramework", QORITestLoudTable_OPERATIONS)

class QORETestDftAnnotation : public QORETPSDftAnnotationBase {
  QOR_DECLARE_CLASS(QORETestDftAnnotation)
 public:
  class Loud : public QORDelegation<QORITestLoudTable, Loud> {
   public:
    explicit Loud(QORETestDftAnnotation& iAdapter) : adapter_(iAdapter) {}
    // The component is asked for the test's own interface, which a sample component with the
    // DftAnnotation role does not answer, so the calls take the missing-component road. The last
    // two arguments are the file and line that the assertion records must carry.
    QOR_DELEGATE_ASSERTING_TO(QueryDrawingComponent<QORITestLoudTable>(&adapter_), "TestLoudFile", 77)

   private:
    // Held by reference, so the adapter has to outlive this object.
    QORETestDftAnnotation& adapter_;
  };
  QOR_IMPLEMENTATION_FOR(QORETestDftAnnotation, QORITestLoudTable, Loud)
};
// The late type, QORTestDftAnnotation, is spelled differently from the class; annotations have to
// be created with the late type to reach these ties.
QOR_DEFINE_CLASS(QORETestDftAnnotation, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTestDftAnnotation")
QOR_DEFINE_TIE(QORIDftAnnotation, QORETestDftAnnotation, QORTieNew)
QOR_DEFINE_TIE(QORITestLoudTable, QORETestDftAnnotation, QORTieNew)

namespace {

void RegisterTestClass() {
  // A function-local static is initialized once, so the ties are registered in the first SetUp and
  // later calls do nothing.
  static const bool registered = [] {
    QORRegister_QORETestDftAnnotation_QORIDftAnnotation();
    QORRegister_QORETestDftAnnotation_QORITestLoudTable();
    return true;
  }();
  (void)registered;
}

// The ties through which the fifteen operations are asked: each gives the
// annotation's QORIDftAnnotation view. The adapters that answer the drafting
// interfaces opening with the fifteen add their ties here.
struct DftTie {
  const char* name;
  const char* lateType;
  // Takes the annotation as a plain QORBaseUnknown and gives back the common view, so that one
  // loop can run the same cases through whichever tie is listed.
  std::function<QORVar<QORIDftAnnotation>(QORBaseUnknown*)> ask;
};
std::vector<DftTie> DftTies() {
  return {
      {"QORIDftAnnotation on a class derived from the base", "QORTestDftAnnotation",
       [](QORBaseUnknown* iAnnotation) { return QORQuery<QORIDftAnnotation>(iAnnotation); }},
  };
}

// Kept at namespace scope because the table below uses them twice: the lambda, which captures
// nothing, passes them to the call, and the expected arguments name their addresses.
QORMathPoint2D gCorners[4];

// The fifteen, each with the arguments the component must receive.
std::vector<DraftingCase<QORIDftAnnotation>> DftAnnotationCases() {
  using T = QORIDftAnnotation;
  // Arguments of one call differ from each other, so that a swap would show. Operation28, for
  // example, must arrive as P1, 2.5, 1, 3, 4 in that order.
  return {
      {"Operation16", [](T* i) { i->Operation16(P1); }, {D(P1)}},
      {"Operation17", [](T* i) { i->Operation17(P2, 5); }, {D(P2), "5"}},
      {"Operation18", [](T* i) { i->Operation18(P3, 6); }, {D(P3), "6"}},
      {"Operation19", [](T* i) { i->Operation19(P4, 7); }, {D(P4), "7"}},
      {"Operation20", [](T* i) { i->Operation20(1.25); }, {"1.25"}},
      {"Operation21", [](T* i) { i->Operation21(-3.5); }, {"-3.5"}},
      {"Operation22", [](T* i) { i->Operation22(P5); }, {D(P5)}},
      {"Operation23", [](T* i) { i->Operation23(11); }, {"11"}},
      {"GetBoxCorners",
       [](T* i) { i->GetBoxCorners(gCorners[0], gCorners[1], gCorners[2], gCorners[3]); },
       {D(&gCorners[0]), D(&gCorners[1]), D(&gCorners[2]), D(&gCorners[3])}},
      {"Operation25", [](T* i) { i->Operation25(P1, P2); }, {D(P1), D(P2)}},
      {"Operation26", [](T* i) { i->Operation26(P3, 12); }, {D(P3), "12"}},
      {"Operation27", [](T* i) { i->Operation27(P4, P5); }, {D(P4), D(P5)}},
      {"Operation28", [](T* i) { i->Operation28(P1, 2.5, 1, 3, 4); }, {D(P1), "2.5", "1", "3", "4"}},
      {"Operation29", [](T* i) { i->Operation29(); }, {}},
      {"Operation30", [](T* i) { i->Operation30(); }, {}},
  };
}

class DftAnnotationBase : public DraftingTest {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    RegisterTestClass();
  }
  QORTPSAnnotation* Annotation(unsigned iComponentRoles = QORDrwRole::DftAnnotation,
                               const char* iLateType = "QORTestDftAnnotation") {
    // The associative visualization is given whatever the component roles are, because Operation17
    // fails without it. A test that needs an annotation lacking it has to build its own.
    return Model().AddAnnotation(iLateType, iComponentRoles, QORTPSRole::AssociativeVisu);
  }
};

}  // namespace

TEST_F(DftAnnotationBase, EachOperationReachesOnlyTheComponentsOperationOfTheSameNameWithItsArguments) {
  for (const DftTie& tie : DftTies()) {
    SCOPED_TRACE(tie.name);
    QORTPSAnnotation* annotation = Annotation(QORDrwRole::DftAnnotation, tie.lateType);
    QORDrwComponent* component = QORTPSSampleModel::ComponentOf(annotation);
    QORVar<QORIDftAnnotation> dft = tie.ask(annotation);
    ASSERT_TRUE(dft);
    // Counted after the view was obtained, so a reference held by the view belongs to the
    // baseline. Each call must come back to this number, which shows that it released what it
    // took.
    const long references = component->RefCount();
    for (const auto& testCase : DftAnnotationCases()) {
      SCOPED_TRACE(testCase.operation);
      component->ClearCalls();
      testCase.call(dft.get());
      // The whole log is counted, not just this operation, so a stray second call fails the case.
      // It is an ASSERT because front() below needs a log that is not empty.
      ASSERT_EQ(component->Calls().All().size(), 1u);
      const QORStandInCall& call = component->Calls().All().front();
      EXPECT_EQ(call.interfaceName, "QORIDftAnnotation");
      EXPECT_EQ(call.operation, testCase.operation);
      EXPECT_EQ(call.arguments, testCase.arguments);
      EXPECT_EQ(component->RefCount(), references);
    }
  }
}

TEST_F(DftAnnotationBase, TheComponentsResultComesBackUnchanged) {
  QORTPSAnnotation* annotation = Annotation();
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(annotation);
  component->SetAnswer("Operation27", S_FALSE);
  component->SetAnswer("Operation30", E_INVALIDARG);
  // The high bit is clear, so this is a success code other than S_OK and S_FALSE. It has to come
  // back whole through the bracket of Operation17, not folded into S_OK.
  component->SetAnswer("Operation17", 0x00040201);
  QORIDftAnnotation_var dft = Ask<QORIDftAnnotation>(annotation);
  EXPECT_EQ(dft->Operation27(P1, P2), S_FALSE);
  EXPECT_EQ(dft->Operation30(), E_INVALIDARG);
  EXPECT_EQ(dft->Operation17(P1, 5), 0x00040201);
  EXPECT_EQ(dft->Operation29(), S_OK);
}

TEST_F(DftAnnotationBase, WithoutTheComponentsInterfaceEveryOperationFailsAndLeavesItsOutputs) {
  // No drawing component at all, and one that is an annotation component but
  // not a drafting annotation.
  for (unsigned roles : {0u, unsigned(QORDrwRole::AnnotationComponent)}) {
    SCOPED_TRACE(roles);
    QORTPSAnnotation* annotation = Annotation(roles);
    QORIDftAnnotation_var dft = Ask<QORIDftAnnotation>(annotation);
    // Start values that a write would change: after the failed call the first and last corners
    // must still read (1, 2) and (7, 8).
    QORMathPoint2D corners[4] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    EXPECT_EQ(dft->GetBoxCorners(corners[0], corners[1], corners[2], corners[3]), E_FAIL);
    EXPECT_EQ(corners[0], QORMathPoint2D(1, 2));
    EXPECT_EQ(corners[3], QORMathPoint2D(7, 8));
    // GetBoxCorners was checked above on its own because of its outputs; these fourteen complete
    // the set.
    for (HRESULT result :
         {dft->Operation16(P1), dft->Operation17(P1, 5), dft->Operation18(P1, 1), dft->Operation19(P1, 1),
          dft->Operation20(1.0), dft->Operation21(1.0), dft->Operation22(P1), dft->Operation23(1),
          dft->Operation25(P1, P2), dft->Operation26(P1, 1), dft->Operation27(P1, P2),
          dft->Operation28(P1, 2.5, 1, 3, 4), dft->Operation29(), dft->Operation30()})
      EXPECT_EQ(result, E_FAIL);
    // With roles 0 there is no component whose log could be read, so this check applies to the
    // second case.
    if (QORDrwComponent* component = QORTPSSampleModel::ComponentOf(annotation)) {
      EXPECT_TRUE(component->Calls().All().empty());
    }
    // This is the quiet form: E_FAIL is the whole report and no assertion is recorded, unlike the
    // loud form tested below.
    EXPECT_TRUE(QORAssertionRecords().empty());
  }
}

TEST_F(DftAnnotationBase, Operation17RunsInsideTheAssociativeBracket) {
  QORTPSAnnotation* annotation = Annotation();
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(annotation);
  // The answer has to survive the closing of the bracket: S_FALSE is still expected after
  // EndModification has run.
  component->SetAnswer("Operation17", S_FALSE);
  QORIDftAnnotation_var dft = Ask<QORIDftAnnotation>(annotation);
  EXPECT_EQ(dft->Operation17(P1, 5), S_FALSE);

  const QORStandInCall* begin = annotation->Calls().Last("BeginModification");
  const QORStandInCall* end = annotation->Calls().Last("EndModification");
  const QORStandInCall* forwarded = component->Calls().Last("Operation17", "QORIDftAnnotation");
  // All three calls must have been logged before their arguments and sequence numbers are read
  // through these pointers.
  ASSERT_TRUE(begin && end && forwarded);
  EXPECT_EQ(annotation->Calls().Count("BeginModification"), 1);
  EXPECT_EQ(annotation->Calls().Count("EndModification"), 1);
  EXPECT_EQ(begin->arguments, std::vector<std::string>{"0"});
  EXPECT_EQ(forwarded->arguments, (std::vector<std::string>{D(P1), "5"}));
  EXPECT_LT(begin->sequence, forwarded->sequence);
  EXPECT_LT(forwarded->sequence, end->sequence);
}

TEST_F(DftAnnotationBase, Operation17WithoutComponentStillClosesTheBracket) {
  // Roles 0 take away the component but not the visualization, so the bracket does open. The early
  // E_FAIL must not skip EndModification, or the annotation would be left in an open modification.
  QORTPSAnnotation* annotation = Annotation(0);
  QORIDftAnnotation_var dft = Ask<QORIDftAnnotation>(annotation);
  EXPECT_EQ(dft->Operation17(P1, 5), E_FAIL);
  EXPECT_EQ(annotation->Calls().Count("BeginModification"), 1);
  EXPECT_EQ(annotation->Calls().Count("EndModification"), 1);
}

TEST_F(DftAnnotationBase, Operation17WithoutAssociativeVisualizationFailsWithNothingCalled) {
  // Built without the fixture's helper, which would add the associative visualization. The
  // component does have the drafting role, so E_FAIL can only come from the missing visualization.
  QORTPSAnnotation* annotation = Model().AddAnnotation("QORTestDftAnnotation", QORDrwRole::DftAnnotation);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(annotation);
  QORIDftAnnotation_var dft = Ask<QORIDftAnnotation>(annotation);
  EXPECT_EQ(dft->Operation17(P1, 5), E_FAIL);
  EXPECT_TRUE(component->Calls().All().empty());
  EXPECT_EQ(annotation->Calls().Count("BeginModification"), 0);
  // The annotation is not even asked for its drawing component, so the visualization is tested
  // before the component is looked up.
  EXPECT_EQ(annotation->Calls().Count("GetDrawingComponent"), 0);
}

TEST_F(DftAnnotationBase, TheLoudFormReportsTheMissingComponentAndAnswersByResultType) {
  QORTPSAnnotation* annotation = Annotation();
  QORVar<QORITestLoudTable> loud = Ask<QORITestLoudTable>(annotation);
  ASSERT_TRUE(loud);
  // The fallback follows the declared result: E_UNEXPECTED for an HRESULT, 0.0 for a double and an
  // empty handle for an object.
  EXPECT_EQ(loud->Operation31(1), E_UNEXPECTED);
  EXPECT_EQ(loud->Operation42(2), 0.0);
  EXPECT_FALSE(loud->Operation33());
  loud->Operation48(P1);
  const std::vector<QORAssertionRecord> records = QORAssertionRecords();
  // One record for each of the four calls. For Operation48, which returns nothing, the record is
  // the only sign that the component was missing.
  ASSERT_EQ(records.size(), 4u);
  for (const QORAssertionRecord& record : records) {
    EXPECT_EQ(record.kind, QORAssertKindPointer);
    EXPECT_EQ(record.message, "");
    EXPECT_EQ(record.file, "TestLoudFile");
    EXPECT_EQ(record.line, 77);
  }
}
