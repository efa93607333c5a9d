// The platform's reference-frame service, component 72 of
// QORZEKInstantiateComponent (an entry of the factories' default table). It answers
// QORIZEKDRFServices; a new one is made for each creation.
//
// GetDRFHashTable reads the frame's entries (QORTPSReferenceFrameObject::
// AddHashEntry) into a new table of new copies: E_FAIL for an object that is
// not such a frame, or when the frame was made to fail "GetDRFHashTable".
// Every call is recorded (Calls).
#pragma once

#include "QORIZEKDRFServices.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORTPSDRFServices : public QORObject {
 public:
  QORTPSDRFServices();
  static QORBaseUnknown* Create();

  static const QORStandInCalls& Calls();
  static void ClearCalls();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServicesFacet;
};
