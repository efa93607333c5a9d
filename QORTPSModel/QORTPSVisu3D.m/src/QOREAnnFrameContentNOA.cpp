/*
 * Supplies the frame content of a note in ditto mode: the 2D representation of its ditto, handed
 * out directly or inside a new bag. GetFrameContent finds the ditto, attaches it to a 2D viewpoint
 * of its own through the visualization manager, and only then asks the ditto's visu for its
 * current representation. path_ and viewpoint_ describe that single attachment and are set and
 * cleared together. It lasts over repeated calls for the same ditto and ends with another ditto, a
 * release, a state change or destruction.
 */
#include "QOREAnnFrameContentNOA.h"

#include <new>
#include <vector>

#include "NoteDitto.h"
#include "QOR2DBagRep.h"
#include "QOR2DRep.h"
#include "QOR2DViewpoint.h"
#include "QORAssertion.h"
#include "QORI2DGeoVisu.h"
#include "QORISpecAttrAccess.h"
#include "QORITPSNoaRepresentation.h"
#include "QORPathElement.h"
#include "QORTPSAnnotationServices.h"
#include "QORVisManager.h"

QOR_DEFINE_CLASS(QOREAnnFrameContentNOA, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSNoa")
QOR_DEFINE_TIE(QORIAnnFrameContent, QOREAnnFrameContentNOA, QORTieNew)

namespace {

constexpr const char* kSourceFile = "QORTPSModel\\QORTPSVisu3D.m\\src\\QOREAnnFrameContentNOA";

void Assert(const char* iKind, const char* iMessage, int iLine) {
  QORAssertionReport(iKind, iMessage, kSourceFile, iLine);
}

}  // namespace

HRESULT QOREAnnFrameContentNOABehavior::QueryBehavior(const int& iKind, void** oBehavior) {
  // Kinds 1 to 3 are accepted but have no behaviour object, so the caller gets S_OK with a null
  // pointer; 0 or 4 gives E_FAIL and leaves *oBehavior untouched.
  if (iKind < 1 || iKind > 3) return E_FAIL;
  if (oBehavior) *oBehavior = nullptr;
  return S_OK;
}

QOREAnnFrameContentNOA::~QOREAnnFrameContentNOA() { Detach(); }

HRESULT QOREAnnFrameContentNOA::ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) {
  if (iToState != 0) Detach();
  return QORBaseUnknown::ChangeComponentState(iFromState, iToState, iContext);
}

void QOREAnnFrameContentNOA::Detach() {
  // The viewpoint is detached before it is deleted, so the manager is not left with a pointer to a
  // dead object. Nulling both members lets Detach run again, as when the destructor follows
  // ReleaseFrameContent.
  if (viewpoint_) {
    if (QORVisManager* manager = QORVisManager::GetVisManager()) manager->DetachFrom(viewpoint_, 0);
  }
  delete viewpoint_;
  viewpoint_ = nullptr;
  if (path_) path_->Release();
  path_ = nullptr;
}

HRESULT QOREAnnFrameContentNOA::ReleaseFrameContent() {
  Detach();
  return S_OK;
}

HRESULT QOREAnnFrameContentNOA::Attach(const QORBaseUnknown_var& iDitto) {
  if (!iDitto) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 101);
    return E_UNEXPECTED;
  }
  QORPathElement* path = new (std::nothrow) QORPathElement(iDitto->GetImpl(0));
  if (!path) {
    Assert(QORAssertKindPointer, "", 103);
    return E_UNEXPECTED;
  }
  // The new path served only for the comparison and is released. S_FALSE is a success code, so
  // GetFrameContent carries on with the existing attachment.
  if (path_ && SamePath(*path_, *path)) {
    path->Release();
    return S_FALSE;
  }
  // The old attachment goes only once the ditto is known to differ; a failure from here on leaves
  // nothing attached.
  Detach();
  QORVisManager* manager = QORVisManager::GetVisManager();
  if (!manager) {
    path->Release();
    Assert(QORAssertKindPointer, "", 121);
    return E_UNEXPECTED;
  }
  viewpoint_ = new (std::nothrow) QOR2DViewpoint();
  if (!viewpoint_) {
    path->Release();
    return E_UNEXPECTED;
  }
  path_ = path;
  const std::vector<QORIID> interfaces{IID_QORI2DGeoVisu};
  if (FAILED(manager->AttachTo(path_, viewpoint_, interfaces, nullptr, 0, 0, 0, 0, 1))) {
    // Nothing attached: nothing to keep.
    delete viewpoint_;
    viewpoint_ = nullptr;
    path_->Release();
    path_ = nullptr;
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QOREAnnFrameContentNOA::GetFrameContent(QORBaseUnknown*, QORBaseUnknown*, QORBaseUnknown*, int, int iWrap,
                                                QORBaseUnknown*, QORRep** oRep,
                                                QORAnnFrameContentBehavior** oBehavior) {
  QORBaseUnknown* note = GetImpl();
  QORITPSNoaRepresentation* representation = nullptr;
  if (FAILED(note->QueryInterface(IID_QORITPSNoaRepresentation, reinterpret_cast<void**>(&representation)))) {
    Assert(QORAssertKindBool, "", 160);
    return E_UNEXPECTED;
  }
  if (!representation) {
    Assert(QORAssertKindPointer, "", 161);
    return E_UNEXPECTED;
  }
  int mode = 0;
  representation->GetRepresentationMode(&mode);
  QORBaseUnknown_var ditto;
  if (mode == kNoteDittoMode) representation->GetDitto(ditto.Out());
  representation->Release();
  // Reached for a note in another mode as well as for one without a ditto; neither raises an
  // assertion, unlike the failures around it.
  if (!ditto) return E_FAIL;

  QORBaseUnknown_var handle = MakeBaseUnknownVar(ditto.get());
  if (!handle) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 174);
    return E_UNEXPECTED;
  }
  if (FAILED(Attach(handle))) {
    Assert(QORAssertKindBool, "", 177);
    return E_UNEXPECTED;
  }
  QORI2DGeoVisu_var visu = QORQuery<QORI2DGeoVisu>(handle.get());
  if (!visu) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 181);
    return E_UNEXPECTED;
  }
  QORRep* rep = visu->GiveRep();
  if (!rep || !rep->IsAKindOf("QOR2DRep")) {
    Assert(QORAssertKindPointer, "", 183);
    return E_UNEXPECTED;
  }
  if (IsAssociativeInPositionAndOrientation(note) && oBehavior)
    *oBehavior = new (std::nothrow) QOREAnnFrameContentNOABehavior();
  // Unwrapped, the caller gets the representation the ditto's visu already holds, not a new one;
  // wrapped, it gets a new bag with that representation as its child.
  if (!iWrap) {
    if (oRep) *oRep = rep;
    return S_OK;
  }
  QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
  if (!bag) {
    Assert(QORAssertKindPointer, "", 192);
    return E_UNEXPECTED;
  }
  bag->AddChild(rep);
  if (oRep)
    *oRep = bag;
  else
    bag->Destroy();
  return S_OK;
}
