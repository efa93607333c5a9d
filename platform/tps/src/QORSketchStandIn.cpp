#include "QORSketchStandIn.h"

#include "QORISketch.h"
#include "QORIZEKSketchPlaneType.h"
#include "QORIView.h"

class QORSketchStandIn::SketchFacet : public QORFacet<QORISketch, QORSketchStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetAxis(double oOrigin[3], double oFirst[3], double oSecond[3]) override {
    QORSketchStandIn& sketch = owner();
    ++sketch.calls_;
    if (FAILED(sketch.result_)) return sketch.result_;
    if (oOrigin) sketch.origin_.GetCoord(oOrigin);
    if (oFirst) sketch.first_.GetCoord(oFirst);
    if (oSecond) sketch.second_.GetCoord(oSecond);
    return sketch.result_;
  }
};

class QORSketchStandIn::PlaneTypeFacet : public QORFacet<QORIZEKSketchPlaneType, QORSketchStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPlaneType(int* oType) override {
    QORSketchStandIn& sketch = owner();
    ++sketch.planeTypeCalls_;
    if (oType) *oType = sketch.planeType_;
    return sketch.planeTypeResult_;
  }
};

// A sketch is handed to the drafting services as its view object.
class QORSketchStandIn::ViewFacet : public QORFacet<QORIView, QORSketchStandIn> {
 public:
  using QORFacet::QORFacet;
};

HRESULT QORSketchStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORISketch) return ProvideFacet<SketchFacet>(oObject);
  if (iid == IID_QORIZEKSketchPlaneType && answersPlaneType_) return ProvideFacet<PlaneTypeFacet>(oObject);
  if (iid == IID_QORIView) return ProvideFacet<ViewFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
