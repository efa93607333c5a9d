// Stand-in of a support plane of an annotation set, beside its plane
// (QORDibSupportPlaneStandIn, which it is): it answers
// QORITPSAnnotSetLayoutShuttle (its saved view, held with a reference, set by
// SetCapture or a test's GiveCapture; its view, kept weakly; SetCaptureResult
// makes SetCapture fail) and, once given an alias, QORIAlias. Calls of these
// two interfaces are recorded (Calls).
#pragma once

#include "QORDibSupportPlaneStandIn.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"
#include "QORVar.h"
#include "QORWeakRef.h"

class QORTPSSupportPlaneObject : public QORDibSupportPlaneStandIn {
 public:
  QORTPSSupportPlaneObject() = default;
  explicit QORTPSSupportPlaneObject(const QORMathPlane& iPlane) : QORDibSupportPlaneStandIn(iPlane) {}

  void GiveCapture(QORBaseUnknown* iCapture) { capture_ = QORBaseUnknown_var(iCapture); }
  QORBaseUnknown* Capture() const { return capture_.get(); }
  void SetView(QORBaseUnknown* iView) { view_ = QORWeakRef<QORBaseUnknown>(iView); }
  void SetCaptureResult(HRESULT iResult) { setCaptureResult_ = iResult; }
  void SetAlias(const QORUnicodeString& iAlias) {
    alias_ = iAlias;
    hasAlias_ = true;
  }
  void SetShuttle(bool iShuttle) { shuttle_ = iShuttle; }
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ShuttleFacet;
  class AliasFacet;
  QORStandInCalls calls_;
  QORBaseUnknown_var capture_;
  QORWeakRef<QORBaseUnknown> view_;
  HRESULT setCaptureResult_ = S_OK;
  bool shuttle_ = true;
  bool hasAlias_ = false;
  QORUnicodeString alias_;
};
