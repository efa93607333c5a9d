// Stand-in of a draw item of a generated view (late type "QORDrawItem"): it
// answers QORIDrawItem, keeps each graphic setting it receives (by kind) and
// records the calls.
#pragma once

#include <map>

#include "QORObject.h"
#include "QORStandInCalls.h"

class QORDrawItemStandIn : public QORObject {
 public:
  QORDrawItemStandIn();
  // The value of a graphic setting; -1 when it was never set.
  int GraphicSetting(int iKind) const;
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ItemFacet;
  std::map<int, int> settings_;
  QORStandInCalls calls_;
};
