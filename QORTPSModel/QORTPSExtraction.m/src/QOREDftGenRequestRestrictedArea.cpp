/*
 * Generates a restricted area in a drawing view in two phases. During generation, FillGenResult
 * sorts faces by their angle to the view: one the view sees is answered filled and remembered in
 * filledFaces_, an edge-on one is answered as a body from BuildEdgeOnBody. At the view's update,
 * UpdateGeneratedView uses that list to find the draw items to restyle, then hands the view's
 * shapes to ApplyPattern, which changes those linked to this area. CheckGenerationContext empties
 * the list, so it has to run before the faces of a generation and not between them and the update.
 */
#include "QOREDftGenRequestRestrictedArea.h"

#include <cmath>
#include <memory>

#include "CollectRGECellValues.h"
#include "QORComponentFactory.h"
#include "QORCylinder.h"
#include "QORDomain.h"
#include "QORDrwPatternData.h"
#include "QORError.h"
#include "QORFace.h"
#include "QORGeometry.h"
#include "QORIDftGenRequest.h"
#include "QORIDftGenView.h"
#include "QORIDftPublicGenRequest.h"
#include "QORIDrawItem.h"
#include "QORIDrawShape.h"
#include "QORIDrwFactory.h"
#include "QORIDrwPattern.h"
#include "QORIDrwPatternState.h"
#include "QORIHlrView.h"
#include "QORISpecObject.h"
#include "QORIVisProperties.h"
#include "QORIZEKModelServices.h"
#include "QORIZEKRestrictedArea.h"
#include "QORPGMThickPlus.h"
#include "QORSoftwareConfiguration.h"
#include "QORTolerance.h"
#include "QORTransfoManager.h"
#include "QORVisPropertiesValues.h"
#include "RGEList.h"
#include "WQZTkCompatCtx.h"

QOR_DEFINE_CLASS(QOREDftGenRequestRestrictedArea, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSRestrictedArea")
QOR_DEFINE_TIE(QORIDftGenRequest, QOREDftGenRequestRestrictedArea, QORTieReuse)
QOR_DEFINE_TIE(QORIDftPublicGenRequest, QOREDftGenRequestRestrictedArea, QORTieReuse)

namespace {

// The geometric line type of bodies drawn for edge-on faces.
constexpr int kEdgeOnLineType = 7;

// The kind's index value that -1 leaves unset becomes 0.
void SetUnsetIndexToZero(QORDrwPatternData& ioData) {
  // The field that holds the index depends on the kind: kind 1 keeps it in the first hatching
  // entry, kinds 2, 3 and 6 in index. Other kinds are left as they are.
  switch (ioData.kind) {
    case 1:
      if (!ioData.hatching.empty() && ioData.hatching.front() == -1) ioData.hatching.front() = 0;
      break;
    case 2:
    case 3:
    case 6:
      if (ioData.index == -1) ioData.index = 0;
      break;
    default:
      break;
  }
}

// Takes over the reference that a getter returned through a raw pointer, so the smart pointer
// releases it. Pass each raw pointer here once; a second adoption would release it twice.
QORBaseUnknown_var HandedOut(QORBaseUnknown* iObject) { return QORBaseUnknown_var::Adopt(iObject); }

}  // namespace

QOREDftGenRequestRestrictedArea::QOREDftGenRequestRestrictedArea() = default;

QOREDftGenRequestRestrictedArea::~QOREDftGenRequestRestrictedArea() { ReleaseTmpGeomety(); }

HRESULT QOREDftGenRequestRestrictedArea::CheckGenerationContext(const QORDftGenContext* iContext,
                                                                QORMathVector& oViewNormal) {
  if (!iContext) return E_INVALIDARG;
  // A context of another mode is declined with E_NOTIMPL before the list is touched, so such a
  // call does not lose the faces of an earlier generation.
  if (FAILED(iContext->CheckMode("ViewFromTPSView"))) return E_NOTIMPL;
  filledFaces_.RemoveAll();
  return QORTPSDftGenRequestBase::CheckGenerationContext(iContext, oViewNormal);
}

// Copies the face into the factory, wraps the copy in a one-face body and thickens that body. The
// result degrades in steps: null without an image or a body, the unthickened body when thickening
// gives nothing or raises an error, else the thickened one.
QORBody_var QOREDftGenRequestRestrictedArea::BuildEdgeOnBody(QORFace* iFace, QORGeoFactory* iFactory, double iThickness,
                                                             int iCellMode) {
  QORTransfoManager manager(QORMathTransformation(), iFactory, 10, nullptr);
  manager.Add(iFace);
  manager.Run();
  // The cell must belong to the factory's own geometry, so the image of the face is used from here
  // on and the caller's face stays as it was.
  QORVar<QORFace> image = QORVar<QORFace>::Adopt(manager.ReadImage(iFace));
  if (!image) return {};
  QORBody_var body = QORBody_var::Adopt(iFactory->CreateBody(1, "Unknown", 0, 0));
  if (!body) return {};
  // The deleter calls Release instead of delete, because the domain is a reference-counted object;
  // the unique_ptr drops this function's reference on each way out.
  std::unique_ptr<QORDomain, void (*)(QORDomain*)> domain(body->CreateDomain(2, 3, 3),
                                                          [](QORDomain* d) { d->Release(); });
  if (!domain) return body;
  image->SetMode(static_cast<short>(iCellMode));
  domain->AddCell(image->GetOrBuildShape(), 1);
  body->AddDomain(domain.get(), 3);
  try {
    WQZTkCompatCtx context;
    try {
      auto* configuration = new QORSoftwareConfiguration();
      QORTopData topData(configuration, nullptr);
      QORPGMThickPlus* thick = QORPGMCreateThickPlus(&topData, body.get());
      QORBody_var thickened;
      if (thick) {
        thick->SetThickness(iThickness);
        thick->Run();
        thickened = QORBody_var::Adopt(thick->GetResult());
        thick->Release();
      }
      configuration->Release();
      // The thin body replaces the sheet it was made from, and the sheet is removed from the
      // factory so that it does not stay behind as extra geometry. Without a result the sheet
      // itself remains the answer.
      if (thickened) {
        iFactory->Remove(body.get());
        body = thickened;
      }
    } catch (QORError& error) {
      // An error in the thickening is dropped here on purpose of the fallback: body still holds
      // the sheet, and the generation of the view goes on.
      error.Flush();
    }
  } catch (QORError&) {
    WQZTkCompatCtx::Rethrow();
  }
  temporaryBodies_.Append(QORBaseUnknown_var(body.get()));
  return body;
}

HRESULT QOREDftGenRequestRestrictedArea::FillGenResult(QORBaseUnknown_var* iFace, QORBaseUnknown_var* iBody,
                                                       const QORMathVector& iViewNormal,
                                                       QORMathTransformation* iTransformation, QORMathVector* iNormal,
                                                       int* iCellMode, int* iValue, QORDftGenResult* oResult) {
  // The transformation, the cell mode and iValue may be null and are tested where they are used;
  // the other arguments are required.
  if (!iFace || !*iFace || !iBody || !*iBody || !iNormal || !oResult) return E_INVALIDARG;
  QORFace* face = QORFaceOf(iFace->get());
  if (!face) return E_NOINTERFACE;
  QORGeoFactory* factory = face->GetContainer(1, 8);
  // A face without a factory is no failure: the result stays untouched and the face is not added
  // to filledFaces_.
  if (!factory) return S_OK;

  QORIZEKRestrictedArea_var area = QORQuery<QORIZEKRestrictedArea>(GetImpl());
  double thickness = area ? area->GetAreaThickness() : 0.0;
  oResult->SetFeature(QORQuery<QORISpecObject>(GetImpl()).get());
  oResult->SetGeoFactory(factory);
  QORMathTransformation transformation;

  // For unit vectors this is the cosine of the angle between the normals, and its absolute value
  // makes front and back alike. A face square to the view gives 1 and one tilted by 60 degrees
  // 0.5, both filled; an edge-on face gives about 0 and falls to the other branch.
  const double d = std::fabs(iViewNormal.DotProduct(*iNormal));
  if (d > QORGetDefaultTolerance().EpsForAngleTest()) {
    // UpdateGeneratedView later looks up draw items by these faces, so a face missing here would
    // not get its graphic setting.
    filledFaces_.Append(*iFace);
    oResult->SetFilledFace(face);
    oResult->SetFilled(1);
    if (auto* body = dynamic_cast<QORBody*>(iBody->get())) oResult->SetBody(body);
  } else {
    QORVar<QORSurface> surface = ReferenceSurfaceOf(face->GetSurface(0));
    // On a cylinder the value -1 turns the thickening to the other side: a thickness of 2.0 is
    // passed on as -2.0. Other surfaces, and a null iValue, keep the sign.
    if (surface && surface->IsAKindOf(QORCylinder::ClassName()) && iValue && *iValue == -1) thickness *= -1.0;
    if (QORBody_var body = BuildEdgeOnBody(face, factory, thickness, iCellMode ? *iCellMode : 0)) {
      oResult->SetLineType(kEdgeOnLineType, 0);
      oResult->SetBody(body.get());
    }
  }
  // The caller's transformation is the left factor of the product; matrix products do not commute,
  // so the order matters.
  if (iTransformation) transformation = *iTransformation * transformation;
  oResult->SetTransfo(transformation);
  return S_OK;
}

// Works on the first view of the generated view. A missing view or hidden-line interface ends with
// S_OK, since there is nothing to restyle then.
HRESULT QOREDftGenRequestRestrictedArea::UpdateGeneratedView(const QORDftGenContext* iContext, QORBaseUnknown* iCreator,
                                                             QORBaseUnknown*, QORIUnknownList**) {
  if (!iContext || !iCreator) return E_FAIL;
  if (FAILED(iContext->CheckMode("DrwViewUpdate"))) return E_NOTIMPL;

  QORIDftLinkableObject* rawLink = nullptr;
  BuildLinkOccurrence(GetImpl(), iContext, GetImpl(), &rawLink);
  QORIDftLinkableObject_var areaLink = QORIDftLinkableObject_var::Adopt(rawLink);

  QORBaseUnknown* view = nullptr;
  iContext->GetView(&view);
  QORIDftGenView_var genView = QORQuery<QORIDftGenView>(HandedOut(view));
  if (!genView) return S_OK;
  QORBaseUnknown* first = nullptr;
  genView->GetViewAt(0, &first);
  QORIDftGenView_var firstView = QORQuery<QORIDftGenView>(HandedOut(first));
  QORIHlrView_var hlr = QORQuery<QORIHlrView>(firstView);
  if (!hlr) return S_OK;
  hlr->Prepare(0);

  QORListPtrQORGeometry geometry;
  for (int i = 1; i <= filledFaces_.Size(); ++i) {
    QORBaseUnknown* face = filledFaces_[i].get();
    if (face && face->IsAKindOf(QORGeometry::ClassName())) {
      // The pointer list does not count references, so each face gets one by hand; the loop after
      // GetDrawItems gives them back. A return added between the two would leak them.
      face->AddRef();
      geometry.push_back(face);
    }
  }
  QORListValQORIDrawItem_var items;
  hlr->GetDrawItems(items, geometry, QORIDftLinkableObject_var());
  for (int i = 1; i <= items.Size(); ++i)
    if (QORVar<QORIDrawItem> item = QORQuery<QORIDrawItem>(items[i])) item->SetGraphicSetting(1, 7);
  for (QORBaseUnknown* face : geometry) face->Release();

  QORListValQORBaseUnknown_var shapes;
  hlr->GetShapes(shapes);
  for (int i = 1; i <= shapes.Size(); ++i) ApplyPattern(shapes[i].get(), areaLink.get());
  return S_OK;
}

// Gives the area's pattern to a shape by rewriting the shape's current pattern when the kinds
// match, else by creating a new one. The returns before the data is read leave the shape and its
// state unchanged.
void QOREDftGenRequestRestrictedArea::ApplyPattern(QORBaseUnknown* iShape, QORIDftLinkableObject* iAreaLink) {
  QORVar<QORIDrawShape> shape = QORQuery<QORIDrawShape>(iShape);
  if (!shape) return;
  QORIDftLinkableObject* rawLink = nullptr;
  if (FAILED(shape->GetLink(&rawLink)) || !rawLink) return;
  QORIDftLinkableObject_var link = QORIDftLinkableObject_var::Adopt(rawLink);
  // The view's shapes can come from other objects too; a comparison result of 0 means that this
  // shape was generated from this area.
  if (link->CompareWith(iAreaLink) != 0) return;

  QORIZEKRestrictedArea_var area = QORQuery<QORIZEKRestrictedArea>(GetImpl());
  if (!area) return;
  QORBaseUnknown_var patternObject;
  area->GetAreaPattern(patternObject);
  QORIDrwPattern_var areaPattern = QORQuery<QORIDrwPattern>(patternObject);
  if (!areaPattern) return;

  QORBaseUnknown* rawCurrent = nullptr;
  QORBaseUnknown* rawState = nullptr;
  shape->GetPattern(&rawCurrent);
  shape->GetPatternState(&rawState);
  QORBaseUnknown_var current = HandedOut(rawCurrent);
  QORVar<QORIDrwPatternState> state = QORQuery<QORIDrwPatternState>(HandedOut(rawState));
  if (!current || !state) return;
  int count = 0;
  state->GetCount(&count);
  // A shape whose pattern state already counts something keeps the pattern it has.
  if (count > 0) return;

  QORDrwPatternData* rawAreaData = nullptr;
  areaPattern->GetPatternData(&rawAreaData);
  // The pattern data comes back as an object the caller frees. Both results are wrapped before the
  // null test below, so that return frees the current data as well.
  std::unique_ptr<QORDrwPatternData> areaData(rawAreaData);
  QORIDrwPattern_var currentPattern = QORQuery<QORIDrwPattern>(current);
  QORDrwPatternData* rawCurrentData = nullptr;
  if (currentPattern) currentPattern->GetPatternData(&rawCurrentData);
  std::unique_ptr<QORDrwPatternData> currentData(rawCurrentData);
  if (!areaData) return;

  QORISpecObject_var currentFeature = QORQuery<QORISpecObject>(current);
  QORBaseUnknown* rawContainer = nullptr;
  if (currentFeature) currentFeature->GetContainer(&rawContainer);
  QORIDrwFactory_var factory = QORQuery<QORIDrwFactory>(HandedOut(rawContainer));

  SetUnsetIndexToZero(*areaData);
  QORIDrwPattern_var created;
  const int kind = areaData->kind;
  // Kind 5 neither changes nor creates a pattern, yet the state is still marked and the shape
  // refreshed below.
  if (kind != 5) {
    // With kind 2 on both sides the shape's own pattern object is kept and only its data changes.
    // Kind 0 skips this path, so a plain pattern is newly created even over another plain one.
    if (kind != 0 && currentData && currentData->kind == kind && currentPattern) {
      currentPattern->SetPatternData(areaData.get());
    } else if (factory) {
      QORBaseUnknown* made = nullptr;
      if (kind == 0)
        factory->CreatePlainPattern(&made);
      else if (const QORIID* itf = QORDrwPatternInterfaceOf(kind))
        factory->CreatePattern(*itf, &made);
      created = QORQuery<QORIDrwPattern>(HandedOut(made));
      if (created) created->SetPatternData(areaData.get());
    }
  }
  if (created) {
    if (currentFeature) {
      // The model services are told about the current pattern feature before the shape takes the
      // new one, while the shape still refers to the old.
      QORIZEKModelServices* services = nullptr;
      QORZEKInstantiateComponent(23, IID_QORIZEKModelServices, reinterpret_cast<void**>(&services));
      if (QORIZEKModelServices_var model = QORIZEKModelServices_var::Adopt(services))
        model->ReplacedFeature(currentFeature.get());
    }
    shape->SetPattern(created.get());
  }
  state->Mark(1);
  shape->Refresh();
}

// Tests from the cheapest condition to the list of elements and leaves with 0 at the first that
// fails.
int QORTPSCondRestrictedAreaAnnot(QORBaseUnknown* iObject) {
  QORIZEKRestrictedArea_var area = QORQuery<QORIZEKRestrictedArea>(iObject);
  if (!area) return 0;
  QORBaseUnknown_var pattern;
  area->GetAreaPattern(pattern);
  if (!pattern) return 0;
  // An area whose visual properties cannot be read counts as shown.
  int show = 0;
  if (QORIVisProperties_var properties = QORQuery<QORIVisProperties>(iObject)) {
    QORVisPropertiesValues values;
    if (SUCCEEDED(properties->GetPropertiesAtt(values, 7, 0, 0, 0))) values.GetShow(show);
  }
  // A show value of 0 means visible. It is also the starting value, which is why unreadable
  // properties do not hide the area.
  if (show != 0) return 0;
  QORListValQORBaseUnknown_var elements;
  area->GetAreaElements(elements);
  return elements.Size() != 0 ? 1 : 0;
}
