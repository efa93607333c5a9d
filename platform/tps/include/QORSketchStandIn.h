// Stand-in of a sketch (late type "QORSketch"): answers QORISketch with the
// axis a test gives it (default: origin (0, 0, 0), directions (1, 0, 0) and
// (0, 1, 0)), or with a failure code; counts the GetAxis calls. Once a plane
// type is given it also answers QORIZEKSketchPlaneType with it (and its
// result), counting those calls.
#pragma once

#include "QORMathPoint.h"
#include "QORMathVector.h"
#include "QORObject.h"
#include "QORTypes.h"

class QORSketchStandIn : public QORObject {
 public:
  QORSketchStandIn() : QORObject("QORSketch") {}
  void SetAxis(const QORMathPoint& iOrigin, const QORMathVector& iFirst, const QORMathVector& iSecond) {
    origin_ = iOrigin;
    first_ = iFirst;
    second_ = iSecond;
  }
  void SetAxisResult(HRESULT iResult) { result_ = iResult; }
  int GetAxisCalls() const { return calls_; }
  void SetPlaneType(int iType, HRESULT iResult = S_OK) {
    planeType_ = iType;
    planeTypeResult_ = iResult;
    answersPlaneType_ = true;
  }
  int GetPlaneTypeCalls() const { return planeTypeCalls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SketchFacet;
  class PlaneTypeFacet;
  class ViewFacet;
  QORMathPoint origin_;
  QORMathVector first_{1.0, 0.0, 0.0}, second_{0.0, 1.0, 0.0};
  HRESULT result_ = S_OK;
  int calls_ = 0;
  bool answersPlaneType_ = false;
  int planeType_ = 0;
  HRESULT planeTypeResult_ = S_OK;
  int planeTypeCalls_ = 0;
};
