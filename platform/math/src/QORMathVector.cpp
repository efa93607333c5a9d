/*
 * Supplies 3D vector arithmetic and the tests for null, angle, parallel, orthogonal and equal that
 * lines and planes rely on. Angle tests rest on GetAngleTo, which combines the cross and dot
 * products, while equality looks at the length of the difference. The forms without a tolerance
 * read the process-wide default at each call.
 */
#include "QORMathVector.h"

#include <cmath>

#include "QORMathConstants.h"
#include "QORTolerance.h"

void QORMathVector::GetCoord(double& x, double& y, double& z) const {
  x = x_;
  y = y_;
  z = z_;
}

void QORMathVector::GetCoord(double coords[3]) const {
  coords[0] = x_;
  coords[1] = y_;
  coords[2] = z_;
}

void QORMathVector::SetCoord(double x, double y, double z) {
  x_ = x;
  y_ = y;
  z_ = z;
}

void QORMathVector::SetCoord(const double coords[3]) { SetCoord(coords[0], coords[1], coords[2]); }

double QORMathVector::Norm() const { return std::sqrt(SquareNorm()); }

double QORMathVector::SquareNorm() const { return x_ * x_ + y_ * y_ + z_ * z_; }

// Turns (3, 0, 4), of norm 5, into (0.6, 0, 0.8). The norm is computed once, before the components
// change.
HRESULT QORMathVector::Normalize() {
  const double norm = Norm();
  // A norm that underflowed to zero or overflowed cannot give a unit vector.
  if (!(norm > 0.0) || !std::isfinite(norm)) return E_FAIL;
  x_ /= norm;
  y_ /= norm;
  z_ /= norm;
  return S_OK;
}

QORMathVector QORMathVector::Normalized() const {
  QORMathVector unit = *this;
  if (FAILED(unit.Normalize())) return *this;
  return unit;
}

// Squares can underflow, so (1e-200, 0, 0) has norm 0 and counts as null even with zero tolerance.
bool QORMathVector::IsNull(double tolerance) const { return Norm() <= tolerance; }

double QORMathVector::DotProduct(const QORMathVector& other) const {
  return x_ * other.x_ + y_ * other.y_ + z_ * other.z_;
}

QORMathVector QORMathVector::CrossProduct(const QORMathVector& other) const {
  return {y_ * other.z_ - z_ * other.y_, z_ * other.x_ - x_ * other.z_, x_ * other.y_ - y_ * other.x_};
}

double QORMathVector::GetAngleTo(const QORMathVector& other) const {
  if (IsNull() || other.IsNull()) return 0.0;
  // atan2 of sine and cosine keeps its accuracy near 0 and pi, where acos does not.
  return std::atan2(CrossProduct(other).Norm(), DotProduct(other));
}

// From (1, 0, 0) to (0, -1, 0) about (0, 0, 1) the cross product is (0, 0, -1), against the
// reference, so pi / 2 becomes 3 pi / 2. Opposite vectors have a zero cross product and give pi.
double QORMathVector::GetAngleTo(const QORMathVector& other, const QORMathVector& reference) const {
  const double angle = GetAngleTo(other);
  if (angle == 0.0 || CrossProduct(other).DotProduct(reference) >= 0.0) return angle;
  return QOR2PI - angle;
}

bool QORMathVector::IsParallel(const QORMathVector& other, double angleTolerance) const {
  // GetAngleTo answers 0 for a null vector, which would pass as parallel without this test.
  if (IsNull() || other.IsNull()) return false;
  const double angle = GetAngleTo(other);
  // The second test accepts opposite directions, whose angle is near pi.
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

// An absolute length test: unit vectors 5e-4 radians apart are equal by default (limit 1e-3), yet
// not parallel (limit 1e-5).
bool QORMathVector::IsEqual(const QORMathVector& other, double tolerance) const {
  return (*this - other).Norm() <= tolerance;
}

bool QORMathVector::IsEqual(const QORMathVector& other) const {
  return IsEqual(other, QORGetDefaultTolerance().EpsgForLengthTest());
}

QORMathVector& QORMathVector::operator+=(const QORMathVector& other) {
  x_ += other.x_;
  y_ += other.y_;
  z_ += other.z_;
  return *this;
}

QORMathVector& QORMathVector::operator-=(const QORMathVector& other) {
  x_ -= other.x_;
  y_ -= other.y_;
  z_ -= other.z_;
  return *this;
}

QORMathVector& QORMathVector::operator*=(double factor) {
  x_ *= factor;
  y_ *= factor;
  z_ *= factor;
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

// The operand types choose the meaning of *: two vectors give the dot product, a number and a
// vector a scaled vector.
double operator*(const QORMathVector& a, const QORMathVector& b) { return a.DotProduct(b); }

// In C++ ^ binds more loosely than *, + and ==, so a cross product inside a larger expression
// needs parentheses: a ^ b * c means a ^ (b * c).
QORMathVector operator^(const QORMathVector& a, const QORMathVector& b) { return a.CrossProduct(b); }

bool operator==(const QORMathVector& a, const QORMathVector& b) { return a.IsEqual(b); }
