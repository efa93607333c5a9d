#include "QORMathPlane.h"

#include <cmath>

#include "QORTolerance.h"

namespace {

// Below this ratio |first ^ second|^2 / (|first|^2 |second|^2) (a squared sine) the directions
// are numerically collinear: the 2x2 system of GetParams can no longer be solved.
constexpr double kCollinearSquareSine = 1.0e-20;

bool SpansPlane(const QORMathVector& first, const QORMathVector& second) {
  const double a = first.SquareNorm();
  const double c = second.SquareNorm();
  if (!(a > 0.0) || !(c > 0.0)) return false;
  return (first ^ second).SquareNorm() > kCollinearSquareSine * a * c;
}

}  // namespace

QORMathPlane::QORMathPlane(const QORMathPoint& origin, const QORMathVector& first, const QORMathVector& second)
    : origin_(origin), first_(first), second_(second) {}

QORMathPlane::QORMathPlane(const QORMathPoint& origin, const QORMathVector& normal) : origin_(origin) {
  QORMathVector n = normal;
  if (FAILED(n.Normalize())) return;
  // Start from the coordinate axis least aligned with the normal, so that what remains of it
  // after removing its normal part is well away from null.
  const double ax = std::fabs(n.GetX());
  const double ay = std::fabs(n.GetY());
  const double az = std::fabs(n.GetZ());
  QORMathVector axis(0.0, 0.0, 1.0);
  if (ax <= ay && ax <= az)
    axis = QORMathVector(1.0, 0.0, 0.0);
  else if (ay <= az)
    axis = QORMathVector(0.0, 1.0, 0.0);
  QORMathVector first = axis - (axis * n) * n;
  if (FAILED(first.Normalize())) return;
  first_ = first;
  second_ = n ^ first;
}

void QORMathPlane::GetDirections(QORMathVector& first, QORMathVector& second) const {
  first = first_;
  second = second_;
}

QORMathVector QORMathPlane::GetNormal() const {
  if (!SpansPlane(first_, second_)) return {};
  return (first_ ^ second_).Normalized();
}

void QORMathPlane::SetDirections(const QORMathVector& first, const QORMathVector& second) {
  first_ = first;
  second_ = second;
}

HRESULT QORMathPlane::SetVectors(const QORMathVector& first, const QORMathVector& second) {
  if (first.IsNull() || second.IsNull() || first.IsParallel(second)) return E_FAIL;
  QORMathVector unitFirst = first;
  if (FAILED(unitFirst.Normalize())) return E_FAIL;
  QORMathVector unitSecond = second - (second * unitFirst) * unitFirst;
  if (FAILED(unitSecond.Normalize())) return E_FAIL;
  first_ = unitFirst;
  second_ = unitSecond;
  return S_OK;
}

bool QORMathPlane::IsDegenerate(double angleTolerance) const {
  if (first_.IsNull() || second_.IsNull()) return true;
  return !SpansPlane(first_, second_) || first_.IsParallel(second_, angleTolerance);
}

bool QORMathPlane::IsDegenerate() const { return IsDegenerate(QORGetDefaultTolerance().EpsForAngleTest()); }

QORMathPoint QORMathPlane::EvalPoint(double u, double v) const { return origin_ + u * first_ + v * second_; }

void QORMathPlane::GetParams(const QORMathPoint& point, double& u, double& v) const {
  const QORMathVector w = point - origin_;
  const double a = first_ * first_;
  const double b = first_ * second_;
  const double c = second_ * second_;
  const double p = w * first_;
  const double q = w * second_;
  if (SpansPlane(first_, second_)) {
    // Normal equations of origin + u first + v second = projection of the point.
    const double det = a * c - b * b;
    u = (c * p - b * q) / det;
    v = (a * q - b * p) / det;
    return;
  }
  // The directions span at most a line: the nearest point of that line, or the origin.
  u = 0.0;
  v = 0.0;
  if (a > 0.0)
    u = p / a;
  else if (c > 0.0)
    v = q / c;
}

void QORMathPlane::Project(const QORMathPoint& point, double& u, double& v) const { GetParams(point, u, v); }

QORMathPoint QORMathPlane::Project(const QORMathPoint& point) const {
  if (SpansPlane(first_, second_)) {
    const QORMathVector n = GetNormal();
    return point - ((point - origin_) * n) * n;
  }
  double u = 0.0;
  double v = 0.0;
  GetParams(point, u, v);
  return EvalPoint(u, v);
}

double QORMathPlane::DistanceTo(const QORMathPoint& point) const {
  if (SpansPlane(first_, second_)) return (point - origin_) * GetNormal();
  return point.DistanceTo(Project(point));
}

int QORMathPlane::Intersect(const QORMathPlane& other, QORMathLine& line) const {
  if (!SpansPlane(first_, second_) || !SpansPlane(other.first_, other.second_)) return -1;
  const QORMathVector n1 = GetNormal();
  const QORMathVector n2 = other.GetNormal();
  if (n1.IsParallel(n2)) {
    return std::fabs(DistanceTo(other.origin_)) <= QORGetDefaultTolerance().EpsgForLengthTest() ? 2 : 0;
  }
  // The line's point nearest to this origin is origin + alpha n1 + beta n2 with
  // n1 . (alpha n1 + beta n2) = 0 (on this plane) and n2 . (X - other origin) = 0.
  const double c = n1 * n2;
  const double h = n2 * (other.origin_ - origin_);
  const double beta = h / (1.0 - c * c);
  const double alpha = -c * beta;
  line = QORMathLine(origin_ + alpha * n1 + beta * n2, (n1 ^ n2).Normalized());
  return 1;
}

int QORMathPlane::Intersect(const QORMathLine& line, double& t, double& u, double& v, double tolerance) const {
  if (!SpansPlane(first_, second_) || line.IsDegenerate()) return -1;
  const QORMathVector n = GetNormal();
  const QORMathVector step = line.GetScale() * line.GetDirection();
  const double height = DistanceTo(line.GetOrigin());
  if (step.IsOrthogonal(n)) {
    if (std::fabs(height) > tolerance) return 0;
    t = 0.0;
    GetParams(line.GetOrigin(), u, v);
    return 2;
  }
  t = -height / (step * n);
  GetParams(line.EvalPoint(t), u, v);
  return 1;
}

void QORMathPlane::Invert() { second_ = -second_; }

QORMathPlane QORMathPlane::GetInverted() const {
  QORMathPlane inverted = *this;
  inverted.Invert();
  return inverted;
}
