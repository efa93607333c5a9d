// The dimension models of the three dimension types: forwarding with the
// answers of each kind, the refused operations, the radius-diameter swap, the
// update after Operation5 (direction surface set, the dimension, the
// annotations leading to it) and the drafting preparation of Operation4.
#include <algorithm>
#include <memory>

#include "DraftingCases.h"
#include "DraftingTestObjects.h"
#include "QORAnnDimensionSwap.h"
#include "QORAssertion.h"
#include "QORDrwLeaderStandIn.h"
#include "QORIDrwDimDimensionMdl.h"
#include "QORIDrwDrwDimMdl.h"
#include "QORITPS.h"
#include "QORITPSAnnotationServices.h"
#include "QORLog.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSTTRSElementsService.h"
#include "QORTPSTypeInterfaces.h"
#include "QORZEKDimensionService.h"

namespace {

// Component 27 for these tests: the annotation services, recording the
// drafting-properties updates they are asked for (the rest refused).
class RecordingAnnotationServices : public QORObject {
 public:
  RecordingAnnotationServices() : QORObject("RecordingAnnotationServices") {}
  static QORBaseUnknown* Create() { return new RecordingAnnotationServices(); }
  // The record is a function-local static shared by all instances, because the factory creates the
  // services out of the test's sight and the test holds no pointer to them. It outlives a single
  // test, so SetUp and TearDown clear it.
  static QORStandInCalls& Calls() {
    static QORStandInCalls calls;
    return calls;
  }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITPSAnnotationServices) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  using Base = QORFacet<QORITPSAnnotationServices, RecordingAnnotationServices>;
  class Facet : public QORDelegation<QORITPSAnnotationServices, Facet, Base> {
   public:
    explicit Facet(QORObject& iOwner) : QORDelegation<QORITPSAnnotationServices, Facet, Base>(iOwner) {}
    // The delegation target is a typed null pointer and E_NOTIMPL the answer given in its place,
    // so the class need not spell out the operations it refuses. An operation the tests have to
    // observe needs its own override, like the one below.
    QOR_DELEGATE_TO(static_cast<QORITPSAnnotationServices*>(nullptr), E_NOTIMPL)
    HRESULT UpdateDraftingProperties(QORBaseUnknown* iObject, unsigned char iFlag) override {
      // The object is recorded by identity, so the entry compares equal to D(dimension_) whichever
      // interface pointer the caller passed. The flag becomes the second argument.
      Calls().Record("QORITPSAnnotationServices", "UpdateDraftingProperties", QORIdentityOf(iObject), iFlag);
      return S_OK;
    }
  };
};

class DraftingDimensionModel : public DraftingTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    RecordingAnnotationServices::Calls().Clear();
    // Binding the factory entry puts the recording services behind component 27, which is how
    // Operation4's drafting preparation becomes visible to the last test.
    QORComponentFactory::BindFunction(QORFactory::TPS, 27, &RecordingAnnotationServices::Create);
    dimension_ = new QORTPSDimensionStandIn(GetParam(), QORTPSRole::Drawable | QORTPSRole::ZEKDrawable);
    // DimDimension is given besides the two model roles because the swap reads the drafting type
    // through QORIDrwDimDimension::GetDimensionType on this same component.
    component_ = new QORDrwComponent(QORDrwRole::DimDimensionMdl | QORDrwRole::DrwDimMdl | QORDrwRole::DimDimension);
    dimension_->SetDrawingComponent(component_);
  }
  // Both objects come from a plain new in SetUp, so the fixture gives up its own references here,
  // before the base class takes its environment down.
  void TearDown() override {
    component_->Release();
    dimension_->Release();
    RecordingAnnotationServices::Calls().Clear();
    DraftingTest::TearDown();
  }
  QORIDrwDimDimensionMdl_var DimensionModel() { return Ask<QORIDrwDimDimensionMdl>(dimension_); }
  QORIDrwDrwDimMdl_var DrawingModel() { return Ask<QORIDrwDrwDimMdl>(dimension_); }
  // The calls of the component and the dimension, in the order received.
  std::vector<std::string> Sequence() const {
    std::vector<QORStandInCall> calls = component_->Calls().All();
    for (const QORStandInCall& call : dimension_->Calls().All()) calls.push_back(call);
    std::sort(calls.begin(), calls.end(), [](const auto& a, const auto& b) { return a.sequence < b.sequence; });
    std::vector<std::string> names;
    // The interface name has to be part of the text, since Operation4 exists both in
    // QORIDrwDimDimensionMdl and in QORIDrwDrwDimMdl.
    for (const QORStandInCall& call : calls) names.push_back(call.interfaceName + "::" + call.operation);
    return names;
  }
  QORTPSDimensionStandIn* dimension_ = nullptr;
  QORDrwComponent* component_ = nullptr;
};

// Every forwarded operation, with the answer the component gives (a distinct
// one per operation where the result carries a value).
struct ForwardCase {
  // Used twice: as part of the key under which the answer is set, and as the name expected in the
  // record. It must be spelled exactly as the component records it.
  std::string operation;
  // Operations that return nothing are wrapped in a comma expression yielding 0, so one signature
  // serves them all and their answer field is 0.
  std::function<long long(QORIDrwDimDimensionMdl*)> call;
  // The expected arguments in the textual form of the record: numbers as digits, pointers through
  // D().
  std::vector<std::string> arguments;
  long long answer;  // set on the component, expected back (0 for void)
};

// Status operations mostly answer S_FALSE, which can be mistaken neither for a plain S_OK nor for
// the E_FAIL given without a component. Operations 4, 5 and 40 do more than forward or pass a
// handle and have tests of their own; 24 to 35 are answered without the component and are covered
// by the next test.
std::vector<ForwardCase> ForwardedModelCases() {
  using T = QORIDrwDimDimensionMdl;
  return {
      {"Operation1", [](T* i) { return i->Operation1(); }, {}, 11},
      {"Operation2", [](T* i) { return (i->Operation2(2), 0); }, {"2"}, 0},
      {"Operation3", [](T* i) { return (i->Operation3(P1, 3), 0); }, {D(P1), "3"}, 0},
      {"Operation6", [](T* i) { return i->Operation6(P2); }, {D(P2)}, 1},
      {"Operation7", [](T* i) { return i->Operation7(); }, {}, 17},
      {"Operation8", [](T* i) { return (i->Operation8(8), 0); }, {"8"}, 0},
      {"Operation9", [](T* i) { return i->Operation9(9); }, {"9"}, S_FALSE},
      {"Operation10", [](T* i) { return i->Operation10(); }, {}, 110},
      {"Operation11", [](T* i) { return i->Operation11(1, 2); }, {"1", "2"}, S_FALSE},
      {"Operation12", [](T* i) { return i->Operation12(P3, P4); }, {D(P3), D(P4)}, E_NOTIMPL},
      {"Operation13", [](T* i) { return i->Operation13(1); }, {"1"}, S_FALSE},
      {"Operation14", [](T* i) { return i->Operation14(); }, {}, 1},
      {"Operation15", [](T* i) { return i->Operation15(); }, {}, 115},
      {"Operation16", [](T* i) { return i->Operation16(0); }, {"0"}, S_FALSE},
      {"Operation17", [](T* i) { return i->Operation17(); }, {}, 1},
      {"Operation18", [](T* i) { return i->Operation18(18); }, {"18"}, S_FALSE},
      {"Operation19", [](T* i) { return i->Operation19(); }, {}, 119},
      {"Operation20", [](T* i) { return i->Operation20(20, P5); }, {"20", D(P5)}, S_FALSE},
      {"Operation21", [](T* i) { return i->Operation21(P1, 21); }, {D(P1), "21"}, S_FALSE},
      {"Operation22", [](T* i) { return i->Operation22(); }, {}, 122},
      {"Operation23", [](T* i) { return (i->Operation23(23), 0); }, {"23"}, 0},
      {"Operation36", [](T* i) { return i->Operation36(3, 6); }, {"3", "6"}, S_FALSE},
      {"Operation37", [](T* i) { return i->Operation37(P2, P3); }, {D(P2), D(P3)}, S_FALSE},
      {"Operation38", [](T* i) { return i->Operation38(P1, P2, P3, P4); }, {D(P1), D(P2), D(P3), D(P4)}, S_FALSE},
      {"Operation39", [](T* i) { return i->Operation39(P5, P4, P3); }, {D(P5), D(P4), D(P3)}, S_FALSE},
      {"Operation41", [](T* i) { return i->Operation41(4, 1, P2); }, {"4", "1", D(P2)}, S_FALSE},
  };
}

}  // namespace

// Each TEST_P of this fixture runs once per name. A test whose expectation depends on the type,
// such as the one for Operation4, branches on GetParam().
INSTANTIATE_TEST_SUITE_P(DimensionTypes, DraftingDimensionModel,
                         ::testing::Values("QORTPSNonSemanticDimension", "QORTPSDimension", "QORTPSBasicDim"));

TEST_P(DraftingDimensionModel, ForwardedOperationsReachTheComponentAndBringItsAnswerBack) {
  QORIDrwDimDimensionMdl_var tie = DimensionModel();
  for (const ForwardCase& c : ForwardedModelCases()) {
    SCOPED_TRACE(c.operation);
    // The key carries the interface name because the component also implements other interfaces
    // with operations of the same name.
    component_->SetAnswer("QORIDrwDimDimensionMdl::" + c.operation, c.answer);
    component_->ClearCalls();
    // Taken with the tie already held, so the comparison after the call measures that one call. A
    // forwarding that kept the interface it queried from the component would leave the count one
    // higher.
    const long references = component_->RefCount();
    EXPECT_EQ(c.call(tie.get()), c.answer);
    // An ASSERT, because the following lines index element 0. Exactly one entry also means that
    // forwarding makes no side calls on the component.
    ASSERT_EQ(component_->Calls().All().size(), 1u);
    EXPECT_EQ(component_->Calls().All()[0].interfaceName, "QORIDrwDimDimensionMdl");
    EXPECT_EQ(component_->Calls().All()[0].operation, c.operation);
    EXPECT_EQ(component_->Calls().All()[0].arguments, c.arguments);
    EXPECT_EQ(component_->RefCount(), references);
  }
  using U = QORIDrwDrwDimMdl;
  // Operation4 of this interface is absent from the table because it is the radius-diameter swap,
  // which does far more than forward. The signatures differ from the namesakes above: Operation3
  // takes one pointer here, and a pointer with a number there.
  const struct {
    const char* operation;
    std::function<HRESULT(U*)> call;
    std::vector<std::string> arguments;
  } drawingCases[] = {{"Operation3", [](U* i) { return i->Operation3(P1); }, {D(P1)}},
                      {"Operation5", [](U* i) { return i->Operation5(P2); }, {D(P2)}},
                      {"Operation6", [](U* i) { return i->Operation6(); }, {}},
                      {"Operation7", [](U* i) { return i->Operation7(); }, {}}};
  QORIDrwDrwDimMdl_var drawingTie = DrawingModel();
  for (const auto& c : drawingCases) {
    SCOPED_TRACE(c.operation);
    component_->SetAnswer(std::string("QORIDrwDrwDimMdl::") + c.operation, S_FALSE);
    component_->ClearCalls();
    EXPECT_EQ(c.call(drawingTie.get()), S_FALSE);
    ASSERT_EQ(component_->Calls().All().size(), 1u);
    EXPECT_EQ(component_->Calls().All()[0].interfaceName, "QORIDrwDrwDimMdl");
    EXPECT_EQ(component_->Calls().All()[0].operation, c.operation);
    EXPECT_EQ(component_->Calls().All()[0].arguments, c.arguments);
  }
}

TEST_P(DraftingDimensionModel, WithoutComponentEachOperationGivesItsDefaultAndRefusedOnesNeverLook) {
  // Both ties are obtained while the component is set and are used again after it is removed. The
  // expected defaults therefore hold the adapter to looking the component up at each call instead
  // of remembering it.
  QORIDrwDimDimensionMdl_var tie = DimensionModel();
  QORIDrwDrwDimMdl_var drawing = DrawingModel();
  // Refused whether or not there is a component; nothing reaches it.
  const std::function<HRESULT()> refused[] = {
      [&] { return tie->Operation24(); },    [&] { return tie->Operation25(); },
      [&] { return tie->Operation26(); },    [&] { return tie->Operation27(); },
      [&] { return tie->Operation28(); },    [&] { return tie->Operation29(); },
      [&] { return tie->Operation30(); },    [&] { return tie->Operation31(); },
      [&] { return tie->Operation33(); },    [&] { return tie->Operation34(); },
      [&] { return tie->Operation35(); },    [&] { return drawing->Operation1(); },
      [&] { return drawing->Operation2(); }, [&] { return drawing->Operation8(); },
      [&] { return drawing->Operation9(); }};
  // Cleared after the ties were obtained, so the count of GetDrawingComponent below covers just
  // the refused calls and Operation32.
  dimension_->ClearCalls();
  for (const auto& call : refused) EXPECT_EQ(call(), E_NOTIMPL);
  // Operation32 sits among the refused numbers but answers S_OK. It does so without looking for
  // the component, as the zero count two lines down includes it.
  EXPECT_EQ(tie->Operation32(), S_OK);
  EXPECT_TRUE(component_->Calls().All().empty());
  EXPECT_EQ(dimension_->Calls().Count("GetDrawingComponent"), 0);

  dimension_->SetDrawingComponent(nullptr);
  // Operation1 is the exception among the value operations: its default is 1, while 5, 6, 7, 14
  // and 17 give 0. The status operations 9, 40 and 41 give E_FAIL.
  EXPECT_EQ(tie->Operation1(), 1);
  EXPECT_EQ(tie->Operation5(3), 0);
  EXPECT_EQ(tie->Operation6(P1), 0);
  EXPECT_EQ(tie->Operation14(), 0);
  EXPECT_EQ(tie->Operation17(), 0);
  EXPECT_EQ(tie->Operation7(), 0);
  EXPECT_EQ(tie->Operation9(1), E_FAIL);
  EXPECT_EQ(tie->Operation40(1, 2, nullptr, 0.5), E_FAIL);
  EXPECT_EQ(tie->Operation41(1, 2, P1), E_FAIL);
  // Operations 2 and 4 return nothing, so the check is that they come back at all without a
  // component. The empty record at the end shows that Operation4 requested no drafting preparation
  // either.
  tie->Operation2(1);
  tie->Operation4();
  EXPECT_EQ(tie->Operation32(), S_OK);
  for (const auto& call : refused) EXPECT_EQ(call(), E_NOTIMPL);
  EXPECT_EQ(drawing->Operation3(P1), E_FAIL);
  EXPECT_EQ(drawing->Operation4(), E_FAIL);
  EXPECT_EQ(drawing->Operation5(P1), E_FAIL);
  EXPECT_EQ(drawing->Operation6(), E_FAIL);
  EXPECT_EQ(drawing->Operation7(), E_FAIL);
  EXPECT_TRUE(RecordingAnnotationServices::Calls().All().empty());
}

TEST_P(DraftingDimensionModel, TheHandleOfOperation40ReachesTheComponentAsItsOwnReference) {
  QORDrwComponent* object = Model().AddComponent(0, "QORDrwObject");
  QORBaseUnknown_var handle(object);
  // Counted while the handle still holds its reference. The call takes that one away and the
  // component's kept handle adds one, so the total has to come out equal: a leaked reference would
  // give before + 1, a handle stored without its own reference before - 1.
  const long before = object->RefCount();
  component_->SetAnswer("QORIDrwDimDimensionMdl::Operation40", S_FALSE);
  EXPECT_EQ(DimensionModel()->Operation40(4, 0, std::move(handle), 2.5), S_FALSE);
  // The handle was moved into the call, so the caller must be left with an empty one and must not
  // release the object a second time.
  EXPECT_FALSE(handle);
  const QORStandInCall* call = component_->Calls().Last("Operation40");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->arguments, (std::vector<std::string>{"4", "0", D(object), "2.5"}));
  EXPECT_EQ(QORIdentityOf(component_->KeptHandle("Operation40").get()), QORIdentityOf(object));
  // The caller's reference is gone; the component keeps its own.
  EXPECT_EQ(object->RefCount(), before);
}

// The swap's rule table: the factor by drafting type (5 to 8 double, 9 to 12
// halve, others keep), the kinds of limits, the markers that allow the swap
// on limits, the advanced mode's flip and the conversions of service 82.
TEST_P(DraftingDimensionModel, TheSwapScalesTheLimitsByTheDraftingTypeAndFlipsTheMode) {
  // Selects which type interface the dimension receives. None adds no interface at all, which is
  // the case where scaling limits is refused.
  enum Marker { Linear, Second, NonSemantic, None };
  const struct {
    Marker marker;
    // The kind decides which values are scaled: 1 the first and second limit, 3 the single one.
    // Type 12 with kind 1 halves 3.0 and 7.0 to 1.5 and 3.5; type 8 with kind 3 doubles 1.5 to
    // 3.0.
    int type, kind;
    double first, second, single;
    double newFirst, newSecond, newSingle;
    // Expected numbers of conversion calls on the dimension service. They depend on the type and
    // not on the kind: type 5 with kind 2 leaves 1.0, 3.0 and 9.0 alone, yet still asks for one
    // doubling conversion.
    int doubled, halved;
    // A successful swap turns mode 1 into 2 and 2 into 1. A refused one leaves the mode as it was,
    // as in the last two rows.
    int mode, newMode;
    HRESULT result;
  } cases[] = {
      {Linear, 12, 1, 3.0, 7.0, 0.0, 1.5, 3.5, 0.0, 0, 1, 2, 1, S_FALSE},
      {Linear, 3, 3, 0.0, 0.0, 8.0, 0.0, 0.0, 8.0, 0, 0, 1, 2, S_FALSE},
      {NonSemantic, 7, 1, 5.0, 5.2, 0.0, 10.0, 10.4, 0.0, 1, 0, 1, 2, S_FALSE},
      {Linear, 5, 1, 1.0, 2.0, 0.0, 2.0, 4.0, 0.0, 1, 0, 2, 1, S_FALSE},
      {Second, 6, 3, 0.0, 0.0, 2.0, 0.0, 0.0, 4.0, 1, 0, 1, 2, S_FALSE},
      {Linear, 8, 3, 0.0, 0.0, 1.5, 0.0, 0.0, 3.0, 1, 0, 1, 2, S_FALSE},
      {Second, 9, 1, 4.0, 6.0, 0.0, 2.0, 3.0, 0.0, 0, 1, 1, 2, S_FALSE},
      {Linear, 10, 3, 0.0, 0.0, 8.0, 0.0, 0.0, 4.0, 0, 1, 2, 1, S_FALSE},
      {NonSemantic, 11, 1, 1.0, 3.0, 0.0, 0.5, 1.5, 0.0, 0, 1, 1, 2, S_FALSE},
      {Linear, 4, 1, 1.0, 3.0, 0.0, 1.0, 3.0, 0.0, 0, 0, 1, 2, S_FALSE},
      {Linear, 13, 3, 0.0, 0.0, 5.0, 0.0, 0.0, 5.0, 0, 0, 2, 1, S_FALSE},
      // A kind other than 1 and 3 keeps the values; the conversion still follows the type.
      {Linear, 5, 2, 1.0, 3.0, 9.0, 1.0, 3.0, 9.0, 1, 0, 1, 2, S_FALSE},
      // Limits on a dimension that is neither linear nor non-semantic: refused.
      {None, 5, 1, 1.0, 3.0, 0.0, 1.0, 3.0, 0.0, 0, 0, 1, 1, E_FAIL},
      // A mode other than 1 or 2: refused before anything changes.
      {Linear, 5, 1, 1.0, 3.0, 0.0, 1.0, 3.0, 0.0, 0, 0, 3, 3, E_FAIL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.marker << " type " << c.type << " kind " << c.kind << " mode " << c.mode);
    // A new dimension for each row, because type interfaces are added and not taken back. A Linear
    // marker left over from an earlier row would let the None row succeed.
    auto* dimension = new QORTPSDimensionStandIn(GetParam(), QORTPSRole::Drawable);
    dimension->SetDrawingComponent(component_);
    if (c.marker == Linear) dimension->AddTypeInterface(IID_QORITPSLinearDimension);
    if (c.marker == Second) dimension->AddTypeInterface(IID_QORITPSSecondLinearDim);
    if (c.marker == NonSemantic) dimension->AddTypeInterface(IID_QORITPSNonSemanticDimension);
    dimension->SetLimits(c.first, c.second);
    dimension->SetSingleLimit(c.single);
    dimension->SetLimitsKind(c.kind);
    dimension->SetAdvanced(1, c.mode);
    // The type comes from the component, whereas limits, kind and mode belong to the dimension. A
    // row is complete only when both sides are set.
    component_->SetAnswer("QORIDrwDimDimension::GetDimensionType", c.type);
    // With S_FALSE as the component's answer, a successful row shows that the result of the swap
    // is the component's own and not a fixed S_OK.
    component_->SetAnswer("QORIDrwDrwDimMdl::Operation4", S_FALSE);
    component_->ClearCalls();
    // The service keeps its calls in static state, so without the reset the counts of one row
    // would add to those of the next.
    QORZEKDimensionService::Reset();
    EXPECT_EQ(Ask<QORIDrwDrwDimMdl>(dimension)->Operation4(), c.result);
    EXPECT_DOUBLE_EQ(dimension->FirstLimit(), c.newFirst);
    EXPECT_DOUBLE_EQ(dimension->SecondLimit(), c.newSecond);
    EXPECT_DOUBLE_EQ(dimension->SingleLimit(), c.newSingle);
    EXPECT_EQ(QORZEKDimensionService::Calls().Count("ConvertDoubledValues"), c.doubled);
    EXPECT_EQ(QORZEKDimensionService::Calls().Count("ConvertHalvedValues"), c.halved);
    EXPECT_EQ(dimension->AdvancedMode(), c.newMode);
    // A refusal has to come before the component is asked to swap. Otherwise drawing and dimension
    // would disagree: one swapped, the other with its old limits and mode.
    EXPECT_EQ(component_->Calls().Count("Operation4", "QORIDrwDrwDimMdl"), c.result == E_FAIL ? 0 : 1);
    // The checks above are EXPECTs, which do not leave the loop body, so this release is reached
    // even when a row fails.
    dimension->Release();
  }
}

TEST_P(DraftingDimensionModel, WithoutAnnotationDimensionTheComponentSwapsAndTheDimensionIsUpdated) {
  dimension_->AddTypeInterface(IID_QORITPSLinearDimension);
  dimension_->SetLimits(3.0, 7.0);
  // The generative role makes the type-change notification observable, and the SpecObject role
  // does the same for the update. Without them those steps would leave nothing in the record to
  // compare.
  dimension_->GiveDimensionRoles(QORTPSDimRole::Generative);
  dimension_->Give(QORTPSRole::SpecObject);
  // The update of the dimension is made to fail on purpose. The swap must still return the
  // component's S_FALSE, so an update error does not replace its answer.
  dimension_->SetUpdateError("UpdateRefused");
  component_->SetAnswer("QORIDrwDrwDimMdl::Operation4", S_FALSE);
  dimension_->ClearCalls();
  EXPECT_EQ(DrawingModel()->Operation4(), S_FALSE);
  std::vector<std::string> sequence = Sequence();
  // Only the last four calls are pinned; lookups made before them may vary. The order matters: the
  // component swaps first, then the dimension is told of the new type, then it is marked out of
  // date and updated.
  std::vector<std::string> tail(sequence.end() - 4, sequence.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"QORIDrwDrwDimMdl::Operation4",
                                            "QORITPSGenerativeDimension::OnDimensionTypeChange",
                                            "QORISpecObject::SetUpToDate", "QORISpecObject::Update"}));
  EXPECT_EQ(dimension_->Calls().Last("SetUpToDate")->arguments, std::vector<std::string>{"0"});
  // The component has no AnnDimension role in this test, so the annotation swap must not be
  // requested.
  EXPECT_TRUE(QORAnnDimensionSwap::Requests().empty());
}

TEST_P(DraftingDimensionModel, WithAnnotationDimensionTheSwappedDraftingAnnotationIsInstalled) {
  component_->Give(QORDrwRole::AnnDimension);
  // The swapped object needs both roles: AnnDimension is the form in which the swap delivers it,
  // DftAnnotation the view that gets installed on the dimension.
  QORDrwComponent* swapped = Model().AddComponent(QORDrwRole::AnnDimension | QORDrwRole::DftAnnotation, "QORDrwDim");
  // No swapped dimension: nothing installed, the answer stays E_FAIL.
  EXPECT_EQ(DrawingModel()->Operation4(), E_FAIL);
  // One request, carrying the identity of the current component. It is recorded even though the
  // swap delivered nothing.
  EXPECT_EQ(QORAnnDimensionSwap::Requests(), std::vector<const void*>{QORIdentityOf(component_)});
  EXPECT_EQ(dimension_->Calls().Count("SetDraftingAnnotation"), 0);
  // A swapped one is installed as the drafting annotation; the swap succeeded.
  QORAnnDimensionSwap::SetSwapped(swapped);
  EXPECT_EQ(DrawingModel()->Operation4(), S_OK);
  // Operation4 has run twice by now, so a count of one shows that the installation belongs to the
  // second run alone.
  ASSERT_EQ(dimension_->Calls().Count("SetDraftingAnnotation"), 1);
  EXPECT_EQ(dimension_->Calls().Last("SetDraftingAnnotation")->arguments, std::vector<std::string>{D(swapped)});
  // The two routes exclude each other: once the component is an annotation dimension, its own
  // Operation4 is not called, and the S_OK above comes from the installation.
  EXPECT_EQ(component_->Calls().Count("Operation4", "QORIDrwDrwDimMdl"), 0);
  EXPECT_TRUE(QORAssertionRecords().empty());
}

TEST_P(DraftingDimensionModel, AMissingDrawableOrDraftingViewOfTheSwappedDimensionIsAnAssertion) {
  component_->Give(QORDrwRole::AnnDimension);
  const struct {
    bool drawable;
    unsigned swappedRoles;
    // Both checks report the same kind and message, so the line is what tells them apart: the
    // first row lacks the drawable on the dimension, the second lacks the drafting view on the
    // swapped object.
    int line;
  } cases[] = {{false, QORDrwRole::AnnDimension | QORDrwRole::DftAnnotation, 680},
               {true, QORDrwRole::AnnDimension, 683}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Cleared for each row, since exactly one record is expected below and the records would
    // otherwise accumulate.
    QORClearAssertionRecords();
    if (c.drawable)
      dimension_->Give(QORTPSRole::ZEKDrawable);
    else
      dimension_->Withdraw(QORTPSRole::ZEKDrawable);
    QORAnnDimensionSwap::SetSwapped(Model().AddComponent(c.swappedRoles, "QORDrwDim"));
    // E_UNEXPECTED separates this case from a swap that delivers no dimension, which ends in
    // E_FAIL without an assertion.
    EXPECT_EQ(DrawingModel()->Operation4(), E_UNEXPECTED);
    const std::vector<QORAssertionRecord> records = QORAssertionRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, "ON POINTER ");
    EXPECT_EQ(records[0].message, "NULL handler");
    // Compared as a whole, with its backslashes and without an extension, so the text is the same
    // on each platform.
    EXPECT_EQ(records[0].file, "QORTPSModel\\QORTPSRepresentation.m\\src\\QOREDrwDimDimensionMdlTPS");
    EXPECT_EQ(records[0].line, c.line);
    EXPECT_EQ(dimension_->Calls().Count("SetDraftingAnnotation"), 0);
  }
}

TEST_P(DraftingDimensionModel, Operation5AppliesTheDirectionUpdatesTheDimensionAndTheAnnotationsLeadingToIt) {
  // The test owns the reference from new and gives it back at the end, after the identity
  // comparison has used the pointer.
  QORTestTTRS* direction = new QORTestTTRS();
  dimension_->SetObjectAttribute("DirectionTTRS", direction);
  dimension_->Give(QORTPSRole::SpecObject);
  // A failing update shows that Operation5 carries on: the error is logged, the annotations are
  // still updated and the component's answer still comes back.
  dimension_->SetUpdateError("UpdateRefused");
  // Two references to the dimension whose father is a leader, one whose
  // father is not; the leaders' drafting annotations are referred to by
  // annotations, the first of each updated.
  QORTPSAnnotation* first = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::SpecObject | QORTPSRole::TPS);
  QORTPSAnnotation* second = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::SpecObject | QORTPSRole::TPS);
  QORTPSAnnotation* third = Model().AddAnnotation("QORTPSFlagNote", 0, QORTPSRole::SpecObject | QORTPSRole::TPS);
  QORTPSAnnotation* drafting = Model().AddAnnotation("QORDrwText");
  // The order of these two calls is part of the case: first is the one to be updated, and second,
  // pointing at the same drafting annotation, is passed over.
  drafting->AddPointingObject(first);
  drafting->AddPointingObject(second);
  QORTPSAnnotation* otherDrafting = Model().AddAnnotation("QORDrwText");
  otherDrafting->AddPointingObject(third);
  // The leaders are not made by Model(), so the test releases them itself. The deleter calls
  // Release and also runs when an ASSERT below ends the test early.
  auto leader = std::unique_ptr<QORDrwLeaderStandIn, void (*)(QORDrwLeaderStandIn*)>(
      new QORDrwLeaderStandIn(), [](QORDrwLeaderStandIn* l) { l->Release(); });
  auto otherLeader = std::unique_ptr<QORDrwLeaderStandIn, void (*)(QORDrwLeaderStandIn*)>(
      new QORDrwLeaderStandIn(), [](QORDrwLeaderStandIn* l) { l->Release(); });
  leader->SetFather(drafting);
  otherLeader->SetFather(otherDrafting);
  QORDrwComponent* byLeader = Model().AddComponent(QORDrwRole::AssociativeReference | QORDrwRole::SpecObject);
  QORDrwComponent* byOtherLeader = Model().AddComponent(QORDrwRole::AssociativeReference | QORDrwRole::SpecObject);
  QORDrwComponent* byText = Model().AddComponent(QORDrwRole::AssociativeReference | QORDrwRole::SpecObject);
  // The path under test runs from the reference to its father, the leader, on to the leader's
  // father, the drafting annotation, and from there to the first annotation pointing at it:
  // byLeader, leader, drafting, first.
  byLeader->SetFather(leader.get());
  byOtherLeader->SetFather(otherLeader.get());
  // The father here is an annotation and not a leader, so the path ends at once. That is the other
  // reason why second must show no update.
  byText->SetFather(second);
  dimension_->AddPointingObject(byLeader);
  // Placed between the two leader references, so the update of third proves that the walk goes on
  // after a reference it skips.
  dimension_->AddPointingObject(byText);
  dimension_->AddPointingObject(byOtherLeader);
  dimension_->AddPointingObject(first);  // refers to it, but is no drafting reference

  component_->SetAnswer("QORIDrwDimDimensionMdl::Operation5", 9);
  EXPECT_EQ(DimensionModel()->Operation5(3), 9);
  EXPECT_EQ(component_->Calls().Last("Operation5")->arguments, std::vector<std::string>{"3"});
  // The list counts from 1, so index 1 below is its single element.
  ASSERT_EQ(QORTPSTTRSElementsService::DirectionTTRSGiven().Size(), 1);
  EXPECT_EQ(QORIdentityOf(QORTPSTTRSElementsService::DirectionTTRSGiven()[1].get()), QORIdentityOf(direction));
  // One update of the dimension, although two leaders refer to it.
  EXPECT_EQ(dimension_->Calls().Count("SetUpToDate"), 1);
  EXPECT_EQ(dimension_->Calls().Count("Update"), 1);
  EXPECT_EQ(QORLog::Count(QORLogKind::Error), 1);  // the dimension's error, flushed
  EXPECT_EQ(first->Calls().Count("Update"), 1);
  EXPECT_EQ(first->Calls().Last("SetUpToDate")->arguments, std::vector<std::string>{"0"});
  EXPECT_EQ(second->Calls().Count("Update"), 0);
  EXPECT_EQ(third->Calls().Count("Update"), 1);
  direction->Release();
}

TEST_P(DraftingDimensionModel, Operation5OfAUserDefinedOrNonSemanticDimensionSkipsItsSteps) {
  QORTestTTRS* direction = new QORTestTTRS();
  dimension_->SetObjectAttribute("DirectionTTRS", direction);
  // Both markers are set together. The test therefore shows that the direction step and the walk
  // over the references are skipped, but not which marker is responsible for which.
  dimension_->AddTypeInterface(IID_QORITPSDimUserDefined);
  dimension_->AddTypeInterface(IID_QORITPSNonSemantic);
  dimension_->Give(QORTPSRole::SpecObject);
  // A reference is present so that a walk would have something to find. The zero count of
  // ListPointingObjects is stricter: the list is not even requested.
  QORDrwComponent* reference = Model().AddComponent(QORDrwRole::AssociativeReference | QORDrwRole::SpecObject);
  dimension_->AddPointingObject(reference);
  dimension_->ClearCalls();
  EXPECT_EQ(DimensionModel()->Operation5(1), 0);
  EXPECT_EQ(dimension_->Calls().Count("GetAttrKey"), 0);
  EXPECT_EQ(dimension_->Calls().Count("ListPointingObjects"), 0);
  EXPECT_EQ(QORTPSTTRSElementsService::DirectionTTRSGiven().Size(), 0);
  // The markers leave the update of the dimension itself in place.
  EXPECT_EQ(dimension_->Calls().Count("Update"), 1);
  direction->Release();
}

TEST_P(DraftingDimensionModel, Operation4PreparesTheDrawableOfADimensionThenRebuildsTheVisualization) {
  // A basic dimension gets no marker interface below and must come through without preparation,
  // while the other two types are prepared once each.
  const bool basic = std::string(GetParam()) == "QORTPSBasicDim";
  if (std::string(GetParam()) == "QORTPSNonSemanticDimension")
    dimension_->AddTypeInterface(IID_QORITPSNonSemanticDimension);
  if (std::string(GetParam()) == "QORTPSDimension") dimension_->AddTypeInterface(IID_QORITPSDimension);
  dimension_->ClearCalls();
  DimensionModel()->Operation4();
  // The interface name picks the model's Operation4; the drawing model has one as well.
  const QORStandInCall* forwarded = component_->Calls().Last("Operation4", "QORIDrwDimDimensionMdl");
  ASSERT_NE(forwarded, nullptr);
  const std::vector<QORStandInCall>& prepared = RecordingAnnotationServices::Calls().All();
  if (basic) {
    EXPECT_TRUE(prepared.empty());
  } else {
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_EQ(prepared[0].arguments, (std::vector<std::string>{D(dimension_), "1"}));
    // The properties have to be updated before the component works on the drawing, hence the
    // comparison of sequence numbers across the two records.
    EXPECT_LT(prepared[0].sequence, forwarded->sequence);
  }
  // The module's visu update reads the drafting annotation after the call.
  const QORStandInCall* rebuilt = dimension_->Calls().Last("GetDraftingAnnotation");
  ASSERT_NE(rebuilt, nullptr);
  // Comparing the last read allows earlier ones before the forwarded call. What counts is that at
  // least one follows it.
  EXPECT_GT(rebuilt->sequence, forwarded->sequence);
}
