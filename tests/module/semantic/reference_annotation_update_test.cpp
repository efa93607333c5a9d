// The update of the drafting representation of reference frames, datums and
// datum targets after a change: the frame's node redrawn, the datum's label
// written into its datum feature, the target's label and size texts written
// where its size placement says.
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QORDftDatumTargetStandIn.h"
#include "QORDrwComponent.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtensionMacros.h"
#include "QORIDftDatumTarget.h"
#include "QORITPSSemanticAnnotation.h"
#include "QORITPSVisuUpdate.h"
#include "QORObjectModeler.h"
#include "QORTPSDatumObject.h"
#include "QORTPSSemanticGDTAdvance.h"
#include "QORTPSTreeAnnotation.h"
#include "QORZEKStandardService.h"
#include "QueryDrawingComponentInterface.h"

// The drafting datum target on targets, until the module answers it there:
// every operation goes to the target's drawing component.
class QORETestTargetDftDatumTarget : public QORBaseUnknown,
                                     public QORDelegation<QORIDftDatumTarget, QORETestTargetDftDatumTarget> {
  QOR_DECLARE_CLASS(QORETestTargetDftDatumTarget)
 public:
  QOR_DELEGATE_TO(QueryDrawingComponent<QORIDftDatumTarget>(this), E_FAIL)
};
// Attaches the class to the type name under which the tests below create their targets, so a query
// on such a target finds it.
QOR_DEFINE_CLASS(QORETestTargetDftDatumTarget, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSTarget")
QOR_DEFINE_TIE(QORIDftDatumTarget, QORETestTargetDftDatumTarget, QORTieNew)

namespace {

// The local static runs its initialiser once per process, so every SetUp can call this without
// registering the extension again.
void RegisterTestExtensions() {
  static const bool registered = [] {
    QORRegister_QORETestTargetDftDatumTarget_QORIDftDatumTarget();
    return true;
  }();
  (void)registered;
}

class ReferenceAnnotationUpdate : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    RegisterTestExtensions();
  }
  void TearDown() override {
    owned_.clear();
    ModuleTest::TearDown();
  }
  // The reference is kept in owned_ until TearDown; the returned pointer is borrowed and must not
  // be released by the test.
  template <class T>
  T* Own(T* iObject) {
    owned_.push_back(QORBaseUnknown_var::Adopt(iObject));
    return iObject;
  }
  // The result of the update is handed back unchanged, so tests can tell S_FALSE from S_OK.
  // E_NOINTERFACE stands for an annotation that does not offer the interface.
  static HRESULT Update(QORBaseUnknown* iAnnotation) {
    QORITPSSemanticAnnotation_var semantic = QORQuery<QORITPSSemanticAnnotation>(iAnnotation);
    if (!semantic) return E_NOINTERFACE;
    return semantic->UpdateDraftingRepresentation();
  }

  std::vector<QORBaseUnknown_var> owned_;
};

// ---- Reference frames ----

TEST_F(ReferenceAnnotationUpdate, AFrameRedrawsItsNodeOnceAndAnswersTheRedraw) {
  QORTPSAnnotation* frame = Own(new QORTPSAnnotation("QORTPSReferenceFrame"));
  // Reads the recorded requests afresh at each call, so the list grows with the updates. Its
  // length is the number of node redraws and its entries are their modes.
  auto redraws = [&] {
    std::vector<int> modes;
    for (const QORVisuUpdateRequest& request : QORETPSVisuUpdateAdapt::RequestsFor(frame))
      if (request.kind == QORVisuUpdateRequest::RedrawNode) modes.push_back(request.mode);
    return modes;
  };
  EXPECT_EQ(Update(frame), S_OK);
  EXPECT_EQ(redraws(), std::vector<int>{0});
  QORETPSVisuUpdateAdapt::SetRedrawAnswer(E_FAIL);
  EXPECT_EQ(Update(frame), E_FAIL);
  // S_FALSE is a success code, so an update that merely tested for failure and then answered S_OK
  // would be caught here.
  QORETPSVisuUpdateAdapt::SetRedrawAnswer(S_FALSE);
  EXPECT_EQ(Update(frame), S_FALSE);
  // Three updates, three redraws: the failure in the middle neither stops the next one nor causes
  // a repeat.
  EXPECT_EQ(redraws(), (std::vector<int>{0, 0, 0}));
}

TEST_F(ReferenceAnnotationUpdate, EachRequestGetsANewTie) {
  QORTPSAnnotation* frame = Own(new QORTPSAnnotation("QORTPSReferenceFrame"));
  QORTPSDatumObject* datum = Own(new QORTPSDatumObject());
  QORTPSTreeAnnotation* target = Own(new QORTPSTreeAnnotation("QORTPSTarget"));
  // The three pointers have different static types; spelling out the vector converts them to the
  // common base.
  for (QORBaseUnknown* annotation : std::vector<QORBaseUnknown*>{frame, datum, target}) {
    QORITPSSemanticAnnotation_var first = QORQuery<QORITPSSemanticAnnotation>(annotation);
    QORITPSSemanticAnnotation_var second = QORQuery<QORITPSSemanticAnnotation>(annotation);
    ASSERT_TRUE(first && second);
    // Both handles are held at this point. Had the first been released, the second tie could have
    // taken its address and the comparison would prove nothing.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->GetMetaObject()->GetTypeOfClass(), QORTieNew);
  }
}

// ---- Datums ----

class DatumUpdate : public ReferenceAnnotationUpdate {
 protected:
  void SetUp() override {
    ReferenceAnnotationUpdate::SetUp();
    datum_ = Own(new QORTPSDatumObject(QORUnicodeString("B")));
    // Without this the datum would not answer the thread specification, and ThreadUpdates would
    // have nothing to count.
    datum_->SetAnswersThreadSpecification(true);
    component_ = Own(new QORDrwComponent(QORDrwRole::DraftingDatum));
    label_ = Own(new QORDrwComponent(QORDrwRole::AnnotationComponent | QORDrwRole::Text));
    // A starting text that differs from the label "B", so a write that did not happen can be seen.
    label_->SetString(QORUnicodeString("old"));
    // The update looks for the label text at index 1.
    component_->SetSimpleTextAt(1, label_);
    datum_->SetDrawingComponent(component_);
  }
  int ThreadUpdates() const { return datum_->DatumCalls().Count("Operation24", "QORIZEKThreadGeometrySpecification"); }
  int Refreshes() const { return component_->Calls().Count("Refresh"); }

  QORTPSDatumObject* datum_ = nullptr;
  QORDrwComponent* component_ = nullptr;
  QORDrwComponent* label_ = nullptr;
};

TEST_F(DatumUpdate, TheLabelGoesIntoTheFirstTextOfTheDatumFeatureThenTheComponentIsRefreshed) {
  EXPECT_EQ(Update(datum_), S_OK);
  EXPECT_EQ(label_->String(), QORUnicodeString("B"));
  const QORStandInCall* write = label_->Calls().Last("SetString", "QORIDrwText");
  // The pointer is null when no such call was logged, so the test has to stop here before reading
  // from it.
  ASSERT_NE(write, nullptr);
  EXPECT_EQ(write->arguments, (std::vector<std::string>{"B", "0", "1"}));
  ASSERT_EQ(Refreshes(), 1);
  // The two calls are logged on different objects, and their sequence numbers put them in one
  // order. A refresh before the write would leave the old label on display.
  EXPECT_GT(component_->Calls().Last("Refresh")->sequence, write->sequence);
  EXPECT_EQ(ThreadUpdates(), 1);
}

TEST_F(DatumUpdate, AnUnreadableLabelIsWrittenEmpty) {
  // The failed read is not passed on: the update answers S_OK, overwrites "old" with an empty
  // string and still refreshes.
  datum_->Fail("GetLabel");
  EXPECT_EQ(Update(datum_), S_OK);
  EXPECT_EQ(label_->String(), QORUnicodeString());
  EXPECT_EQ(Refreshes(), 1);
}

TEST_F(DatumUpdate, WithoutDatumFeatureOrLabelTextOnlyTheThreadSpecificationIsUpdated) {
  component_->Withdraw(QORDrwRole::DatumFeature);
  EXPECT_EQ(Update(datum_), S_OK);
  // The role is given back so that the second update is stopped by the absent label text alone.
  component_->Give(QORDrwRole::DatumFeature);
  component_->SetSimpleTextAt(1, nullptr);
  EXPECT_EQ(Update(datum_), S_OK);
  EXPECT_EQ(label_->String(), QORUnicodeString("old"));
  // No text was written, so there is nothing to refresh.
  EXPECT_EQ(Refreshes(), 0);
  // One from each update: this step does not depend on the label having been written.
  EXPECT_EQ(ThreadUpdates(), 2);
}

TEST_F(DatumUpdate, WithoutComponentOrDatumInterfaceNothingIsDone) {
  datum_->SetAnswersDatum(false);
  EXPECT_EQ(Update(datum_), S_OK);
  // Restored so that the second update gets past the datum interface and fails on the drawing
  // component.
  datum_->SetAnswersDatum(true);
  datum_->SetDrawingComponentResult(E_FAIL);
  EXPECT_EQ(Update(datum_), S_OK);
  EXPECT_EQ(label_->String(), QORUnicodeString("old"));
  EXPECT_EQ(Refreshes(), 0);
  // Unlike a datum without its label text, these two cases end before the thread specification is
  // reached.
  EXPECT_EQ(ThreadUpdates(), 0);
}

// ---- Datum targets ----

class TargetUpdate : public ReferenceAnnotationUpdate {
 protected:
  void SetUp() override {
    ReferenceAnnotationUpdate::SetUp();
    target_ = Own(new QORTPSTreeAnnotation("QORTPSTarget", QORTPSRole::TPS));
    target_->SetTargetLabel(QORUnicodeString("A1"));
    drafting_ = Own(new QORDftDatumTargetStandIn(QORDrwRole::AnnotationComponent));
    // Marks the drafting target with a text and a mark that no update here produces, so a test can
    // tell untouched from rewritten.
    drafting_->SetSizeText(QORUnicodeString("before"), 7);
    target_->SetDrawingComponent(drafting_);
    // Placement 1 sends the size text to the drafting target; tests that set no placement of their
    // own rely on it.
    target_->SetSizePlacement(1);
  }
  // The drafting target's calls, as "Operation(arguments)".
  std::vector<std::string> Writes() const {
    std::vector<std::string> writes;
    for (const QORStandInCall& call : drafting_->TargetCalls().All()) {
      std::string text = call.operation + "(";
      for (size_t i = 0; i < call.arguments.size(); ++i) text += (i ? "," : "") + call.arguments[i];
      writes.push_back(text + ")");
    }
    return writes;
  }
  // Works on target_, so a test that builds its own target has to store it there first.
  void Version(int iVersion) { QORZEKStandardService::SetObjectStandard(target_, 1, 0, iVersion); }

  QORTPSTreeAnnotation* target_ = nullptr;
  QORDftDatumTargetStandIn* drafting_ = nullptr;
};

// Every form and placement: what the drafting target and the model's target
// end with, and which writes the drafting target received.
TEST_F(TargetUpdate, FormsAndPlacementsWriteTheSizeTexts) {
  struct Case {
    // Form 1 writes an empty size text, form 2 the first size, form 3 both sizes. Form 4 writes
    // none and leaves the drafting target with its label alone.
    int form, placement;
    double first, second;
    // Decides how two equal sizes of form 3 are written: 10 and 10 give "10" with mark 2 at
    // version 4, but "10x10" with mark 0 at version 3.
    int version;
    // The whole sequence is compared, not just the final state. Form 1 at placement 3 empties the
    // drafting target twice, which the end result would not show.
    std::vector<std::string> writes;
    const char* modelText;  // null: the model's target gets no size text
    // The mark travels with the text: form 2 at placement 2 gives the model's target "2.5" with
    // mark 1, while the emptied drafting target gets 0.
    int modelMark;
  };
  const Case cases[] = {
      {1, 1, 0, 0, 4, {"Operation23(A1)", "Operation21()", "Operation31(0)"}, nullptr, 0},
      {2, 1, 2.5, 0, 4, {"Operation23(A1)", "Operation21(2.5)", "Operation31(1)"}, nullptr, 0},
      {3, 1, 10, 10, 4, {"Operation23(A1)", "Operation21(10)", "Operation31(2)"}, nullptr, 0},
      {3, 1, 10, 10, 3, {"Operation23(A1)", "Operation21(10x10)", "Operation31(0)"}, nullptr, 0},
      // Sizes that differ in the last bit are two sizes.
      {3, 1, 10, 10.000000000000002, 4, {"Operation23(A1)", "Operation21(10x10)", "Operation31(0)"}, nullptr, 0},
      {3, 1, 3, 4, 4, {"Operation23(A1)", "Operation21(3x4)", "Operation31(0)"}, nullptr, 0},
      // Placement 2: the drafting target is emptied, the model's target takes the text.
      {3, 2, 3, 4, 4, {"Operation23(A1)", "Operation21()", "Operation31(0)"}, "3x4", 0},
      {2, 2, 2.5, 0, 4, {"Operation23(A1)", "Operation21()", "Operation31(0)"}, "2.5", 1},
      // Placement 3: nothing placed, the drafting target emptied after the label.
      {2, 3, 2.5, 0, 4, {"Operation23(A1)", "Operation21()", "Operation31(0)"}, nullptr, 0},
      {1, 3, 0, 0, 4, {"Operation23(A1)", "Operation21()", "Operation31(0)", "Operation21()", "Operation31(0)"},
       nullptr, 0},
      // Another placement places nothing; another form writes no size text.
      {2, 0, 2.5, 0, 4, {"Operation23(A1)"}, nullptr, 0},
      {4, 1, 2.5, 0, 4, {"Operation23(A1)"}, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form) + " placement " + std::to_string(c.placement) + " version " +
                 std::to_string(c.version) + " sizes " + std::to_string(c.first) + ", " + std::to_string(c.second));
    // New objects for every row, so the call logs start empty and the zero count of SetSizeText
    // below is about this row alone.
    auto* target = new QORTPSTreeAnnotation("QORTPSTarget", QORTPSRole::TPS);
    auto* drafting = new QORDftDatumTargetStandIn(QORDrwRole::AnnotationComponent);
    // Writes and Version go through the members, so they have to point at this row's pair before
    // either is called. The pair made in SetUp stays alive in owned_.
    target_ = target;
    drafting_ = drafting;
    Own(target);
    Own(drafting);
    target->SetTargetLabel(QORUnicodeString("A1"));
    target->SetDrawingComponent(drafting);
    target->SetTargetForm(c.form);
    target->SetSizePlacement(c.placement);
    target->SetTargetSizes(c.first, c.second);
    // Comes after the member has been redirected; otherwise the version would be set on the target
    // of an earlier row.
    Version(c.version);
    EXPECT_EQ(Update(target), S_OK);
    EXPECT_EQ(Writes(), c.writes);
    // The label reaches the drafting target in every row, including those that write no size text.
    EXPECT_EQ(drafting->Label(), QORUnicodeString("A1"));
    if (c.modelText) {
      EXPECT_EQ(target->TargetSizeText(), QORUnicodeString(c.modelText));
      EXPECT_EQ(target->TargetSizeMark(), c.modelMark);
    } else {
      EXPECT_EQ(target->TreeCalls().Count("SetSizeText"), 0);
    }
  }
}

TEST_F(TargetUpdate, Operation33ComesAfterFormAndPlacementAndBeforeTheSizes) {
  // Form 3 needs both sizes, so the update runs through all of its reads, with placement 1 from
  // SetUp.
  target_->SetTargetForm(3);
  target_->SetTargetSizes(1, 2);
  EXPECT_EQ(Update(target_), S_OK);
  std::vector<std::string> reads;
  for (const QORStandInCall& call : target_->TreeCalls().All())
    if (call.interfaceName == "QORIZEKDatumTarget") reads.push_back(call.operation);
  // The size-text writer reads the placement again.
  EXPECT_EQ(reads, (std::vector<std::string>{"GetForm", "GetSizePlacement", "Operation33", "GetSizes",
                                             "GetSizePlacement"}));
  // Stops the test before the entry is read if nothing was converted; it also shows that both
  // sizes go into one conversion.
  ASSERT_EQ(QORTPSSemanticGDTAdvance::Conversions().size(), 1u);
  EXPECT_EQ(QORTPSSemanticGDTAdvance::Conversions()[0].annotation, QORIdentityOf(target_));
  EXPECT_EQ(QORTPSSemanticGDTAdvance::Conversions()[0].second, 2.0);
}

TEST_F(TargetUpdate, AnEmptyConversionWritesNothingAfterTheLabel) {
  target_->SetTargetForm(2);
  target_->SetTargetSizes(2.5);
  // Form 2 would normally write "2.5" with mark 1. With the conversion giving back nothing, the
  // update stops after the label.
  QORTPSSemanticGDTAdvance::SetEmptyTexts(true);
  EXPECT_EQ(Update(target_), S_OK);
  EXPECT_EQ(Writes(), std::vector<std::string>{"Operation23(A1)"});
  // The earlier size text stays.
  EXPECT_EQ(drafting_->SizeText(), QORUnicodeString("before"));
  // The mark is kept along with the text. This differs from form 1, where an empty text is really
  // written and the mark is set to 0.
  EXPECT_EQ(drafting_->Mark(), 7);
}

TEST_F(TargetUpdate, AnUnreadableLabelIsWrittenEmptyAndMissingPiecesStopQuietly) {
  // A failed read of the label does not end the update: an empty label is written and the size
  // texts follow as for any target of form 1.
  target_->SetTargetLabelResult(E_FAIL);
  target_->SetTargetForm(1);
  EXPECT_EQ(Update(target_), S_OK);
  EXPECT_EQ(Writes(), (std::vector<std::string>{"Operation23()", "Operation21()", "Operation31(0)"}));

  // No model target: the label only.
  auto* bare = Own(new QORTPSTreeAnnotation("QORTPSTarget", QORTPSRole::TPS));
  auto* bareDrafting = Own(new QORDftDatumTargetStandIn(QORDrwRole::AnnotationComponent));
  bare->SetTargetLabel(QORUnicodeString("C"));
  bare->SetDrawingComponent(bareDrafting);
  EXPECT_EQ(Update(bare), S_OK);
  // Fixes the number of writes to one, so an emptied size text after the label would be noticed.
  ASSERT_EQ(bareDrafting->TargetCalls().All().size(), 1u);
  EXPECT_EQ(bareDrafting->Label(), QORUnicodeString("C"));

  // A drawing component that is no drafting datum target, or no target
  // interface: nothing written.
  auto* plain = Own(new QORDrwComponent(QORDrwRole::AnnotationComponent));
  bare->SetDrawingComponent(plain);
  EXPECT_EQ(Update(bare), S_OK);
  auto* noLabel = Own(new QORTPSTreeAnnotation("QORTPSTarget", QORTPSRole::TPS));
  auto* noLabelDrafting = Own(new QORDftDatumTargetStandIn(QORDrwRole::AnnotationComponent));
  noLabel->SetDrawingComponent(noLabelDrafting);
  // The form alone would lead to an empty size text, as in the first part of this test. The target
  // was given no label, and without that interface even this write does not take place.
  noLabel->SetTargetForm(1);
  EXPECT_EQ(Update(noLabel), S_OK);
  EXPECT_TRUE(noLabelDrafting->TargetCalls().All().empty());
}

}  // namespace
