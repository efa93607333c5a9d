#include "QORTPSSupportPlaneObject.h"

#include "QORIAlias.h"
#include "QORITPSAnnotSetLayoutShuttle.h"

class QORTPSSupportPlaneObject::ShuttleFacet : public QORFacet<QORITPSAnnotSetLayoutShuttle, QORTPSSupportPlaneObject> {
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
};

class QORTPSSupportPlaneObject::AliasFacet : public QORFacet<QORIAlias, QORTPSSupportPlaneObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetAlias(QORUnicodeString& oAlias) override {
    owner().calls_.Record("QORIAlias", "GetAlias");
    oAlias = owner().alias_;
    return S_OK;
  }
};

HRESULT QORTPSSupportPlaneObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSAnnotSetLayoutShuttle && shuttle_) return ProvideFacet<ShuttleFacet>(oObject);
  if (iid == IID_QORIAlias && hasAlias_) return ProvideFacet<AliasFacet>(oObject);
  return QORDibSupportPlaneStandIn::QueryOwnInterface(iid, oObject);
}
