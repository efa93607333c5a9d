// The platform's stand-in of a set's subscription manager (late type
// "QORTPSSubscribeManager"): answers QORITPSSubscribeManager and records each
// Update (with the platform-wide sequence, so that a test sees its order
// among other stand-ins' calls).
#pragma once
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORTPSSubscribeManagerStandIn : public QORObject {
 public:
  QORTPSSubscribeManagerStandIn();
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ManagerFacet;
  QORStandInCalls calls_;
};
