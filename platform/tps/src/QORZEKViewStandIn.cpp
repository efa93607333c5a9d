#include "QORZEKViewStandIn.h"

#include <new>

#include "QORIDibSupportPlane.h"
#include "QORIZEKView.h"

class QORZEKViewStandIn::ViewFacet : public QORFacet<QORIZEKView, QORZEKViewStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetViewScale(double* oScale) override {
    owner().calls_.emplace_back("GetViewScale");
    if (!oScale) return E_POINTER;
    *oScale = owner().scale_;
    return S_OK;
  }
  HRESULT Get3DViewContext(QORIDft3DViewContext** oContext) override {
    owner().calls_.emplace_back("Get3DViewContext");
    if (oContext) *oContext = nullptr;
    return E_FAIL;
  }
  HRESULT GetViewPlane(QORMathPlane* oPlane) override {
    owner().calls_.emplace_back("GetViewPlane");
    if (!oPlane) return E_POINTER;
    if (FAILED(owner().planeResult_)) return owner().planeResult_;
    *oPlane = owner().plane_;
    return S_OK;
  }
  HRESULT GetSupportPlane(QORIDibSupportPlane** oPlane) override {
    owner().calls_.emplace_back("GetSupportPlane");
    if (!oPlane) return E_POINTER;
    *oPlane = QORQuery<QORIDibSupportPlane>(owner().supportPlane_.get()).Detach();
    return *oPlane ? S_OK : E_FAIL;
  }
  HRESULT GetSupportElement(QORBaseUnknown** oElement) override {
    owner().calls_.emplace_back("GetSupportElement");
    if (!oElement) return E_POINTER;
    *oElement = QORBaseUnknown_var(owner().support_).Detach();
    return *oElement ? S_OK : E_FAIL;
  }
  HRESULT GetPlane(QORMathPlane** oPlane) override {
    owner().calls_.emplace_back("GetPlane");
    if (!oPlane) return E_POINTER;
    *oPlane = nullptr;
    if (FAILED(owner().planeResult_)) return owner().planeResult_;
    *oPlane = new (std::nothrow) QORMathPlane(owner().plane_);
    return *oPlane ? S_OK : E_OUTOFMEMORY;
  }
};

HRESULT QORZEKViewStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKView) return ProvideFacet<ViewFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
