#include "QORMathVector.h"

#include <cmath>

#include "QORMathConstants.h"
#include "QORTolerance.h"

void QORMathVector::GetCoord(double& x, double& y, double& z) const {
  x = _x;
  y = _y;
  z = _z;
}

void QORMathVector::GetCoord(double coords[3]) const {
  coords[0] = _x;
  coords[1] = _y;
  coords[2] = _z;
}

void QORMathVector::SetCoord(double x, double y, double z) {
  _x = x;
  _y = y;
  _z = z;
}

void QORMathVector::SetCoord(const double coords[3]) { SetCoord(coords[0], coords[1], coords[2]); }

double QORMathVector::Norm() const { return std::sqrt(SquareNorm()); }

double QORMathVector::SquareNorm() const { return _x * _x + _y * _y + _z * _z; }

HRESULT QORMathVector::Normalize() {
  const double norm = Norm();
  // A norm that underflowed to zero or overflowed cannot give a unit vector.
  if (!(norm > 0.0) || !std::isfinite(norm)) return E_FAIL;
  _x /= norm;
  _y /= norm;
  _z /= norm;
  return S_OK;
}

QORMathVector QORMathVector::Normalized() const {
  QORMathVector unit = *this;
  if (FAILED(unit.Normalize())) return *this;
  return unit;
}

bool QORMathVector::IsNull(double tolerance) const { return Norm() <= tolerance; }

double QORMathVector::DotProduct(const QORMathVector& other) const {
  return _x * other._x + _y * other._y + _z * other._z;
}

QORMathVector QORMathVector::CrossProduct(const QORMathVector& other) const {
  return {_y * other._z - _z * other._y, _z * other._x - _x * other._z, _x * other._y - _y * other._x};
}

double QORMathVector::GetAngleTo(const QORMathVector& other) const {
  if (IsNull() || other.IsNull()) return 0.0;
  // atan2 of sine and cosine keeps its accuracy near 0 and pi, where acos does not.
  return std::atan2(CrossProduct(other).Norm(), DotProduct(other));
}

double QORMathVector::GetAngleTo(const QORMathVector& other, const QORMathVector& reference) const {
  const double angle = GetAngleTo(other);
  if (angle == 0.0 || CrossProduct(other).DotProduct(reference) >= 0.0) return angle;
  return QOR2PI - angle;
}

bool QORMathVector::IsParallel(const QORMathVector& other, double angleTolerance) const {
  if (IsNull() || other.IsNull()) return false;
  const double angle = GetAngleTo(other);
  return angle <= angleTolerance || angle >= QORPI - angleTolerance;
}

bool QORMathVector::IsParallel(const QORMathVector& other) const {
  return IsParallel(other, QORGetDefaultTolerance().EpsForAngleTest());
}

bool QORMathVector::IsOrthogonal(const QORMathVector& other, double angleTolerance) const {
  if (IsNull() || other.IsNull()) return false;
  return std::fabs(GetAngleTo(other) - QORPIBY2) <= angleTolerance;
}

bool QORMathVector::IsOrthogonal(const QORMathVector& other) const {
  return IsOrthogonal(other, QORGetDefaultTolerance().EpsForAngleTest());
}

bool QORMathVector::IsEqual(const QORMathVector& other, double tolerance) const {
  return (*this - other).Norm() <= tolerance;
}

bool QORMathVector::IsEqual(const QORMathVector& other) const {
  return IsEqual(other, QORGetDefaultTolerance().EpsgForLengthTest());
}

QORMathVector& QORMathVector::operator+=(const QORMathVector& other) {
  _x += other._x;
  _y += other._y;
  _z += other._z;
  return *this;
}

QORMathVector& QORMathVector::operator-=(const QORMathVector& other) {
  _x -= other._x;
  _y -= other._y;
  _z -= other._z;
  return *this;
}

QORMathVector& QORMathVector::operator*=(double factor) {
  _x *= factor;
  _y *= factor;
  _z *= factor;
  return *this;
}

QORMathVector operator+(const QORMathVector& a, const QORMathVector& b) {
  QORMathVector sum = a;
  return sum += b;
}

QORMathVector operator-(const QORMathVector& a, const QORMathVector& b) {
  QORMathVector difference = a;
  return difference -= b;
}

QORMathVector operator*(double factor, const QORMathVector& v) {
  QORMathVector scaled = v;
  return scaled *= factor;
}

QORMathVector operator*(const QORMathVector& v, double factor) { return factor * v; }

double operator*(const QORMathVector& a, const QORMathVector& b) { return a.DotProduct(b); }

QORMathVector operator^(const QORMathVector& a, const QORMathVector& b) { return a.CrossProduct(b); }

bool operator==(const QORMathVector& a, const QORMathVector& b) { return a.IsEqual(b); }
