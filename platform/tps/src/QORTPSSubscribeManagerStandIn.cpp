/*
 * Offers a subscribe manager whose Update changes nothing but the owner's call log and reports
 * success, so the log tells how often an update was requested.
 */
#include "QORTPSSubscribeManagerStandIn.h"

#include "QORITPSSubscribeManager.h"

class QORTPSSubscribeManagerStandIn::ManagerFacet
    : public QORFacet<QORITPSSubscribeManager, QORTPSSubscribeManagerStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT Update() override {
    owner().calls_.Record("QORITPSSubscribeManager", "Update");
    return S_OK;
  }
};

QORTPSSubscribeManagerStandIn::QORTPSSubscribeManagerStandIn() : QORObject("QORTPSSubscribeManager") {}

HRESULT QORTPSSubscribeManagerStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSSubscribeManager) return ProvideFacet<ManagerFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
