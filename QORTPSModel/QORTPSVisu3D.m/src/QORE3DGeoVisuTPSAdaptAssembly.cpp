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
#include "QORIDftElementWithLeader.h"
#include "QORIDftLeader.h"
#include "QORIDrwAnnotation.h"
#include "QORIDrwAnnotationComponent.h"
#include "QORIDrwTextProperties.h"
#include "QORISpecAttrAccess.h"
#include "QORITPS.h"
#include "QORITPSDimPlacementServices.h"
#include "QORITTRSVersionningServices.h"
#include "QORIZEKCapture.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKParallelOnScreen.h"
#include "QORIZEKView.h"
#include "QORPrint2DRepImage.h"
#include "QORTPSTypeInterfaces.h"

namespace {

constexpr const char* kSourceFile = "QORTPSModel\\QORTPSVisu3D.m\\src\\QORE3DGeoVisuTPSAdapt";
// The size-dimension placement service of the TPS factory.
constexpr int kPlacementServiceComponent = 26;

void PlaneFloats(const QORMathPlane& iPlane, float oOrigin[3], float oFirst[3], float oSecond[3]) {
  double origin[3], first[3], second[3];
  iPlane.GetOrigin().GetCoord(origin);
  iPlane.GetFirstDirection().GetCoord(first);
  iPlane.GetSecondDirection().GetCoord(second);
  for (int i = 0; i < 3; ++i) {
    oOrigin[i] = static_cast<float>(origin[i]);
    oFirst[i] = static_cast<float>(first[i]);
    oSecond[i] = static_cast<float>(second[i]);
  }
}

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

double ViewScaleOf(QORBaseUnknown* iObject) {
  double scale = 1.0;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iObject);
  QORBaseUnknown_var view;
  if (drawable && SUCCEEDED(drawable->GetView(reinterpret_cast<QORBaseUnknown**>(view.OutPointer()))) && view)
    if (QORIZEKView_var zekView = QORQuery<QORIZEKView>(view.get())) zekView->GetViewScale(&scale);
  return scale;
}

// The point of the first leader of the element, in its 2D frame.
bool FirstLeaderPoint(QORBaseUnknown* iObject, QORMathPoint2D& oPoint) {
  QORIDftElementWithLeader_var element = QORQuery<QORIDftElementWithLeader>(iObject);
  if (!element) return false;
  QORBaseUnknown_var leader;
  if (FAILED(element->GetLeader(1, reinterpret_cast<QORBaseUnknown**>(leader.OutPointer()))) || !leader) return false;
  int index = 1;
  if (QORIDftLeader_var dftLeader = QORQuery<QORIDftLeader>(leader.get())) dftLeader->GetIndex(&index);
  return SUCCEEDED(element->GetLeaderPoint(index, &oPoint));
}

}  // namespace

float QORE3DGeoVisuTPSAdapt::GetScreenPixelRatio(int* oUseDefault) {
  int useDefault = 1;
  float ratio = 3.6f;
  int level = 0;
  QORITPS_var annotation = QORQuery<QORITPS>(GetImpl());
  QORBaseUnknown_var set;
  if (annotation) annotation->GetSet(reinterpret_cast<QORBaseUnknown**>(set.OutPointer()));
  QORITTRSVersionningServices_var services;
  if (set && SUCCEEDED(CreateQORITTRSVersionningServices(
                 reinterpret_cast<QORITTRSVersionningServices**>(services.OutPointer())))) {
    int first = 0, second = 0;
    if (SUCCEEDED(services->GetVersion(set.get(), &first, &second))) level = second;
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
      const double across = width / metrics.widthPixels, down = height / metrics.heightPixels;
      ratio = static_cast<float>(1.0 / std::min(across, down));
    }
    useDefault = 0;
  } else if (level == 52105) {
    if (metrics.logicalPixelsX != 0 && metrics.logicalPixelsY != 0)
      ratio = static_cast<float>(1.0 / std::min(25.4 / metrics.logicalPixelsY, 25.4 / metrics.logicalPixelsX));
    useDefault = 0;
  }
  if (oUseDefault) *oUseDefault = useDefault;
  return ratio;
}

HRESULT QORE3DGeoVisuTPSAdapt::GetLayoutRatio(float* ioRatio) {
  if (!ioRatio) return E_POINTER;
  QORITPS_var annotation = QORQuery<QORITPS>(GetImpl());
  QORBaseUnknown_var set;
  if (annotation) annotation->GetSet(reinterpret_cast<QORBaseUnknown**>(set.OutPointer()));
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
    if (end != text && *end == '\0' && errno == 0 && IsUsableRatio(value)) {
      *ioRatio = static_cast<float>(value);
      return S_OK;
    }
    int useDefault = 1;
    const float screen = GetScreenPixelRatio(&useDefault);
    if (!useDefault && IsUsableRatio(screen)) *ioRatio = screen;
    return S_OK;
  }
  float ratio = 3.6f;
  QORITPSDimPlacementServices_var placement;
  QORTPSInstantiateComponent(kPlacementServiceComponent, IID_QORITPSDimPlacementServices, placement.OutPointer());
  float answer = 0.0f;
  if (placement && SUCCEEDED(placement->GetDefaultLayoutRatio(&answer)) && IsUsableRatio(answer)) ratio = answer;
  *ioRatio = ratio;
  return S_OK;
}

HRESULT QORE3DGeoVisuTPSAdapt::ComputeScreenAnchor(const QORMathPlane& iPlane, QOR2DBagRep* i2DBag, int* oHasLeaders,
                                                   QORMathPoint* oAnchor, float* oOffsetX, float* oOffsetY) {
  if (!i2DBag || !oHasLeaders || !oAnchor || !oOffsetX || !oOffsetY) return E_FAIL;
  QORBaseUnknown* object = GetImpl();
  *oHasLeaders = 0;
  *oOffsetX = *oOffsetY = 0.0f;
  if (QORIDftElementWithLeader_var element = QORQuery<QORIDftElementWithLeader>(object)) {
    int count = 0;
    if (SUCCEEDED(element->GetLeaderCount(&count)) && count != 0) *oHasLeaders = 1;
  }
  double positionX = 0.0, positionY = 0.0;
  if (QORIDrwAnnotation_var annotation = QORQuery<QORIDrwAnnotation>(object))
    annotation->GetPosition(&positionX, &positionY);
  if (!*oHasLeaders) *oAnchor = iPlane.EvalPoint(positionX, positionY);

  // The box of the text content, and of the frame when there is one.
  QOR2DBoundingBox content, frame;
  i2DBag->ComputeBoundingElement(1);
  if (dynamic_cast<QORDrwCpxText2DBagRep*>(i2DBag)) {
    for (QORRep* child : *i2DBag->GetChildren()) {
      if (auto* text = dynamic_cast<QORDrwComplexTextRep*>(child)) content = text->GetContentBoundingRect();
      if (auto* frameRep = dynamic_cast<QORDrwAnnFrameRep*>(child)) frame = frameRep->GetBoundingElement();
      if (auto* bag = dynamic_cast<QOR2DBagRep*>(child); bag && QORQuery<QORITPSNoa>(object))
        content = bag->GetBoundingElement();
    }
  } else if (dynamic_cast<QORDftGDT2DBagRep*>(i2DBag)) {
    if (QORIDrwAnnotationComponent_var component = QORQuery<QORIDrwAnnotationComponent>(object)) {
      QORMathPoint2D corners[4];
      component->GetBoxCorners(corners[0], corners[1], corners[2], corners[3]);
      content.AddPoint(static_cast<float>(corners[0].GetX()), static_cast<float>(corners[0].GetY()));
      content.AddPoint(static_cast<float>(corners[3].GetX()), static_cast<float>(corners[3].GetY()));
    }
  }
  if (content.IsEmpty()) content = i2DBag->GetBoundingElement();
  float centreX = 0.0f, centreY = 0.0f;
  content.GetCenter(centreX, centreY);
  screenReference_ = QORMathPoint2Df(centreX, centreY);
  if (*oHasLeaders) return S_OK;

  float scale = 4.0f;
  GetLayoutRatio(&scale);
  scale = static_cast<float>(scale * ViewScaleOf(object));
  float xMin, xMax, yMin, yMax;
  content.GetParameter(xMin, xMax, yMin, yMax);
  float ex = std::fabs((xMax - xMin) / 2.0f), ey = std::fabs((yMax - yMin) / 2.0f);
  int anchor = 5;
  if (QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(object))
    properties->GetAnchorPosition(&anchor);
  if (anchor == 7 || anchor == 8 || anchor == 9) ex = -ex;
  if (anchor == 4 || anchor == 5 || anchor == 6) ex = 0.0f;
  if (anchor == 2 || anchor == 5 || anchor == 8) ey = 0.0f;
  if (anchor == 1 || anchor == 4 || anchor == 7) ey = -ey;
  if (!frame.IsEmpty()) {
    float frameX = 0.0f, frameY = 0.0f;
    frame.GetCenter(frameX, frameY);
    ex += frameX - centreX;
    ey += frameY - centreY;
  }
  int geometric = 0;
  if (QORIZEKParallelOnScreen_var parallel = QORQuery<QORIZEKParallelOnScreen>(object))
    parallel->IsGeometricDisplay(&geometric);
  if (geometric) {
    *oOffsetX = static_cast<float>(-positionX);
    *oOffsetY = static_cast<float>(-positionY);
  } else {
    *oOffsetX = ex * scale;
    *oOffsetY = ey * scale;
  }
  return S_OK;
}

int QORE3DGeoVisuTPSAdapt::GetViewOrientationCase(int* oViewMode) {
  QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
  QORFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  QORViewer* viewer = window ? window->GetViewer() : nullptr;
  if (!viewer) return 1;
  const QORMath3x3Matrix& rotation = viewer->GetMain3DViewpoint().GetRotation();
  QORMathPlane plane;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(GetImpl());
  QORBaseUnknown_var view;
  if (drawable && SUCCEEDED(drawable->GetView(reinterpret_cast<QORBaseUnknown**>(view.OutPointer()))) && view) {
    if (QORIZEKView_var zekView = QORQuery<QORIZEKView>(view.get())) {
      QORIDft3DViewContext_var context;
      if (SUCCEEDED(zekView->Get3DViewContext(reinterpret_cast<QORIDft3DViewContext**>(context.OutPointer()))) &&
          context && oViewMode)
        context->GetMode(oViewMode);
      zekView->GetViewPlane(&plane);
    }
  }
  const QORMathVector u = rotation * plane.GetFirstDirection();
  const QORMathVector v = rotation * plane.GetSecondDirection();
  const double z = u.GetX() * v.GetY() - u.GetY() * v.GetX();
  const double t = QORDibTolerances(GetImpl()).GetTolerance(1);
  if (z < 0.0) return u.GetX() < -t ? 2 : 3;
  return u.GetX() < -t ? 4 : 1;
}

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

HRESULT QORE3DGeoVisuTPSAdapt::RenderBagToImage(QOR2DBagRep* iBag, float iXMin, float iXMax, float iYMin, float iYMax,
                                                QORPixelImage** oImage, float* oHalfWidth, float* oRatio) {
  if (!iBag || !oImage) return E_FAIL;
  *oImage = nullptr;
  float ratio = 4.0f;
  GetLayoutRatio(&ratio);
  if (oHalfWidth) *oHalfWidth = (iXMax - iXMin) * ratio * 0.5f;
  if (oRatio) *oRatio = ratio;
  const double scale = ratio * ViewScaleOf(GetImpl());
  const double side = std::max((iYMax - iYMin) * scale, (iXMax - iXMin) * scale);
  // The side comes from the annotation's box and the outside layout ratio:
  // no image beyond MaxImageSide pixels is asked for.
  if (!std::isfinite(side) || side < 2.0 || side > MaxImageSide) return E_FAIL;
  const int pixels = static_cast<int>(side);

  float red = 0.0f, green = 0.0f, blue = 0.0f;
  QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
  QORFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  if (QORViewer* viewer = window ? window->GetViewer() : nullptr) viewer->GetBackgroundColor(red, green, blue);
  const int background[3] = {static_cast<int>(red * 255.0f), static_cast<int>(green * 255.0f),
                             static_cast<int>(blue * 255.0f)};

  QORPrint2DRepImage* print = QORPrint2DRepImage::Create(iBag);
  QORPrintSupport* support = print ? print->GetSupport() : nullptr;
  if (!support) {
    if (print) print->Release();
    return E_FAIL;
  }
  support->SetUnitsPerMillimetre(scale);

  int key[3] = {background[0], background[1], background[2]};
  int blanking = 0;
  IsAnnotationBlankingOn(&blanking);
  bool keyFromText = false;
  if (!blanking) {
    // Texts drawn in the key colour would vanish with the background: they
    // are drawn a little darker.
    auto lowered = [](int iValue) { return std::max(iValue - 2, 2); };
    for (QORRep* child : *iBag->GetChildren()) {
      auto* text = dynamic_cast<QORDrwComplexTextRep*>(child);
      if (!text) continue;
      for (int i = 0; i < text->GetGPSize(); ++i) {
        auto* primitive = dynamic_cast<QOR2DGeometricTextGP*>(text->GetGP(i));
        if (!primitive) continue;
        QORGraphicAttributeSet set;
        text->GetAttribut(i, set);
        int r, g, b, a;
        set.GetColorRGBA(r, g, b, a);
        if (r == key[0] && g == key[1] && b == key[2]) {
          set.SetColorRGBA(lowered(r), lowered(g), lowered(b), 255);
          text->SetAttribut(i, set);
        }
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
  print->RemoveRep(iBag);
  print->Release();
  if (FAILED(result) || !image) return E_FAIL;
  *oImage = image;
  return S_OK;
}

HRESULT QORE3DGeoVisuTPSAdapt::AssembleTwoDInThreeD(const QORMathPlane& iPlane, QOR2DBagRep* i2DBag,
                                                    QORRep** oPlanePart, QORRep** oMainPart, QORRep** oFrameSymbol,
                                                    QORRep** oScreenPart) {
  if (oFrameSymbol) *oFrameSymbol = nullptr;
  if (!i2DBag || !oPlanePart || !oMainPart || !oScreenPart) {
    if (i2DBag) i2DBag->Destroy();
    return E_FAIL;
  }
  *oPlanePart = *oMainPart = *oScreenPart = nullptr;
  QORBaseUnknown* object = GetImpl();
  float origin[3], first[3], second[3];
  PlaneFloats(iPlane, origin, first, second);

  QORIZEKCapture_var capture = QORQuery<QORIZEKCapture>(object);
  int displayFlag = 0;
  if (capture) capture->GetDisplayFlag(&displayFlag);

  auto inPlane = [&](QORRep* iRep) -> QORRep* {
    QORRep* placed = QOR2DTo3DRep::CreateRep(iRep, origin, first, second, QOR2DTo3DRep::InPlane);
    if (!placed) iRep->Destroy();
    return placed;
  };
  if (!IsParallelOnScreenOn()) {
    *oMainPart = inPlane(i2DBag);
    return *oMainPart ? S_OK : E_FAIL;
  }

  QOR2DBagRep* planePart = QOR2DBagRep::CreateRep();
  QOR2DBagRep* screenPart = QOR2DBagRep::CreateRep();
  if (!planePart || !screenPart) {
    QORAssertionReport(QORAssertKindPointer, "parts of the parallel-on-screen display", kSourceFile, __LINE__);
    if (planePart) planePart->Destroy();
    if (screenPart) screenPart->Destroy();
    i2DBag->Destroy();
    return E_UNEXPECTED;
  }
  int hasLeaders = 0;
  QORMathPoint anchor = iPlane.GetOrigin();
  float offsetX = 0.0f, offsetY = 0.0f;
  ComputeScreenAnchor(iPlane, i2DBag, &hasLeaders, &anchor, &offsetX, &offsetY);

  if (FAILED(QORDrwAnnotRepServices::SplitRep(i2DBag, planePart, screenPart, 1))) {
    planePart->Destroy();
    screenPart->Destroy();
    *oMainPart = inPlane(i2DBag);
    return S_OK;
  }

  int geometric = capture ? 1 : 0;
  if (QORIZEKParallelOnScreen_var parallel = QORQuery<QORIZEKParallelOnScreen>(object))
    parallel->IsGeometricDisplay(&geometric);
  int noteAssociation = 0;
  if (QORQuery<QORITPSNoa>(object))
    if (QORISpecAttrAccess_var attributes = QORQuery<QORISpecAttrAccess>(object)) {
      int value = 0;
      if (SUCCEEDED(attributes->GetBoolean("NoaAssocInPosAndOrient", &value)) && value) noteAssociation = 1;
    }

  screenPart->ComputeBoundingElement(1);
  float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
  screenPart->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
  const float hx = (xMax - xMin) * 0.5f, hy = (yMax - yMin) * 0.5f;
  const QORMathPoint origin2D = iPlane.EvalPoint(0.0, 0.0);
  ApplyStatusColours(screenPart);

  if (!geometric) {
    // The screen part as a pixel image facing the viewer.
    QORPixelImage* image = nullptr;
    float halfWidth = 0.0f, ratio = 4.0f;
    if (SUCCEEDED(RenderBagToImage(screenPart, xMin, xMax, yMin, yMax, &image, &halfWidth, &ratio))) {
      QORMathPoint point = anchor;
      float dx = offsetX, dy = offsetY;
      if (noteAssociation) {
        point = origin2D;
        dx = dy = 0.0f;
      } else if (hasLeaders) {
        QORMathPoint2D leader;
        if (FirstLeaderPoint(object, leader)) {
          point = iPlane.EvalPoint(leader.GetX(), leader.GetY());
          dx = ratio * static_cast<float>((xMin + hx) - leader.GetX());
          dy = ratio * static_cast<float>((yMin + hy) - leader.GetY());
          const int orientation = GetViewOrientationCase(nullptr);
          if (orientation == 2 || orientation == 4) dx = -dx;
          if (orientation == 3 || orientation == 4) dy = -dy;
        }
      }
      float at[3];
      PointFloats(point, at);
      auto* primitive = new (std::nothrow) QOR3DImagePixelGP(at, image, static_cast<int>(dx), static_cast<int>(dy), 1);
      QOR3DCustomRep* rep = primitive ? QOR3DCustomRep::CreateRep() : nullptr;
      if (rep) {
        rep->AddGP(primitive, QORGraphicAttributeSet(0xFD040400u, 255u));
        float radius = noteAssociation ? 0.0f : halfWidth;
        if (QORDibTolerances(object).GetTolerance(1) < ratio) {
          const double w = std::abs(image->GetWidth()) + std::fabs(dx),
                       h = std::abs(image->GetHeight()) + std::fabs(dy);
          radius = static_cast<float>(std::floor(std::sqrt(h * h + w * w)) / ratio);
        }
        rep->SetBoundingElement(QOR3DBoundingSphere(at[0], at[1], at[2], radius));
        *oScreenPart = rep;
      } else if (primitive) {
        primitive->Release();
      }
      image->Release();
    }
    screenPart->Destroy();
  } else if (!displayFlag) {
    // 2D geometry kept parallel to the screen at the anchor.
    float at[3];
    PointFloats(noteAssociation || hasLeaders ? origin2D : anchor, at);
    *oMainPart = QOR2DTo3DRep::CreateRep(screenPart, at, first, second, QOR2DTo3DRep::ParallelToScreen);
    if (!*oMainPart) screenPart->Destroy();
  } else {
    const float at[3] = {0.0f, 0.0f, 0.0f};
    *oMainPart = QOR2DTo3DRep::CreateRep(screenPart, at, first, second, QOR2DTo3DRep::ParallelToScreen);
    if (!*oMainPart) screenPart->Destroy();
  }
  *oPlanePart = inPlane(planePart);
  i2DBag->Destroy();
  return S_OK;
}
