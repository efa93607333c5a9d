// An affine transformation of the plane: (x, y) -> (a x + b y + tx, c x + d y + ty).
// The default one is the identity.
#pragma once

#include "QORMathPoint2D.h"

class QORMathTransformation2D {
 public:
  QORMathTransformation2D() = default;
  // The linear part's rows (a, b) and (c, d), then the translation.
  QORMathTransformation2D(double a, double b, double c, double d, double tx, double ty);

  // The six coefficients in the order of the constructor.
  void GetCoefficients(double oCoefficients[6]) const;
  bool IsIdentity() const;

 private:
  friend QORMathPoint2D operator*(const QORMathTransformation2D& t, const QORMathPoint2D& p);
  double a_ = 1.0, b_ = 0.0, c_ = 0.0, d_ = 1.0, tx_ = 0.0, ty_ = 0.0;
};

// The image of the point.
QORMathPoint2D operator*(const QORMathTransformation2D& t, const QORMathPoint2D& p);
