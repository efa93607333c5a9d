// The platform's leader service, component 28 of QORTPSInstantiateComponent
// (an entry of the platform's service table); a new one for each creation.
// ListLeaders reads the element's QORIDrwEltWithLeader (its leaders 1 to the
// count; E_FAIL for an element without it); AttachLeader and
// AttachLeaderToElement answer what a test set (S_OK at start) and leave the
// in/out ints as given. Every call is recorded (Calls, platform-wide, the
// anchor as its two numbers); Reset (in QORResetPlatform) forgets the calls
// and the answers.
#pragma once

#include "QORITPSLeaderServices.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORTPSLeaderServices : public QORObject {
 public:
  QORTPSLeaderServices() : QORObject("QORTPSLeaderServices") {}
  static QORBaseUnknown* Create();

  static const QORStandInCalls& Calls();
  static void SetAttachResult(HRESULT iResult);
  static void SetAttachToElementResult(HRESULT iResult);
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServicesFacet;
};
