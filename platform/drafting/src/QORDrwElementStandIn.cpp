#include "QORDrwElementStandIn.h"

#include "QORIDrwElementKind.h"

class QORDrwElementStandIn::KindFacet : public QORFacet<QORIDrwElementKind, QORDrwElementStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetKind(int* oKind) override {
    QORDrwElementStandIn& element = owner();
    ++element.calls_;
    if (FAILED(element.result_)) return element.result_;
    if (!oKind) return E_POINTER;
    *oKind = element.kind_;
    return element.result_;
  }
};

HRESULT QORDrwElementStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrwElementKind) return ProvideFacet<KindFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
