// Stand-in of an annotation view as the operators read it (late type
// "QORZEKView"): answers QORIZEKView with the plane, support element, support
// plane and scale a test gives it (default: the default plane, no support
// element or plane, scale 1), each query able to fail; records every call by
// name.
#pragma once

#include <string>
#include <vector>

#include "QORMathPlane.h"
#include "QORObject.h"
#include "QORTypes.h"
#include "QORVar.h"

class QORZEKViewStandIn : public QORObject {
 public:
  QORZEKViewStandIn() : QORObject("QORZEKView") {}
  explicit QORZEKViewStandIn(const QORMathPlane& iPlane) : QORObject("QORZEKView"), plane_(iPlane) {}
  void SetPlane(const QORMathPlane& iPlane) { plane_ = iPlane; }
  // GetPlane's and GetViewPlane's answer (S_OK unless set).
  void SetPlaneResult(HRESULT iResult) { planeResult_ = iResult; }
  // The support element (held with a reference; null: none, E_FAIL).
  void SetSupportElement(QORBaseUnknown* iElement) { support_ = iElement; }
  void SetScale(double iScale) { scale_ = iScale; }
  // The support plane (an object answering QORIDibSupportPlane, held with a
  // reference; null: none, E_FAIL).
  void SetSupportPlane(QORBaseUnknown* iPlane) { supportPlane_ = iPlane; }
  const std::vector<std::string>& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ViewFacet;
  QORMathPlane plane_;
  HRESULT planeResult_ = S_OK;
  QORBaseUnknown_var support_;
  QORBaseUnknown_var supportPlane_;
  double scale_ = 1.0;
  std::vector<std::string> calls_;
};
