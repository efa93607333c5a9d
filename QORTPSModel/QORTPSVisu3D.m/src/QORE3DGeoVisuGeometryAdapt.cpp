/*
 * Shows a geometry annotation by wrapping the representation of its first geometric element in a
 * bag, coloured by the annotation's validity. BuildRep makes the bag, and GetRep refreshes the
 * status colour each time the representation is asked for. Changes of graphic attributes arrive
 * through the four Set...GraphicAttribute methods, which pass them to the element through Forward
 * before applying them to the adapter's own representation. Which attributes are passed on depends
 * on the geometry type and, for one type, on the drafting standard of the annotation set.
 */
#include "QORE3DGeoVisuGeometryAdapt.h"

#include <new>

#include "QOR3DBagRep.h"
#include "QORCleanRepsWithoutModel.h"
#include "QORITPSSemanticValidity.h"
#include "QORITPSSetVisu.h"
#include "QORITPSVisuUpdate.h"
#include "QORITTRSGeometry.h"
#include "QORIZEKActivateDeactivate.h"
#include "QORIZEKBrokenEntity.h"
#include "QORIZEKGeometry.h"
#include "QORIZEKMajorVersion.h"
#include "QORIZEKSemanticStatusCacheManagement.h"
#include "QORIZEKSet.h"
#include "QORModifyVisProperties.h"
#include "QORSysSettingRepository.h"
#include "QORThreadInterfaces.h"
#include "QORUnicodeString.h"
#include "QORVisManager.h"
#include "QORWideString.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuGeometryAdapt, QORDataExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "TPSCGPoint", "TPSCGLine", "TPSCGPlane", "TPSCGCircle", "TPSCGCylinder", "TPSCGCurve",
                 "TPSCGExtendedCylinder")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORE3DGeoVisuGeometryAdapt, QORTieReuse)

namespace {

constexpr int kMesh = 1, kEdge = 2, kLine = 3, kPoint = 4;
// The type put on notifications sent to elements; ModifyRep below answers this same type without
// the base class.
constexpr QORVisPropertyType kAllOfColourToThickness = 12;
constexpr int kStatusInheritance = 4100;

// Both ends belong to the range: Within(17, 12, 17) is true.
bool Within(int iKind, int iFirst, int iLast) { return iKind >= iFirst && iKind <= iLast; }

// The geometric element behind a geometry or a thread element: the first of
// its elements.
QORBaseUnknown_var ElementOf(QORBaseUnknown* iObject) {
  QORITTRSGeometry_var geometry = QORQuery<QORITTRSGeometry>(iObject);
  QORListValQORBaseUnknown_var elements;
  if (!geometry || FAILED(geometry->GetElements(&elements)) || elements.Size() == 0) return nullptr;
  return QORQuery<QORBaseUnknown>(elements[1].get());
}

// Hands the values to the element's own visualization as a change notification. An element without
// QORI3DGeoVisu is left alone.
void SendToElementVisu(QORBaseUnknown* iElement, int iGeomKind, const QORVisPropertiesValues& iValues) {
  QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iElement);
  if (!visu) return;
  QORModifyVisProperties* notification = new (std::nothrow)
      QORModifyVisProperties(iElement, QORPathElement(), iGeomKind, kAllOfColourToThickness, iValues);
  if (!notification) return;
  visu->ModifyRep(notification);
  // Gives up the creator's reference once ModifyRep has returned.
  notification->Release();
}

// One row of the status table: the setting that enables the colour, the setting that may replace
// it, and the default red, green and blue.
struct StatusCase {
  const char* switchName;
  const char* colourName;
  int colour[3];
};

}  // namespace

QORE3DGeoVisuGeometryAdapt::~QORE3DGeoVisuGeometryAdapt() { QORCleanRepsWithoutModel(GiveRep(), true, true); }

HRESULT QORE3DGeoVisuGeometryAdapt::ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) {
  if (iToState == 2) QORCleanRepsWithoutModel(GiveRep(), false, true);
  return QORExtIVisu::ChangeComponentState(iFromState, iToState, iContext);
}

HRESULT QORE3DGeoVisuGeometryAdapt::ConnectVisuUpdate() {
  QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(GetImpl());
  return update ? update->Connect(nullptr) : E_FAIL;
}

// Answers true whenever the set or its state cannot be found, so an annotation is held back only
// by a set that says it is not shown.
bool QORE3DGeoVisuGeometryAdapt::IsSetVisualized() {
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(GetImpl());
  QORBaseUnknown_var set;
  if (geometry) geometry->GetSet(set.Out());
  QORITPSSetVisu_var visu = QORQuery<QORITPSSetVisu>(set.get());
  unsigned char shown = 1;
  if (!visu || FAILED(visu->IsVisualized(&shown))) return true;
  return shown != 0;
}

// An unknown set or standard counts as not ASME, which sends geometry type 31 down the mesh and
// edge branch of Forward.
bool QORE3DGeoVisuGeometryAdapt::IsAsmeStandard() {
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(GetImpl());
  QORBaseUnknown_var setObject;
  if (geometry) geometry->GetSet(setObject.Out());
  QORIZEKSet_var set = QORQuery<QORIZEKSet>(setObject.get());
  char16_t* name = nullptr;
  if (!set || FAILED(set->GetStandardName(&name)) || !name) return false;
  const std::string standard = QORTakeWideString(name).ToUTF8();
  return standard == "ASME" || standard == "ANSI";
}

bool QORE3DGeoVisuGeometryAdapt::IsBroken() {
  QORIZEKBrokenEntity_var broken = QORQuery<QORIZEKBrokenEntity>(GetImpl());
  int isBroken = 0;
  return broken && SUCCEEDED(broken->IsBroken(&isBroken)) && isBroken == 1;
}

// Colours iRep when the annotation has a problem with its geometry or validity. A sound annotation
// returns S_OK with the representation untouched; nothing here resets a colour set earlier.
HRESULT QORE3DGeoVisuGeometryAdapt::ApplyStatusColour(QORRep* iRep) {
  if (!iRep) return E_FAIL;
  QORBaseUnknown* object = GetImpl();
  QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(object);
  if (!validity) return E_FAIL;
  unsigned char newer = 0, staticLink = 0;
  if (QORIZEKMajorVersion_var version = QORQuery<QORIZEKMajorVersion>(object)) version->IsNewerVersion(&newer, nullptr);
  if (QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(object)) geometry->HasStaticGeometryLink(&staticLink);
  // Has to come before GetValidityStatus, which could otherwise answer from the cached status.
  if (QORIZEKSemanticStatusCacheManagement_var cache = QORQuery<QORIZEKSemanticStatusCacheManagement>(object))
    cache->ClearCache();
  int status = 0;
  if (FAILED(validity->GetValidityStatus(&status))) return E_FAIL;
  if (status <= 1 && !newer && !staticLink) return S_OK;

  static const StatusCase deleted{"AnnotOnDelGeom", "AnnotOnDelGeomCol", {64, 64, 0}};
  static const StatusCase unloaded{"AnnotOnUnloadGeom", "AnnotOnUnloadGeomCol", {128, 0, 0}};
  static const StatusCase linked{"AnnotWithStaticGeomLink", "AnnotWithStaticGeomLinkCol", {255, 0, 255}};
  static const StatusCase invalid{"AnnotInvalid", "AnnotInvalidCol", {0, 0, 0}};
  // The first match wins. Status 3 with newer set gives deleted, not unloaded; status 1 with a
  // static link gives linked; status 5 with a static link gives invalid.
  const StatusCase& chosen = (status == 2 || newer)        ? deleted
                             : status == 3                  ? unloaded
                             : (staticLink && status <= 1) ? linked
                                                            : invalid;
  int design = 1, on = 1;
  // A copy, because ReadSetting writes into it and the table rows are constant and shared by all
  // calls.
  int colour[3] = {chosen.colour[0], chosen.colour[1], chosen.colour[2]};
  // Without this repository both switches keep their 1 and the default colour is applied.
  if (QORSysSettingRepository* editor = QORSysSettingRepository::GetRepository("QORTPSEditor")) {
    editor->ReadSetting("DimDesignMode", &design, 1);
    editor->ReadSetting(chosen.switchName, &on, 1);
    editor->ReadSetting(chosen.colourName, colour, 3);
  }
  if (design == 1 && on == 1) {
    iRep->SetColorRGBA(colour[0], colour[1], colour[2], 255);
    iRep->SetInheritanceMode(kStatusInheritance);
  }
  return S_OK;
}

// Builds the bag in a fixed order: connect to updates, add the element's representation, colour,
// then filter. Null comes back only when the bag cannot be created.
QORRep* QORE3DGeoVisuGeometryAdapt::BuildRep() {
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  if (!bag) return nullptr;
  ConnectVisuUpdate();
  // An undrawn annotation still gets a bag, an empty one, and has already been connected to
  // updates by the line above.
  if (!IsSetVisualized() || IsBroken()) return bag;
  QORBaseUnknown_var element = ElementOf(GetImpl());
  QORVisManager* manager = QORVisManager::GetVisManager();
  if (element && manager)
    if (QORRep* rep = manager->BuildRep(QORModelIdentificator(element.get()))) bag->AddChild(rep);
  ApplyStatusColour(bag);
  // Stays 1 when the object has no activation interface, so such an object is not filtered out.
  int active = 1;
  if (QORIZEKActivateDeactivate_var activation = QORQuery<QORIZEKActivateDeactivate>(GetImpl()))
    activation->IsActivated(&active);
  QORRep::SetFiltered(bag, !active);
  return bag;
}

// Answers property changes of types 0 to 4 and 12 with 0 and does nothing more; every other
// notification goes to the base class.
int QORE3DGeoVisuGeometryAdapt::ModifyRep(QORNotification* iNotification) {
  if (auto* properties = dynamic_cast<QORModifyVisProperties*>(iNotification)) {
    const QORVisPropertyType type = properties->GetVisPropertyType();
    if (Within(type, 0, 4) || type == kAllOfColourToThickness) return 0;
  }
  return QORExtIVisu::ModifyRep(iNotification);
}

// A pick yields the annotation itself, not the geometric element whose representation lies in the
// bag.
HRESULT QORE3DGeoVisuGeometryAdapt::DecodeGraphic(QORPickPath&, QORPathElement& oPathElement) {
  oPathElement.AddChild(GetImpl());
  return S_OK;
}

// Cleans the kept representation before the base class is asked for one, then colours the result
// again, since validity can change without a rebuild. The kind test keeps the colour off
// representations that are not bags.
QORRep* QORE3DGeoVisuGeometryAdapt::GetRep() {
  if (QORRep* kept = GiveRep()) QORCleanRepsWithoutModel(kept, false, true);
  QORRep* rep = QORExtIVisu::GetRep();
  if (rep && rep->IsAKindOf("QOR3DBagRep")) ApplyStatusColour(rep);
  return rep;
}

// Decides whether a change of mesh, edge, line or point attributes concerns the element behind
// this annotation. Type 14, for example, passes on mesh and edge changes but not line or point
// ones. Type 31 passes on line changes under ASME or ANSI, and mesh and edge changes otherwise.
void QORE3DGeoVisuGeometryAdapt::Forward(int iGeomKind, const QORVisPropertiesValues& iValues) {
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(GetImpl());
  int kind = 100;
  if (!geometry || FAILED(geometry->GetGeometryType(&kind))) return;
  bool forwarded = false;
  switch (iGeomKind) {
    case kMesh:
    case kEdge:
      forwarded = Within(kind, 12, 17) || kind == 23 || kind == 24 || (kind == 31 && !IsAsmeStandard());
      break;
    case kLine:
      // A thread has up to three elements, each with its own geometry, so the values are sent to
      // each one found and the common path at the end is not used.
      if (kind == 26) {
        QORITPSThread_var thread = QORQuery<QORITPSThread>(GetImpl());
        if (!thread) return;
        using Getter = HRESULT (QORITPSThread::*)(QORBaseUnknown**);
        for (Getter get : {&QORITPSThread::GetFirstElement, &QORITPSThread::GetSecondElement,
                           &QORITPSThread::GetThirdElement}) {
          QORBaseUnknown_var element;
          (thread.get()->*get)(element.Out());
          if (QORBaseUnknown_var geometric = ElementOf(element.get()))
            SendToElementVisu(geometric.get(), iGeomKind, iValues);
        }
        return;
      }
      forwarded = Within(kind, 6, 11) || Within(kind, 18, 21) || kind == 25 || kind == 27 || kind == 30 ||
                  (kind == 31 && IsAsmeStandard()) || Within(kind, 33, 44) || Within(kind, 50, 52);
      break;
    case kPoint:
      forwarded = Within(kind, 0, 5);
      break;
    default:
      break;
  }
  if (!forwarded) return;
  if (QORBaseUnknown_var element = ElementOf(GetImpl())) SendToElementVisu(element.get(), iGeomKind, iValues);
}

// The element is served first, then the base class handles iRep and supplies the result.
// iPropertyType does not reach the element, which gets the whole set of values under one fixed
// type; the three methods below work the same way.
HRESULT QORE3DGeoVisuGeometryAdapt::SetMeshGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                                            const QORVisPropertiesValues& iValues) {
  Forward(kMesh, iValues);
  return QORExtIVisu::SetMeshGraphicAttribute(iRep, iPropertyType, iValues);
}

HRESULT QORE3DGeoVisuGeometryAdapt::SetPointGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                                             const QORVisPropertiesValues& iValues) {
  Forward(kPoint, iValues);
  return QORExtIVisu::SetPointGraphicAttribute(iRep, iPropertyType, iValues);
}

HRESULT QORE3DGeoVisuGeometryAdapt::SetLineGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                                            const QORVisPropertiesValues& iValues) {
  Forward(kLine, iValues);
  return QORExtIVisu::SetLineGraphicAttribute(iRep, iPropertyType, iValues);
}

HRESULT QORE3DGeoVisuGeometryAdapt::SetEdgeGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                                            const QORVisPropertiesValues& iValues) {
  Forward(kEdge, iValues);
  return QORExtIVisu::SetEdgeGraphicAttribute(iRep, iPropertyType, iValues);
}
