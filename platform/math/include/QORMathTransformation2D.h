// An affine transformation of the plane: (x, y) -> (a x + b y + tx, c x + d y + ty).
// The default one is the identity.
#pragma once

#include "QORMathPoint2D.h"
#include "QORMathVector2D.h"

class QORMathTransformation2D {
 public:
  QORMathTransformation2D() = default;
  // The linear part's rows (a, b) and (c, d), then the translation.
  QORMathTransformation2D(double a, double b, double c, double d, double tx, double ty);
  // A transformation of a type about a centre. Type 2 is the rotation by the
  // angle, in degrees, counterclockwise, about the centre (the centre stays in
  // place); any other type gives the identity.
  QORMathTransformation2D(const QORMathPoint2D& iCentre, double iAngle, int iType);

  // The six coefficients in the order of the constructor.
  void GetCoefficients(double oCoefficients[6]) const;
  bool IsIdentity() const;

 private:
  friend QORMathPoint2D operator*(const QORMathTransformation2D& t, const QORMathPoint2D& p);
  friend QORMathVector2D operator*(const QORMathTransformation2D& t, const QORMathVector2D& v);
  double a_ = 1.0, b_ = 0.0, c_ = 0.0, d_ = 1.0, tx_ = 0.0, ty_ = 0.0;
};

// The image of the point.
QORMathPoint2D operator*(const QORMathTransformation2D& t, const QORMathPoint2D& p);
// Vectors are moved by the linear part only.
QORMathVector2D operator*(const QORMathTransformation2D& t, const QORMathVector2D& v);
