#include "QORDibSupportPlaneStandIn.h"

#include "QORIDibSupportPlane.h"
#include "QORITPSAnnotSetLayoutShuttle.h"

class QORDibSupportPlaneStandIn::SupportPlaneFacet : public QORFacet<QORIDibSupportPlane, QORDibSupportPlaneStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPlane(QORMathPlane& oPlane) override {
    QORDibSupportPlaneStandIn& plane = owner();
    ++plane.planeCalls_;
    if (FAILED(plane.result_)) return plane.result_;
    oPlane = plane.plane_;
    return plane.result_;
  }
};

class QORDibSupportPlaneStandIn::ShuttleFacet
    : public QORFacet<QORITPSAnnotSetLayoutShuttle, QORDibSupportPlaneStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetCapture(QORBaseUnknown** oCapture) override {
    owner().calls_.Record("QORITPSAnnotSetLayoutShuttle", "GetCapture");
    if (!oCapture) return E_POINTER;
    *oCapture = QORBaseUnknown_var(owner().capture_).Detach();
    return S_OK;
  }
  HRESULT SetCapture(QORBaseUnknown* iCapture) override {
    owner().calls_.Record("QORITPSAnnotSetLayoutShuttle", "SetCapture", iCapture);
    if (FAILED(owner().setCaptureResult_)) return owner().setCaptureResult_;
    owner().capture_ = QORBaseUnknown_var(iCapture);
    return S_OK;
  }
  HRESULT GetView(QORBaseUnknown** oView) override {
    owner().calls_.Record("QORITPSAnnotSetLayoutShuttle", "GetView");
    if (!oView) return E_POINTER;
    *oView = owner().view_.Lock().Detach();
    return S_OK;
  }
  HRESULT GetLayoutMode(int* oMode) override {
    QORDibSupportPlaneStandIn& plane = owner();
    if (oMode && SUCCEEDED(plane.layoutResult_)) *oMode = plane.layoutMode_;
    return plane.layoutResult_;
  }
};

HRESULT QORDibSupportPlaneStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDibSupportPlane) return ProvideFacet<SupportPlaneFacet>(oObject);
  if (iid == IID_QORITPSAnnotSetLayoutShuttle && shuttle_) return ProvideFacet<ShuttleFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
