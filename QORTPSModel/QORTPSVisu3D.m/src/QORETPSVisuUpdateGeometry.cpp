/*
 * Finds where construction geometry hangs, from the number of its geometry type. RetrieveFathers
 * picks the interface to ask for that number and appends a single father, either the object the
 * geometry is placed on or the sub-node its set keeps for it. GetGraphFather and GetAllPaths both
 * start from that answer, and GetAllPaths then adds the path of the set above it. The father lists
 * hold references, so both methods release them before they return.
 */
#include "QORETPSVisuUpdateGeometry.h"

#include <new>

#include "QORETPSVisuUpdateBase.h"
#include "QORIModelEvents.h"
#include "QORIPathAccess.h"
#include "QORITPSSubNodeManager.h"
#include "QORIZEKGeometry.h"
#include "QORIZEKPlane.h"
#include "QORPathElement.h"
#include "QORPlacementInterfaces.h"
#include "QORThreadInterfaces.h"

QOR_DEFINE_CLASS(QORETPSVisuUpdateGeometry, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "TPSCGPoint",
                 "TPSCGLine", "TPSCGPlane", "TPSCGCircle", "TPSCGCylinder", "TPSCGCurve", "TPSCGThread",
                 "TPSCGExtendedCylinder", "TPSCGCenterMark", "TPSCGCenterMarkSet")
QOR_DEFINE_TIE(QORITPSVisuUpdate, QORETPSVisuUpdateGeometry, QORTieNew)

namespace {

// A placement operation of an interface: the object the geometry is placed on.
template <class Itf>
using Placement = HRESULT (Itf::*)(QORBaseUnknown**);

// Through the interface the object answers (nothing when it does not): the
// father that the operation gives, or null.
template <class Itf>
QORBaseUnknown_var PlacementFather(QORBaseUnknown* iObject, Placement<Itf> iOperation, bool* oAnswers = nullptr) {
  // oAnswers separates an object without the interface from one that has it but gives no father;
  // both leave father null.
  QORVar<Itf> placed = QORQuery<Itf>(iObject);
  if (oAnswers) *oAnswers = static_cast<bool>(placed);
  QORBaseUnknown_var father;
  if (placed) (placed.get()->*iOperation)(father.Out());
  return father;
}

HRESULT Append(const QORBaseUnknown_var& iFather, QORRawCollPV& oFathers) {
  return QORETPSVisuUpdateBase::AppendFather(iFather.get(), oFathers) ? S_OK : E_FAIL;
}

// Both ends count: 44 is within 33 to 44, 45 is not.
bool Within(int iKind, int iFirst, int iLast) { return iKind >= iFirst && iKind <= iLast; }

QORBaseUnknown_var SetOf(QORBaseUnknown* iGeometry) {
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(iGeometry);
  QORBaseUnknown_var set;
  if (geometry) geometry->GetSet(set.Out());
  return set;
}

}  // namespace

HRESULT QORETPSVisuUpdateGeometry::RetrieveFathers(QORRawCollPV& oFathers) {
  QORBaseUnknown* object = GetImpl();
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(object);
  if (!geometry) return E_FAIL;
  // 100 matches none of the cases below, so the starting value selects no placement by itself.
  int kind = 100;
  if (FAILED(geometry->GetGeometryType(&kind))) return E_FAIL;

  if (kind == 18 || kind == 19) {
    bool answers = false;
    QORBaseUnknown_var father = PlacementFather<QORITPSPlane>(object, &QORITPSPlane::GetPlacementFather, &answers);
    return answers ? Append(father, oFathers) : E_FAIL;
  }
  if (kind == 25) {
    bool answers = false;
    QORBaseUnknown_var father =
        PlacementFather<QORITPSCylinder>(object, &QORITPSCylinder::GetPlacementFather, &answers);
    return answers ? Append(father, oFathers) : E_FAIL;
  }
  if (Within(kind, 33, 44)) {
    bool plane = false;
    QORBaseUnknown_var father = PlacementFather<QORIZEKPlane>(object, &QORIZEKPlane::GetPlacementFather, &plane);
    // The cylinder is asked only when the object does not answer QORIZEKPlane; a plane without a
    // placement father ends in E_FAIL.
    if (!plane) father = PlacementFather<QORIZEKCylinder>(object, &QORIZEKCylinder::GetPlacementFather);
    return Append(father, oFathers);
  }
  if (kind == 45 || kind == 46)
    return Append(PlacementFather<QORIZEKCenterMark>(object, &QORIZEKCenterMark::GetPlacementFather), oFathers);
  if (Within(kind, 50, 52)) {
    QORBaseUnknown_var father = PlacementFather<QORIZEKPlane>(object, &QORIZEKPlane::GetSecondPlacementFather);
    // Unlike for kinds 33 to 44, the cylinder is tried here whenever no father was found, even if
    // the plane interface answered.
    if (!father) father = PlacementFather<QORIZEKCylinder>(object, &QORIZEKCylinder::GetSecondPlacementFather);
    return Append(father, oFathers);
  }
  // The remaining kinds, such as 20 or 47, hang under the sub-node of their set. A null manager or
  // node ends in E_FAIL through Append.
  QORBaseUnknown_var set;
  geometry->GetSet(set.Out());
  QORITPSSubNodeManager_var manager = QORQuery<QORITPSSubNodeManager>(set.get());
  QORBaseUnknown_var node;
  if (manager) manager->GetSubNode(object, node.Out());
  return Append(node, oFathers);
}

HRESULT QORETPSVisuUpdateGeometry::GetDispatcher(QORIModelEvents** oDispatcher) {
  if (!oDispatcher) return E_FAIL;
  *oDispatcher = nullptr;
  // QueryInterface adds a reference for the caller, who has to release it.
  return GetImpl()->QueryInterface(IID_QORIModelEvents, reinterpret_cast<void**>(oDispatcher));
}

HRESULT QORETPSVisuUpdateGeometry::GetGraphFather(QORBaseUnknown** oFather) {
  if (!oFather) return E_FAIL;
  QORRawCollPV fathers;
  HRESULT result = E_FAIL;
  if (SUCCEEDED(RetrieveFathers(fathers)) && fathers.Size() > 0)
    result =
        static_cast<QORBaseUnknown*>(fathers[1])->QueryInterface(IID_QORBaseUnknown, reinterpret_cast<void**>(oFather));
  // Positions start at 1, so the entry queried above is the first father. That query took the
  // caller's own reference, so the father outlives the release of the list.
  ReleaseFathers(fathers);
  return result;
}

HRESULT QORETPSVisuUpdateGeometry::GetAllPaths(QORRawCollPV** oPaths) {
  if (!oPaths) return E_FAIL;
  *oPaths = new (std::nothrow) QORRawCollPV();
  if (!*oPaths) return E_FAIL;
  QORRawCollPV fathers;
  if (FAILED(RetrieveFathers(fathers))) {
    ReleaseFathers(fathers);
    delete *oPaths;
    *oPaths = nullptr;
    return E_FAIL;
  }
  QORPathElement* path = new (std::nothrow) QORPathElement(GetImpl());
  if (!path) {
    ReleaseFathers(fathers);
    delete *oPaths;
    *oPaths = nullptr;
    return E_FAIL;
  }
  // The fathers go directly above the geometry and the set's path above them; when that path
  // cannot be had, the result is still S_OK with the shorter path.
  for (int position = fathers.Size(); position >= 1; --position)
    path->AddFatherElement(static_cast<QORBaseUnknown*>(fathers[position]), nullptr);
  ReleaseFathers(fathers);

  QORIPathAccess_var access = QORQuery<QORIPathAccess>(SetOf(GetImpl()).get());
  QORPathElement* setPath = nullptr;
  if (access && SUCCEEDED(access->GetPathElement(&setPath)) && setPath) {
    for (QORBaseUnknown* element = setPath->InitToLeafElement(); element; element = setPath->NextFatherElement())
      path->AddFatherElement(element, nullptr);
    setPath->Release();
  }
  (*oPaths)->Append(path);
  return S_OK;
}

HRESULT QORETPSVisuUpdateGeometry::ModifyVisuOfRelatedFeatures(QORIModelEvents* iEvents) {
  // The answer depends only on whether events were given; nothing is sent to them.
  return iEvents ? S_OK : E_FAIL;
}

HRESULT QORETPSVisuUpdateGeometry::SpecialFathersForGraphUpdate(QORRawCollPV& oFathers) {
  return Append(SetOf(GetImpl()), oFathers);
}
