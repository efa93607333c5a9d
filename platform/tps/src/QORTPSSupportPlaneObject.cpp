/*
 * Extends the support plane with an alias interface that is offered only while hasAlias_ is set;
 * other requests, and alias requests without the flag, go to the base class.
 */
#include "QORTPSSupportPlaneObject.h"

#include "QORIAlias.h"

class QORTPSSupportPlaneObject::AliasFacet : public QORFacet<QORIAlias, QORTPSSupportPlaneObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetAlias(QORUnicodeString& oAlias) override {
    owner().RecordedCalls().Record("QORIAlias", "GetAlias");
    oAlias = owner().alias_;
    return S_OK;
  }
};

HRESULT QORTPSSupportPlaneObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIAlias && hasAlias_) return ProvideFacet<AliasFacet>(oObject);
  return QORDibSupportPlaneStandIn::QueryOwnInterface(iid, oObject);
}
