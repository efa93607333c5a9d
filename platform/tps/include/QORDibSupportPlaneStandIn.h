// Stand-in of a support plane (late type "QORDibSupportPlane"): answers
// QORIDibSupportPlane with the plane a test gives it (default: origin
// (0, 0, 0), directions (1, 0, 0) and (0, 1, 0)), or with a failure code;
// counts the GetPlane calls. Once a layout mode is given, or the shuttle
// switched on (SetShuttle), it also answers QORITPSAnnotSetLayoutShuttle:
// its layout mode (and the read's result), its saved view (held with a
// reference, set by SetCapture or a test's GiveCapture; SetCaptureResult
// makes SetCapture fail) and its view (kept weakly). The shuttle's calls but
// GetLayoutMode are recorded (Calls).
#pragma once

#include "QORMathPlane.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORTypes.h"
#include "QORVar.h"
#include "QORWeakRef.h"

class QORDibSupportPlaneStandIn : public QORObject {
 public:
  QORDibSupportPlaneStandIn() : QORObject("QORDibSupportPlane") {}
  explicit QORDibSupportPlaneStandIn(const QORMathPlane& iPlane) : QORObject("QORDibSupportPlane"), plane_(iPlane) {}
  void SetPlane(const QORMathPlane& iPlane) { plane_ = iPlane; }
  void SetPlaneResult(HRESULT iResult) { result_ = iResult; }
  int GetPlaneCalls() const { return planeCalls_; }
  void SetLayoutMode(int iMode, HRESULT iResult = S_OK) {
    layoutMode_ = iMode;
    layoutResult_ = iResult;
    shuttle_ = true;
  }
  void SetShuttle(bool iShuttle) { shuttle_ = iShuttle; }
  void GiveCapture(QORBaseUnknown* iCapture) { capture_ = QORBaseUnknown_var(iCapture); }
  QORBaseUnknown* Capture() const { return capture_.get(); }
  void SetView(QORBaseUnknown* iView) { view_ = QORWeakRef<QORBaseUnknown>(iView); }
  void SetCaptureResult(HRESULT iResult) { setCaptureResult_ = iResult; }
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;
  QORStandInCalls& RecordedCalls() { return calls_; }

 private:
  class SupportPlaneFacet;
  class ShuttleFacet;
  QORMathPlane plane_;
  HRESULT result_ = S_OK;
  int planeCalls_ = 0;
  bool shuttle_ = false;
  int layoutMode_ = 0;
  HRESULT layoutResult_ = S_OK;
  QORStandInCalls calls_;
  QORBaseUnknown_var capture_;
  QORWeakRef<QORBaseUnknown> view_;
  HRESULT setCaptureResult_ = S_OK;
};
