// Stand-in of a support plane (late type "QORDibSupportPlane"): answers
// QORIDibSupportPlane with the plane a test gives it (default: origin
// (0, 0, 0), directions (1, 0, 0) and (0, 1, 0)), or with a failure code;
// counts the GetPlane calls. Once a layout mode is given it also answers
// QORITPSAnnotSetLayoutShuttle with it (and its result).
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
  void SetLayoutMode(int iMode, HRESULT iResult = S_OK) {
    layoutMode_ = iMode;
    layoutResult_ = iResult;
    answersLayout_ = true;
  }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SupportPlaneFacet;
  class LayoutFacet;
  QORMathPlane plane_;
  HRESULT result_ = S_OK;
  int calls_ = 0;
  bool answersLayout_ = false;
  int layoutMode_ = 0;
  HRESULT layoutResult_ = S_OK;
};
