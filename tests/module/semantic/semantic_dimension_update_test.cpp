// The update of a dimension's drafting representation after a change: the
// road of each kind of dimension and the closing refresh.
#include "QORIAnnDimension.h"
#include "QORIDrwProperties.h"
#include "QORITPSBasicDim.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSSemanticAnnotation.h"
#include "QORIUnknownListImpl.h"
#include "QORTPSTypeInterfaces.h"
#include "SemanticFixture.h"

namespace {

// A host object answering the interfaces that a test gives it (presence), a
// curve with its value, and the basic dimensions it is associated with.
class TestFeature : public QORObject {
 public:
  TestFeature() : QORObject("TestFeature") {}
  // The flags decide which interfaces are answered; extended_ opens two of them, the extended
  // cylinder and the list of associated basic dimensions.
  bool projected_ = false, extended_ = false, curve_ = false;
  unsigned char flag_ = 0;
  double value_ = 0.0;
  std::vector<QORBaseUnknown*> basics_;

 protected:
  // The flags are read at each query, so a test can take an interface away between two updates
  // without replacing the object. Everything not switched on falls through to the base class.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (projected_ && iid == IID_QORITPSProjectedToleranceZone) return ProvideFacet<Projected>(oObject);
    if (extended_ && iid == IID_QORIZEKExtendedCylinder) return ProvideFacet<Extended>(oObject);
    if (extended_ && iid == IID_QORITPSAssociatedBasicDim) return ProvideFacet<Associated>(oObject);
    if (curve_ && iid == IID_QORITPSCurve) return ProvideFacet<Curve>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  // The facets keep no data of their own. They read the owner when called, so a value changed by
  // the test is seen at once.
  struct Projected : QORFacet<QORITPSProjectedToleranceZone, TestFeature> {
    using QORFacet::QORFacet;
    HRESULT GetLength(double* oLength) override {
      if (!oLength) return E_POINTER;
      *oLength = owner().value_;
      return S_OK;
    }
  };
  // No method is added, since being answered at all is what marks an object as an extended
  // cylinder.
  struct Extended : QORFacet<QORIZEKExtendedCylinder, TestFeature> {
    using QORFacet::QORFacet;
  };
  struct Associated : QORFacet<QORITPSAssociatedBasicDim, TestFeature> {
    using QORFacet::QORFacet;
    // A new list is filled from basics_ on every call, so a later change to basics_ shows only in
    // the next list.
    HRESULT GetAssociatedBasicDims(QORIUnknownList** oList) override {
      auto* list = new QORIUnknownListImpl();
      for (QORBaseUnknown* basic : owner().basics_) list->Add(0, basic);
      *oList = list;
      return S_OK;
    }
  };
  struct Curve : QORFacet<QORITPSCurve, TestFeature> {
    using QORFacet::QORFacet;
    HRESULT GetCurveValue(unsigned char* oFlag, double* oValue) override {
      *oFlag = owner().flag_;
      *oValue = owner().value_;
      return S_OK;
    }
  };
};

class DimensionUpdate : public SemanticDimensionTest {
 protected:
  // The interface is queried anew for each update, so nothing can be carried over in the tie; what
  // persists is in the dimension and the drafting parts. The dimension must answer the interface,
  // as the result is used without a check.
  HRESULT Update() { return QORQuery<QORITPSSemanticAnnotation>(dimension_)->UpdateDraftingRepresentation(); }
  // Operation110 is the closing refresh. Filtering by interface keeps calls made through the
  // component's other interfaces out of the count.
  int Refreshes() const { return component_->Calls().Count("Operation110", "QORIDrwTextProperties"); }
  // Every write the drafting objects received.
  int Writes() const {
    // An operation counts as a write unless its name begins with Get. The component is not among
    // the four parts, so frame, text style and refresh calls are not included, and the total grows
    // until the parts' records are cleared.
    int writes = 0;
    for (QORDrwDimensionPart* part : {tolerance_, texts_, substitute_, secondTolerance_})
      for (const QORStandInCall& call : part->Calls().All())
        if (call.operation.rfind("Get", 0) != 0) ++writes;
    return writes;
  }
};

}  // namespace

// Both pointers are held at the same time, so different addresses prove two separate ties and not
// one address used again.
TEST_F(DimensionUpdate, EveryUpdateRunsOnANewTie) {
  QORITPSSemanticAnnotation_var first = QORQuery<QORITPSSemanticAnnotation>(dimension_);
  QORITPSSemanticAnnotation_var second = QORQuery<QORITPSSemanticAnnotation>(dimension_);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->GetMetaObject()->GetTypeOfClass(), QORTieNew);
}

// The same zone object stays listed throughout. Only its answer to the projected zone interface
// changes, which turns an update that touches nothing into one that empties the display.
TEST_F(DimensionUpdate, ASizesDisplayIsEmptiedUnlessAProjectedZoneIsListed) {
  dimension_->GiveDimensionRoles(QORTPSDimRole::DimVisu);
  auto* zone = Own(new TestFeature());
  zone->projected_ = true;
  dimension_->AddPointingObject(zone);
  EXPECT_EQ(Update(), S_OK);
  EXPECT_EQ(Writes(), 0);
  // Writes does not look at the component, so its text mode needs a check of its own.
  EXPECT_EQ(component_->Calls().Count("SetDimensionTextMode"), 0);

  zone->projected_ = false;
  // The record is cleared so that the order collected below starts with the second update.
  component_->ClearCalls();
  texts_->before_ = QORUnicodeString("B");
  texts_->front_ = QORUnicodeString("F");
  EXPECT_EQ(Update(), S_OK);
  EXPECT_EQ(tolerance_->formatName_, QORUnicodeString("(no tolerance)"));
  EXPECT_EQ(texts_->before_, QORUnicodeString());
  EXPECT_EQ(texts_->front_, QORUnicodeString());
  // The text style, the symbol and the refresh, in this order.
  std::vector<std::string> order;
  for (const QORStandInCall& call : component_->Calls().All())
    if (call.interfaceName == "QORIDrwTextProperties") order.push_back(call.operation);
  // This must be an ASSERT, because the range taken below would run past the end of a shorter
  // list.
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
            (std::vector<std::string>{"SetDimensionTextMode", "InsertSymbol", "Operation110"}));
}

// With flag 1 the curve's 0.1234567 is shown as 0.123457, which takes two writes, mode and text.
// Flag 0 writes only mode 0. A substitute of kind 2 is left alone even though the flag is 1.
TEST_F(DimensionUpdate, ANonSemanticDimensionOfKindThreeShowsItsCurvesValue) {
  dimension_->SetSemanticType(IID_QORITPSNonSemanticDimension);
  auto* ttrs = Own(new QORSemanticTestTTRS());
  dimension_->AddTTRS(ttrs);
  auto* curve = Own(new TestFeature());
  curve->curve_ = true;
  QORTPSTTRSElementsService::SetGeometry(ttrs, curve);
  // Any other kind: nothing written.
  component_->SetAnswer("GetDimensionType", 4);
  EXPECT_EQ(Update(), S_OK);
  EXPECT_EQ(Writes(), 0);
  component_->SetAnswer("GetDimensionType", 3);
  const struct {
    unsigned char flag;
    int kind;
    int mode;
    const char* text;
    int writes;
  } cases[] = {{1, 0, 1, "0.123457", 2}, {0, 0, 0, "", 1}, {1, 2, 0, "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.flag) << c.kind);
    substitute_->ClearCalls();
    substitute_->substituteMode_ = 0;
    substitute_->substituteText_ = QORUnicodeString();
    substitute_->kind_ = c.kind;
    curve->flag_ = c.flag;
    curve->value_ = 0.1234567;
    EXPECT_EQ(Update(), S_OK);
    EXPECT_EQ(substitute_->substituteMode_, c.mode);
    EXPECT_EQ(substitute_->substituteText_, QORUnicodeString(c.text));
    EXPECT_EQ(Writes(), c.writes);
  }
  // Without the curve's geometry the update fails and skips the refresh.
  QORTPSTTRSElementsService::Reset();
  // The earlier updates have already refreshed the component, so the failing one is measured
  // against the count so far and not against zero.
  const int refreshes = Refreshes();
  EXPECT_EQ(Update(), E_FAIL);
  EXPECT_EQ(Refreshes(), refreshes);
}

// The frame value is 0 only when both conditions hold: the standard is ASME and an extended
// cylinder lists this dimension. An ASME dimension that is not listed and an ISO dimension that is
// both get 1.
TEST_F(DimensionUpdate, ABasicDimensionGetsItsFrameByTheStandardAndTheExtendedCylinders) {
  dimension_->SetSemanticType(IID_QORITPSBasicDim);
  QORDrwDimensionPart* block = Part(QORDrwDimPartRole::TextBlock);
  QORDrwDimensionPart* next = Part(QORDrwDimPartRole::TextBlock);
  // The two blocks form a chain behind the texts object. The update has to walk past the first, as
  // the value 1 is expected on the second.
  texts_->SetBlock(block);
  block->SetBlock(next);
  auto* cylinder = Own(new TestFeature());
  cylinder->extended_ = true;
  const struct {
    const char* standard;
    bool listed;
    int frame;
  } cases[] = {{"ASME", true, 0}, {"ASME", false, 1}, {"ISO", true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.standard << c.listed);
    GiveSet(c.standard);
    cylinder->basics_.clear();
    if (c.listed) cylinder->basics_.push_back(dimension_);
    dimension_->AddPointingObject(cylinder);
    // Without this the refresh count would add up over the cases and be 1 only in the first.
    component_->ClearCalls();
    EXPECT_EQ(Update(), S_OK);
    EXPECT_EQ(tolerance_->formatName_, QORUnicodeString("(no tolerance)"));
    const QORStandInCall* frame = component_->Calls().Last("Operation50", "QORIDrwTextProperties");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(next->blockValue_, 1);
    EXPECT_EQ(component_->PointedValue("Operation50"), c.frame);
    EXPECT_EQ(Refreshes(), 1);
  }
}

// Operation32 reports the current mode and Operation33 sets it. Mode 2 is switched to 1 by a
// single call; when the mode is already 1 no further call is made, so the running count stays at
// 1. The four drafting parts are not written on this road.
TEST_F(DimensionUpdate, ABasicDimensionWithAnnotationDimensionIsOnlySwitchedToModeOne) {
  dimension_->SetSemanticType(IID_QORITPSBasicDim);
  component_->Give(QORDrwRole::AnnDimension);
  component_->SetOutValue("Operation32", 2);
  EXPECT_EQ(Update(), S_OK);
  ASSERT_EQ(component_->Calls().Count("Operation33", "QORIAnnDimension"), 1);
  EXPECT_EQ(component_->Calls().Last("Operation33", "QORIAnnDimension")->arguments, std::vector<std::string>{"1"});
  EXPECT_EQ(Writes(), 0);
  EXPECT_EQ(Refreshes(), 1);
  component_->SetOutValue("Operation32", 1);
  EXPECT_EQ(Update(), S_OK);
  EXPECT_EQ(component_->Calls().Count("Operation33", "QORIAnnDimension"), 1);
}

// A failed build is not undone: the texts it wrote stay, and only the refresh is withheld. Once
// the tolerance has the interface, the same update succeeds and refreshes once.
TEST_F(DimensionUpdate, ASemanticDimensionIsRebuiltAndRefreshedOnlyOnSuccess) {
  dimension_->SetIntegerAttribute(TPSAttrModelCste_DimensionValueType, 1);
  // The main tolerance is not alphanumeric: the builder fails after writing the texts.
  EXPECT_EQ(Update(), E_FAIL);
  EXPECT_EQ(texts_->Calls().Count("SetTexts"), 1);
  EXPECT_EQ(Refreshes(), 0);
  tolerance_->Give(QORDrwDimPartRole::ToleranceAlphaNum);
  EXPECT_EQ(Update(), S_OK);
  EXPECT_EQ(Refreshes(), 1);
}

// The tolerance is required on the road of a basic dimension, so its absence ends the update with
// an error before the refresh.
TEST_F(DimensionUpdate, ABasicDimensionWithoutToleranceFails) {
  dimension_->SetSemanticType(IID_QORITPSBasicDim);
  main_->SetTolerance(nullptr);
  EXPECT_EQ(Update(), E_FAIL);
  EXPECT_EQ(Refreshes(), 0);
}
