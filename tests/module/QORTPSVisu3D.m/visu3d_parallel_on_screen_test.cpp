// The parallel-on-screen layout of the annotation visu: groups of annotations
// laid out together, the placement of a screen part drawn as 2D geometry by
// the view's orientation and layout mode, the capture's camera and frame
// symbol, and the steps that go through the 2D bag's matrix.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "QOR2DBagRep.h"
#include "QOR2DGeometricTextGP.h"
#include "QOR2DLineRep.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DCamera.h"
#include "QOR3DCustomRep.h"
#include "QOR3DImagePixelGP.h"
#include "QORDibTolerances.h"
#include "QORDrwAnnotRepServices.h"
#include "QORDrwComplexTextRep.h"
#include "QORDrwComponent.h"
#include "QORDrwCpxText2DBagRep.h"
#include "QORFrmLayout.h"
#include "QORIDft3DViewContext.h"
#include "QORIDftElementWithLeader.h"
#include "QORITPS.h"
#include "QORIVisProperties.h"
#include "QORIZEKView.h"
#include "QORPixelImage.h"
#include "QORTPSEditorUIZEKSettingCtrl.h"
#include "QORTPSSettingRepositories.h"
#include "QORTPSTypeInterfaces.h"
#include "QORZEKNonSemanticUnderline2DRep.h"
#include "Visu3DFixture.h"

namespace {

// A drawing component with leaders: the first leader's point is set by the test.
class LeaderComponent : public QORObject {
 public:
  // With a count of 0 every leader index is refused, so the component stands for an annotation
  // without leaders even though a point is stored.
  LeaderComponent(int iCount, double iX, double iY) : QORObject("QORDrwComponent"), count_(iCount), x_(iX), y_(iY) {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    // The component answers the leader interface itself and passes other identifiers to the base
    // object. Once it replaces a drawing component, the visu reads the leader point chosen by the
    // test through this facet.
    if (iid == IID_QORIDftElementWithLeader) return ProvideFacet<LeaderFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class LeaderFacet : public QORFacet<QORIDftElementWithLeader, LeaderComponent> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetLeaderCount(int* oCount) override { return oCount ? (*oCount = owner().count_, S_OK) : E_POINTER; }
    // Indices run from 1 to the count; 0, a larger index or a null output fails before anything is
    // written. The component acts as its own leader, and the added reference belongs to the
    // caller.
    HRESULT GetLeader(int iIndex, QORBaseUnknown** oLeader) override {
      if (!oLeader || iIndex < 1 || iIndex > owner().count_) return E_FAIL;
      *oLeader = &owner();
      owner().AddRef();
      return S_OK;
    }
    // The index is ignored, so every leader of one component points at the same place.
    HRESULT GetLeaderPoint(int, QORMathPoint2D* oPoint) override {
      if (!oPoint) return E_POINTER;
      *oPoint = QORMathPoint2D(owner().x_, owner().y_);
      return S_OK;
    }
    // The layout under test reads leaders and does not edit them, so these answer E_NOTIMPL. A
    // change in the visu that starts to need one of them gets a failure here, not a made-up value.
    HRESULT AddLeader(int, const double*, QORBaseUnknown**, int) override { return E_NOTIMPL; }
    HRESULT RemoveLeader(int) override { return E_NOTIMPL; }
    HRESULT GetLeaderMode(unsigned char*) override { return E_NOTIMPL; }
    HRESULT GetLeaderValue(int, double*) override { return E_NOTIMPL; }
    HRESULT SetExtensionVector(double, double) override { return E_NOTIMPL; }
  };
  int count_;
  double x_, y_;
};

// An annotation view with its 3D context: its plane and layout mode.
class View : public QORObject {
 public:
  // The mode is returned unchecked, so a test can pass values outside 1 to 4, such as 0 and 5, to
  // see how the placement treats them.
  explicit View(int iMode) : QORObject("QORTPSView"), mode_(iMode) {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    // One object serves as both the view and its 3D context, which lets a single mode given to the
    // constructor reach the visu by either interface.
    if (iid == IID_QORIZEKView) return ProvideFacet<ViewFacet>(oObject);
    if (iid == IID_QORIDft3DViewContext) return ProvideFacet<ContextFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class ViewFacet : public QORFacet<QORIZEKView, View> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetViewScale(double* oScale) override { return oScale ? (*oScale = 1.0, S_OK) : E_POINTER; }
    // The context is reached through the object's own query, so its result and its reference
    // follow the rules of QueryInterface.
    HRESULT Get3DViewContext(QORIDft3DViewContext** oContext) override {
      return owner().QueryInterface(IID_QORIDft3DViewContext, reinterpret_cast<void**>(oContext));
    }
    // The default plane equals the one the tests pass to the placement methods, so the view adds
    // no change of axes to the expected numbers.
    HRESULT GetViewPlane(QORMathPlane* oPlane) override {
      return oPlane ? (*oPlane = QORMathPlane(), S_OK) : E_POINTER;
    }
    HRESULT GetSupportPlane(QORIDibSupportPlane**) override { return E_FAIL; }
    HRESULT GetSupportElement(QORBaseUnknown**) override { return E_FAIL; }
    HRESULT GetPlane(QORMathPlane**) override { return E_FAIL; }
  };
  class ContextFacet : public QORFacet<QORIDft3DViewContext, View> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetMode(int* oMode) override { return oMode ? (*oMode = owner().mode_, S_OK) : E_POINTER; }
  };
  int mode_;
};

// Fixture for the layout tests. Annotation gives a bare annotation with a controlled leader,
// ShowIn sets the viewer's turn and the layout mode, and Assemble runs the drawing through
// Build3DLeaderRep and AssembleTwoDInThreeD. Each helper takes a fresh visu from the annotation,
// so settings, position, association and view must be in place before it is called.
class Visu3DParallelOnScreen : public Visu3DTest {
 protected:
  // The environment variable, the current layout, the split failure and the tolerances outlive a
  // single test. They are put back here, before the base class tears down, so that one test's
  // choice does not change the layout computed in the next.
  void TearDown() override {
    unsetenv("QOR_ZEK_ParallelOnScreen_DeactivatedGroup");
    QORFrmLayout::RemoveCurrentLayout();
    QORDrwAnnotRepServices::SetSplitFails(false);
    QORDibTolerances::Reset();
    Visu3DTest::TearDown();
  }
  // An annotation of the model; with leaders, its first one points at (x, y).
  QORTPSAnnotation* Annotation(int iLeaders = 0, double iX = 0, double iY = 0) {
    QORTPSAnnotation* annotation = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::TPS);
    // The component is made even for a count of 0, so the annotation has a drawing component that
    // answers the leader interface and reports none. The creating reference is given up after the
    // hand-over.
    auto* component = new LeaderComponent(iLeaders, iX, iY);
    annotation->SetDrawingComponent(component);
    component->Release();
    return annotation;
  }
  // The current viewer turned by the rotation, the annotation in a view of that mode.
  void ShowIn(QORTPSAnnotation* iAnnotation, const QORMath3x3Matrix& iRotation, int iMode) {
    // The layout, window and viewer are made on the first call and reused afterwards. The rotation
    // belongs to that one viewer, so a later call also turns it for annotations shown earlier.
    if (!QORFrmLayout::GetCurrentLayout()) QORFrmLayout::CreateCurrentLayout()->AddWindow()->CreateViewer();
    QORFrmLayout::GetCurrentLayout()->GetCurrentWindow()->GetViewer()->GetMain3DViewpoint().SetRotation(iRotation);
    View* view = new View(iMode);
    iAnnotation->SetView(view);
    view->Release();
  }
  // A diagonal matrix whose signs tell which screen axes are reversed: Turn(-1, 1) reverses x
  // alone, and Turn(-1, -1) is half a turn about z. The tests keep these in an array in the order
  // of the orientation cases 1 to 4.
  static QORMath3x3Matrix Turn(double iX, double iY) { return QORMath3x3Matrix(iX, 0, 0, 0, iY, 0, 0, 0, 1); }

  // The screen part of a drawn text shown parallel to the screen as an image.
  struct ImagePart {
    // In order: the plane part, the main part, the frame symbol and the screen part. A null entry
    // means the assembly made no such part. The non-null ones are owned here, as are the leaders.
    QORRep* outputs[4] = {};
    std::vector<QORRep*> leaders;
    // Borrowed pointers: the screen is outputs[3] under its real type and the image is its
    // primitive. Neither is destroyed separately, and neither may be used once this structure is
    // gone.
    QOR3DCustomRep* screen = nullptr;
    QOR3DImagePixelGP* image = nullptr;
    float ratio = 4.0f;
    float centreX = 0, centreY = 0;  // of the drawing
    // Runs also when an assertion leaves the test early, so the parts are freed on each way out.
    // Since it destroys what it points to, the structure is handed around by reference; a copy
    // would destroy the same parts twice.
    ~ImagePart() {
      for (QORRep* output : outputs)
        if (output) output->Destroy();
      for (QORRep* leader : leaders) leader->Destroy();
    }
  };
  // Assembles the text; with a leader, its first leader points at the
  // drawing's centre plus (x, y). The 2D bag assembled, when asked for.
  void AssembleParts(QORTPSAnnotation* iText, ImagePart& oPart, bool iLeader = false, double iX = 0, double iY = 0,
                     QOR2DBagRep** oBag = nullptr) {
    QORI3DGeoVisu_var visu = VisuOf(iText);
    QOR2DBagRep* bag = nullptr;
    QORMathPlane plane;
    // A fatal assertion in a helper leaves just the helper, not the test that called it. Callers
    // therefore look at HasFatalFailure before they use the parts.
    ASSERT_EQ(ImplOf(visu)->Build3DLeaderRep(&bag, oPart.leaders, plane), S_OK);
    // The bounds have to be computed before the centre is read, and the centre has to be read
    // before the assembly, which takes the bag over.
    bag->ComputeBoundingElement(1);
    bag->GetBoundingElement().GetCenter(oPart.centreX, oPart.centreY);
    // The leader component replaces the drawing component only now, because its point depends on
    // the centre of the drawing just built. With a centre at (10, 5) and an offset of (-10, -4),
    // the leader points at (0, 1). Doing this before Build3DLeaderRep would remove the component
    // that draws the text.
    if (iLeader) {
      auto* component = new LeaderComponent(1, oPart.centreX + iX, oPart.centreY + iY);
      iText->SetDrawingComponent(component);
      component->Release();
    }
    ImplOf(visu)->GetLayoutRatio(&oPart.ratio);
    // Handed out before the assembly so that a test can check which part ends up holding this very
    // bag. The caller receives no ownership with it.
    if (oBag) *oBag = bag;
    ASSERT_EQ(ImplOf(visu)->AssembleTwoDInThreeD(plane, bag, &oPart.outputs[0], &oPart.outputs[1], &oPart.outputs[2],
                                                 &oPart.outputs[3]),
              S_OK);
  }
  // The same, shown as an image: its screen part and the image primitive.
  void Assemble(QORTPSAnnotation* iText, ImagePart& oPart, bool iLeader = false, double iX = 0, double iY = 0) {
    AssembleParts(iText, oPart, iLeader, iX, iY);
    if (HasFatalFailure()) return;
    // A custom representation in the fourth output, holding one image primitive, is the sign that
    // the part was drawn as an image. Drawings shown as geometry leave this output null, so those
    // tests call the assembly themselves.
    oPart.screen = dynamic_cast<QOR3DCustomRep*>(oPart.outputs[3]);
    ASSERT_NE(oPart.screen, nullptr);
    ASSERT_EQ(oPart.screen->GetGPSize(), 1);
    oPart.image = dynamic_cast<QOR3DImagePixelGP*>(oPart.screen->GetGP(0));
    ASSERT_NE(oPart.image, nullptr);
  }
};

TEST_F(Visu3DParallelOnScreen, TheGroupReferenceIsTheEndOfTheChainOfAssociations) {
  QORTPSAnnotation* a = Annotation();
  QORTPSAnnotation* b = Annotation();
  QORTPSAnnotation* c = Annotation();
  QORTPSAnnotation* loner = Annotation();
  QORTPSAnnotation* bare = Annotation();
  // Setting a null association still gives the annotation an associative visu, one that leads
  // nowhere. The bare annotation never gets this call, and that difference separates the first two
  // cases: the bare one has no reference, the loner is its own.
  loner->SetAssociation(nullptr);
  struct Case {
    const char* name;
    QORTPSAnnotation* from;
    // Each pair links its first annotation to its second. In the chain, a leads to b and b to c; c
    // has no association of its own and still counts as the end. In the loop, the walk from a
    // stops at b instead of coming back to a.
    std::vector<std::pair<QORTPSAnnotation*, QORTPSAnnotation*>> links;
    bool deactivated;
    // With groups deactivated the links are not followed: a is its own reference in spite of its
    // chain, and even the bare annotation, which fails otherwise, is its own.
    QORTPSAnnotation* reference;  // null: none
  };
  const Case cases[] = {
      {"no associative visu", bare, {}, false, nullptr},
      {"not associated", loner, {}, false, loner},
      {"chain", a, {{a, b}, {b, c}}, false, c},
      {"loop", a, {{a, b}, {b, a}}, false, b},
      {"self", a, {{a, a}}, false, a},
      {"groups deactivated", a, {{a, b}, {b, c}}, true, a},
      {"groups deactivated, no associative visu", bare, {}, true, bare},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share their annotations, so links of the former case are cleared first. Only a and
    // b ever start a link; clearing c as well would give it an associative visu and change what
    // the end of the chain stands for.
    for (QORTPSAnnotation* each : {a, b}) each->SetAssociation(nullptr);
    for (const auto& [from, to] : c.links) from->SetAssociation(to);
    if (c.deactivated)
      setenv("QOR_ZEK_ParallelOnScreen_DeactivatedGroup", "", 1);
    else
      unsetenv("QOR_ZEK_ParallelOnScreen_DeactivatedGroup");
    QORI3DGeoVisu_var visu = VisuOf(c.from);
    QORITPS* reference = nullptr;
    // On failure the output must stay null. The comparison below covers both outcomes, since it
    // expects 1 for two null pointers as well as for the same object.
    EXPECT_EQ(ImplOf(visu)->FindGroupReference(c.from, &reference), c.reference ? S_OK : E_FAIL);
    EXPECT_EQ(QORComCmp(reference, c.reference), 1);
    // A reference that was found comes with a count owned by the caller.
    if (reference) reference->Release();
  }
}

TEST_F(Visu3DParallelOnScreen, AGroupedAnnotationIsAnchoredAtItsReference) {
  QORTPSAnnotation* reference = Annotation();
  reference->SetPosition(40, 50);
  QORTPSAnnotation* member = Annotation();
  member->SetPosition(10, 20);
  // This reference has both a default position and a leader at (7, 8). The expected anchor is the
  // leader's point, which shows that a reference with leaders is anchored there and not at its
  // position.
  QORTPSAnnotation* leading = Annotation(1, 7, 8);
  struct Case {
    const char* name;
    QORTPSAnnotation* to;  // null: not grouped
    double anchorX, anchorY;
  };
  const Case cases[] = {{"alone", nullptr, 10, 20},
                        {"with a reference", reference, 40, 50},
                        {"with a reference that has leaders", leading, 7, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    member->SetAssociation(c.to);
    QORI3DGeoVisu_var visu = VisuOf(member);
    QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
    // Both start at values the method must overwrite, so a call that leaves them untouched fails
    // the checks.
    int hasLeaders = 1, grouped = -1;
    QORMathPoint anchor;
    QORMathPoint2D groupAnchor;
    float dx = 0, dy = 0;
    ASSERT_EQ(
        ImplOf(visu)->ComputeScreenAnchor(QORMathPlane(), bag, &hasLeaders, &anchor, &dx, &dy, &grouped, &groupAnchor),
        S_OK);
    // Stays 0 even when the reference has leaders: the answer concerns the member itself, while
    // the leaders of its reference affect just the anchor.
    EXPECT_EQ(hasLeaders, 0);
    EXPECT_EQ(grouped, c.to ? 1 : 0);
    EXPECT_NEAR(anchor.GetX(), c.anchorX, 1e-9);
    EXPECT_NEAR(anchor.GetY(), c.anchorY, 1e-9);
    if (c.to) {
      EXPECT_NEAR(groupAnchor.GetX(), c.anchorX, 1e-9);
      EXPECT_NEAR(groupAnchor.GetY(), c.anchorY, 1e-9);
      // An empty box: the offsets are those of the group anchor from the
      // annotation's position, in pixels (the layout ratio).
      float ratio = 4.0f;
      ImplOf(visu)->GetLayoutRatio(&ratio);
      // With a ratio of 4, the reference at (40, 50) gives -(40 - 10) * 4 = -120 for x and -(50 -
      // 20) * 4 = -120 for y. The leader at (7, 8) gives 12 and 48, so the offset changes sign
      // when the anchor lies before the position.
      EXPECT_NEAR(dx, -(c.anchorX - 10) * ratio, 1e-3);
      EXPECT_NEAR(dy, -(c.anchorY - 20) * ratio, 1e-3);
    }
    bag->Destroy();
  }
}

TEST_F(Visu3DParallelOnScreen, ScaledPlacementByOrientationAndLayoutMode) {
  // Box [0, 10] x [0, 4], translation (2, 1).
  struct Case {
    double leaderX, leaderY;
    int orientation;  // the viewer's turn: 1 as seen, 2 left-right, 3 top-bottom, 4 half a turn
    int mode;
    float x, y;
  };
  // As seen, x is 2 - 20 = -18 in modes 1 and 3. Modes 2 and 4 first mirror the translation in the
  // box, 10 - 2 = 8, giving 8 - 20 = -12. Modes 3 and 4 do the same in y: 4 - 1 = 3, then 3 - 30 =
  // -27. A reversed axis swaps the roles and the sign: left-right in mode 1 gives 20 - 8 = 12, in
  // mode 4 it gives 20 - 2 = 18. Modes 0 and 5 leave (2, 1) as it was.
  const Case cases[] = {
      {20, 30, 1, 1, -18, -29}, {20, 30, 1, 2, -12, -29}, {20, 30, 1, 3, -18, -27}, {20, 30, 1, 4, -12, -27},
      {20, 30, 2, 1, 12, -29},  {20, 30, 2, 4, 18, -27},  {20, 30, 3, 1, -18, 27},  {20, 30, 3, 3, -18, 29},
      {20, 30, 4, 2, 18, 27},   {20, 30, 4, 4, 18, 29},   {3, 1, 1, 2, 5, -0},      {3, 1, 1, 3, -1, 2},
      {3, 1, 2, 1, -5, 0},      {3, 1, 3, 1, -1, -2},     {20, 30, 1, 5, 2, 1},     {20, 30, 4, 0, 2, 1},
  };
  const QORMath3x3Matrix turns[] = {Turn(1, 1), Turn(-1, 1), Turn(1, -1), Turn(-1, -1)};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "leader (" << c.leaderX << ", " << c.leaderY << "), orientation "
                                    << c.orientation << ", mode " << c.mode);
    QORTPSAnnotation* annotation = Annotation(1, c.leaderX, c.leaderY);
    ShowIn(annotation, turns[c.orientation - 1], c.mode);
    QORI3DGeoVisu_var visu = VisuOf(annotation);
    int mode = 0;
    // Checks the setup before the placement: if the viewer's turn were read as another case, the
    // numbers below would fail for a reason unrelated to the placement.
    ASSERT_EQ(ImplOf(visu)->GetViewOrientationCase(&mode), c.orientation);
    QORMathPoint anchor;
    // The translation is both input and output, so it is made anew for each case. The box is
    // passed with the maximum before the minimum on each axis: 10, 0 for x and 4, 0 for y.
    QORMathPoint2Df translation(2, 1);
    ASSERT_EQ(
        ImplOf(visu)->ComputeScaledPlacement(QORMathPlane(), 10, 0, 4, 0, anchor, translation, 0, QORMathPoint2D()),
        S_OK);
    EXPECT_FLOAT_EQ(translation.GetX(), c.x);
    EXPECT_FLOAT_EQ(translation.GetY(), c.y);
    // The anchor is the leader's point in every case, including modes 0 and 5, where the
    // translation is not touched.
    EXPECT_NEAR(anchor.GetX(), c.leaderX, 1e-9);
    EXPECT_NEAR(anchor.GetY(), c.leaderY, 1e-9);
  }
}

TEST_F(Visu3DParallelOnScreen, ScaledPlacementWithoutLeadersOrInAGroup) {
  QORTPSAnnotation* plain = Annotation();
  QORTPSAnnotation* referenceWithout = Annotation();
  // The expected values use the group anchor passed in, not this leader's point at (0, 0). What
  // sets this reference apart from the one without leaders is that it has one at all.
  QORTPSAnnotation* referenceWith = Annotation(1, 0, 0);
  struct Case {
    const char* name;
    QORTPSAnnotation* reference;  // null: not grouped
    int orientation, mode;
    // Alone, the translation is reset to zero. A reference without leaders gives 2 - 20 and 1 - 30
    // even for half a turn in mode 4. With leaders and half a turn, the result is the anchor minus
    // the distance from the translation to the group's centre: 20 - (0 - 2) = 22 in mode 1. Mode 4
    // mirrors the translation in the box first, so 20 - (0 - 8) = 28.
    float x, y;
  };
  // Group anchor (20, 30); the group's centre is (0, 0): its reference
  // draws nothing.
  const Case cases[] = {
      {"alone without leaders", nullptr, 1, 1, 0, 0},
      {"reference without leaders", referenceWithout, 4, 4, 2 - 20, 1 - 30},
      {"reference with leaders, as seen", referenceWith, 1, 1, 2 - 20, 1 - 30},
      {"reference with leaders, turned", referenceWith, 4, 1, 20 + 2, 30 + 1},
      {"reference with leaders, turned, mode 4", referenceWith, 4, 4, 20 - (0 - 8), 30 - (0 - 3)},
  };
  const QORMath3x3Matrix turns[] = {Turn(1, 1), Turn(-1, 1), Turn(1, -1), Turn(-1, -1)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The grouped flag and the anchor are passed in by the test, but the association must be set
    // too, because the method looks at the reference to learn whether it has leaders.
    plain->SetAssociation(c.reference);
    ShowIn(plain, turns[c.orientation - 1], c.mode);
    QORI3DGeoVisu_var visu = VisuOf(plain);
    QORMathPoint anchor;
    QORMathPoint2Df translation(2, 1);
    ASSERT_EQ(ImplOf(visu)->ComputeScaledPlacement(QORMathPlane(), 10, 0, 4, 0, anchor, translation,
                                                   c.reference ? 1 : 0, QORMathPoint2D(20, 30)),
              S_OK);
    EXPECT_FLOAT_EQ(translation.GetX(), c.x);
    EXPECT_FLOAT_EQ(translation.GetY(), c.y);
    if (c.reference) {
      EXPECT_NEAR(anchor.GetX(), 20, 1e-9);
    }
  }
}

TEST_F(Visu3DParallelOnScreen, ACaptureShowsItsCameraOrAFrameInItsPlace) {
  // The setting is turned off so that the capture alone decides: without a camera it is still
  // shown parallel to the screen, as the last case expects.
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Browser)->WriteAttr("PARALLEL_ON_SCREEN_SETTING", 0);
  struct Case {
    const char* name;
    bool camera;
    int displayFlag;
    bool parallel;
    // An empty string stands for an output left null. A capture with a camera gets a custom screen
    // part when shown and just its main part when not; without a camera the parts are split and a
    // frame symbol takes the camera's place.
    std::vector<std::string> outputs;  // plane part, main part, frame symbol, screen part
  };
  const Case cases[] = {
      {"camera, shown", true, 1, false, {"", "QOR2DTo3DRep", "", "QOR3DCustomRep"}},
      {"camera, not shown", true, 0, false, {"", "QOR2DTo3DRep", "", ""}},
      {"no camera, shown", false, 1, true, {"QOR2DTo3DRep", "QOR2DTo3DRep", "QOR2DTo3DRep", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORTPSAnnotation* capture = Model().AddDrawnAnnotation("QORTPSCapture", "CAPTURE", 1);
    capture->SetDisplayFlag(c.displayFlag);
    // The test keeps its own reference until the end of the case, since it reads the camera's
    // answer count after the assembly.
    QOR3DCamera* camera = c.camera ? new QOR3DCamera(QORMathVector(0, 0, -1), QORMathVector(0, 1, 0)) : nullptr;
    capture->SetCamera(camera);
    QORI3DGeoVisu_var visu = VisuOf(capture);
    EXPECT_EQ(ImplOf(visu)->IsParallelOnScreenOn(), c.parallel);
    QOR2DBagRep* bag = nullptr;
    std::vector<QORRep*> leaders;
    QORMathPlane plane;
    ASSERT_EQ(ImplOf(visu)->Build3DLeaderRep(&bag, leaders, plane), S_OK);
    QORRep* outputs[4] = {};
    ASSERT_EQ(ImplOf(visu)->AssembleTwoDInThreeD(plane, bag, &outputs[0], &outputs[1], &outputs[2], &outputs[3]), S_OK);
    std::vector<std::string> kinds;
    for (QORRep* output : outputs) kinds.push_back(output ? output->IsA() : "");
    EXPECT_EQ(kinds, c.outputs);
    if (c.camera && c.displayFlag) {
      // The count shows that the camera was really questioned, so the symbol does not come from a
      // default direction.
      EXPECT_GT(camera->GetAnswerCount(), 0);
    }
    if (!c.camera) {
      // The frame symbol: a closed 5.6 x 4.2 outline kept parallel to the screen.
      auto* symbol = dynamic_cast<QOR2DTo3DRep*>(outputs[2]);
      ASSERT_NE(symbol, nullptr);
      auto* frameBag = dynamic_cast<QOR2DRep*>(symbol->Get2DRep());
      ASSERT_NE(frameBag, nullptr);
      frameBag->ComputeBoundingElement(1);
      EXPECT_NEAR(frameBag->GetBoundingElement().GetWidth(), 5.6f, 1e-5);
      EXPECT_NEAR(frameBag->GetBoundingElement().GetHeight(), 4.2f, 1e-5);
      // The main part is centred on the screen point.
      auto* main = dynamic_cast<QOR2DTo3DRep*>(outputs[1]);
      ASSERT_NE(main, nullptr);
      auto* screen = dynamic_cast<QOR2DBagRep*>(main->Get2DRep());
      ASSERT_NE(screen, nullptr);
      screen->ComputeBoundingElement(1);
      // Starts away from zero, so a centre that is never written cannot pass as centred.
      float x = 1, y = 1;
      screen->GetBoundingElement().GetCenter(x, y);
      EXPECT_NEAR(x, 0, 1e-4);
      EXPECT_NEAR(y, 0, 1e-4);
    }
    // The outputs and the leaders are destroyed but not the bag, which went into the assembly.
    // Where a test builds a bag and does not assemble it, the test destroys the bag itself.
    for (QORRep* output : outputs)
      if (output) output->Destroy();
    for (QORRep* leader : leaders) leader->Destroy();
    if (camera) camera->Release();
    capture->SetCamera(nullptr);
  }
}

TEST_F(Visu3DParallelOnScreen, TheUnderlineEndsAreTakenBackThroughTheBagsMatrix) {
  QORTPSEditorUIZEKSettingCtrl::SetNonSemanticMarking(1);
  struct Case {
    const char* name;
    const char* lateType;
    const QORIID* type;
    bool hasMatrix;
    // The box spans x from 10 to 30. Under the matrix a local x is drawn at 2x + 10, so the ends
    // must be taken back to (10 - 10) / 2 = 0 and (30 - 10) / 2 = 10 to appear under the box. A
    // dimension skips this step and keeps 10 and 30 with the same matrix.
    float xMin, xMax;  // of the underline
  };
  const Case cases[] = {
      {"no matrix", "QORTPSWeld", &IID_QORITPSWeld, false, 10, 30},
      {"matrix", "QORTPSWeld", &IID_QORITPSWeld, true, 0, 10},
      {"dimension keeps its ends", "QORTPSDimension", &IID_QORITPSNonSemanticDimension, true, 10, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORTPSAnnotation* annotation = Model().AddAnnotation(c.lateType, QORDrwRole::AnnotationComponent);
    // The marking takes its ends from the component's box, so the corners are fixed here to make
    // them known: lower edge first, from left to right, then the upper edge back.
    QORDrwComponent::From(annotation->DrawingComponent())
        ->SetBoxCorners(QORMathPoint2D(10, 4), QORMathPoint2D(30, 4), QORMathPoint2D(30, 9), QORMathPoint2D(10, 9));
    annotation->SetSemanticType(*c.type);
    QORI3DGeoVisu_var visu = VisuOf(annotation);
    QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
    // The bag is drawn twice as large, moved by (10, 4).
    const float matrix[6] = {2, 0, 10, 0, 2, 4};
    if (c.hasMatrix) bag->SetMatrix(matrix);
    ASSERT_EQ(ImplOf(visu)->AddNonSemanticMarking(bag), S_OK);
    ASSERT_EQ(bag->GetChildCount(), 1);
    auto* underline = dynamic_cast<QOR2DRep*>(bag->GetChild(0));
    // The bounds are those of the underline alone, hence in the bag's own coordinates, before its
    // matrix applies.
    underline->ComputeBoundingElement(1);
    float xMin, xMax, yMin, yMax;
    underline->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
    EXPECT_NEAR(xMin, c.xMin, 1e-3);
    EXPECT_NEAR(xMax, c.xMax, 0.2);
    bag->Destroy();
  }
}

TEST_F(Visu3DParallelOnScreen, GeometryOnScreenKeepsTheBagsScalingAndIsPlacedByTheAnchor) {
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Browser)->WriteAttr("PARALLEL_ON_SCREEN_SETTING", 1);
  struct Case {
    const char* name;
    bool hasMatrix;
    int leaders;
    // Scaling is kept and the anchor is subtracted from the bag's move: 3 - 5 = -2 and 4 - 6 = -2.
    // Holding the part at (5, 6) adds the anchor back, so the drawing's origin still lands at (3,
    // 4). A bag without a matrix is treated as the identity, giving -5 and -6.
    float matrix[6];  // expected on the screen part
    float at[3];      // where the screen part is held
  };
  // The bag drawn twice as large and moved by (3, 4); the annotation at (5, 6),
  // its leader pointing at (20, 30).
  const Case cases[] = {
      {"bag with a matrix", true, 0, {2, 0, 3 - 5, 0, 2, 4 - 6}, {5, 6, 0}},
      {"bag without a matrix", false, 0, {1, 0, -5, 0, 1, -6}, {5, 6, 0}},
      {"with a leader, as seen", true, 1, {2, 0, 3 - 20, 0, 2, 4 - 30}, {20, 30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    text->SetParallelOnScreen(1, 1);
    text->SetPosition(5, 6);
    QORI3DGeoVisu_var visu = VisuOf(text);
    QOR2DBagRep* bag = nullptr;
    std::vector<QORRep*> leaders;
    QORMathPlane plane;
    ASSERT_EQ(ImplOf(visu)->Build3DLeaderRep(&bag, leaders, plane), S_OK);
    // Replaced after the drawing was built and before the assembly, which then takes the leader's
    // point (20, 30) as the anchor in place of the position.
    if (c.leaders) {
      auto* component = new LeaderComponent(1, 20, 30);
      text->SetDrawingComponent(component);
      component->Release();
    }
    const float matrix[6] = {2, 0, 3, 0, 2, 4};
    if (c.hasMatrix) bag->SetMatrix(matrix);
    QORRep* outputs[4] = {};
    ASSERT_EQ(ImplOf(visu)->AssembleTwoDInThreeD(plane, bag, &outputs[0], &outputs[1], &outputs[2], &outputs[3]), S_OK);
    ASSERT_NE(outputs[0], nullptr);
    EXPECT_EQ(outputs[2], nullptr);
    EXPECT_EQ(outputs[3], nullptr);
    auto* main = dynamic_cast<QOR2DTo3DRep*>(outputs[1]);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetMode(), QOR2DTo3DRep::ParallelToScreen);
    float at[3];
    main->GetOrigin(at);
    // Compared without a tolerance: the values are small whole numbers, which a float holds
    // exactly.
    EXPECT_EQ((std::vector<float>(at, at + 3)), (std::vector<float>(c.at, c.at + 3)));
    auto* screen = dynamic_cast<QOR2DBagRep*>(main->Get2DRep());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->GetMatrix(), nullptr);
    EXPECT_EQ((std::vector<float>(screen->GetMatrix(), screen->GetMatrix() + 6)),
              (std::vector<float>(c.matrix, c.matrix + 6)));
    for (QORRep* output : outputs)
      if (output) output->Destroy();
    for (QORRep* leader : leaders) leader->Destroy();
  }
}

TEST_F(Visu3DParallelOnScreen, TheAnnotationsLinePropertiesAreDrawnOnTheImageParts) {
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Browser)->WriteAttr("PARALLEL_ON_SCREEN_SETTING", 1);
  for (int geometric : {0, 1}) {
    SCOPED_TRACE(geometric);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    text->SetParallelOnScreen(1, geometric);
    ASSERT_TRUE(SetOwnLineColour(text, 90, 80, 70));
    QORI3DGeoVisu_var visu = VisuOf(text);
    QOR2DBagRep* bag = nullptr;
    std::vector<QORRep*> leaders;
    QORMathPlane plane;
    ASSERT_EQ(ImplOf(visu)->Build3DLeaderRep(&bag, leaders, plane), S_OK);
    // The text of the drawing, kept to be looked at after the assembly.
    QORRep* complex = bag->GetChild(0);
    // An extra reference keeps the text readable after the assembly has taken over the bag that
    // held it; it is given back below once the colour is read.
    complex->AddRef();
    QORRep* outputs[4] = {};
    ASSERT_EQ(ImplOf(visu)->AssembleTwoDInThreeD(plane, bag, &outputs[0], &outputs[1], &outputs[2], &outputs[3]), S_OK);
    int r, g, b, a;
    complex->GetGraphicAttributeSet().GetColorRGBA(r, g, b, a);
    // Drawn as an image, the text takes the annotation's line colour; drawn
    // as geometry, it keeps its own.
    EXPECT_EQ(r == 90 && g == 80 && b == 70, geometric == 0);
    complex->Release();
    for (QORRep* output : outputs)
      if (output) output->Destroy();
    for (QORRep* leader : leaders) leader->Destroy();
  }
}

TEST_F(Visu3DParallelOnScreen, TheImageOfACaptureWithoutCameraIsFramed) {
  for (bool withCamera : {false, true}) {
    SCOPED_TRACE(withCamera);
    QORTPSAnnotation* capture = Model().AddDrawnAnnotation("QORTPSCapture", "CAPTURE");
    QOR3DCamera* camera = withCamera ? new QOR3DCamera() : nullptr;
    capture->SetCamera(camera);
    if (camera) camera->Release();
    QORI3DGeoVisu_var visu = VisuOf(capture);
    QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
    QORDrwComplexTextRep* complex = QORDrwComplexTextRep::CreateRep();
    complex->AddGP(new QOR2DGeometricTextGP(0, 0, 20, 10, "AB"));
    bag->AddChild(complex);
    QORPixelImage* image = nullptr;
    // The box is given minimum first here, 0 to 20 in x and 0 to 10 in y, unlike the placement
    // method, which takes each maximum first. The image comes back with a reference for the caller
    // to release.
    ASSERT_EQ(ImplOf(visu)->RenderBagToImage(bag, 0, 20, 0, 10, &image, nullptr, nullptr), S_OK);
    image->Release();
    // The frame is added to the bag itself, after the text, and stays there once the image is
    // made. With a camera the bag keeps its single child.
    ASSERT_EQ(bag->GetChildCount(), withCamera ? 1 : 2);
    if (!withCamera) {
      // A closed outline 5.6 wide and 4.2 high about (10, 4.1).
      auto* frame = dynamic_cast<QOR2DLineRep*>(bag->GetChild(1));
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->IsClosed(), 1);
      frame->ComputeBoundingElement(1);
      float xMin, xMax, yMin, yMax;
      frame->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
      // The limits are 10 - 2.8 = 7.2 and 10 + 2.8 = 12.8 in x. In y they run from 1.8 to 6.0,
      // which is 4.2 high with its middle at 3.9.
      EXPECT_NEAR(xMin, 7.2f, 1e-5);
      EXPECT_NEAR(xMax, 12.8f, 1e-5);
      EXPECT_NEAR(yMin, 1.8f, 1e-5);
      EXPECT_NEAR(yMax, 6.0f, 1e-5);
    }
    bag->Destroy();
  }
}

// A screen part drawn as an image is anchored at the first leader's point and
// shifted, in whole pixels, by the ratio times the distance from that point to
// the centre of the part; a leader point far out in the model gives a shift
// bounded far beyond any screen, never one that does not fit a pixel count.
TEST_F(Visu3DParallelOnScreen, TheImageIsShiftedFromTheFirstLeaderInWholePixels) {
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Browser)->WriteAttr("PARALLEL_ON_SCREEN_SETTING", 1);
  const struct {
    // With a ratio of 4, a leader 10 to the left shifts the image by +40 pixels and one 7.5 to the
    // right by -30. At a distance of 1e12 the product no longer fits an int, so just the sign and
    // a large magnitude are expected.
    double leaderFromCentreX;  // the leader's x, from the centre of the part
    bool far;
  } cases[] = {{-10.0, false}, {7.5, false}, {-1e12, true}, {1e12, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leaderFromCentreX);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    text->SetParallelOnScreen(1, 0);
    QORI3DGeoVisu_var visu = VisuOf(text);
    QOR2DBagRep* bag = nullptr;
    std::vector<QORRep*> leaders;
    QORMathPlane plane;
    ASSERT_EQ(ImplOf(visu)->Build3DLeaderRep(&bag, leaders, plane), S_OK);
    bag->ComputeBoundingElement(1);
    float centreX = 0.0f, centreY = 0.0f;
    bag->GetBoundingElement().GetCenter(centreX, centreY);
    // The leader keeps the centre's y, so the vertical shift must be exactly 0 and the case
    // depends on x alone.
    auto* component = new LeaderComponent(1, centreX + c.leaderFromCentreX, centreY);
    text->SetDrawingComponent(component);
    component->Release();
    float ratio = 4.0f;
    ImplOf(visu)->GetLayoutRatio(&ratio);
    QORRep* outputs[4] = {};
    ASSERT_EQ(ImplOf(visu)->AssembleTwoDInThreeD(plane, bag, &outputs[0], &outputs[1], &outputs[2], &outputs[3]), S_OK);
    auto* screen = dynamic_cast<QOR3DCustomRep*>(outputs[3]);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetGPSize(), 1);
    auto* image = dynamic_cast<QOR3DImagePixelGP*>(screen->GetGP(0));
    ASSERT_NE(image, nullptr);
    int dx = 0, dy = 0;
    image->GetOffsets(dx, dy);
    EXPECT_EQ(dy, 0);
    if (c.far) {
      // The shift points from the leader to the part, bounded.
      EXPECT_EQ(dx > 0, c.leaderFromCentreX < 0);
      // Widened before taking the absolute value, because the absolute value of the smallest int
      // does not fit an int. The bound is 2 to the power 29, about 537 million pixels.
      EXPECT_GE(std::abs(static_cast<long long>(dx)), 1 << 29);
    } else {
      EXPECT_NEAR(dx, -ratio * c.leaderFromCentreX, 1.0);
    }
    float at[3];
    image->GetPoint(at);
    // The point is kept as floats, which are 65536 apart near 1e12. The tolerance therefore grows
    // with the distance: about 1e6 there, and about 1e-4 for the near leaders.
    EXPECT_NEAR(at[0], centreX + c.leaderFromCentreX, std::fabs(c.leaderFromCentreX) * 1e-6 + 1e-4);
    for (QORRep* output : outputs)
      if (output) output->Destroy();
    for (QORRep* leader : leaders) leader->Destroy();
  }
}

// Mirrored views mirror the shift of the image from its first leader.
TEST_F(Visu3DParallelOnScreen, TheLeaderShiftOfTheImageFollowsTheViewsOrientation) {
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Browser)->WriteAttr("PARALLEL_ON_SCREEN_SETTING", 1);
  const struct {
    int orientation;
    int signX, signY;
  } cases[] = {{1, 1, 1}, {2, -1, 1}, {3, 1, -1}, {4, -1, -1}};
  const QORMath3x3Matrix turns[] = {Turn(1, 1), Turn(-1, 1), Turn(1, -1), Turn(-1, -1)};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orientation);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    text->SetParallelOnScreen(1, 0);
    ShowIn(text, turns[c.orientation - 1], 1);
    {
      // The orientation is checked before anything is assembled, and a null mode is accepted when
      // just the orientation is wanted. This visu is confined to the block; Assemble takes its
      // own.
      QORI3DGeoVisu_var visu = VisuOf(text);
      ASSERT_EQ(ImplOf(visu)->GetViewOrientationCase(nullptr), c.orientation);
    }
    ImagePart part;
    // The leader 10 left of and 4 below the centre of the drawing.
    Assemble(text, part, true, -10, -4);
    if (HasFatalFailure()) return;
    int dx = 0, dy = 0;
    part.image->GetOffsets(dx, dy);
    // As seen, a leader 10 left and 4 below moves the image by +40 and +16 pixels at a ratio of 4.
    // Reversing an axis flips the sign of that shift and leaves the other alone; half a turn flips
    // both.
    EXPECT_NEAR(dx, c.signX * 10 * part.ratio, 1.0);
    EXPECT_NEAR(dy, c.signY * 4 * part.ratio, 1.0);
  }
}

// A note associated in position and orientation is shown at its bag's
// origin, unshifted; the bounding sphere is the image's half width (0 for
// such a note) unless the drafting tolerance is below the ratio, then the
// image's diagonal with its shift, in millimetres.
TEST_F(Visu3DParallelOnScreen, TheNoteAssociationAndTheDraftingToleranceChooseThePointAndTheSphere) {
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Browser)->WriteAttr("PARALLEL_ON_SCREEN_SETTING", 1);
  struct Case {
    const char* name;
    bool note, associated;
    double tolerance;
    // False just when the note type and the association come together. The last two cases set one
    // without the other and keep the shift.
    bool shifted;  // the image keeps the anchor's shift
    enum { HalfWidth, Zero, Diagonal } radius;
  };
  const Case cases[] = {
      {"text, coarse tolerance", false, false, 1e3, true, Case::HalfWidth},
      {"text, fine tolerance", false, false, 1e-3, true, Case::Diagonal},
      {"associated note, coarse tolerance", true, true, 1e3, false, Case::Zero},
      {"associated note, fine tolerance", true, true, 1e-3, false, Case::Diagonal},
      {"note not associated", true, false, 1e3, true, Case::HalfWidth},
      {"association without being a note", false, true, 1e3, true, Case::HalfWidth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tolerance is shared by the whole process, so each case sets it again. 1000 lies well
    // above the ratio and selects the half width; 0.001 lies below it and selects the diagonal.
    QORDibTolerances::SetTolerance(1, c.tolerance);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    text->SetParallelOnScreen(1, 0);
    text->SetPosition(30, 40);
    if (c.note) text->AddTypeInterface(IID_QORITPSNoa);
    text->SetBooleanAttribute("NoaAssocInPosAndOrient", c.associated ? 1 : 0);
    // Anchor 9: a shift of (-ex, +ey) from the position.
    Model().AddTextProperties(text)->SetValues(QORDrwTextPropertiesStandIn::OrderOf("GetAnchorPosition"), {9.0});
    ImagePart part;
    Assemble(text, part);
    if (HasFatalFailure()) return;
    int dx = 0, dy = 0;
    part.image->GetOffsets(dx, dy);
    float at[3];
    part.image->GetPoint(at);
    if (c.shifted) {
      // One non-zero offset is enough here; the exact shift is left to the leader tests.
      EXPECT_TRUE(dx != 0 || dy != 0);
      EXPECT_NEAR(at[0], 30, 1e-4);
      EXPECT_NEAR(at[1], 40, 1e-4);
    } else {
      EXPECT_EQ(dx, 0);
      EXPECT_EQ(dy, 0);
      EXPECT_NEAR(at[0], 0, 1e-4);
      EXPECT_NEAR(at[1], 0, 1e-4);
    }
    QORPixelImage* image = part.image->GetImage();
    ASSERT_NE(image, nullptr);
    const double w = image->GetWidth() + std::abs(dx), h = image->GetHeight() + std::abs(dy);
    // The diagonal is cut to whole pixels before it is divided by the ratio. An extent of 100 by
    // 50 pixels gives 111.8, cut to 111, and 27.75 at a ratio of 4; dividing first would give
    // 27.95.
    const float diagonal = static_cast<float>(std::floor(std::sqrt(w * w + h * h)) / part.ratio);
    float xMin, xMax, yMin, yMax;
    const float radius = part.screen->GetBoundingElement().GetRadius();
    switch (c.radius) {
      case Case::Zero:
        EXPECT_FLOAT_EQ(radius, 0);
        break;
      case Case::Diagonal:
        EXPECT_FLOAT_EQ(radius, diagonal);
        break;
      case Case::HalfWidth: {
        // The assembled bag has been taken over by then, so the width is measured on a second copy
        // of the default drawing. A drawing 20 wide at a ratio of 4 gives a radius of 20 * 4 * 0.5
        // = 40.
        QORRep* drawing = QORAnnotation2DStandIn::BuildDefaultRep();
        auto* drawing2D = dynamic_cast<QOR2DRep*>(drawing);
        drawing2D->ComputeBoundingElement(1);
        drawing2D->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
        drawing->Destroy();
        EXPECT_NEAR(radius, (xMax - xMin) * part.ratio * 0.5f, 1e-3);
        break;
      }
    }
  }
}

// A split that fails keeps the whole drawing in its plane.
TEST_F(Visu3DParallelOnScreen, AFailingSplitKeepsTheDrawingInItsPlane) {
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Browser)->WriteAttr("PARALLEL_ON_SCREEN_SETTING", 1);
  QORDrwAnnotRepServices::SetSplitFails(true);
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  text->SetParallelOnScreen(1, 0);
  ImagePart part;
  QOR2DBagRep* bag = nullptr;
  // Assemble cannot be used here, since it requires an image part and a failed split makes none.
  // The bag is asked for so that it can be recognised below.
  AssembleParts(text, part, false, 0, 0, &bag);
  if (HasFatalFailure()) return;
  EXPECT_EQ(part.outputs[0], nullptr);
  EXPECT_EQ(part.outputs[2], nullptr);
  EXPECT_EQ(part.outputs[3], nullptr);
  auto* main = dynamic_cast<QOR2DTo3DRep*>(part.outputs[1]);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->GetMode(), QOR2DTo3DRep::InPlane);
  // The main part holds the original bag and not a copy or a remainder, so nothing of the drawing
  // is lost when the split fails.
  EXPECT_EQ(main->Get2DRep(), bag);
}

// A grouped annotation with leaders shifts its image by the group rule from
// the centre of its part M: moved by the group anchor A from its position P,
// and, in mirrored views, taken about the group's centre G from its screen
// reference S.
TEST_F(Visu3DParallelOnScreen, TheLeaderShiftOfAGroupedImageFollowsTheGroupRule) {
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Browser)->WriteAttr("PARALLEL_ON_SCREEN_SETTING", 1);
  const QORMath3x3Matrix turns[] = {Turn(1, 1), Turn(-1, 1), Turn(1, -1), Turn(-1, -1)};
  for (int orientation = 1; orientation <= 4; ++orientation) {
    SCOPED_TRACE(orientation);
    // The reference at (40, 50) draws a text 20 x 10 at the origin: G = (10, 5).
    QORTPSAnnotation* reference = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::TPS);
    reference->SetPosition(40, 50);
    auto* drawing = new QORAnnotation2DStandIn();
    // The builder supplies a drawing of known size, so that the group's centre is a fixed (10, 5)
    // and can enter the expected shift as plain numbers.
    drawing->SetBuilder([] {
      QORDrwCpxText2DBagRep* bag = QORDrwCpxText2DBagRep::CreateRep();
      QORDrwComplexTextRep* complex = QORDrwComplexTextRep::CreateRep();
      complex->AddGP(new QOR2DGeometricTextGP(0, 0, 20, 10, "R"));
      bag->AddChild(complex);
      return bag;
    });
    reference->SetDrawingComponent(drawing);
    drawing->Release();
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    text->SetParallelOnScreen(1, 0);
    text->SetPosition(5, 6);
    text->SetAssociation(reference);
    ShowIn(text, turns[orientation - 1], 1);
    ImagePart part;
    // The leader makes the text one that has leaders, yet its offset does not appear in the
    // expected shift: for a grouped annotation the reference's position, not the own leader, is
    // the anchor.
    Assemble(text, part, true, -10, -4);
    if (HasFatalFailure()) return;
    // M and S are both the centre of the drawn text.
    const double cx = part.centreX, cy = part.centreY;
    double x = cx - (40 - 5), y = cy - (50 - 6);
    // This is (A - G) - (G - S) for x, used when left and right are reversed. For a text centred
    // at x = 10 it gives 30 - 0 = 30, against 10 - 35 = -25 as seen, or 120 and -100 pixels at a
    // ratio of 4. The y line does the same for top and bottom, and half a turn uses both.
    if (orientation == 2 || orientation == 4) x = (40 - 10) - (10 - cx);
    if (orientation == 3 || orientation == 4) y = (50 - 5) - (5 - cy);
    int dx = 0, dy = 0;
    part.image->GetOffsets(dx, dy);
    EXPECT_NEAR(dx, part.ratio * x, 1.0);
    EXPECT_NEAR(dy, part.ratio * y, 1.0);
  }
}

}  // namespace
