// Stand-in of a drafting leader (late type "QORDrwLeader"): answers
// QORIDrwLeader with the second link and the first link a test gives it
// (held with a reference), or none; counts the GetSecondLink and
// GetFirstLink calls. As a specification
// object (QORISpecObject) it gives the father a test sets (the drafting
// annotation the leader belongs to, held with a reference; null: none) and
// records the calls it receives.
#pragma once

#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORDrwLeaderStandIn : public QORObject {
 public:
  QORDrwLeaderStandIn() : QORObject("QORDrwLeader") {}
  void SetSecondLink(DrwLinkB* iLink) { link_ = iLink; }
  void SetFirstLink(DrwLinkA* iLink) { firstLink_ = iLink; }
  int GetSecondLinkCalls() const { return calls_; }
  void SetFather(QORBaseUnknown* iFather) { father_ = iFather; }
  const QORStandInCalls& SpecCalls() const { return specCalls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class LeaderFacet;
  class SpecObjectFacet;
  QORVar<DrwLinkB> link_;
  QORVar<DrwLinkA> firstLink_;
  int calls_ = 0;
  QORBaseUnknown_var father_;
  QORStandInCalls specCalls_;
};
