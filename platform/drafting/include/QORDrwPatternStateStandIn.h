// Stand-in of the pattern state of a generated shape (late type
// "QORDrwPatternState"): answers QORIDrwPatternState with the count a test
// gives it (0 at start) and keeps the marks it receives, in order.
#pragma once

#include <vector>

#include "QORObject.h"

class QORDrwPatternStateStandIn : public QORObject {
 public:
  QORDrwPatternStateStandIn();
  void SetCount(int iCount) { count_ = iCount; }
  const std::vector<int>& Marks() const { return marks_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class StateFacet;
  int count_ = 0;
  std::vector<int> marks_;
};
