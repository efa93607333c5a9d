#include "QORJvdTextParm.h"

#include "QORIJvdParm.h"

class QORJvdTextParm::ParmFacet : public QORFacet<QORIJvdParm, QORJvdTextParm> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetMagnitude(QORUnicodeString* oMagnitude) override {
    if (!oMagnitude) return E_POINTER;
    *oMagnitude = QORUnicodeString("STRING");
    return S_OK;
  }
  HRESULT GetValueText(QORUnicodeString* oText) override {
    if (!oText) return E_POINTER;
    *oText = owner().text_;
    return S_OK;
  }
  HRESULT GetValueObject(QORBaseUnknown** oValue) override {
    if (!oValue) return E_POINTER;
    *oValue = nullptr;
    return E_FAIL;
  }
};

HRESULT QORJvdTextParm::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIJvdParm) return ProvideFacet<ParmFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
