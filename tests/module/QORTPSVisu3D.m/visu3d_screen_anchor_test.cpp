// The anchor of an annotation shown parallel to the screen: its content box
// (complex-text bags, GDT bags, nothing else), the screen reference point,
// the centre of a group's reference, and an empty drawing through the whole
// build and through a group.
#include <cstdlib>
#include <vector>

#include "QOR2DBagRep.h"
#include "QOR2DGeometricTextGP.h"
#include "QOR2DLineGP.h"
#include "QOR3DBagRep.h"
#include "QORDftGDT2DBagRep.h"
#include "QORDrwAnnFrameRep.h"
#include "QORDrwComplexTextRep.h"
#include "QORDrwComponent.h"
#include "QORDrwCpxText2DBagRep.h"
#include "QORFrmLayout.h"
#include "QORIZEKView.h"
#include "QORTPSSettingRepositories.h"
#include "QORTPSTypeInterfaces.h"
#include "Visu3DFixture.h"

namespace {

// A complex text of w x h at (x, y).
QORDrwComplexTextRep* Text(float iX, float iY, float iW, float iH) {
  QORDrwComplexTextRep* text = QORDrwComplexTextRep::CreateRep();
  text->AddGP(new QOR2DGeometricTextGP(iX, iY, iW, iH, "T"));
  return text;
}

// A frame whose outline runs from (x0, y0) to (x1, y1).
QORDrwAnnFrameRep* Frame(float iX0, float iY0, float iX1, float iY1) {
  QORDrwAnnFrameRep* frame = QORDrwAnnFrameRep::CreateRep();
  frame->AddGP(new QOR2DLineGP(iX0, iY0, iX1, iY1));
  return frame;
}

// A view of the given scale (the scale of the anchor's offsets).
class ScaledView : public QORObject {
 public:
  explicit ScaledView(double iScale) : QORObject("QORTPSView"), scale_(iScale) {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIZEKView) return ProvideFacet<ViewFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class ViewFacet : public QORFacet<QORIZEKView, ScaledView> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetViewScale(double* oScale) override { return oScale ? (*oScale = owner().scale_, S_OK) : E_POINTER; }
    HRESULT Get3DViewContext(QORIDft3DViewContext**) override { return E_FAIL; }
    HRESULT GetViewPlane(QORMathPlane* oPlane) override {
      return oPlane ? (*oPlane = QORMathPlane(), S_OK) : E_POINTER;
    }
    HRESULT GetSupportPlane(QORIDibSupportPlane**) override { return E_FAIL; }
    HRESULT GetSupportElement(QORBaseUnknown**) override { return E_FAIL; }
    HRESULT GetPlane(QORMathPlane**) override { return E_FAIL; }
  };
  double scale_;
};

class Visu3DScreenAnchor : public Visu3DTest {
 protected:
  void TearDown() override {
    QORFrmLayout::RemoveCurrentLayout();
    Visu3DTest::TearDown();
  }
  struct Anchor {
    HRESULT result = E_FAIL;
    int hasLeaders = -1, grouped = -1;
    QORMathPoint point;
    QORMathPoint2D groupAnchor;
    float dx = 0, dy = 0;
    float ratio = 4.0f;
    QORMathPoint2Df screenReference;
  };
  // The anchor of the annotation for the bag (destroyed after).
  static Anchor AnchorOf(QORTPSAnnotation* iAnnotation, QOR2DBagRep* iBag) {
    Anchor anchor;
    QORI3DGeoVisu_var visu = VisuOf(iAnnotation);
    ImplOf(visu)->GetLayoutRatio(&anchor.ratio);
    anchor.result = ImplOf(visu)->ComputeScreenAnchor(QORMathPlane(), iBag, &anchor.hasLeaders, &anchor.point,
                                                      &anchor.dx, &anchor.dy, &anchor.grouped, &anchor.groupAnchor);
    anchor.screenReference = ImplOf(visu)->GetScreenReferencePoint();
    iBag->Destroy();
    return anchor;
  }
  // An annotation whose drawing component builds its 2D representation with iBuilder.
  QORTPSAnnotation* DrawnBy(QORAnnotation2DStandIn::Builder iBuilder) {
    QORTPSAnnotation* annotation = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::TPS);
    auto* component = new QORAnnotation2DStandIn();
    component->SetBuilder(std::move(iBuilder));
    annotation->SetDrawingComponent(component);
    component->Release();
    return annotation;
  }
};

// An annotation whose drawing is an empty complex-text bag, shown parallel to
// the screen, builds without any content: its content box is empty.
TEST_F(Visu3DScreenAnchor, AnEmptyComplexTextBagBuildsThroughTheWholeBuild) {
  QORTPSSettings::CreateWithDefaults(QORTPSSettings::Browser)->WriteAttr("PARALLEL_ON_SCREEN_SETTING", 1);
  for (int geometric : {0, 1}) {
    SCOPED_TRACE(geometric);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    text->SetParallelOnScreen(1, geometric);
    QORTPSSampleModel::Annotation2DOf(text)->SetBuilder([] { return QORDrwCpxText2DBagRep::CreateRep(); });
    QORI3DGeoVisu_var visu = VisuOf(text);
    ASSERT_TRUE(ImplOf(visu)->IsParallelOnScreenOn());
    QORRep* rep = visu->BuildRep();
    ASSERT_NE(dynamic_cast<QOR3DBagRep*>(rep), nullptr);
    // The split of an empty drawing fails: the drawing stays in its plane.
    EXPECT_EQ(KindsOf(rep), std::vector<std::string>{"QOR2DTo3DRep"});
    rep->Destroy();
    // The anchor of the empty bag itself: the bag's origin, no offset.
    const Anchor anchor = AnchorOf(text, QORDrwCpxText2DBagRep::CreateRep());
    EXPECT_EQ(anchor.result, S_OK);
    EXPECT_FLOAT_EQ(anchor.dx, 0);
    EXPECT_FLOAT_EQ(anchor.dy, 0);
  }
}

TEST_F(Visu3DScreenAnchor, AGroupWhoseReferenceDrawsAnEmptyBagIsCentredAtTheOrigin) {
  QORTPSAnnotation* reference = DrawnBy([] { return QORDrwCpxText2DBagRep::CreateRep(); });
  reference->SetPosition(40, 50);
  QORTPSAnnotation* member = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::TPS);
  member->SetPosition(10, 20);
  member->SetAssociation(reference);
  QORI3DGeoVisu_var visu = VisuOf(member);
  QORMathPoint2D centre(1, 1);
  ImplOf(visu)->GetGroupReferenceCentre(centre);
  EXPECT_DOUBLE_EQ(centre.GetX(), 0);
  EXPECT_DOUBLE_EQ(centre.GetY(), 0);
  const Anchor anchor = AnchorOf(member, QORDrwCpxText2DBagRep::CreateRep());
  EXPECT_EQ(anchor.result, S_OK);
  EXPECT_EQ(anchor.grouped, 1);
}

// The content box by kind of bag; the screen reference point is its centre,
// or, with a matrix (not on a GDT bag), the frame's centre through the
// matrix. Anchor 9 shifts by (-ex, +ey) of the content box, grown by the
// distance from the content's centre to the frame's.
TEST_F(Visu3DScreenAnchor, TheContentBoxByKindOfBag) {
  enum Kind { Plain, ComplexText, ComplexTextWithFrame, NoteBagChild, BagChildNoNote, Gdt, GdtWithoutComponent };
  struct Case {
    const char* name;
    Kind kind;
    bool matrix;
    float ex, ey;      // after the anchor rule and the frame growth, in millimetres
    float refX, refY;  // screen reference point
  };
  // Text 20 x 10 at (0, 0); frame (−10, −10) to (50, 30), centre (20, 10);
  // matrix: scale 2, moved by (3, 4); GDT corners (100, 200) .. (140, 220).
  const Case cases[] = {
      {"plain bag: no content box", Plain, false, 0, 0, 0, 0},
      {"plain bag with a matrix: the bag's origin", Plain, true, 0, 0, 3, 4},
      {"complex text", ComplexText, false, -10, 5, 10, 5},
      {"complex text with a matrix", ComplexText, true, -10, 5, 23, 14},
      {"complex text and frame", ComplexTextWithFrame, false, -10 + 10, 5 + 5, 10, 5},
      {"complex text and frame, matrix: the frame's centre", ComplexTextWithFrame, true, 0, 10, 43, 24},
      {"a note's bag child", NoteBagChild, false, -15, 2, 25, 12},
      {"a bag child of a text that is no note", BagChildNoNote, false, -10, 5, 10, 5},
      {"GDT: corners 1 and 4 (anchor 5)", Gdt, false, 0, 0, 120, 210},
      {"GDT with a matrix: not through it", Gdt, true, 0, 0, 120, 210},
      {"GDT without corners", GdtWithoutComponent, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A weld answers its drawing component's box corners.
    QORTPSAnnotation* text = c.kind == Gdt ? Model().AddAnnotation("QORTPSWeld", QORDrwRole::AnnotationComponent)
                                           : Model().AddAnnotation("QORTPSText");
    if (c.kind == Gdt)
      QORDrwComponent::From(text->DrawingComponent())
          ->SetBoxCorners(QORMathPoint2D(100, 200), QORMathPoint2D(0, 0), QORMathPoint2D(0, 0),
                          QORMathPoint2D(140, 220));
    if (c.kind == NoteBagChild) text->AddTypeInterface(IID_QORITPSNoa);
    // Anchor 9 (its text properties are its drawing component; a GDT's
    // component gives its corners instead, and the anchor stays 5).
    if (c.kind != Gdt)
      Model().AddTextProperties(text)->SetValues(QORDrwTextPropertiesStandIn::OrderOf("GetAnchorPosition"), {9.0});
    QOR2DBagRep* bag = nullptr;
    switch (c.kind) {
      case Plain:
        bag = QOR2DBagRep::CreateRep();
        bag->AddChild(Text(0, 0, 20, 10));
        break;
      case ComplexText:
      case ComplexTextWithFrame:
      case NoteBagChild:
      case BagChildNoNote:
        bag = QORDrwCpxText2DBagRep::CreateRep();
        bag->AddChild(Text(0, 0, 20, 10));
        if (c.kind == ComplexTextWithFrame) bag->AddChild(Frame(-10, -10, 50, 30));
        if (c.kind == NoteBagChild || c.kind == BagChildNoNote) {
          QOR2DBagRep* child = QOR2DBagRep::CreateRep();
          child->AddChild(Text(10, 10, 30, 4));
          bag->AddChild(child);
        }
        break;
      case Gdt:
      case GdtWithoutComponent:
        bag = QORDftGDT2DBagRep::CreateRep();
        bag->AddChild(Text(0, 0, 20, 10));
        break;
    }
    const float matrix[6] = {2, 0, 3, 0, 2, 4};
    if (c.matrix) bag->SetMatrix(matrix);
    const Anchor anchor = AnchorOf(text, bag);
    ASSERT_EQ(anchor.result, S_OK);
    EXPECT_NEAR(anchor.dx, c.ex * anchor.ratio, 1e-3);
    EXPECT_NEAR(anchor.dy, c.ey * anchor.ratio, 1e-3);
    EXPECT_NEAR(anchor.screenReference.GetX(), c.refX, 1e-4);
    EXPECT_NEAR(anchor.screenReference.GetY(), c.refY, 1e-4);
  }
}

// The offsets are in pixels of the view: the layout ratio times the view's scale.
TEST_F(Visu3DScreenAnchor, TheViewScaleScalesTheOffsets) {
  for (double scale : {1.0, 2.5}) {
    SCOPED_TRACE(scale);
    QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText");
    Model().AddTextProperties(text)->SetValues(QORDrwTextPropertiesStandIn::OrderOf("GetAnchorPosition"), {9.0});
    auto* view = new ScaledView(scale);
    text->SetView(view);
    view->Release();
    QOR2DBagRep* bag = QORDrwCpxText2DBagRep::CreateRep();
    bag->AddChild(Text(0, 0, 20, 10));
    const Anchor anchor = AnchorOf(text, bag);
    EXPECT_NEAR(anchor.dx, -10 * anchor.ratio * scale, 1e-3);
    EXPECT_NEAR(anchor.dy, 5 * anchor.ratio * scale, 1e-3);
  }
}

// A group's centre is the centre of its reference's content box, through the
// reference's matrix; the reference's frame does not move it.
TEST_F(Visu3DScreenAnchor, TheGroupCentreIsTheReferencesContentCentreThroughItsMatrix) {
  struct Case {
    const char* name;
    bool matrix, frame, gdt;
    double x, y;
  };
  const Case cases[] = {
      {"content", false, false, false, 10, 5},
      {"content through the matrix", true, false, false, 23, 14},
      {"a frame does not move it", true, true, false, 23, 14},
      {"a GDT bag is not taken through its matrix", true, false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORTPSAnnotation* reference = DrawnBy([c]() -> QORRep* {
      QOR2DBagRep* bag =
          c.gdt ? static_cast<QOR2DBagRep*>(QORDftGDT2DBagRep::CreateRep()) : QORDrwCpxText2DBagRep::CreateRep();
      bag->AddChild(Text(0, 0, 20, 10));
      if (c.frame) bag->AddChild(Frame(-10, -10, 50, 30));
      const float matrix[6] = {2, 0, 3, 0, 2, 4};
      if (c.matrix) bag->SetMatrix(matrix);
      return bag;
    });
    QORTPSAnnotation* member = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::TPS);
    member->SetAssociation(reference);
    QORI3DGeoVisu_var visu = VisuOf(member);
    QORMathPoint2D centre(-1, -1);
    ImplOf(visu)->GetGroupReferenceCentre(centre);
    EXPECT_NEAR(centre.GetX(), c.x, 1e-4);
    EXPECT_NEAR(centre.GetY(), c.y, 1e-4);
    // Not grouped: no centre.
    member->SetAssociation(nullptr);
    ImplOf(visu)->GetGroupReferenceCentre(centre);
    EXPECT_DOUBLE_EQ(centre.GetX(), 0);
    EXPECT_DOUBLE_EQ(centre.GetY(), 0);
  }
}

// The offsets of a grouped annotation, by the group rule: moved by the group
// anchor from the annotation's position, then, in mirrored views, taken about
// the group's centre G from the screen reference S; scaled, except under
// geometric display.
TEST_F(Visu3DScreenAnchor, GroupedOffsetsByOrientationAndDisplay) {
  // Reference at (40, 50) drawing a text 20 x 10 at (0, 0): G = (10, 5).
  // Member at (10, 20), anchor 9, content 8 x 6 at (2, 2): ex = −4, ey = 3,
  // S = (6, 5). A = (40, 50): ex −= 30, ey −= 30.
  struct Case {
    int orientation;
    int geometric;
    float x, y;  // before the scale
  };
  const float x1 = -4 - 30, y1 = 3 - 30;
  const float mx = (40 - 10) - (10 - 6), my = (50 - 5) - (5 - 5);
  const Case cases[] = {
      {1, 0, x1, y1}, {2, 0, mx, y1}, {3, 0, x1, my}, {4, 0, mx, my}, {1, 1, x1, y1}, {4, 1, mx, my},
  };
  const QORMath3x3Matrix turns[] = {
      QORMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 1), QORMath3x3Matrix(-1, 0, 0, 0, 1, 0, 0, 0, 1),
      QORMath3x3Matrix(1, 0, 0, 0, -1, 0, 0, 0, 1), QORMath3x3Matrix(-1, 0, 0, 0, -1, 0, 0, 0, 1)};
  QORFrmLayout::CreateCurrentLayout()->AddWindow()->CreateViewer();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "orientation " << c.orientation << ", geometric " << c.geometric);
    QORFrmLayout::GetCurrentLayout()->GetCurrentWindow()->GetViewer()->GetMain3DViewpoint().SetRotation(
        turns[c.orientation - 1]);
    QORTPSAnnotation* reference = DrawnBy([] {
      QOR2DBagRep* bag = QORDrwCpxText2DBagRep::CreateRep();
      bag->AddChild(Text(0, 0, 20, 10));
      return bag;
    });
    reference->SetPosition(40, 50);
    QORTPSAnnotation* member = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::TPS);
    member->SetPosition(10, 20);
    member->SetAssociation(reference);
    member->SetParallelOnScreen(1, c.geometric);
    Model().AddTextProperties(member)->SetValues(QORDrwTextPropertiesStandIn::OrderOf("GetAnchorPosition"), {9.0});
    {
      QORI3DGeoVisu_var visu = VisuOf(member);
      ASSERT_EQ(ImplOf(visu)->GetViewOrientationCase(nullptr), c.orientation);
    }
    QOR2DBagRep* bag = QORDrwCpxText2DBagRep::CreateRep();
    bag->AddChild(Text(2, 2, 8, 6));
    const Anchor anchor = AnchorOf(member, bag);
    ASSERT_EQ(anchor.grouped, 1);
    const float scale = c.geometric ? 1.0f : anchor.ratio;
    EXPECT_NEAR(anchor.dx, c.x * scale, 1e-3);
    EXPECT_NEAR(anchor.dy, c.y * scale, 1e-3);
    EXPECT_NEAR(anchor.point.GetX(), 40, 1e-9);
    EXPECT_NEAR(anchor.point.GetY(), 50, 1e-9);
  }
}

}  // namespace
