// Stand-in of a drafting leader (late type "QORDrwLeader"): answers
// QORIDrwLeader with the second link a test gives it (held with a
// reference), or none; counts the GetSecondLink calls.
#pragma once

#include "DrwLinkB.h"
#include "QORObject.h"

class QORDrwLeaderStandIn : public QORObject {
 public:
  QORDrwLeaderStandIn() : QORObject("QORDrwLeader") {}
  void SetSecondLink(DrwLinkB* iLink) { link_ = iLink; }
  int GetSecondLinkCalls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class LeaderFacet;
  QORVar<DrwLinkB> link_;
  int calls_ = 0;
};
