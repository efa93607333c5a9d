#include "QORDibSupportPlaneStandIn.h"

#include "QORIDibSupportPlane.h"

class QORDibSupportPlaneStandIn::SupportPlaneFacet : public QORFacet<QORIDibSupportPlane, QORDibSupportPlaneStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPlane(QORMathPlane& oPlane) override {
    QORDibSupportPlaneStandIn& plane = owner();
    ++plane.calls_;
    if (FAILED(plane.result_)) return plane.result_;
    oPlane = plane.plane_;
    return plane.result_;
  }
};

HRESULT QORDibSupportPlaneStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDibSupportPlane) return ProvideFacet<SupportPlaneFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
