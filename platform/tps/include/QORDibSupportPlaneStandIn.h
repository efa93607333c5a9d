// Stand-in of a support plane (late type "QORDibSupportPlane"): answers
// QORIDibSupportPlane with the plane a test gives it (default: origin
// (0, 0, 0), directions (1, 0, 0) and (0, 1, 0)), or with a failure code;
// counts the GetPlane calls.
#pragma once

#include "QORMathPlane.h"
#include "QORObject.h"
#include "QORTypes.h"

class QORDibSupportPlaneStandIn : public QORObject {
 public:
  QORDibSupportPlaneStandIn() : QORObject("QORDibSupportPlane") {}
  explicit QORDibSupportPlaneStandIn(const QORMathPlane& iPlane) : QORObject("QORDibSupportPlane"), plane_(iPlane) {}
  void SetPlane(const QORMathPlane& iPlane) { plane_ = iPlane; }
  void SetPlaneResult(HRESULT iResult) { result_ = iResult; }
  int GetPlaneCalls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SupportPlaneFacet;
  QORMathPlane plane_;
  HRESULT result_ = S_OK;
  int calls_ = 0;
};
