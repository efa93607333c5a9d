#include "QORDibSupportPlaneStandIn.h"

#include "QORIDibSupportPlane.h"
#include "QORITPSAnnotSetLayoutShuttle.h"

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

class QORDibSupportPlaneStandIn::LayoutFacet : public QORFacet<QORITPSAnnotSetLayoutShuttle, QORDibSupportPlaneStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetLayoutMode(int* oMode) override {
    QORDibSupportPlaneStandIn& plane = owner();
    if (oMode && SUCCEEDED(plane.layoutResult_)) *oMode = plane.layoutMode_;
    return plane.layoutResult_;
  }
};

HRESULT QORDibSupportPlaneStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDibSupportPlane) return ProvideFacet<SupportPlaneFacet>(oObject);
  if (iid == IID_QORITPSAnnotSetLayoutShuttle && answersLayout_) return ProvideFacet<LayoutFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
