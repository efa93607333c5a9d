// Stand-in of a drafting leader (late type "QORDrwLeader"): answers
// QORIDrwLeader with the second link a test gives it (held with a
// reference), or none; counts the GetSecondLink calls. As a specification
// object (QORISpecObject) it gives the father a test sets (the drafting
// annotation the leader belongs to, held with a reference; null: none) and
// records the calls it receives.
#pragma once

#include "DrwLinkB.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORDrwLeaderStandIn : public QORObject {
 public:
  QORDrwLeaderStandIn() : QORObject("QORDrwLeader") {}
  void SetSecondLink(DrwLinkB* iLink) { link_ = iLink; }
  int GetSecondLinkCalls() const { return calls_; }
  void SetFather(QORBaseUnknown* iFather) { father_ = iFather; }
  const QORStandInCalls& SpecCalls() const { return specCalls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class LeaderFacet;
  class SpecObjectFacet;
  QORVar<DrwLinkB> link_;
  int calls_ = 0;
  QORBaseUnknown_var father_;
  QORStandInCalls specCalls_;
};
