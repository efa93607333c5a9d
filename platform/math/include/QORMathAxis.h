// An axis system: an origin and three directions (kept as given).
#pragma once

#include "QORMathPoint.h"
#include "QORMathVector.h"

// Nothing checks length, orthogonality or handedness: a third direction of (0, 0, -1) beside the
// default first two is stored as a left-handed system. Code that needs an orthonormal frame must
// supply one.
class QORMathAxis {
 public:
  // Origin (0, 0, 0) and the unit axes.
  QORMathAxis() = default;
  QORMathAxis(const QORMathPoint& iOrigin, const QORMathVector& iFirst, const QORMathVector& iSecond,
              const QORMathVector& iThird)
      : origin_(iOrigin), first_(iFirst), second_(iSecond), third_(iThird) {}

  // The getters return references into this object, so a value seen through them changes with a
  // later SetOrigin or SetVectors; copy it to keep it.
  const QORMathPoint& GetOrigin() const { return origin_; }
  const QORMathVector& GetFirstDirection() const { return first_; }
  const QORMathVector& GetSecondDirection() const { return second_; }
  const QORMathVector& GetThirdDirection() const { return third_; }
  void SetOrigin(const QORMathPoint& iOrigin) { origin_ = iOrigin; }
  void SetVectors(const QORMathVector& iFirst, const QORMathVector& iSecond, const QORMathVector& iThird) {
    first_ = iFirst;
    second_ = iSecond;
    third_ = iThird;
  }

 private:
  QORMathPoint origin_;
  // The defaults form a right-handed frame: first ^ second gives third.
  QORMathVector first_{1.0, 0.0, 0.0};
  QORMathVector second_{0.0, 1.0, 0.0};
  QORMathVector third_{0.0, 0.0, 1.0};
};
