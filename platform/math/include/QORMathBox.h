// An axis-aligned box of model space: its low and high corners. A box made
// without corners is empty (the host's default box).
#pragma once

#include "QORMathPoint.h"

class QORMathBox {
 public:
  QORMathBox() = default;
  QORMathBox(const QORMathPoint& iLow, const QORMathPoint& iHigh) : low_(iLow), high_(iHigh), empty_(false) {}
  bool IsEmpty() const { return empty_; }
  const QORMathPoint& GetLow() const { return low_; }
  const QORMathPoint& GetHigh() const { return high_; }

 private:
  QORMathPoint low_;
  QORMathPoint high_;
  bool empty_ = true;
};
