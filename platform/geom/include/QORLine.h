// A straight line of the geometric modeler (a curve): origin + t direction,
// t the distance from the origin along the unit direction, limits
// [-QORLine::HalfLength, QORLine::HalfLength].
#pragma once

#include "QORCurve.h"

class QORLine : public QORCurve {
 public:
  static constexpr double HalfLength = 1.0e6;
  // Null for a null direction.
  static QORLine* Create(const QORMathPoint& iOrigin, const QORMathVector& iDirection);

  static constexpr const char* ClassName() { return "QORLine"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  void GetOrigin(QORMathPoint& oOrigin) const { oOrigin = origin_; }
  // The unit direction.
  void GetDirection(QORMathVector& oDirection) const { oDirection = direction_; }

 private:
  QORLine(std::unique_ptr<Native> iNative, const QORMathPoint& iOrigin, const QORMathVector& iDirection);
  QORMathPoint origin_;
  QORMathVector direction_;
};
