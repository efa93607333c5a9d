// The platform's view-model services, the component created by name
// "QORTPSViewModelServices" (a new one for each creation). It answers
// QORITPSViewModelServices: the kind of a saved view is the one a test gave it
// (SetCaptureKind; none given: E_FAIL); the view plane of a surface set is the
// one a test gave the set (SetViewPlane; none given: E_FAIL). Objects are known
// by their identity until they die. Every call is recorded (Calls), and a test
// makes the component unavailable (SetUnavailable: the creation gives
// nothing). Reset forgets all of it.
#pragma once

#include "QORMathPlane.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORTPSViewModelServices : public QORObject {
 public:
  static constexpr const char* Name = "QORTPSViewModelServices";
  QORTPSViewModelServices();
  static QORBaseUnknown* Create();

  static void SetCaptureKind(QORBaseUnknown* iCapture, int iKind);
  static void SetViewPlane(QORBaseUnknown* iTTRS, const QORMathPlane& iPlane);
  static void SetUnavailable(bool iUnavailable);
  static const QORStandInCalls& Calls();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServicesFacet;
};
