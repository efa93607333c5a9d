#include "QORJvdParmStandIn.h"

#include "QORIJvdParm.h"

class QORJvdParmStandIn::ParmFacet : public QORFacet<QORIJvdParm, QORJvdParmStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetMagnitude(QORUnicodeString* oMagnitude) override {
    owner().calls_.Record("QORIJvdParm", "GetMagnitude");
    if (!oMagnitude) return E_POINTER;
    *oMagnitude = owner().magnitude_;
    return S_OK;
  }
  HRESULT GetValueText(QORUnicodeString* oText) override {
    owner().calls_.Record("QORIJvdParm", "GetValueText");
    if (!oText) return E_POINTER;
    *oText = owner().text_;
    return S_OK;
  }
  HRESULT GetValueObject(QORBaseUnknown** oValue) override {
    owner().calls_.Record("QORIJvdParm", "GetValueObject");
    if (!oValue) return E_POINTER;
    return owner().QueryInterface(IID_QORIJvdValue, reinterpret_cast<void**>(oValue));
  }
};

class QORJvdParmStandIn::ValueFacet : public QORFacet<QORIJvdValue, QORJvdParmStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetRealValue(double* oValue) override {
    owner().calls_.Record("QORIJvdValue", "GetRealValue");
    if (!oValue) return E_POINTER;
    if (SUCCEEDED(owner().valueResult_)) *oValue = owner().value_;
    return owner().valueResult_;
  }
};

QORJvdParmStandIn::QORJvdParmStandIn(double iValue, const char* iMagnitude)
    : QORObject("QORJvdParm"), value_(iValue), magnitude_(iMagnitude) {}

HRESULT QORJvdParmStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIJvdParm) return ProvideFacet<ParmFacet>(oObject);
  if (iid == IID_QORIJvdValue) return ProvideFacet<ValueFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
