// The annotation services' size dimension of a datum: which creation the
// dimension service is asked for, and how the new dimension is placed.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "DraftingTestObjects.h"
#include "DrwLinkB.h"
#include "QORDrwComponent.h"
#include "QORDrwDimensionPart.h"
#include "QORDrwLeaderStandIn.h"
#include "QORExtensionMacros.h"
#include "QORITPSAnnotationServices.h"
#include "QORITPSExpertDimVisu.h"
#include "QORMathRGE.h"
#include "QORMmrTTRSObject.h"
#include "QORSketchStandIn.h"
#include "QORSysSettingRepository.h"
#include "QORTPSDatumObject.h"
#include "QORTPSDimensionCreationServices.h"
#include "QORTPSLeaderServices.h"
#include "QORTPSModelNode.h"
#include "QORTPSToleranceObject.h"

namespace {
// The defaults are the answer each test starts from, with the dimension shown. A test that wants
// another answer changes the shared instance, not a copy.
struct Display {
  unsigned char shown = 1;
  int first = 1, second = 0;
};
// The single instance lives in a function-local static, so it is made on first use and lasts for
// the whole process. Returning a reference lets a test change what the extension answers without
// reaching the extension object itself.
Display& Shown() {
  static Display display;
  return display;
}
}  // namespace

// The size-dimension display advice of datums, until the module answers it.
class QORETestSizeDisplay : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestSizeDisplay)
 public:
  // The values are read at the time of the call, so a change made through Shown() takes effect at
  // the next request even if the extension object already exists. The three pointers are written
  // without a check and must not be null.
  HRESULT GetSizeDimensionDisplay(unsigned char* oShown, int* oFirst, int* oSecond) {
    *oShown = Shown().shown;
    *oFirst = Shown().first;
    *oSecond = Shown().second;
    return S_OK;
  }
};
// The extension is declared for the datum and for both tolerance types, so the datum tests and the
// tolerance rows of the target test get their display advice from the same shared state.
QOR_DEFINE_CLASS(QORETestSizeDisplay, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSDatum",
                 "QORTPSToleranceWithDRF", "QORTPSToleranceWithoutDRF")
QOR_DEFINE_TIE(QORITPSExpertDimVisu, QORETestSizeDisplay, QORTieNew)

namespace {

class AnnotationServicesSizeDimension : public DraftingTest {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    // The static initialiser runs once per process, so the tie is registered a single time however
    // many tests use the fixture.
    static const bool registered = [] {
      QORRegister_QORETestSizeDisplay_QORITPSExpertDimVisu();
      return true;
    }();
    (void)registered;
    // The display state outlives a test. Without this reset, a test that sets shown to 0 could
    // make the next one fail to create its dimension.
    Shown() = Display();
    QORITPSAnnotationServices* services = nullptr;
    // The creation returns a raw pointer with its reference, which the handle then takes over, so
    // no Release follows here.
    ASSERT_EQ(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, reinterpret_cast<void**>(&services)), S_OK);
    services_ = QORITPSAnnotationServices_var::Adopt(services);
    dimension_ = Model().AddAnnotation("QORTPSDimension", QORDrwRole::DimDimension | QORDrwRole::TextProperties,
                                       QORTPSRole::TPS | QORTPSRole::SpecObject | QORTPSRole::ZEKDrawable);
    // The placement test expects to find this 3.5 on the datum afterwards, which shows that the
    // datum takes its Z from the dimension.
    dimension_->SetZValue(3.5);
    QORTPSDimensionCreationServices::SetDimension(dimension_);
  }
  void TearDown() override {
    // The handle is emptied before the base TearDown, so the services are let go while the model
    // they worked on is still there.
    services_ = QORITPSAnnotationServices_var();
    DraftingTest::TearDown();
  }
  // Hands a newly made object over to the model and returns a borrowed pointer, which the caller
  // must not release. Keep has to come before Release, because the creator's reference is the one
  // that holds the object until then.
  template <class T>
  T* Kept(T* iObject) {
    Model().Keep(iObject);
    iObject->Release();
    return iObject;
  }
  // A cylinder-like surface set whose axis is z, of the advanced class given.
  QORMmrTTRSObject* AxisSet(int iAdvancedClass) {
    QORMmrTTRSObject* set = Model().AddSurfaceSet(4);
    set->SetGeometry(
        QORMathRGE(1, QORMathPoint(), QORMathLine(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1)), QORMathPlane()));
    // The class changes the arguments of the creation: class 14 is expected to give 0 and 3 after
    // the view, class 3 gives 1 and 1.
    set->SetAdvancedClass(iAdvancedClass);
    return set;
  }
  // A datum in a sketch whose axes are x and y.
  QORTPSDatumObject* Datum(QORMmrTTRSObject* iSet, int iSizeMode) {
    QORTPSDatumObject* datum = Model().AddDatum(iSet);
    datum->SetAnswersZEKDatum(true);
    // Mode 1 makes the dimension on the datum's own surface set. With mode 0 the selection is used
    // if there is one, otherwise the surface set passed to the call.
    datum->Geometry().sizeDimensionMode = iSizeMode;
    // Each call replaces sketch_, so it refers to the sketch of the latest datum. A test with
    // several datums has to compare it before making the next one.
    sketch_ = Kept(new QORSketchStandIn());
    sketch_->SetAxis(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
    datum->SetSketch(sketch_);
    return datum;
  }
  // Turns each recorded call into one line, the operation followed by its arguments with a space
  // between them, in call order. Comparing the result with a one-element vector therefore also
  // checks that nothing else was created.
  std::vector<std::string> Created() const {
    std::vector<std::string> calls;
    for (const QORStandInCall& call : QORTPSDimensionCreationServices::Calls().All()) {
      std::string text = call.operation;
      for (const std::string& argument : call.arguments) text += " " + argument;
      calls.push_back(text);
    }
    return calls;
  }
  // Gives an address the same text form as the recorded arguments. Callers pass the result of
  // QORIdentityOf, since an object's interface pointers can differ from its identity.
  static std::string A(const void* iObject) { return QORStandInDescribeAddress(iObject); }

  QORITPSAnnotationServices_var services_;
  QORTPSAnnotation* dimension_ = nullptr;
  QORSketchStandIn* sketch_ = nullptr;
};

// The expected text holds the placeholders T, S, Z and view, which are replaced by addresses once
// the row's objects exist. T and S stand for the same set here, because the datum is built on the
// set passed to the call; the target test further down uses two different sets.
TEST_F(AnnotationServicesSizeDimension, TheCreationFollowsTheTargetTestAndTheAxisOfTheSurfaceSet) {
  auto* objects = Kept(new QORObject("QORTestSelection"));
  const std::string kinds = "9,10,11,12,4,2,0";
  const struct {
    const char* name;
    int sizeMode, advancedClass;
    bool selection;
    std::string expected;
  } cases[] = {
      {"the datum's own size, class 14", 1, 14, true, "CreateDimensionFromTTRS T view 0 3 " + kinds + " 1 0 0"},
      {"the datum's own size, class 3", 1, 3, true, "CreateDimensionFromTTRS T view 1 1 " + kinds + " 1 0 0"},
      {"not the datum's, a selection", 0, 14, true, "CreateDimensionFromSelection Z view 1 1 " + kinds + " 1 0 0"},
      {"not the datum's, no selection", 0, 3, false, "CreateDimensionFromTTRS S view 1 1 " + kinds + " 1 0 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is static, so it is cleared for each row; otherwise Created() would also list
    // the calls of earlier rows. The dimension is then set again for the new row.
    QORTPSDimensionCreationServices::Reset();
    QORTPSDimensionCreationServices::SetDimension(dimension_);
    QORMmrTTRSObject* set = AxisSet(c.advancedClass);
    QORTPSDatumObject* datum = Datum(set, c.sizeMode);
    QORITPS* made = nullptr;
    ASSERT_EQ(services_->CreateSizeDimension(datum, set, c.selection ? objects : nullptr, &made, nullptr), S_OK);
    ASSERT_TRUE(made);
    // The two pointers have different types and may differ in value, so they are compared by
    // object identity.
    EXPECT_TRUE(QORComCmp(made, dimension_));
    made->Release();
    std::string expected = c.expected;
    // A placeholder is matched with a space on both sides, so the T in CreateDimensionFromTTRS is
    // left alone. The +1 keeps the leading space. A placeholder that the row does not contain
    // changes nothing, which is why all four can be tried on each row.
    auto replace = [&](const std::string& iWord, const void* iObject) {
      const std::size_t at = expected.find(" " + iWord + " ");
      if (at != std::string::npos) expected.replace(at + 1, iWord.size(), A(iObject));
    };
    replace("T", QORIdentityOf(set));
    replace("S", QORIdentityOf(set));
    replace("Z", QORIdentityOf(objects));
    replace("view", QORIdentityOf(sketch_));
    EXPECT_EQ(Created(), std::vector<std::string>{expected});
  }
}

TEST_F(AnnotationServicesSizeDimension, ASizeDimensionNotShownOrNotMadeIsNotCreated) {
  QORMmrTTRSObject* set = AxisSet(3);
  QORTPSDatumObject* datum = Datum(set, 1);
  QORITPS* made = nullptr;
  // When the advice says not shown, the call fails before the creation service is asked, so no
  // call is recorded and the output stays null.
  Shown().shown = 0;
  EXPECT_EQ(services_->CreateSizeDimension(datum, set, nullptr, &made, nullptr), E_FAIL);
  EXPECT_TRUE(Created().empty());
  EXPECT_EQ(made, nullptr);

  // A creation answering success without a dimension hands out nothing.
  Shown().shown = 1;
  QORTPSDimensionCreationServices::SetDimension(nullptr);
  EXPECT_EQ(services_->CreateSizeDimension(datum, set, nullptr, &made, nullptr), E_FAIL);
  EXPECT_EQ(made, nullptr);
  // A failure code of the creation service reaches the caller unchanged instead of becoming
  // E_FAIL.
  QORTPSDimensionCreationServices::SetResult(E_OUTOFMEMORY);
  QORTPSDimensionCreationServices::SetDimension(dimension_);
  EXPECT_EQ(services_->CreateSizeDimension(datum, set, nullptr, &made, nullptr), E_OUTOFMEMORY);
  EXPECT_EQ(services_->CreateSizeDimension(nullptr, set, nullptr, &made, nullptr), E_FAIL);
  EXPECT_EQ(services_->CreateSizeDimension(datum, nullptr, nullptr, &made, nullptr), E_FAIL);
}

TEST_F(AnnotationServicesSizeDimension, TheDimensionLineIsPlacedAtTheEditorsDistanceAndTheTextTurnedToIt) {
  // The repository is looked up first and created only if it is missing, so the test works whether
  // or not another one has already made it.
  QORSysSettingRepository* editor = QORSysSettingRepository::GetRepository("QORTPSEditor");
  if (!editor) editor = QORSysSettingRepository::CreateRepository("QORTPSEditor");
  editor->WriteAttr("DimLinePosValue", 4.0);
  QORTPSModelNode* view = Model().AddNode("QORTPSView", QORTPSNodeRole::TPSView);
  view->SetViewScale(1.5);
  // The dimension line runs along x from (0, 0) to (10, 0). Its direction decides whether a row's
  // text lies along the line or across it, and its second end is where the text is expected.
  QORDrwDimensionPart* dimensionLine = Kept(new QORDrwDimensionPart(QORDrwDimPartRole::DimLine));
  dimensionLine->ends_[0] = QORMathPoint2D(0, 0);
  dimensionLine->ends_[1] = QORMathPoint2D(10, 0);
  QORDrwDimensionPart* value = Kept(new QORDrwDimensionPart(QORDrwDimPartRole::Value));
  value->placement_[0] = 2.0;
  QORDrwComponent* dimensionComponent = QORTPSSampleModel::ComponentOf(dimension_);
  dimensionComponent->SetHandleAnswer("QORIDrwDimDimension::Operation19", dimensionLine);
  dimensionComponent->SetHandleAnswer("QORIDrwDimDimension::GetValue", value);

  // The corner q2 gives the text direction as seen from the first corner (0, 0). With (8, 0) it is
  // parallel to the dimension line and code 5 is expected; with (0, 8) it is perpendicular and
  // code 13 is expected.
  const struct {
    const char* name;
    QORMathPoint2D q2, q3;
    double distance;
    int code;
  } cases[] = {
      {"text along the line", {8, 0}, {0, 4}, 37.5, 5},
      {"text across the line", {0, 8}, {4, 0}, 15.0, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the leader calls for each row makes the final count of one AttachLeader apply to
    // that row alone.
    QORTPSLeaderServices::Reset();
    QORMmrTTRSObject* set = AxisSet(3);
    QORTPSDatumObject* datum = Datum(set, 1);
    datum->SetView(view);
    datum->Give(QORTPSRole::AssociativeVisu);
    QORDrwComponent* component = Model().AddComponent(QORDrwRole::AnnotationComponent | QORDrwRole::TextProperties |
                                                      QORDrwRole::EltWithLeader | QORDrwRole::DftAnnotation);
    component->SetBoxCorners(QORMathPoint2D(0, 0), c.q2, c.q3, QORMathPoint2D(8, 4));
    // The same component serves as drawing component and as drafting annotation, so the corners
    // that are read and the position that is written belong to one object.
    datum->SetDrawingComponent(component);
    datum->SetDraftingAnnotation(component);
    auto* link = Kept(new DrwLinkB());
    QORDrwLeaderStandIn* leader = Kept(new QORDrwLeaderStandIn());
    // The leader distance is checked on this second link, so the leader needs it before the
    // dimension is created.
    leader->SetSecondLink(link);
    component->AddLeader(leader);
    QORITPS* made = nullptr;
    ASSERT_EQ(services_->CreateSizeDimension(datum, set, nullptr, &made, nullptr), S_OK);
    made->Release();
    // The editor's distance is multiplied by the view scale: 4.0 * 1.5 = 6.0.
    EXPECT_DOUBLE_EQ(dimensionLine->positionValue_, 6.0);
    EXPECT_EQ(dimensionLine->lineOption_, 0);
    EXPECT_EQ(dimensionLine->endMode_, 1);
    // The text is moved to the second end of the dimension line, (10, 0), not to the first.
    EXPECT_DOUBLE_EQ(component->Position().GetX(), 10.0);
    EXPECT_DOUBLE_EQ(component->Position().GetY(), 0.0);
    // The first placement value keeps the 2.0 it had before, while the second is set.
    EXPECT_DOUBLE_EQ(value->placement_[0], 2.0);
    EXPECT_DOUBLE_EQ(value->placement_[1], 3.0);
    EXPECT_DOUBLE_EQ(link->LeaderDistance(), c.distance);
    EXPECT_EQ(component->PointedValue("SetPlacementCode"), c.code);
    EXPECT_DOUBLE_EQ(datum->Z(), 3.5);
    EXPECT_EQ(QORTPSLeaderServices::Calls().Count("AttachLeader"), 1);
  }
}

}  // namespace

namespace {

// The standard is read from the annotation set to which the datum belongs. ANSI and ASME overwrite
// the first placement value, whereas ISO leaves the 2.0 that was there.
TEST_F(AnnotationServicesSizeDimension, AnASMEOrANSISetPutsThePlacementValuesAtTheLargestDouble) {
  QORDrwDimensionPart* value = Kept(new QORDrwDimensionPart(QORDrwDimPartRole::Value));
  value->placement_[0] = 2.0;
  QORTPSSampleModel::ComponentOf(dimension_)->SetHandleAnswer("QORIDrwDimDimension::GetValue", value);
  const struct {
    const char* standard;
    double placement;
  } cases[] = {{"ANSI", DBL_MAX}, {"ASME", DBL_MAX}, {"ISO", 2.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.standard);
    // The value part is shared by all rows, so it is set back each time. Otherwise the ISO row
    // would find the DBL_MAX left by the ASME row and fail.
    value->placement_[0] = 2.0;
    QORMmrTTRSObject* set = AxisSet(3);
    QORTPSDatumObject* datum = Datum(set, 1);
    QORTPSModelNode* annotationSet = Model().AddNode("QORTPSSet", QORTPSNodeRole::ZEKSet);
    annotationSet->SetStandardName(QORUnicodeString(c.standard));
    datum->SetSet(annotationSet);
    QORITPS* made = nullptr;
    ASSERT_EQ(services_->CreateSizeDimension(datum, set, nullptr, &made, nullptr), S_OK);
    made->Release();
    EXPECT_EQ(value->placement_[0], c.placement);
    // The dimension and the datum are brought up to date; the text mode of
    // the dimension is 4.
    EXPECT_EQ(dimension_->Calls().Last("SetUpToDate", "QORISpecObject")->arguments[0], "0");
    EXPECT_EQ(QORTPSSampleModel::ComponentOf(dimension_)->PointedValue("SetDimensionTextMode"), 4);
  }
}

}  // namespace

namespace {

// Every row of the target test: whether the annotation's first surface set T
// is the one the dimension is made on (else the surface set S given).
TEST_F(AnnotationServicesSizeDimension, TheTargetTestChoosesTheAnnotationsFirstSurfaceSet) {
  // The accepted types depend on the frame: 5 passes with a frame but not without, 24 passes
  // without but not with, and 2 passes in both. Type 27 also needs class 14. The last three rows
  // hold the type at 2 and vary the components: two simple ones pass, but a composite one among
  // them, or a third one, does not.
  const struct {
    const char* name;
    const char* lateType;
    bool withDRF;
    int type, advancedClass, components;
    bool composite, target;
  } cases[] = {
      {"with frame, position", "QORTPSToleranceWithDRF", true, 2, 3, 1, false, true},
      {"with frame, 5", "QORTPSToleranceWithDRF", true, 5, 3, 1, false, true},
      {"with frame, 8", "QORTPSToleranceWithDRF", true, 8, 3, 1, false, true},
      {"with frame, 11", "QORTPSToleranceWithDRF", true, 11, 3, 1, false, true},
      {"with frame, 18", "QORTPSToleranceWithDRF", true, 18, 3, 1, false, true},
      {"with frame, 37", "QORTPSToleranceWithDRF", true, 37, 3, 1, false, true},
      {"with frame, 27 of class 14", "QORTPSToleranceWithDRF", true, 27, 14, 1, false, true},
      {"with frame, 29 of class 14", "QORTPSToleranceWithDRF", true, 29, 14, 1, false, true},
      {"with frame, 31 of class 14", "QORTPSToleranceWithDRF", true, 31, 14, 1, false, true},
      {"with frame, 27 of class 3", "QORTPSToleranceWithDRF", true, 27, 3, 1, false, false},
      {"with frame, 24", "QORTPSToleranceWithDRF", true, 24, 3, 1, false, false},
      {"without frame, 2", "QORTPSToleranceWithoutDRF", false, 2, 3, 1, false, true},
      {"without frame, 8", "QORTPSToleranceWithoutDRF", false, 8, 3, 1, false, true},
      {"without frame, 24", "QORTPSToleranceWithoutDRF", false, 24, 3, 1, false, true},
      {"without frame, 25", "QORTPSToleranceWithoutDRF", false, 25, 3, 1, false, true},
      {"without frame, 5", "QORTPSToleranceWithoutDRF", false, 5, 3, 1, false, false},
      {"two simple components", "QORTPSToleranceWithDRF", true, 2, 3, 2, false, true},
      {"two components, one composite", "QORTPSToleranceWithDRF", true, 2, 3, 2, true, false},
      {"three components", "QORTPSToleranceWithDRF", true, 2, 3, 3, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORTPSDimensionCreationServices::Reset();
    QORTPSDimensionCreationServices::SetDimension(dimension_);
    // Two separate sets are needed, so that the address in the recorded call tells which one was
    // chosen. The given set has class 3 in each row, and the row's class goes to the tolerance's
    // own set.
    QORMmrTTRSObject* given = AxisSet(3);
    QORMmrTTRSObject* first = AxisSet(c.advancedClass);
    first->SetComposite(c.components > 1);
    // A row with one component stands for a simple set, so nothing is added to it. In a composite
    // row only the component at index 0 is composite: two components then mean one composite and
    // one simple.
    for (int index = 0; index < c.components && c.components > 1; ++index) {
      QORMmrTTRSObject* component = Model().AddSurfaceSet(2, c.composite && index == 0);
      first->AddComponent(component);
    }
    // The late type has to be one of those the display extension is declared for, since the advice
    // on showing the dimension is found through it.
    auto* tolerance = Kept(new QORTPSToleranceObject(c.lateType));
    tolerance->Give(QORTPSRole::TPS | QORTPSRole::ZEKDrawable);
    tolerance->AddTTRS(first);
    tolerance->SetSemanticGDT(c.withDRF, c.type);
    QORITPS* made = nullptr;
    ASSERT_EQ(services_->CreateSizeDimension(tolerance, given, nullptr, &made, nullptr), S_OK);
    made->Release();
    // The count is asserted before the first call is read, because indexing an empty list would be
    // undefined behaviour.
    ASSERT_EQ(QORTPSDimensionCreationServices::Calls().All().size(), 1u);
    const QORStandInCall& call = QORTPSDimensionCreationServices::Calls().All()[0];
    EXPECT_EQ(call.operation, "CreateDimensionFromTTRS");
    EXPECT_EQ(call.arguments[0], A(QORIdentityOf(c.target ? first : given)));
    // The value follows the class of the set actually used. It is 0 only if the tolerance's own
    // set is chosen and has class 14; the given set has class 3 and gives 1.
    EXPECT_EQ(call.arguments[2], c.target && c.advancedClass == 14 ? "0" : "1");
  }
}

}  // namespace
