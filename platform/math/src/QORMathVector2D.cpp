#include "QORMathVector2D.h"

#include <cmath>

#include "QORMathConstants.h"
#include "QORTolerance.h"

void QORMathVector2D::GetCoord(double& x, double& y) const {
  x = x_;
  y = y_;
}

void QORMathVector2D::SetCoord(double x, double y) {
  x_ = x;
  y_ = y;
}

double QORMathVector2D::Norm() const { return std::sqrt(SquareNorm()); }

double QORMathVector2D::SquareNorm() const { return x_ * x_ + y_ * y_; }

HRESULT QORMathVector2D::Normalize() {
  const double norm = Norm();
  if (!(norm > 0.0) || !std::isfinite(norm)) return E_FAIL;
  x_ /= norm;
  y_ /= norm;
  return S_OK;
}

QORMathVector2D QORMathVector2D::Normalized() const {
  QORMathVector2D unit = *this;
  if (FAILED(unit.Normalize())) return *this;
  return unit;
}

bool QORMathVector2D::IsNull(double tolerance) const { return Norm() <= tolerance; }

double QORMathVector2D::DotProduct(const QORMathVector2D& other) const { return x_ * other.x_ + y_ * other.y_; }

double QORMathVector2D::CrossProduct(const QORMathVector2D& other) const { return x_ * other.y_ - y_ * other.x_; }

double QORMathVector2D::GetAngleTo(const QORMathVector2D& other) const {
  if (IsNull() || other.IsNull()) return 0.0;
  const double angle = std::atan2(CrossProduct(other), DotProduct(other));
  return angle < 0.0 ? angle + QOR2PI : angle;
}

bool QORMathVector2D::IsParallel(const QORMathVector2D& other, double angleTolerance) const {
  if (IsNull() || other.IsNull()) return false;
  // The unsigned angle between the two, in [0, pi].
  const double angle = std::fabs(std::atan2(CrossProduct(other), DotProduct(other)));
  return angle <= angleTolerance || angle >= QORPI - angleTolerance;
}

bool QORMathVector2D::IsParallel(const QORMathVector2D& other) const {
  return IsParallel(other, QORGetDefaultTolerance().EpsForAngleTest());
}

QORMathVector2D& QORMathVector2D::operator+=(const QORMathVector2D& other) {
  x_ += other.x_;
  y_ += other.y_;
  return *this;
}

QORMathVector2D& QORMathVector2D::operator-=(const QORMathVector2D& other) {
  x_ -= other.x_;
  y_ -= other.y_;
  return *this;
}

QORMathVector2D& QORMathVector2D::operator*=(double factor) {
  x_ *= factor;
  y_ *= factor;
  return *this;
}

QORMathVector2D operator+(const QORMathVector2D& a, const QORMathVector2D& b) {
  QORMathVector2D sum = a;
  return sum += b;
}

QORMathVector2D operator-(const QORMathVector2D& a, const QORMathVector2D& b) {
  QORMathVector2D difference = a;
  return difference -= b;
}

QORMathVector2D operator*(double factor, const QORMathVector2D& v) {
  QORMathVector2D scaled = v;
  return scaled *= factor;
}

QORMathVector2D operator*(const QORMathVector2D& v, double factor) { return factor * v; }

double operator*(const QORMathVector2D& a, const QORMathVector2D& b) { return a.DotProduct(b); }

double operator^(const QORMathVector2D& a, const QORMathVector2D& b) { return a.CrossProduct(b); }
