// The annotation services' extension lines: the stored length rescaled with
// the view and applied to the annotation's leader, the value of the
// associated dimension, and the shift of a point along a linear dimension.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ClashStandIn.h"
#include "DraftingTestObjects.h"
#include "QORDrwComponent.h"
#include "QORDrwDimensionPart.h"
#include "QORDrwLeaderStandIn.h"
#include "QORITPSAnnotationServices.h"
#include "QORITPSComponent.h"
#include "QORMmrTTRSObject.h"
#include "QORTPSAnnotation.h"
#include "QORTPSModelNode.h"
#include "QORTPSTreeAnnotation.h"

namespace {

// Tests that call Extended share drafting_ and leader_, which point at the annotation built last.
// The services handle is fetched anew for each test, and a fatal failure in SetUp keeps the test
// body from running.
class AnnotationServicesExtensionLines : public DraftingTest {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    ClashStandIn::Bind(3);
    QORITPSAnnotationServices* services = nullptr;
    ASSERT_EQ(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, reinterpret_cast<void**>(&services)), S_OK);
    services_ = QORITPSAnnotationServices_var::Adopt(services);
  }
  void TearDown() override {
    // The handle is dropped before the base class tears down, so the services do not outlive the
    // model they work on.
    services_ = QORITPSAnnotationServices_var();
    DraftingTest::TearDown();
  }
  // Keep comes before Release: the model must hold the object before the creation reference goes,
  // or the raw pointer returned here could dangle. The pointer is good for as long as the model
  // keeps the object.
  template <class T>
  T* Kept(T* iObject) {
    Model().Keep(iObject);
    iObject->Release();
    return iObject;
  }
  // A missing property also reads as 0.0, so a zero alone does not prove that a length was stored.
  double Length(QORTPSAnnotation* iAnnotation) const {
    double length = 0.0;
    const CORBAAny* value = iAnnotation->Property("TPSExtLineLength");
    if (value) *value >>= length;
    return length;
  }
  // An annotation with the extension-line length, whose drafting annotation
  // has its box corners (0, 0), (3, 4), leader values a = 0.5, b = 2 and a
  // last leader of code 15.
  QORTPSAnnotation* Extended(double iLength, bool iTextProperties = true) {
    // Resets drafting_ and leader_ to the new annotation's objects, so anything adjusted through
    // them must be adjusted after this call.
    unsigned roles = QORDrwRole::AnnotationComponent | QORDrwRole::DftAnnotation | QORDrwRole::DftElementWithLeader;
    if (iTextProperties) roles |= QORDrwRole::TextProperties;
    QORTPSAnnotation* annotation =
        Model().AddAnnotation("QORTPSText", roles, QORTPSRole::ZEKDrawable | QORTPSRole::AssociativeVisu | QORTPSRole::TPS);
    annotation->SetProperty("TPSExtLineLength", CORBAAny::FromReal(iLength));
    drafting_ = QORTPSSampleModel::ComponentOf(annotation);
    // The diagonal (3, 4) has length 5, so its direction is (0.6, 0.8) and a length of 10 gives
    // the round vector (6, 8) before a leader value is applied.
    drafting_->SetBoxCorners(QORMathPoint2D(0, 0), QORMathPoint2D(3, 4), QORMathPoint2D(0, 0), QORMathPoint2D(3, 4));
    // The values are stored by symbol code: a = 0.5 belongs to code 5 and b = 2 to code 15. The
    // expected vectors therefore show which code the computation settled on.
    drafting_->SetLeaderValue(5, 0.5);
    drafting_->SetLeaderValue(15, 2.0);
    // The first leader gets no code and its calls are not read by Applied. Setting the code on it
    // instead of on the last leader would leave "SetSymbolCode 5" out of the sequence.
    QORDrwLeaderStandIn* first = Kept(new QORDrwLeaderStandIn());
    leader_ = Kept(new QORDrwLeaderStandIn());
    // This preset must not count as a recorded call, since the negative and the failing cases
    // expect no SetSymbolCode entry in the sequence.
    leader_->SetSymbolCode(15);
    drafting_->AddLeader(first);
    drafting_->AddLeader(leader_);
    return annotation;
  }
  // The calls that apply the length, in order.
  std::vector<std::string> Applied(QORTPSAnnotation* iAnnotation) const {
    // Three objects record separately, so their calls are gathered and put back in time order by
    // sequence number, which has to be common to the three recorders. Extended must have run
    // first, because leader_ and drafting_ are dereferenced without a check.
    std::vector<QORStandInCall> calls;
    for (const QORStandInCall& call : leader_->Calls().All())
      if (call.operation == "SetSymbolCode") calls.push_back(call);
    for (const QORStandInCall& call : drafting_->Calls().All())
      if (call.operation == "SetPlacementCode" || call.operation == "SetExtensionVector") calls.push_back(call);
    for (const QORStandInCall& call : iAnnotation->Calls().All())
      if (call.interfaceName == "QORITPSAssociativeVisu") calls.push_back(call);
    std::sort(calls.begin(), calls.end(),
              [](const QORStandInCall& a, const QORStandInCall& b) { return a.sequence < b.sequence; });
    std::vector<std::string> texts;
    for (const QORStandInCall& call : calls) {
      std::string text = call.operation;
      // The code is read back through the recorder's pointed value instead of its argument text.
      // The lookup goes by operation name, so two placement calls in one sequence would print the
      // same number.
      if (call.operation == "SetPlacementCode") text += " " + std::to_string(drafting_->PointedValue("SetPlacementCode"));
      else
        for (const std::string& argument : call.arguments) text += " " + argument;
      texts.push_back(text);
    }
    return texts;
  }

  QORITPSAnnotationServices_var services_;
  // Null until Extended runs. Both raw pointers borrow objects that the model keeps alive.
  QORDrwComponent* drafting_ = nullptr;
  QORDrwLeaderStandIn* leader_ = nullptr;
};

TEST_F(AnnotationServicesExtensionLines, TheLengthIsMultipliedByTheScaleOfTheView) {
  QORTPSAnnotation* annotation = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::ZEKDrawable);
  annotation->SetProperty("TPSExtLineLength", CORBAAny::FromReal(12.5));
  QORTPSModelNode* view = Model().AddNode("QORTPSView", QORTPSNodeRole::TPSView);
  view->SetViewScale(2.0);
  annotation->SetView(view);
  ASSERT_EQ(services_->ScaleExtensionLineLength(annotation), S_OK);
  EXPECT_DOUBLE_EQ(Length(annotation), 25.0);
  // The scaled length is written back to the property, so the operation accumulates: 12.5 becomes
  // 25 and then 50 with a view scale of 2.
  ASSERT_EQ(services_->ScaleExtensionLineLength(annotation), S_OK);
  EXPECT_DOUBLE_EQ(Length(annotation), 50.0);

  // An annotation without a view is no error: the call succeeds and 12.5 stays as it is.
  QORTPSAnnotation* inNoView = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::ZEKDrawable);
  inNoView->SetProperty("TPSExtLineLength", CORBAAny::FromReal(12.5));
  ASSERT_EQ(services_->ScaleExtensionLineLength(inNoView), S_OK);
  EXPECT_DOUBLE_EQ(Length(inNoView), 12.5);

  QORTPSAnnotation* without = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::ZEKDrawable);
  // The property can be asked for, but no length was stored. The call must fail without writing
  // one, which the count of SetValue confirms.
  without->AnswerProperty(true);
  EXPECT_EQ(services_->ScaleExtensionLineLength(without), E_FAIL);
  EXPECT_EQ(without->Calls().Count("SetValue"), 0);
  EXPECT_EQ(services_->ScaleExtensionLineLength(Model().AddAnnotation("QORTPSText")), E_FAIL);
  // Null gives E_INVALIDARG here, whereas ComputeExtensionLineLength answers E_FAIL for it.
  EXPECT_EQ(services_->ScaleExtensionLineLength(nullptr), E_INVALIDARG);
}

// The length 10 along (0.6, 0.8) gives (6, 8), and taking a = 0.5 from both coordinates gives
// (5.5, 7.5).
TEST_F(AnnotationServicesExtensionLines, APositiveLengthGivesCode5TextCode2AndTheVectorLessA) {
  QORTPSAnnotation* annotation = Extended(10.0);
  ASSERT_EQ(services_->ComputeExtensionLineLength(annotation), S_OK);
  // The symbol and placement codes are set before the modification opens, while the clash points
  // and the vector fall between BeginModification and EndModification.
  EXPECT_EQ(Applied(annotation), (std::vector<std::string>{"SetSymbolCode 5", "SetPlacementCode 2",
                                                           "BeginModification 0", "SetClashPoints 3",
                                                           "SetExtensionVector 5.5 7.5", "EndModification"}));
  EXPECT_EQ(leader_->SymbolCode(), 5);
  EXPECT_EQ(ClashStandIn::Calls().Count("Compute"), 1);
}

TEST_F(AnnotationServicesExtensionLines, ANegativeLengthGivesCode15TextCode8AndTheVectorPlusB) {
  // All three cases start from (-6, -8), the length -10 along (0.6, 0.8). What differs is the
  // offset added to both coordinates: +2 gives (-4, -6), -0.5 gives (-6.5, -8.5), and no offset
  // leaves (-6, -8).
  const struct {
    const char* name;
    // When the last leader does not answer as a drafting leader, its stored 15 has no effect: the
    // placement is 2 and a is subtracted, as for code 5.
    bool drafted;
    // Without text properties there is neither a placement call nor an offset from a or b.
    bool textProperties;
    // No case lists SetSymbolCode: the drafting leader already has code 15, and the other kind of
    // leader is not written to.
    std::vector<std::string> applied;
  } cases[] = {
      {"drafting leader already 15",
       true,
       true,
       {"SetPlacementCode 8", "BeginModification 0", "SetClashPoints 3", "SetExtensionVector -4 -6", "EndModification"}},
      {"last leader no drafting leader",
       false,
       true,
       {"SetPlacementCode 2", "BeginModification 0", "SetClashPoints 3", "SetExtensionVector -6.5 -8.5",
        "EndModification"}},
      {"no text properties",
       true,
       false,
       {"BeginModification 0", "SetClashPoints 3", "SetExtensionVector -6 -8", "EndModification"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORTPSAnnotation* annotation = Extended(-10.0, c.textProperties);
    // This has to follow Extended, which has just replaced leader_.
    leader_->SetAnswersDrwLeader(c.drafted);
    ASSERT_EQ(services_->ComputeExtensionLineLength(annotation), S_OK);
    EXPECT_EQ(Applied(annotation), c.applied);
    EXPECT_EQ(leader_->SymbolCode(), 15);
  }
}

TEST_F(AnnotationServicesExtensionLines, AMissingPieceChangesNothing) {
  const struct {
    const char* name;
    // Takes one piece away from an otherwise complete annotation, so the failure can be put down
    // to that piece.
    std::function<void(QORTPSAnnotation*, QORDrwComponent*)> remove;
  } cases[] = {
      {"no property", [](QORTPSAnnotation* a, QORDrwComponent*) { a->AnswerProperty(false); }},
      {"no associative visu", [](QORTPSAnnotation* a, QORDrwComponent*) { a->Withdraw(QORTPSRole::AssociativeVisu); }},
      {"no element with leaders",
       [](QORTPSAnnotation*, QORDrwComponent* d) { d->Withdraw(QORDrwRole::DftElementWithLeader); }},
      {"no annotation component",
       [](QORTPSAnnotation*, QORDrwComponent* d) { d->Withdraw(QORDrwRole::AnnotationComponent); }},
      {"corners giving no direction",
       [](QORTPSAnnotation*, QORDrwComponent* d) {
         // With the corners in one point the diagonal has length zero and cannot be turned into a
         // direction.
         d->SetBoxCorners(QORMathPoint2D(1, 1), QORMathPoint2D(1, 1), QORMathPoint2D(1, 1), QORMathPoint2D(1, 1));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORTPSAnnotation* annotation = Extended(10.0);
    c.remove(annotation, drafting_);
    EXPECT_EQ(services_->ComputeExtensionLineLength(annotation), E_FAIL);
    // The sequence must be empty, not just cut short: a failure may leave neither a changed code
    // nor a modification that was begun and not ended.
    EXPECT_TRUE(Applied(annotation).empty());
  }
  EXPECT_EQ(services_->ComputeExtensionLineLength(nullptr), E_FAIL);
}

TEST_F(AnnotationServicesExtensionLines, TheAssociatedDimensionsValueIsTheLastOnesElseAPointingDimensions) {
  // Returns the drawing component and not the annotation, because the component is what gets
  // associated and what answers GetValue with the value part.
  auto dimensionWith = [this](double iValue) {
    QORDrwDimensionPart* value = Kept(new QORDrwDimensionPart(QORDrwDimPartRole::Value));
    value->numericValue_ = iValue;
    QORTPSAnnotation* dimension = Model().AddAnnotation("QORTPSTestDimension", QORDrwRole::DimDimension);
    QORTPSSampleModel::ComponentOf(dimension)->SetHandleAnswer("QORIDrwDimDimension::GetValue", value);
    return QORTPSSampleModel::ComponentOf(dimension);
  };
  auto* annotation = Kept(new QORTPSTreeAnnotation("QORTPSText", QORTPSRole::TPS));
  annotation->AddAssociatedDimension(dimensionWith(7.0));
  // Two different values tell the last dimension from the first: 9.5 must win over 7.
  annotation->AddAssociatedDimension(dimensionWith(9.5));
  double value = 0.0;
  ASSERT_EQ(services_->GetAssociatedDimensionValue(annotation, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 9.5);

  // An empty association: the dimensions pointing at the first surface set.
  auto* bare = Kept(new QORTPSTreeAnnotation("QORTPSText", QORTPSRole::TPS));
  // The annotation has the association interface but no dimension in it, which is the condition
  // for looking at the surface set.
  bare->GiveTree(QORTPSTreeRole::AssociatedDimVisu);
  QORMmrTTRSObject* set = Model().AddSurfaceSet(3);
  bare->AddTTRS(set);
  // The set has no pointing object yet, so the fallback finds nothing either.
  EXPECT_EQ(services_->GetAssociatedDimensionValue(bare, &value), E_FAIL);
  QORTPSAnnotation* pointing = Model().AddAnnotation("QORTPSDimension", QORDrwRole::DimDimension);
  pointing->AddTypeInterface(IID_QORITPSComponent);
  QORDrwDimensionPart* pointingValue = Kept(new QORDrwDimensionPart(QORDrwDimPartRole::Value));
  pointingValue->numericValue_ = 4.25;
  QORTPSSampleModel::ComponentOf(pointing)->SetHandleAnswer("QORIDrwDimDimension::GetValue", pointingValue);
  set->AddPointingObject(pointing);
  ASSERT_EQ(services_->GetAssociatedDimensionValue(bare, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 4.25);

  // The pointing dimension is still in place, yet the call fails. The fallback serves an
  // association that is empty, not one whose query fails.
  bare->SetAssociatedDimensionsResult(E_FAIL);
  EXPECT_EQ(services_->GetAssociatedDimensionValue(bare, &value), E_FAIL);
  EXPECT_EQ(services_->GetAssociatedDimensionValue(annotation, nullptr), E_FAIL);
  EXPECT_EQ(services_->GetAssociatedDimensionValue(Model().AddAnnotation("QORTPSText"), &value), E_FAIL);
}

// With A the extension line's first end and M the dimension line's, the point moves by (A - M) / 2
// along one axis. For A = (1, 10) and M = (1, 4) the shift is 3, so y goes from 4 to 7.
TEST_F(AnnotationServicesExtensionLines, APointMovesByHalfTheGapBetweenExtensionAndDimensionLine) {
  QORDrwComponent* dimension = Model().AddComponent(QORDrwRole::DimDimension);
  QORDrwDimensionPart* line =
      Kept(new QORDrwDimensionPart(QORDrwDimPartRole::DimLine | QORDrwDimPartRole::LineLinear));
  dimension->SetHandleAnswer("QORIDrwDimDimension::Operation19", line);
  QORDrwDimensionPart* extension = Kept(new QORDrwDimensionPart(QORDrwDimPartRole::ExtensionLine));
  const struct {
    const char* name;
    bool extensionLine;
    // In the case without an extension line the expected y of 7 corresponds to A at the origin: (0
    // - (-6)) / 2 = 3.
    QORMathPoint2D a, m;
    double x, y;
  } cases[] = {
      {"no extension line, vertical", false, {0, 0}, {0, -6}, 4, 7},
      {"vertical, A above M", true, {1, 10}, {1, 4}, 4, 7},
      {"vertical within the angle test", true, {0, 0}, {1e-9, 6}, 4, 1},
      {"horizontal", true, {2, 0}, {6, 0}, 2, 4},
      {"oblique: only x moves", true, {0, 0}, {3, 4}, 2.5, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Operation18 supplies the extension line and may answer null; Operation19, set once above,
    // supplies the dimension line.
    dimension->SetHandleAnswer("QORIDrwDimDimension::Operation18", c.extensionLine ? extension : nullptr);
    extension->ends_[0] = c.a;
    line->ends_[0] = c.m;
    const double p[2] = {4, 4};
    double x = -1, y = -1;
    ASSERT_EQ(services_->ComputeLinearDimensionLine(dimension, p, &x, &y), S_OK);
    // The tolerance is tight enough to show that x is left alone in the nearly vertical case,
    // where half the gap in x would be 5e-10.
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
  // A and M 1e-4 apart, a line that is not linear, null arguments.
  extension->ends_[0] = QORMathPoint2D(0, 0);
  // A gap this small counts as no gap: the call fails and leaves both outputs at -1.
  line->ends_[0] = QORMathPoint2D(1e-4, 0);
  dimension->SetHandleAnswer("QORIDrwDimDimension::Operation18", extension);
  const double p[2] = {4, 4};
  double x = -1, y = -1;
  EXPECT_EQ(services_->ComputeLinearDimensionLine(dimension, p, &x, &y), E_FAIL);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
  line->Withdraw(QORDrwDimPartRole::LineLinear);
  // The ends are moved well apart again, so the failure comes from the withdrawn linear role and
  // not from the small gap.
  line->ends_[0] = QORMathPoint2D(0, 6);
  EXPECT_EQ(services_->ComputeLinearDimensionLine(dimension, p, &x, &y), E_FAIL);
  EXPECT_EQ(services_->ComputeLinearDimensionLine(nullptr, p, &x, &y), E_FAIL);
  EXPECT_EQ(services_->ComputeLinearDimensionLine(dimension, p, nullptr, &y), E_FAIL);
}

}  // namespace
