// The 2D-in-3D assembly of the annotation visu base: the annotation's 2D bag
// laid in its plane, or, shown parallel to the screen, split into a part that
// stays in the plane and a part that faces the viewer (2D geometry or a pixel
// image), with the layout ratio and the anchors that place it.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <new>

#include "QOR2DBagRep.h"
#include "QOR2DGeometricTextGP.h"
#include "QOR2DLineRep.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DCustomRep.h"
#include "QOR3DImagePixelGP.h"
#include "QOR3DLineGP.h"
#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORDftGDT2DBagRep.h"
#include "QORDibTolerances.h"
#include "QORDisplayMetrics.h"
#include "QORDrwAnnFrameRep.h"
#include "QORDrwAnnotRepServices.h"
#include "QORDrwComplexTextRep.h"
#include "QORDrwCpxText2DBagRep.h"
#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORFrmLayout.h"
#include "QORGetEnv.h"
#include "QORI2DGeoVisu.h"
#include "QORI3DCamera.h"
#include "QORIDftElementWithLeader.h"
#include "QORIDftLeader.h"
#include "QORIDrwAnnotation.h"
#include "QORIDrwAnnotationComponent.h"
#include "QORIDrwTextProperties.h"
#include "QORISpecAttrAccess.h"
#include "QORITPS.h"
#include "QORITPSAssociativeVisu.h"
#include "QORITPSDimPlacementServices.h"
#include "QORITPSDrawable.h"
#include "QORITTRSVersionningServices.h"
#include "QORIVisProperties.h"
#include "QORIZEKCapture.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKParallelOnScreen.h"
#include "QORIZEKView.h"
#include "QOROwnedRep.h"
#include "QORPrint2DRepImage.h"
#include "QORTPSTypeInterfaces.h"

namespace {

constexpr const char* kSourceFile = "QORTPSModel\\QORTPSVisu3D.m\\src\\QORE3DGeoVisuTPSAdapt";
// The size-dimension placement service of the TPS factory.
constexpr int kPlacementServiceComponent = 26;

// Writes exactly three floats, so callers can pack points one after another: a segment passes
// points and points + 3, and an outline passes outline + 3 * i.
void PointFloats(const QORMathPoint& iPoint, float oPoint[3]) {
  oPoint[0] = static_cast<float>(iPoint.GetX());
  oPoint[1] = static_cast<float>(iPoint.GetY());
  oPoint[2] = static_cast<float>(iPoint.GetZ());
}

// A layout ratio from outside input is used only when it is a finite number
// within (0, MaxLayoutRatio]: it sizes the image of the screen part.
bool IsUsableRatio(double iRatio) {
  return std::isfinite(iRatio) && iRatio > 0.0 && iRatio <= QORE3DGeoVisuTPSAdapt::MaxLayoutRatio;
}

// The result is a plain multiplier for the layout ratio. The initial 1.0 stands when the object is
// not drawable or has no view, so products with it are then unchanged.
double ViewScaleOf(QORBaseUnknown* iObject) {
  double scale = 1.0;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iObject);
  QORBaseUnknown_var view;
  if (drawable && SUCCEEDED(drawable->GetView(view.Out())) && view)
    if (QORIZEKView_var zekView = QORQuery<QORIZEKView>(view.get())) zekView->GetViewScale(&scale);
  return scale;
}

// A shift on the screen in whole pixels. The shift comes from model
// coordinates (a leader point far from the text) and may not fit an int:
// it is bounded, far beyond any screen, before it is made whole.
int WholePixels(float iShift) {
  // 2^30 is a power of two, so a float holds it exactly and the clamped value fits an int. The
  // finite test comes first because a NaN would pass through the clamp and its cast to int is
  // undefined. The cast cuts towards zero: 12.9 gives 12 and -12.9 gives -12.
  constexpr float kLimit = 1 << 30;
  if (!std::isfinite(iShift)) return 0;
  return static_cast<int>(std::clamp(iShift, -kLimit, kLimit));
}

// The point of the first leader of the element, in its 2D frame.
bool FirstLeaderPoint(QORBaseUnknown* iObject, QORMathPoint2D& oPoint) {
  // False means there is no usable point, and each caller then has its own fallback: the
  // annotation's position, the anchor already computed, or the treatment without leaders.
  QORIDftElementWithLeader_var element = QORQuery<QORIDftElementWithLeader>(iObject);
  if (!element) return false;
  QORBaseUnknown_var leader;
  if (FAILED(element->GetLeader(1, leader.Out())) || !leader) return false;
  // The point is asked for by the leader's own index, not by its rank in the element. Rank 1 is
  // kept as the index when the leader gives none.
  int index = 1;
  if (QORIDftLeader_var dftLeader = QORQuery<QORIDftLeader>(leader.get())) dftLeader->GetIndex(&index);
  return SUCCEEDED(element->GetLeaderPoint(index, &oPoint));
}

// A count that cannot be read is treated as no leader.
bool HasLeaders(QORBaseUnknown* iObject) {
  QORIDftElementWithLeader_var element = QORQuery<QORIDftElementWithLeader>(iObject);
  int count = 0;
  return element && SUCCEEDED(element->GetLeaderCount(&count)) && count != 0;
}

// Gives (0, 0), the origin of the 2D frame, for an object that is not a drawing annotation.
QORMathPoint2D PositionOf(QORBaseUnknown* iObject) {
  double x = 0.0, y = 0.0;
  if (QORIDrwAnnotation_var annotation = QORQuery<QORIDrwAnnotation>(iObject)) annotation->GetPosition(&x, &y);
  return QORMathPoint2D(x, y);
}

// A point through the bag's matrix (unchanged without one).
QORMathPoint2D Placed(const QOR2DBagRep* iBag, double iX, double iY) {
  const float* matrix = iBag ? iBag->GetMatrix() : nullptr;
  if (!matrix) return QORMathPoint2D(iX, iY);
  float x = 0.0f, y = 0.0f;
  QOR2DBagRep::TransformPoint(matrix, static_cast<float>(iX), static_cast<float>(iY), x, y);
  return QORMathPoint2D(x, y);
}

// The box of an annotation's text content in its 2D bag, and of its frame
// when there is one. The content box stays empty when the bag is neither a
// complex-text bag nor a GDT bag, or gives nothing to box: the anchor is then
// the bag's origin and no half extent shifts it.
struct ContentBoxes {
  QOR2DBoundingBox content;
  QOR2DBoundingBox frame;
  bool gdt = false;
};

ContentBoxes ContentBoxesOf(QOR2DBagRep* iBag, QORBaseUnknown* iObject) {
  ContentBoxes boxes;
  // The bounding elements are computed before the loop reads the boxes of the children.
  iBag->ComputeBoundingElement(1);
  if (dynamic_cast<QORDrwCpxText2DBagRep*>(iBag)) {
    // Boxes are assigned, not merged: when several children match, the last one in child order
    // decides.
    for (QORRep* child : QORE3DGeoVisuTPSAdapt::ChildrenOf(iBag)) {
      if (auto* text = dynamic_cast<QORDrwComplexTextRep*>(child)) boxes.content = text->GetContentBoundingRect();
      if (auto* frameRep = dynamic_cast<QORDrwAnnFrameRep*>(child)) boxes.frame = frameRep->GetBoundingElement();
      if (auto* bag = dynamic_cast<QOR2DBagRep*>(child); bag && QORQuery<QORITPSNoa>(iObject))
        boxes.content = bag->GetBoundingElement();
    }
  } else if (dynamic_cast<QORDftGDT2DBagRep*>(iBag)) {
    boxes.gdt = true;
    if (QORIDrwAnnotationComponent_var component = QORQuery<QORIDrwAnnotationComponent>(iObject)) {
      QORMathPoint2D corners[4];
      component->GetBoxCorners(corners[0], corners[1], corners[2], corners[3]);
      // Two opposite corners are enough for an axis-aligned box, and corners 0 and 3 are taken as
      // that pair.
      boxes.content.AddPoint(static_cast<float>(corners[0].GetX()), static_cast<float>(corners[0].GetY()));
      boxes.content.AddPoint(static_cast<float>(corners[3].GetX()), static_cast<float>(corners[3].GetY()));
    }
  }
  return boxes;
}

// The screen reference point: the centre of the content, or with a matrix
// (not on a GDT bag) the centre of the frame when there is one, taken through
// the matrix.
QORMathPoint2D ScreenReferenceOf(QOR2DBagRep* iBag, const ContentBoxes& iBoxes) {
  // With content centred at (2, 1) and a frame centred at (3, 1), a bag without a matrix gives (2,
  // 1). A non-GDT bag with a matrix gives (3, 1) taken through that matrix.
  float x = 0.0f, y = 0.0f;
  iBoxes.content.GetCenter(x, y);
  if (!iBag->GetMatrix() || iBoxes.gdt) return QORMathPoint2D(x, y);
  if (!iBoxes.frame.IsEmpty()) iBoxes.frame.GetCenter(x, y);
  return Placed(iBag, x, y);
}

// The centre of the content box, through the bag's matrix unless a GDT bag
// (a GDT's corners are already where the bag is drawn). The frame does not
// move it.
QORMathPoint2D ContentCentreOf(QOR2DBagRep* iBag, const ContentBoxes& iBoxes) {
  float x = 0.0f, y = 0.0f;
  iBoxes.content.GetCenter(x, y);
  return iBoxes.gdt ? QORMathPoint2D(x, y) : Placed(iBag, x, y);
}

// The offsets of a grouped annotation: from its own (ex, ey), moved by the
// group anchor A from the annotation's position P, and, mirrored views,
// taken symmetrically about the group's centre G from the screen reference S.
void ApplyGroupRule(float& ioX, float& ioY, const QORMathPoint2D& iCentre, const QORMathPoint2Df& iScreen,
                    const QORMathPoint2D& iAnchor, const QORMathPoint2D& iPosition, int iOrientation) {
  // Without mirroring, the offset is only moved back by A - P: ex = 2 with A.x = 10 and P.x = 4
  // gives -4. In a mirrored direction the second formula replaces that value altogether, so the
  // incoming offset no longer counts: with A.y = 10, G.y = 4 and S.y = 6, the result is (10 - 4) -
  // (4 - 6) = 8.
  ioX -= static_cast<float>(iAnchor.GetX() - iPosition.GetX());
  ioY -= static_cast<float>(iAnchor.GetY() - iPosition.GetY());
  if (iOrientation == 3 || iOrientation == 4)
    ioY = static_cast<float>((iAnchor.GetY() - iCentre.GetY()) - (iCentre.GetY() - iScreen.GetY()));
  if (iOrientation == 2 || iOrientation == 4)
    ioX = static_cast<float>((iAnchor.GetX() - iCentre.GetX()) - (iCentre.GetX() - iScreen.GetX()));
}

// The capture's camera, or null.
QORI3DCamera_var CameraOf(const QORIZEKCapture_var& iCapture) {
  // After a failing call the variable is set back to null, so callers can take a non-null result
  // as a camera that was really given.
  QORI3DCamera_var camera;
  if (iCapture && FAILED(iCapture->GetCamera(camera.Out()))) camera = nullptr;
  return camera;
}

}  // namespace

// Gives pixels per millimetre. The out flag tells whether the built-in 3.6 was kept by rule (1) or
// a branch on the set's level took over (0). A level that cannot be read stays 0 and goes to the
// first branch. The flag also becomes 0 there when the metrics are unusable and the ratio is still
// 3.6.
float QORE3DGeoVisuTPSAdapt::GetScreenPixelRatio(int* oUseDefault) {
  int useDefault = 1;
  float ratio = 3.6f;
  int level = 0;
  QORITPS_var annotation = QORQuery<QORITPS>(GetImpl());
  QORBaseUnknown_var set;
  if (annotation) annotation->GetSet(set.Out());
  QORITTRSVersionningServices_var services;
  if (set && SUCCEEDED(CreateQORITTRSVersionningServices(services.Out()))) {
    int first = 0, second = 0;
    if (SUCCEEDED(services->GetVersion(set.get(), &first, &second))) level = first;
  }
  const QORDisplayMetricsValues metrics = QORDisplayMetrics::Get();
  if (level < 51803) {
    double width = metrics.widthMillimetres, height = metrics.heightMillimetres;
    // Screens known to report their size wrongly.
    if ((width == 320 && height == 256) || (width == 300 && height == 240))
      width = 320, height = 240;
    else if (width == 330 && height == 240)
      width = 300, height = 240;
    if (metrics.widthPixels > 0 && metrics.heightPixels > 0 && width > 0 && height > 0) {
      // The smaller pixel size of the two directions wins, which gives the larger ratio. For 1280
      // x 1024 pixels on 320 x 240 mm the sizes are 0.25 and 0.234 mm, so the ratio is about 4.27.
      const double across = width / metrics.widthPixels, down = height / metrics.heightPixels;
      ratio = static_cast<float>(1.0 / std::min(across, down));
    }
    useDefault = 0;
  } else if (level == 52105) {
    // One inch is 25.4 mm, so 96 logical pixels per inch in both directions give 25.4 / 96 = 0.265
    // mm per pixel and a ratio of about 3.78. The test for zero protects both divisions.
    if (metrics.logicalPixelsX != 0 && metrics.logicalPixelsY != 0)
      ratio = static_cast<float>(1.0 / std::min(25.4 / metrics.logicalPixelsY, 25.4 / metrics.logicalPixelsX));
    useDefault = 0;
  }
  if (oUseDefault) *oUseDefault = useDefault;
  return ratio;
}

// The sources are tried in order: the attribute of the annotation's set, the environment variable,
// then the placement service. Once the variable exists, the service is not asked, even if the
// variable's text is unusable. Every non-null pointer gets S_OK, and the value passed in can
// survive, so callers must initialise it.
HRESULT QORE3DGeoVisuTPSAdapt::GetLayoutRatio(float* ioRatio) {
  if (!ioRatio) return E_POINTER;
  QORITPS_var annotation = QORQuery<QORITPS>(GetImpl());
  QORBaseUnknown_var set;
  if (annotation) annotation->GetSet(set.Out());
  if (QORISpecAttrAccess_var attributes = QORQuery<QORISpecAttrAccess>(set.get())) {
    double value = 0.0;
    if (SUCCEEDED(attributes->GetDouble("LayoutRatio", &value)) && IsUsableRatio(value)) {
      *ioRatio = static_cast<float>(value);
      return S_OK;
    }
  }
  if (const char* text = QORGetEnv("QORZEKLayoutingRatio")) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    // The whole text must be one number: "4.5" is taken, "4.5mm" and an empty text are not. errno
    // is cleared beforehand because strtod sets it on a range error but does not reset it on
    // success. Texts such as "inf" or "nan" do parse, and are turned away by IsUsableRatio.
    if (end != text && *end == '\0' && errno == 0 && IsUsableRatio(value)) {
      *ioRatio = static_cast<float>(value);
      return S_OK;
    }
    int useDefault = 1;
    const float screen = GetScreenPixelRatio(&useDefault);
    // When the screen ratio is only the default, the caller's own starting value is kept instead
    // of 3.6.
    if (!useDefault && IsUsableRatio(screen)) *ioRatio = screen;
    return S_OK;
  }
  float ratio = 3.6f;
  QORITPSDimPlacementServices_var placement;
  QORTPSInstantiateComponent(kPlacementServiceComponent, IID_QORITPSDimPlacementServices, placement.OutPointer());
  // Zero is not a usable ratio, so a service that succeeds without writing an answer leaves the
  // 3.6 in place.
  float answer = 0.0f;
  if (placement && SUCCEEDED(placement->GetDefaultLayoutRatio(&answer)) && IsUsableRatio(answer)) ratio = answer;
  *ioRatio = ratio;
  return S_OK;
}

// Follows A -> B -> C to C, while a loop A -> B -> A ends at B. An ungrouped annotation is a
// success too, with itself as the reference, so S_OK alone does not mean grouped: callers must
// also compare the result with their own object.
HRESULT QORE3DGeoVisuTPSAdapt::FindGroupReference(QORBaseUnknown* iObject, QORITPS** oReference) {
  if (!oReference) return E_POINTER;
  *oReference = nullptr;
  if (!iObject) return E_FAIL;
  QORBaseUnknown_var end = iObject;
  // Grouping switched off: every annotation is its own reference.
  if (!QORGetEnv("QOR_ZEK_ParallelOnScreen_DeactivatedGroup")) {
    // Only the starting object is required to have the interface. A later one without it simply
    // ends the chain and becomes the reference.
    if (!QORQuery<QORITPSAssociativeVisu>(iObject)) return E_FAIL;
    std::vector<QORBaseUnknown_var> seen{end};
    // The list starts with iObject itself, so this bound allows MaxAssociationChain links to be
    // followed. Identity is checked with QORComCmp because two interface pointers to one object
    // can differ in value.
    while (static_cast<int>(seen.size()) <= MaxAssociationChain) {
      QORITPSAssociativeVisu_var associative = QORQuery<QORITPSAssociativeVisu>(end.get());
      QORBaseUnknown_var next;
      if (!associative || FAILED(associative->GetAssociation(next.Out())) || !next) break;
      // A chain that comes back on itself ends before the loop.
      if (std::any_of(seen.begin(), seen.end(),
                      [&](const QORBaseUnknown_var& iSeen) { return QORComCmp(iSeen.get(), next.get()) != 0; }))
        break;
      end = next;
      seen.push_back(end);
    }
  }
  // This variable gives up its own reference when the method returns, so the AddRef below is what
  // keeps the pointer valid for the caller.
  QORITPS_var reference = QORQuery<QORITPS>(end.get());
  if (!reference) return E_FAIL;
  *oReference = reference.get();
  (*oReference)->AddRef();
  return S_OK;
}

// Builds the reference's 2D representation anew on each call, measures it and throws it away. The
// output is set to (0, 0) first, so every early return leaves that value.
void QORE3DGeoVisuTPSAdapt::GetGroupReferenceCentre(QORMathPoint2D& oCentre) {
  oCentre = QORMathPoint2D(0.0, 0.0);
  QORBaseUnknown* object = GetImpl();
  QORITPS_var reference;
  if (FAILED(FindGroupReference(object, reference.Out())) || !reference || QORComCmp(reference.get(), object)) return;
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(reference.get());
  QORBaseUnknown_var component;
  if (!drawable || FAILED(drawable->GetDrawingComponent(component.Out()))) return;
  QORI2DGeoVisu_var visu = QORQuery<QORI2DGeoVisu>(component.get());
  // Built for its box only: destroyed at the end.
  QOROwnedRep<> rep(visu ? visu->BuildRep() : nullptr);
  if (!rep) return;
  QOROwnedRep<QOR2DBagRep> bag;
  // A representation that is already a 2D bag changes owner: rep must let go once bag has taken
  // it, or both would destroy it. Any other kind is put inside a new bag, because ContentBoxesOf
  // takes a bag. If that fails, the two owners clean up and the centre stays (0, 0).
  if (auto* own = dynamic_cast<QOR2DBagRep*>(rep.get())) {
    bag.Reset(own);
    rep.Release();
  } else {
    bag.Reset(QOR2DBagRep::CreateRep());
    if (FAILED(rep.GiveTo(bag.get()))) return;
  }
  oCentre = ContentCentreOf(bag.get(), ContentBoxesOf(bag.get(), reference.get()));
}

// Has to run before anything that reads screenReference_, which it writes for this build. An
// annotation with leaders gets its grouping outputs and the reference point but zero offsets, and
// oAnchor is not written, so the caller must have given it a value beforehand.
HRESULT QORE3DGeoVisuTPSAdapt::ComputeScreenAnchor(const QORMathPlane& iPlane, QOR2DBagRep* i2DBag, int* oHasLeaders,
                                                   QORMathPoint* oAnchor, float* oOffsetX, float* oOffsetY,
                                                   int* oGrouped, QORMathPoint2D* oGroupAnchor) {
  if (!i2DBag || !oHasLeaders || !oAnchor || !oOffsetX || !oOffsetY) return E_FAIL;
  QORBaseUnknown* object = GetImpl();
  int grouped = 0;
  QORMathPoint2D groupAnchor(0.0, 0.0);
  if (oGrouped) *oGrouped = 0;
  if (oGroupAnchor) *oGroupAnchor = groupAnchor;
  *oOffsetX = *oOffsetY = 0.0f;
  *oHasLeaders = HasLeaders(object) ? 1 : 0;
  const QORMathPoint2D position = PositionOf(object);
  if (!*oHasLeaders) *oAnchor = iPlane.EvalPoint(position.GetX(), position.GetY());

  // Laid out with another annotation: anchored where that one is.
  QORITPS_var reference;
  // Since an ungrouped annotation is returned as its own reference, the identity test decides
  // grouping. The group anchor is the reference's first leader point, or its position when it has
  // no leader or the point cannot be read.
  if (SUCCEEDED(FindGroupReference(object, reference.Out())) && reference && !QORComCmp(reference.get(), object)) {
    grouped = 1;
    if (!HasLeaders(reference.get()) || !FirstLeaderPoint(reference.get(), groupAnchor))
      groupAnchor = PositionOf(reference.get());
  }
  if (oGrouped) *oGrouped = grouped;
  if (oGroupAnchor) *oGroupAnchor = groupAnchor;

  const ContentBoxes boxes = ContentBoxesOf(i2DBag, object);
  const QORMathPoint2D reference2D = ScreenReferenceOf(i2DBag, boxes);
  screenReference_ = QORMathPoint2Df(static_cast<float>(reference2D.GetX()), static_cast<float>(reference2D.GetY()));
  // With leaders the offsets depend on the leader point and on the rendered part, so
  // AssembleTwoDInThreeD works them out later.
  if (*oHasLeaders) return S_OK;

  // This starting value is used only if GetLayoutRatio leaves it alone. Multiplied by the view
  // scale, it turns lengths of the 2D frame into pixels.
  float scale = 4.0f;
  GetLayoutRatio(&scale);
  scale = static_cast<float>(scale * ViewScaleOf(object));
  float xMin, xMax, yMin, yMax;
  boxes.content.GetParameter(xMin, xMax, yMin, yMax);
  // Half extents of the content, given signs below so that (ex, ey) leads from the anchor position
  // to the content's centre. A 20 x 10 box with anchor 1 gives (10, -5), which at a scale of 4 is
  // (40, -20) pixels. Anchor 5, the default, gives (0, 0), and anchor 9 gives (-10, 5).
  float ex = std::fabs((xMax - xMin) / 2.0f), ey = std::fabs((yMax - yMin) / 2.0f);
  int anchor = 5;
  if (QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(object))
    properties->GetAnchorPosition(&anchor);
  if (anchor == 7 || anchor == 8 || anchor == 9) ex = -ex;
  if (anchor == 4 || anchor == 5 || anchor == 6) ex = 0.0f;
  if (anchor == 2 || anchor == 5 || anchor == 8) ey = 0.0f;
  if (anchor == 1 || anchor == 4 || anchor == 7) ey = -ey;
  // With a frame, the offset has to lead to the frame's centre, so the distance between the two
  // centres is added: a content centre at x = 5 and a frame centre at x = 7 add 2 to ex.
  if (!boxes.frame.IsEmpty()) {
    float centreX = 0.0f, centreY = 0.0f, frameX = 0.0f, frameY = 0.0f;
    boxes.content.GetCenter(centreX, centreY);
    boxes.frame.GetCenter(frameX, frameY);
    ex += frameX - centreX;
    ey += frameY - centreY;
  }
  int geometric = 0;
  if (QORIZEKParallelOnScreen_var parallel = QORQuery<QORIZEKParallelOnScreen>(object))
    parallel->IsGeometricDisplay(&geometric);
  // The unit of the offsets depends on the display: lengths of the 2D frame for geometric display,
  // pixels for an image. The caller has to use them in the matching branch.
  if (!grouped) {
    if (geometric) {
      const QORMathPoint2D origin = Placed(i2DBag, 0.0, 0.0);
      *oOffsetX = static_cast<float>(origin.GetX() - position.GetX());
      *oOffsetY = static_cast<float>(origin.GetY() - position.GetY());
    } else {
      *oOffsetX = ex * scale;
      *oOffsetY = ey * scale;
    }
    return S_OK;
  }
  // ApplyGroupRule works in units of the 2D frame and reads the screen reference written above, so
  // it runs before the scaling. The anchor then becomes the group's, replacing the one taken from
  // the annotation's own position.
  QORMathPoint2D centre;
  GetGroupReferenceCentre(centre);
  ApplyGroupRule(ex, ey, centre, screenReference_, groupAnchor, position, GetViewOrientationCase(nullptr));
  *oAnchor = iPlane.EvalPoint(groupAnchor.GetX(), groupAnchor.GetY());
  *oOffsetX = geometric ? ex : ex * scale;
  *oOffsetY = geometric ? ey : ey * scale;
  return S_OK;
}

// ioTranslation comes in as the part's translation in the 2D frame and leaves as a shift relative
// to the anchor. ioAnchor moves to the first leader point or the group anchor, and is untouched
// for an ungrouped annotation without a readable leader point.
HRESULT QORE3DGeoVisuTPSAdapt::ComputeScaledPlacement(const QORMathPlane& iPlane, float iXMax, float iXMin, float iYMax,
                                                      float iYMin, QORMathPoint& ioAnchor,
                                                      QORMathPoint2Df& ioTranslation, int iGrouped,
                                                      const QORMathPoint2D& iGroupAnchor) {
  QORBaseUnknown* object = GetImpl();
  QORMathPoint2D centre;
  GetGroupReferenceCentre(centre);
  const double gx = centre.GetX(), gy = centre.GetY();
  const double tx = ioTranslation.GetX(), ty = ioTranslation.GetY();
  QORMathPoint2D a(0.0, 0.0);
  bool leaders = false;
  if (!iGrouped) {
    // A leader whose point cannot be read counts as no leader, so the translation becomes zero and
    // the incoming anchor stands.
    leaders = HasLeaders(object) && FirstLeaderPoint(object, a);
    if (leaders) ioAnchor = iPlane.EvalPoint(a.GetX(), a.GetY());
  } else {
    a = iGroupAnchor;
    ioAnchor = iPlane.EvalPoint(a.GetX(), a.GetY());
    // For a group it is the reference annotation's leaders that decide between the plain
    // difference and the orientation cases, not this annotation's own.
    QORITPS_var reference;
    if (SUCCEEDED(FindGroupReference(object, reference.Out())) && reference) leaders = HasLeaders(reference.get());
  }
  const double ax = a.GetX(), ay = a.GetY();
  if (!iGrouped && !leaders) {
    ioTranslation = QORMathPoint2Df(0.0f, 0.0f);
    return S_OK;
  }
  // Without leaders the view's orientation plays no part: t = (30, 5) and a = (10, 5) give (20,
  // 0).
  if (iGrouped && !leaders) {
    ioTranslation = QORMathPoint2Df(static_cast<float>(tx - ax), static_cast<float>(ty - ay));
    return S_OK;
  }
  int mode = 1;
  const int orientation = GetViewOrientationCase(&mode);
  // The mode stays 1 when the view supplies none. For a value outside 1 to 4 the incoming
  // translation is kept, although the anchor may already have moved.
  if (mode < 1 || mode > 4) return S_OK;
  const double x0 = iXMin, x1 = iXMax, y0 = iYMin, y1 = iYMax;
  const bool seenLeftRight = orientation == 1 || orientation == 3;
  const bool seenUpDown = orientation == 1 || orientation == 2;
  const bool modeX = mode == 1 || mode == 3;  // the view keeps x as it runs
  const bool modeY = mode == 1 || mode == 2;  // the view keeps y as it runs
  double x = 0.0, y = 0.0;
  // Ungrouped, the shift is measured from the anchor, its sign follows the orientation, and tx is
  // mirrored about the box's middle when orientation and mode disagree. With x0 = 2, x1 = 12, tx =
  // 4 and ax = 1, the four cases give 3, 9, -9 and -3 from top to bottom. For a group, the last
  // two cases use the group's centre instead: ax = 10, gx = 4 and tx = 6 give 8 in the third.
  if (seenLeftRight && modeX)
    x = tx - ax;
  else if (seenLeftRight)
    x = std::fabs(ax - tx) <= std::fabs(x1 - tx) ? (x0 - tx) - ax + x1 : (x1 - tx) - ax + x0;
  else if (modeX)
    x = iGrouped ? (ax - gx) - (gx - tx)
                 : (std::fabs(ax - tx) <= std::fabs(x0 - tx) ? (tx - x1) + ax - x0 : (tx - x0) + ax - x1);
  else
    x = iGrouped ? (ax - gx) - ((gx - x0) - std::fabs(tx - x1)) : ax - tx;
  // Same scheme for y, but with orientations 1 and 2 and modes 1 and 2 as the unmirrored ones. The
  // two directions are independent, so both must be updated together if a case changes.
  if (seenUpDown && modeY)
    y = ty - ay;
  else if (seenUpDown)
    y = std::fabs(ay - y0) <= std::fabs(ay - y1) ? (y1 - ty) - ay + y0 : (y0 - ty) - ay + y1;
  else if (modeY)
    y = iGrouped ? (ay - gy) - (gy - ty)
                 : (std::fabs(ay - y0) <= std::fabs(ay - y1) ? (ty - y1) + ay - y0 : (ty - y0) + ay - y1);
  else
    y = iGrouped ? (ay - gy) - ((gy - y0) - std::fabs(ty - y1)) : ay - ty;
  ioTranslation = QORMathPoint2Df(static_cast<float>(x), static_cast<float>(y));
  return S_OK;
}

// Depends on the viewer of the current window, so the answer can change between builds. Without a
// viewer it returns 1, the unmirrored case, and leaves *oViewMode alone. The mode is likewise
// written only when the view has a context, so callers initialise it.
int QORE3DGeoVisuTPSAdapt::GetViewOrientationCase(int* oViewMode) {
  QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
  QORFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  QORViewer* viewer = window ? window->GetViewer() : nullptr;
  if (!viewer) return 1;
  const QORMath3x3Matrix& rotation = viewer->GetMain3DViewpoint().GetRotation();
  QORMathPlane plane;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(GetImpl());
  QORBaseUnknown_var view;
  if (drawable && SUCCEEDED(drawable->GetView(view.Out())) && view) {
    if (QORIZEKView_var zekView = QORQuery<QORIZEKView>(view.get())) {
      QORIDft3DViewContext_var context;
      if (SUCCEEDED(zekView->Get3DViewContext(context.Out())) && context && oViewMode) context->GetMode(oViewMode);
      zekView->GetViewPlane(&plane);
    }
  }
  const QORMathVector u = rotation * plane.GetFirstDirection();
  const QORMathVector v = rotation * plane.GetSecondDirection();
  // The sign of this cross product tells whether the plane is seen from its front or its back.
  // With u and v projected on the screen, u = (1, 0) and v = (0, 1) give 1; u = (-1, 0) and v =
  // (0, 1) give 2; u = (1, 0) and v = (0, -1) give 3; both reversed give 4. So x is mirrored in 2
  // and 4, y in 3 and 4.
  const double z = u.GetX() * v.GetY() - u.GetY() * v.GetX();
  // The tolerance keeps rounding noise from flipping the case when u points almost straight at the
  // viewer: a component between -t and 0 does not count as reversed.
  const double t = QORDibTolerances(GetImpl()).GetTolerance(1);
  if (z < 0.0) return u.GetX() < -t ? 2 : 3;
  return u.GetX() < -t ? 4 : 1;
}

// Draws a pyramid with its tip at iPoint and its base six units along the sight direction. The
// proportions hold only for perpendicular unit directions, as neither is normalised here. The
// caller owns the result.
QORRep* QORE3DGeoVisuTPSAdapt::BuildCaptureCameraRep(const QORMathPoint& iPoint, const QORMathVector& iSight,
                                                     const QORMathVector& iUp) {
  QOR3DCustomRep* rep = QOR3DCustomRep::CreateRep();
  if (!rep) {
    QORAssertionReport(QORAssertKindPointer, "camera representation", kSourceFile, __LINE__);
    return nullptr;
  }
  constexpr double kRadius = 3.4642034;
  const QORMathVector side = iUp ^ (-iSight);
  const QORMathPoint base = iPoint + 6.0 * iSight;
  // The cosine and sine of atan(0.75) are 0.8 and 0.6, so the half sides are about 2.77 and 2.08:
  // a base in the ratio 4:3 whose half diagonal is kRadius.
  const double a = std::cos(std::atan(0.75)) * kRadius, b = std::sin(std::atan(0.75)) * kRadius;
  const QORMathPoint corners[4] = {base + a * side + b * iUp, base - a * side + b * iUp, base - a * side - b * iUp,
                                   base + a * side - b * iUp};
  for (const QORMathPoint& corner : corners) {
    float points[6];
    PointFloats(iPoint, points);
    PointFloats(corner, points + 3);
    rep->AddGP(new (std::nothrow) QOR3DLineGP(points, 2));
  }
  float outline[12];
  for (int i = 0; i < 4; ++i) PointFloats(corners[i], outline + 3 * i);
  rep->AddGP(new (std::nothrow) QOR3DLineGP(outline, 4, 1));
  rep->SetBoundingElement(QOR3DBoundingSphere(static_cast<float>(iPoint.GetX()), static_cast<float>(iPoint.GetY()),
                                              static_cast<float>(iPoint.GetZ()), static_cast<float>(kRadius)));
  return rep;
}

// Works on the caller's bag itself: a frame may be added to it and text colours may change. The
// bag stays the caller's, and a returned image carries a reference the caller must release. The
// half width and ratio are written even when the method then fails.
HRESULT QORE3DGeoVisuTPSAdapt::RenderBagToImage(QOR2DBagRep* iBag, float iXMin, float iXMax, float iYMin, float iYMax,
                                                QORPixelImage** oImage, float* oHalfWidth, float* oRatio) {
  if (!iBag || !oImage) return E_FAIL;
  *oImage = nullptr;
  float ratio = 4.0f;
  GetLayoutRatio(&ratio);
  if (oHalfWidth) *oHalfWidth = (iXMax - iXMin) * ratio * 0.5f;
  if (oRatio) *oRatio = ratio;
  // The view scale enters the size of the image and the print support but not *oRatio, which is
  // the layout ratio alone. The image is square on the larger side: a 30 x 10 box at ratio 4 and
  // view scale 1 gives 120 x 120 pixels.
  const double scale = ratio * ViewScaleOf(GetImpl());
  const double side = std::max((iYMax - iYMin) * scale, (iXMax - iXMin) * scale);
  // The side comes from the annotation's box and the outside layout ratio:
  // no image beyond MaxImageSide pixels is asked for.
  if (!std::isfinite(side) || side < 2.0 || side > MaxImageSide) return E_FAIL;
  const int pixels = static_cast<int>(side);

  // A capture without a camera is marked by a small frame in its image.
  QORIZEKCapture_var capture = QORQuery<QORIZEKCapture>(GetImpl());
  // The side in pixels is already fixed here, so the added frame does not enlarge the image.
  if (capture && !CameraOf(capture)) {
    const float w = iXMax - iXMin, h = iYMax - iYMin;
    const float frame[8] = {w / 2 - 2.8f, h / 2 - 3.2f, w / 2 - 2.8f, h / 2 + 1.0f,
                            w / 2 + 2.8f, h / 2 + 1.0f, w / 2 + 2.8f, h / 2 - 3.2f};
    QOROwnedRep<>(QOR2DLineRep::CreateRep(frame, 4, 1)).GiveTo(iBag);
  }

  // The background counts as black when there is no viewer to ask.
  float red = 0.0f, green = 0.0f, blue = 0.0f;
  QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
  QORFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  if (QORViewer* viewer = window ? window->GetViewer() : nullptr) viewer->GetBackgroundColor(red, green, blue);
  const int background[3] = {static_cast<int>(red * 255.0f), static_cast<int>(green * 255.0f),
                             static_cast<int>(blue * 255.0f)};

  // The print object is released on the way out even when it has no support, because nothing else
  // holds it here.
  QORPrint2DRepImage* print = QORPrint2DRepImage::Create(iBag);
  QORPrintSupport* support = print ? print->GetSupport() : nullptr;
  if (!support) {
    if (print) print->Release();
    return E_FAIL;
  }
  support->SetUnitsPerMillimetre(scale);

  // The key is the colour the image is cleared with. When blanking is off, pixels that still have
  // it after drawing become transparent; with blanking on, both pixel passes are skipped and the
  // background stays as drawn.
  int key[3] = {background[0], background[1], background[2]};
  int blanking = 0;
  IsAnnotationBlankingOn(&blanking);
  bool keyFromText = false;
  if (!blanking) {
    // Texts drawn in the key colour would vanish with the background: they
    // are drawn a little darker.
    auto lowered = [](int iValue) { return std::max(iValue - 2, 2); };
    // The lowering takes 2 off each component but does not go below 2, so white 255 becomes 253
    // while black 0 becomes 2. Either way the text no longer equals the key.
    for (QORRep* child : QORE3DGeoVisuTPSAdapt::ChildrenOf(iBag)) {
      auto* text = dynamic_cast<QORDrwComplexTextRep*>(child);
      if (!text) continue;
      for (int i = 0; i < text->GetGPSize(); ++i) {
        auto* primitive = dynamic_cast<QOR2DGeometricTextGP*>(text->GetGP(i));
        if (!primitive) continue;
        QORGraphicAttributeSet set;
        text->GetAttribut(i, set);
        int r, g, b, a;
        set.GetColorRGBA(r, g, b, a);
        // The comparison uses the current key, which an earlier text in this loop may already have
        // changed.
        if (r == key[0] && g == key[1] && b == key[2]) {
          set.SetColorRGBA(lowered(r), lowered(g), lowered(b), 255);
          text->SetAttribut(i, set);
        }
        // For these font types the key is taken next to the text's own colour: a text of (255, 0,
        // 0) gives the key (253, 2, 2). The last such text decides the key for the whole image.
        if (primitive->GetFontType() == 1 || primitive->GetFontType() == 3) {
          set.GetColorRGBA(r, g, b, a);
          key[0] = lowered(r), key[1] = lowered(g), key[2] = lowered(b);
          keyFromText = true;
        }
      }
    }
  }
  support->SetBackgroundColor(key[0], key[1], key[2]);
  QORPixelImage* image = nullptr;
  HRESULT result = print->Rasterize(pixels, pixels, &image);
  // Two passes over the pixels. When the key came from a text, the first turns key pixels into the
  // viewer's background colour. The second gives alpha 0 to pixels of the background colour, or of
  // the key itself in the ordinary case. It keeps their colour components, so only the alpha
  // changes.
  if (SUCCEEDED(result) && image && !blanking) {
    for (int y = 0; y < image->GetHeight(); ++y)
      for (int x = 0; x < image->GetWidth(); ++x) {
        int r, g, b, a;
        image->GetPixel(x, y, r, g, b, a);
        if (r != key[0] || g != key[1] || b != key[2]) continue;
        if (keyFromText) {
          r = background[0], g = background[1], b = background[2];
          image->SetPixel(x, y, r, g, b, a);
        }
      }
    const int* transparent = keyFromText ? background : key;
    for (int y = 0; y < image->GetHeight(); ++y)
      for (int x = 0; x < image->GetWidth(); ++x) {
        int r, g, b, a;
        image->GetPixel(x, y, r, g, b, a);
        if (r == transparent[0] && g == transparent[1] && b == transparent[2]) image->SetPixel(x, y, r, g, b, 0);
      }
  }
  // The bag still belongs to the caller, so it is taken out of the print object before that object
  // is released. This also happens when the rasterising failed.
  print->RemoveRep(iBag);
  print->Release();
  if (FAILED(result) || !image) return E_FAIL;
  *oImage = image;
  return S_OK;
}

// With parallel display off, or when the bag cannot be split, the whole bag goes into the plane as
// the main part. Otherwise the plane part stays in the plane, and the screen part becomes either
// an image in *oScreenPart or geometry in *oMainPart.
HRESULT QORE3DGeoVisuTPSAdapt::AssembleTwoDInThreeD(const QORMathPlane& iPlane, QOR2DBagRep* i2DBag,
                                                    QORRep** oPlanePart, QORRep** oMainPart, QORRep** oFrameSymbol,
                                                    QORRep** oScreenPart) {
  if (oFrameSymbol) *oFrameSymbol = nullptr;
  // The 2D bag is taken over: it ends in an output or is destroyed.
  QOROwnedRep<QOR2DBagRep> bag(i2DBag);
  // The owner above already holds the bag, so leaving here destroys it as the contract with the
  // caller demands.
  if (!bag || !oPlanePart || !oMainPart || !oScreenPart) return E_FAIL;
  *oPlanePart = *oMainPart = *oScreenPart = nullptr;
  QORBaseUnknown* object = GetImpl();
  float origin[3], first[3], second[3];
  PlaneToFloats(iPlane, origin, first, second);

  // A capture shown with its parts gets the symbol of its camera.
  QORIZEKCapture_var capture = QORQuery<QORIZEKCapture>(object);
  int displayFlag = 0;
  if (capture) capture->GetDisplayFlag(&displayFlag);
  QORI3DCamera_var camera = CameraOf(capture);
  // Made before the test for parallel display, so a capture laid wholly in the plane gets its
  // camera symbol too.
  if (displayFlag && camera) {
    QORMathVector sight, up;
    camera->GetSightDirection(sight);
    camera->GetUpDirection(up);
    if ((*oScreenPart = BuildCaptureCameraRep(iPlane.GetOrigin(), sight, up))) ApplyTextColour(*oScreenPart);
  }

  // A 2D rep placed with the plane's directions at a point, held by its
  // placement; the rep is destroyed when it cannot be placed.
  auto place = [&](auto& ioRep, const float iAt[3], int iMode) -> QORRep* {
    // The owner lets go only after the placement exists. In both outcomes it is empty afterwards,
    // so a bag passed here must not be used again.
    QORRep* placed = QOR2DTo3DRep::CreateRep(ioRep.get(), iAt, first, second, iMode);
    if (placed)
      ioRep.Release();
    else
      ioRep.Reset();
    return placed;
  };
  auto inPlane = [&](auto& ioRep) { return place(ioRep, origin, QOR2DTo3DRep::InPlane); };
  if (!IsParallelOnScreenOn()) {
    *oMainPart = inPlane(bag);
    return *oMainPart ? S_OK : E_FAIL;
  }

  QOROwnedRep<QOR2DBagRep> planePart(QOR2DBagRep::CreateRep());
  QOROwnedRep<QOR2DBagRep> screenPart(QOR2DBagRep::CreateRep());
  if (!planePart || !screenPart) {
    QORAssertionReport(QORAssertKindPointer, "parts of the parallel-on-screen display", kSourceFile, __LINE__);
    return E_UNEXPECTED;
  }
  // The anchor starts at the plane's origin because ComputeScreenAnchor does not write it for an
  // annotation with leaders. That call also refreshes screenReference_, which the grouped case
  // further down reads.
  int hasLeaders = 0, grouped = 0;
  QORMathPoint anchor = iPlane.GetOrigin();
  QORMathPoint2D groupAnchor;
  float offsetX = 0.0f, offsetY = 0.0f;
  ComputeScreenAnchor(iPlane, bag.get(), &hasLeaders, &anchor, &offsetX, &offsetY, &grouped, &groupAnchor);

  // The annotation's own line properties, drawn on screen as its 2D geometry
  // would be in the plane.
  int lineType = QORVPLine;
  QORIVisProperties_var properties = QORQuery<QORIVisProperties>(object);
  QORIZEKParallelOnScreen_var parallel = QORQuery<QORIZEKParallelOnScreen>(object);
  int geometricDisplay = 0;
  if (parallel) parallel->IsGeometricDisplay(&geometricDisplay);
  // Done on the whole bag, before the split shares its content out between the two parts. The
  // three property types are gathered into one set of values and applied in one call.
  if (properties && SUCCEEDED(properties->IsGeomTypeDefined(lineType)) && parallel && !geometricDisplay) {
    QORVisPropertiesValues values;
    for (QORVisPropertyType type : {QORVPColor, QORVPLineType, QORVPWidth})
      properties->GetPropertiesAtt(values, type, QORVPLine, 4, 0);
    ApplyAttributesToTwoDPart(bag.get(), QORVPColorToWidth, values, nullptr);
    // The frames take the annotation's mesh colour in a separate step, as the line values above do
    // not cover it.
    properties->GetPropertiesAtt(values, QORVPColor, QORVPMesh, 4, 0);
    if (bag->GetChildCount() > 1)
      for (QORRep* child : ChildrenOf(bag.get()))
        if (auto* frame = dynamic_cast<QORDrwAnnFrameRep*>(child)) frame->ApplyMeshVisProperties(values);
  }

  if (FAILED(QORDrwAnnotRepServices::SplitRep(bag.get(), planePart.get(), screenPart.get(), 1))) {
    *oMainPart = inPlane(bag);
    return S_OK;
  }

  // A capture is drawn as geometry unless the parallel-on-screen interface exists; its own answer
  // then overrides this default.
  int geometric = capture ? 1 : 0;
  if (parallel) geometric = geometricDisplay;
  int noteAssociation = 0;
  if (QORQuery<QORITPSNoa>(object))
    if (QORISpecAttrAccess_var attributes = QORQuery<QORISpecAttrAccess>(object)) {
      int value = 0;
      if (SUCCEEDED(attributes->GetBoolean("NoaAssocInPosAndOrient", &value)) && value) noteAssociation = 1;
    }

  // The box of the screen part, through the 2D bag's matrix when it is drawn
  // as geometry.
  const float* bagMatrix = bag->GetMatrix();
  // The box is first measured without any matrix. The image branch needs it that way, because it
  // takes the corners through the bag's matrix itself; only the geometric branch measures again
  // with the matrix set.
  screenPart->ResetMatrix();
  screenPart->ComputeBoundingElement(1);
  float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
  screenPart->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
  if (geometric && bagMatrix) {
    screenPart->SetMatrix(bagMatrix);
    screenPart->ComputeBoundingElement(1);
    screenPart->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
  }
  const float hx = (xMax - xMin) * 0.5f, hy = (yMax - yMin) * 0.5f;
  // Where the 2D bag's origin lands in the plane. Notes associated in position and orientation are
  // anchored there, with no offset.
  const QORMathPoint2D bagOrigin = Placed(bag.get(), 0.0, 0.0);
  const QORMathPoint origin2D = iPlane.EvalPoint(bagOrigin.GetX(), bagOrigin.GetY());
  // Must come before the rendering below, since the image is made from this part and takes its
  // colours from it.
  ApplyStatusColours(screenPart.get());

  if (!geometric) {
    // The screen part as a pixel image facing the viewer.
    QORPixelImage* image = nullptr;
    float halfWidth = 0.0f, ratio = 4.0f;
    // If no image can be made, the plane part is still produced and a camera symbol made earlier
    // stays in *oScreenPart.
    if (SUCCEEDED(RenderBagToImage(screenPart.get(), xMin, xMax, yMin, yMax, &image, &halfWidth, &ratio))) {
      QORMathPoint point = anchor;
      float dx = offsetX, dy = offsetY;
      if (noteAssociation) {
        point = origin2D;
        dx = dy = 0.0f;
      } else if (hasLeaders) {
        // From the first leader's point to the centre of the part, in pixels.
        const QORMathPoint2D low = Placed(bag.get(), xMin, yMin), high = Placed(bag.get(), xMax, yMax);
        // The corners were taken through the bag's matrix, so the middle is in the same frame as
        // the leader point. With the middle at (25, 5), the leader at (10, 0) and ratio 4, the
        // shift is (60, 20) pixels, and orientation 2 turns it into (-60, 20).
        const QORMathPoint2D middle((low.GetX() + high.GetX()) * 0.5, (low.GetY() + high.GetY()) * 0.5);
        QORMathPoint2D leader;
        // When the point cannot be read, the anchor and the zero offsets from ComputeScreenAnchor
        // remain.
        if (FirstLeaderPoint(object, leader)) {
          point = iPlane.EvalPoint(leader.GetX(), leader.GetY());
          if (!grouped) {
            dx = ratio * static_cast<float>(middle.GetX() - leader.GetX());
            dy = ratio * static_cast<float>(middle.GetY() - leader.GetY());
            const int orientation = GetViewOrientationCase(nullptr);
            if (orientation == 2 || orientation == 4) dx = -dx;
            if (orientation == 3 || orientation == 4) dy = -dy;
          } else {
            // The group rule starts from the middle of the part rather than from half extents, and
            // it handles mirrored views itself, so no sign is changed afterwards.
            float x = static_cast<float>(middle.GetX()), y = static_cast<float>(middle.GetY());
            QORMathPoint2D centre;
            GetGroupReferenceCentre(centre);
            ApplyGroupRule(x, y, centre, screenReference_, groupAnchor, PositionOf(object),
                           GetViewOrientationCase(nullptr));
            dx = ratio * x;
            dy = ratio * y;
          }
        }
      }
      float at[3];
      PointFloats(point, at);
      auto* primitive = new (std::nothrow) QOR3DImagePixelGP(at, image, WholePixels(dx), WholePixels(dy), 1);
      // The container is created only when the primitive exists. If the container fails, nothing
      // has taken the primitive, and the branch below releases it.
      QOROwnedRep<QOR3DCustomRep> rep(primitive ? QOR3DCustomRep::CreateRep() : nullptr);
      if (rep) {
        rep->AddGP(primitive, QORGraphicAttributeSet(0xFD040400u, 255u));
        float radius = noteAssociation ? 0.0f : halfWidth;
        // The sphere is centred on the anchor while the image is shifted from it, so the shift is
        // added to the size before taking the diagonal. A 120 x 120 image with dx = 60 and dy = 0
        // gives 180 x 120, a diagonal of 216 whole pixels, and a radius of 54 at ratio 4. The test
        // avoids dividing by a ratio that is practically zero.
        if (QORDibTolerances(object).GetTolerance(1) < ratio) {
          const double w = std::abs(image->GetWidth()) + std::fabs(dx),
                       h = std::abs(image->GetHeight()) + std::fabs(dy);
          radius = static_cast<float>(std::floor(std::sqrt(h * h + w * w)) / ratio);
        }
        rep->SetBoundingElement(QOR3DBoundingSphere(at[0], at[1], at[2], radius));
        // A camera symbol made above gives way to the image.
        // A camera symbol made above gives way to the image.
        if (*oScreenPart) (*oScreenPart)->Destroy();
        *oScreenPart = rep.Release();
      } else if (primitive) {
        primitive->Release();
      }
      // Drops the reference received from RenderBagToImage, whether or not the image ended up in a
      // representation.
      image->Release();
    }
    // The image shows the screen part: the part itself is not kept.
    screenPart.Reset();
  } else if (!displayFlag) {
    // 2D geometry kept parallel to the screen: the part keeps its scaling,
    // and its translation places it by the anchor.
    float tx = 0.0f, ty = 0.0f, scaling = 1.0f;
    // Read before the reset below, which clears the matrix they come from. Without a matrix the
    // part keeps a scaling of 1 and no translation.
    if (const float* matrix = screenPart->GetMatrix()) QOR2DBagRep::GetTranslationAndScaling(matrix, tx, ty, scaling);
    screenPart->ResetMatrix();
    QORMathPoint point = origin2D;
    QORMathPoint2Df translation(0.0f, 0.0f);
    if (!noteAssociation) {
      // These offsets come from the geometric case of ComputeScreenAnchor, so they are lengths in
      // the 2D frame and need no conversion from pixels.
      if (!hasLeaders && !grouped) {
        translation = QORMathPoint2Df(offsetX, offsetY);
        point = anchor;
      } else {
        translation = QORMathPoint2Df(tx, ty);
        // The point goes in as the bag's origin and the translation as the part's own; both may be
        // replaced. The box passed is the one measured through the bag's matrix when there is one.
        // Note the order, maximum before minimum.
        ComputeScaledPlacement(iPlane, xMax, xMin, yMax, yMin, point, translation, grouped, groupAnchor);
      }
    }
    float matrix[QOR2DBagRep::MatrixSize];
    // The matrix is rebuilt from the scaling and the translation alone, so nothing else of the
    // earlier matrix is carried over.
    QOR2DBagRep::MakeMatrix(scaling, translation.GetX(), translation.GetY(), matrix);
    screenPart->SetMatrix(matrix);
    float at[3];
    PointFloats(point, at);
    *oMainPart = place(screenPart, at, QOR2DTo3DRep::ParallelToScreen);
  } else {
    // A capture shown with its parts: centred on the screen point, with a
    // frame in place of a missing camera.
    const float at[3] = {0.0f, 0.0f, 0.0f};
    if (!camera) {
      const float points[8] = {-2.8f, -2.1f, -2.8f, 2.1f, 2.8f, 2.1f, 2.8f, -2.1f};
      QOROwnedRep<QOR2DBagRep> frameBag(QOR2DBagRep::CreateRep());
      QOROwnedRep<> line(frameBag ? QOR2DLineRep::CreateRep(points, 4, 1, 2, 0) : nullptr);
      // The bag is placed only once it holds the line. On any failure the owners destroy what was
      // made, and the capture is shown without the symbol.
      if (line && SUCCEEDED(line.GiveTo(frameBag.get()))) {
        QOROwnedRep<> symbol(place(frameBag, at, QOR2DTo3DRep::ParallelToScreen));
        if (symbol) {
          ApplyTextColour(symbol.get());
          // When the caller gave no place for the symbol, its owner destroys it at the end of the
          // block.
          if (oFrameSymbol) *oFrameSymbol = symbol.Release();
        }
      }
    }
    float matrix[QOR2DBagRep::MatrixSize] = {1, 0, 0, 0, 1, 0};
    if (const float* own = screenPart->GetMatrix()) std::copy(own, own + QOR2DBagRep::MatrixSize, matrix);
    // Entries 2 and 5 hold the translation, and -xMin - hx is minus the middle of the box.
    // Starting from the identity, a box from 10 to 30 gets -20, which brings its middle to 0.
    matrix[2] = -xMin - hx;
    matrix[5] = -yMin - hy;
    screenPart->SetMatrix(matrix);
    *oMainPart = place(screenPart, at, QOR2DTo3DRep::ParallelToScreen);
  }
  *oPlanePart = inPlane(planePart);
  // Success is reported even if a single part could not be placed, so callers must test each
  // output for null, as AddAssemblyOutputs is declared to do.
  return S_OK;
}
