#include "QORJvdParmStandIn.h"

#include "QORIJvdParm.h"

class QORJvdParmStandIn::ParmFacet : public QORFacet<QORIJvdParm, QORJvdParmStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetMagnitude(QORUnicodeString* oMagnitude) override {
    owner().calls_.Record("QORIJvdParm", "GetMagnitude");
    if (!oMagnitude) return E_POINTER;
    if (owner().Fails("GetMagnitude")) return E_FAIL;
    *oMagnitude = owner().magnitude_;
    return S_OK;
  }
  HRESULT GetValueText(QORUnicodeString* oText) override {
    owner().calls_.Record("QORIJvdParm", "GetValueText");
    if (!oText) return E_POINTER;
    if (owner().Fails("GetValueText")) return E_FAIL;
    *oText = owner().text_;
    return S_OK;
  }
  HRESULT GetValueObject(QORBaseUnknown** oValue) override {
    owner().calls_.Record("QORIJvdParm", "GetValueObject");
    if (!oValue) return E_POINTER;
    *oValue = nullptr;
    if (owner().Fails("GetValueObject")) return E_FAIL;
    return owner().QueryInterface(IID_QORIJvdValue, reinterpret_cast<void**>(oValue));
  }
};

class QORJvdParmStandIn::ValueFacet : public QORFacet<QORIJvdValue, QORJvdParmStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetRealValue(double* oValue) override {
    owner().calls_.Record("QORIJvdValue", "GetRealValue");
    if (!oValue) return E_POINTER;
    if (owner().Fails("GetRealValue")) return E_FAIL;
    *oValue = owner().value_;
    return S_OK;
  }
};

QORJvdParmStandIn::QORJvdParmStandIn() : QORObject("QORJvdParm") {}

HRESULT QORJvdParmStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIJvdParm) return ProvideFacet<ParmFacet>(oObject);
  if (iid == IID_QORIJvdValue) return ProvideFacet<ValueFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
