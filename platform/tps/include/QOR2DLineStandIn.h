// The platform's stand-in of a line of a sketch (late type "QOR2DLine"): a
// segment between two points of the sketch's frame, lying in a sketch. It
// answers QORI2DWFGeometry (its support: the sketch given, kept by weak
// reference) and QORI2DCurve (its end points); a test can make the end-point
// read fail, or leave the line without the curve interface.
#pragma once
#include "QORObject.h"
#include "QORWeakRef.h"

class QOR2DLineStandIn : public QORObject {
 public:
  QOR2DLineStandIn(QORBaseUnknown* iSketch, double iStartX, double iStartY, double iEndX, double iEndY);

  void SetEndPointsResult(HRESULT iResult) { endPointsResult_ = iResult; }
  void SetAnswersCurve(bool iAnswers) { answersCurve_ = iAnswers; }
  double StartX() const { return start_[0]; }
  double StartY() const { return start_[1]; }
  double EndX() const { return end_[0]; }
  double EndY() const { return end_[1]; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class GeometryFacet;
  class CurveFacet;
  QORWeakRef<QORBaseUnknown> sketch_;
  double start_[2];
  double end_[2];
  HRESULT endPointsResult_ = S_OK;
  bool answersCurve_ = true;
};
