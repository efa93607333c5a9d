// The view context of the annotation-plane operator: the saved view the user
// works in (or the one a pick on a 2D sheet designates) gives the viewing
// directions and is made current for the time of Compute.
#include <limits>

#include "QORComponentFactory.h"
#include "QORDibCoordConverter.h"
#include "QORDifMarkerInterfaces.h"
#include "QORGraphicPathElement.h"
#include "QORIDibPosition2D.h"
#include "QORIDibPosition3D.h"
#include "QORIDifAnnotationSet.h"
#include "QORIPLMNavInstance.h"
#include "QORITPSNavigateExposedModel.h"
#include "QORITPSViewModelServices.h"
#include "QORTPSOperatorAnnotPlane.h"
#include "QORTolerance.h"

namespace {

QORBaseUnknown_var Taken(QORBaseUnknown* iObject) { return QORBaseUnknown_var::Adopt(iObject); }

}  // namespace

HRESULT QORTPSOperatorAnnotPlane::PickedSavedView(QORITPSCurrentDifManager_var& oSavedView) {
  oSavedView = QORITPSCurrentDifManager_var();
  if (!picked_) return E_FAIL;
  // The path of the pick: the one a graphic path element holds, else the
  // picked element alone.
  QORPathElement path;
  if (picked_->IsAKindOf(QORGraphicPathElement::ClassName()))
    path = static_cast<QORGraphicPathElement*>(picked_)->GetPath();
  else
    path = QORPathElement(picked_);
  QORBaseUnknown_var sheet = Taken(path.Search(IID_QORIDifSheetInstance));
  if (!sheet) return E_FAIL;

  // From the leaf up to the saved view placed on the sheet.
  QORPathElement subPath;
  QORBaseUnknown_var capture;
  for (QORBaseUnknown* object = path.InitToLeafElement(); object; object = path.NextFatherElement())
    if (QORQuery<QORIDifCaptureInstance>(object)) {
      capture = QORBaseUnknown_var(object);
      break;
    }
  if (!capture) return E_FAIL;
  for (int index = 0; index < path.GetSize(); ++index) {
    subPath.AddChild(path[index]);
    if (QORComCmp(path[index], capture.get())) break;
  }

  if (positionSet_) {
    QORIDibPosition3D_var position3D = QORQuery<QORIDibPosition3D>(capture.get());
    QORMathPlane capturePlane;
    if (!position3D || FAILED(position3D->GetPlane(capturePlane))) return E_FAIL;
    QORMathVector normal = capturePlane.GetNormal();
    if (FAILED(normal.Normalize())) return E_FAIL;
    double scale = std::numeric_limits<double>::max();
    if (QORIDibPosition2D_var position2D = QORQuery<QORIDibPosition2D>(capture.get())) position2D->GetScale(&scale);
    if (scale == std::numeric_limits<double>::max() || scale < QORGetDefaultTolerance().EpsgForLengthTest())
      return E_FAIL;
    const QORDibCoordConverter converter(subPath);
    QORMathPoint2D onLeaf;
    QORMathPoint inSpace;
    if (FAILED(converter.TopToLeaf(QORMathPoint2D(position_[0], position_[1]), onLeaf)) ||
        FAILED(converter.LeafToSpace(onLeaf, inSpace)))
      return E_FAIL;
    (inSpace + (position_[2] / scale) * normal).GetCoord(position_);
  }

  QORIPLMNavInstance_var instance = QORQuery<QORIPLMNavInstance>(capture.get());
  if (!instance) return E_FAIL;
  QORBaseUnknown* reference = nullptr;
  if (FAILED(instance->GetReference(&reference)) || !reference) {
    if (reference) reference->Release();
    return E_FAIL;
  }
  QORBaseUnknown_var held = Taken(reference);
  oSavedView = QORQuery<QORITPSCurrentDifManager>(held.get());
  return oSavedView ? S_OK : E_FAIL;
}

HRESULT QORTPSOperatorAnnotPlane::SetViewContext(SavedViewContext& oContext) {
  QORITPSNavigateExposedModel_var exposed = QORQuery<QORITPSNavigateExposedModel>(annotation_);
  if (!exposed) return S_FALSE;

  QORITPSCurrentDifManager_var reference;
  if (picked_ && SUCCEEDED(PickedSavedView(reference)) && reference) oContext.picked = 1;

  QORBaseUnknown* found = nullptr;
  if (FAILED(exposed->GetAnnotationSet(&found)) || !found) {
    if (found) found->Release();
    return E_FAIL;
  }
  QORBaseUnknown_var annotationSet = Taken(found);
  QORIDifAnnotationSet_var difSet = QORQuery<QORIDifAnnotationSet>(annotationSet.get());
  QORListValQORBaseUnknown_var savedViews;
  if (!difSet || FAILED(difSet->GetSavedViews(savedViews))) return E_FAIL;
  QORITPSViewModelServices* made = nullptr;
  if (FAILED(QORInstantiateComponent("QORTPSViewModelServices", IID_QORITPSViewModelServices,
                                     reinterpret_cast<void**>(&made))) ||
      !made)
    return E_FAIL;
  QORITPSViewModelServices_var services = QORITPSViewModelServices_var::Adopt(made);

  // From the last saved view to the first: the current one, an inconsistent
  // one (whose kind cannot be read), the isometric one.
  QORITPSCurrentDifManager_var current, inconsistent, isometric;
  for (int i = savedViews.Size(); i >= 1; --i) {
    QORBaseUnknown* savedView = savedViews[i].get();
    QORITPSCurrentDifManager_var manager = QORQuery<QORITPSCurrentDifManager>(savedView);
    int kind = 0;
    if (FAILED(services->GetCaptureKind(savedView, &kind)) && caseCode_ != 38 && manager) inconsistent = manager;
    unsigned char isCurrent = 0;
    if (manager && SUCCEEDED(manager->IsCurrent(&isCurrent)) && isCurrent == 1) {
      current = manager;
      if (inconsistent && !QORComCmp(inconsistent.get(), current.get())) inconsistent = QORITPSCurrentDifManager_var();
      break;
    }
    if (!isometric && manager && QORQuery<QORITPSDefaultIsometricSavedView>(savedView)) isometric = manager;
  }
  if (!oContext.picked && savedViews.Size() >= 1) reference = current ? current : isometric;
  if (!reference) return S_OK;

  // The reference saved view's plane in the MBD view gives the directions.
  QORBaseUnknown* mbd = nullptr;
  exposed->GetView(&mbd);
  QORBaseUnknown_var mbdView = Taken(mbd);
  QORBaseUnknown* support = nullptr;
  QORMathPlane plane;
  bool planeRead = false;
  if (SUCCEEDED(reference->GetSupport(mbdView.get(), &support)) && support) {
    QORBaseUnknown_var heldSupport = Taken(support);
    if (QORIDibSupportPlane_var supportPlane = QORQuery<QORIDibSupportPlane>(heldSupport.get()))
      planeRead = SUCCEEDED(supportPlane->GetPlane(plane));
  } else {
    if (support) support->Release();
    if (QORIDibPosition3D_var position = QORQuery<QORIDibPosition3D>(reference.get()))
      planeRead = SUCCEEDED(position->GetPlane(plane));
  }
  if (planeRead) {
    QORMathVector normal = plane.GetNormal(), up = plane.GetSecondDirection();
    if (SUCCEEDED(normal.Normalize()) && SUCCEEDED(up.Normalize())) {
      (-1.0 * normal).GetCoord(sight_);
      up.GetCoord(up_);
      viewDirectionsSet_ = 1;
      DeleteRedundantSavedViews();
      computed_ = 0;
    }
  }

  // The reference saved view current for the time of Compute; the one that
  // was current (else the inconsistent one) is put back at the end. A saved
  // view is never its own previous one, so that the end leaves it as the
  // user had it.
  const bool isCurrentOne = current && QORComCmp(reference.get(), current.get());
  if (!isCurrentOne || inconsistent) {
    reference->SetCurrent(1);
    oContext.activated = reference;
    QORITPSCurrentDifManager_var previous = current ? current : inconsistent;
    if (previous && !QORComCmp(previous.get(), reference.get())) {
      oContext.previous = previous;
      previous->SetCurrent(0);
    }
  }
  return S_OK;
}
