#include "QORDrwLeaderStandIn.h"

#include "QORIDrwLeader.h"

class QORDrwLeaderStandIn::LeaderFacet : public QORFacet<QORIDrwLeader, QORDrwLeaderStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSecondLink(DrwLinkB** oLink) override {
    ++owner().calls_;
    if (!oLink) return E_POINTER;
    *oLink = owner().link_.get();
    if (!*oLink) return S_FALSE;
    (*oLink)->AddRef();
    return S_OK;
  }
};

HRESULT QORDrwLeaderStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrwLeader) return ProvideFacet<LeaderFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
