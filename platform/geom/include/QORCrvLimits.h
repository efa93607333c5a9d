// The limits of a curve: two parameters, low then high.
#pragma once

#include "QORCrvParam.h"

class QORCrvLimits {
 public:
  QORCrvLimits() = default;
  QORCrvLimits(const QORCrvParam& iLow, const QORCrvParam& iHigh) : low_(iLow), high_(iHigh) {}
  const QORCrvParam& GetLow() const { return low_; }
  const QORCrvParam& GetHigh() const { return high_; }
  void SetLow(const QORCrvParam& iLow) { low_ = iLow; }
  void SetHigh(const QORCrvParam& iHigh) { high_ = iHigh; }

 private:
  QORCrvParam low_;
  QORCrvParam high_;
};
