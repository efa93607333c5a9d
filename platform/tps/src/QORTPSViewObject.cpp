/*
 * Models a view node that also answers QORIZEKView, logging each such call in its owner. The facet
 * takes its answers from the owner's fields: the plane given at construction, the support plane
 * object made with the view, and a support element that may be absent.
 */
#include "QORTPSViewObject.h"

#include <new>

#include "QORIZEKView.h"

class QORTPSViewObject::ZEKViewFacet : public QORFacet<QORIZEKView, QORTPSViewObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetViewScale(double* oScale) override {
    owner().viewCalls_.Record("QORIZEKView", "GetViewScale");
    if (!oScale) return E_POINTER;
    *oScale = 1.0;
    return S_OK;
  }
  HRESULT Get3DViewContext(QORIDft3DViewContext** oContext) override {
    owner().viewCalls_.Record("QORIZEKView", "Get3DViewContext");
    // The output is cleared, but there is no context to give, so a valid pointer also ends in
    // E_FAIL.
    if (!oContext) return E_POINTER;
    *oContext = nullptr;
    return E_FAIL;
  }
  HRESULT GetViewPlane(QORMathPlane* oPlane) override {
    owner().viewCalls_.Record("QORIZEKView", "GetViewPlane");
    if (!oPlane) return E_POINTER;
    *oPlane = owner().madeWith_.plane;
    return S_OK;
  }
  HRESULT GetSupportPlane(QORIDibSupportPlane** oPlane) override {
    owner().viewCalls_.Record("QORIZEKView", "GetSupportPlane");
    if (!oPlane) return E_POINTER;
    *oPlane = nullptr;
    // A failure code set in the owner takes precedence over the support plane that exists, and the
    // output stays null.
    if (FAILED(owner().supportPlaneResult_)) return owner().supportPlaneResult_;
    *oPlane = QORQuery<QORIDibSupportPlane>(owner().supportPlane_).Detach();
    return *oPlane ? S_OK : E_FAIL;
  }
  HRESULT GetSupportElement(QORBaseUnknown** oElement) override {
    owner().viewCalls_.Record("QORIZEKView", "GetSupportElement");
    if (!oElement) return E_POINTER;
    *oElement = QORBaseUnknown_var(owner().supportElement_).Detach();
    // The temporary smart pointer gives up its reference to the caller, leaving the owner's member
    // in place.
    return *oElement ? S_OK : E_FAIL;
  }
  HRESULT GetPlane(QORMathPlane** oPlane) override {
    owner().viewCalls_.Record("QORIZEKView", "GetPlane");
    // Unlike GetViewPlane, which fills the caller's plane, this allocates a copy that the caller
    // then owns.
    if (!oPlane) return E_POINTER;
    *oPlane = new (std::nothrow) QORMathPlane(owner().madeWith_.plane);
    return *oPlane ? S_OK : E_OUTOFMEMORY;
  }
};

QORTPSViewObject::QORTPSViewObject(const QORMathPlane& iPlane, int iViewCode)
    : QORTPSModelNode("QORTPSView", QORTPSNodeRole::TPSView), supportPlane_(new QORTPSSupportPlaneObject(iPlane)) {
  SetViewPlane(iPlane);
  SetStandardElement(iViewCode);
  supportPlane_->SetView(this);
  // GetViewPlane and GetPlane read this copy, not the value passed to SetViewPlane.
  madeWith_.plane = iPlane;
  madeWith_.viewCode = iViewCode;
}

// Drops the reference from the constructor's new; a client still holding the support plane keeps
// it alive.
QORTPSViewObject::~QORTPSViewObject() { supportPlane_->Release(); }

HRESULT QORTPSViewObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKView) return ProvideFacet<ZEKViewFacet>(oObject);
  return QORTPSModelNode::QueryOwnInterface(iid, oObject);
}
