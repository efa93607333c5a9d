#include "QORDrwPatternStateStandIn.h"

#include "QORIDrwPatternState.h"

class QORDrwPatternStateStandIn::StateFacet : public QORFacet<QORIDrwPatternState, QORDrwPatternStateStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetCount(int* oCount) override {
    if (!oCount) return E_POINTER;
    *oCount = owner().count_;
    return S_OK;
  }
  HRESULT Mark(int iValue) override {
    owner().marks_.push_back(iValue);
    return S_OK;
  }
};

QORDrwPatternStateStandIn::QORDrwPatternStateStandIn() : QORObject("QORDrwPatternState") {}

HRESULT QORDrwPatternStateStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrwPatternState) return ProvideFacet<StateFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
