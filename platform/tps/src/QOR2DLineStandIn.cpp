#include "QOR2DLineStandIn.h"

#include "QORI2DCurve.h"
#include "QORI2DWFGeometry.h"

class QOR2DLineStandIn::GeometryFacet : public QORFacet<QORI2DWFGeometry, QOR2DLineStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSupport(QORBaseUnknown** oSupport) override {
    if (!oSupport) return E_POINTER;
    *oSupport = owner().sketch_.Lock().Detach();
    return *oSupport ? S_OK : E_FAIL;
  }
};

class QOR2DLineStandIn::CurveFacet : public QORFacet<QORI2DCurve, QOR2DLineStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetEndPoints(double oStart[2], double oEnd[2]) override {
    if (!oStart || !oEnd) return E_POINTER;
    if (FAILED(owner().endPointsResult_)) return owner().endPointsResult_;
    oStart[0] = owner().start_[0];
    oStart[1] = owner().start_[1];
    oEnd[0] = owner().end_[0];
    oEnd[1] = owner().end_[1];
    return S_OK;
  }
};

QOR2DLineStandIn::QOR2DLineStandIn(QORBaseUnknown* iSketch, double iStartX, double iStartY, double iEndX,
                                   double iEndY)
    : QORObject("QOR2DLine"), sketch_(iSketch), start_{iStartX, iStartY}, end_{iEndX, iEndY} {}

HRESULT QOR2DLineStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORI2DWFGeometry) return ProvideFacet<GeometryFacet>(oObject);
  if (iid == IID_QORI2DCurve && answersCurve_) return ProvideFacet<CurveFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
