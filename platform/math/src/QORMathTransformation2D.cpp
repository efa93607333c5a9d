/*
 * Holds a plane affine map as six coefficients and applies it to points and vectors. The rotation
 * constructor fills the linear part first, then picks the translation that keeps the centre fixed.
 */
#include "QORMathTransformation2D.h"

#include <cmath>

#include "QORMathConstants.h"

QORMathTransformation2D::QORMathTransformation2D(double a, double b, double c, double d, double tx, double ty)
    : a_(a), b_(b), c_(c), d_(d), tx_(tx), ty_(ty) {}

QORMathTransformation2D::QORMathTransformation2D(const QORMathPoint2D& iCentre, double iAngle, int iType) {
  // Leaving here keeps the members' default values, which are the identity.
  if (iType != 2) return;
  const double angle = iAngle * QORDegreeToRadian;
  const double c = std::cos(angle), s = std::sin(angle);
  a_ = c, b_ = -s, c_ = s, d_ = c;
  // The centre is a fixed point: T = centre - R centre.
  tx_ = iCentre.GetX() - (c * iCentre.GetX() - s * iCentre.GetY());
  // For 90 degrees about (1, 0), tx is 1 and ty is -1, up to rounding, so (1, 0) maps to (0 + 1, 1
  // - 1), itself.
  ty_ = iCentre.GetY() - (s * iCentre.GetX() + c * iCentre.GetY());
}

void QORMathTransformation2D::GetCoefficients(double oCoefficients[6]) const {
  oCoefficients[0] = a_;
  oCoefficients[1] = b_;
  oCoefficients[2] = c_;
  oCoefficients[3] = d_;
  oCoefficients[4] = tx_;
  oCoefficients[5] = ty_;
}

// The comparison is exact, so a rotation by 360 degrees can miss it through rounding.
bool QORMathTransformation2D::IsIdentity() const {
  return a_ == 1.0 && b_ == 0.0 && c_ == 0.0 && d_ == 1.0 && tx_ == 0.0 && ty_ == 0.0;
}

QORMathPoint2D operator*(const QORMathTransformation2D& t, const QORMathPoint2D& p) {
  return QORMathPoint2D(t.a_ * p.GetX() + t.b_ * p.GetY() + t.tx_, t.c_ * p.GetX() + t.d_ * p.GetY() + t.ty_);
}

QORMathVector2D operator*(const QORMathTransformation2D& t, const QORMathVector2D& v) {
  return QORMathVector2D(t.a_ * v.GetX() + t.b_ * v.GetY(), t.c_ * v.GetX() + t.d_ * v.GetY());
}
