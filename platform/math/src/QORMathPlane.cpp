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
    : _origin(origin), _first(first), _second(second) {}

QORMathPlane::QORMathPlane(const QORMathPoint& origin, const QORMathVector& normal) : _origin(origin) {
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
  _first = first;
  _second = n ^ first;
}

void QORMathPlane::GetDirections(QORMathVector& first, QORMathVector& second) const {
  first = _first;
  second = _second;
}

QORMathVector QORMathPlane::GetNormal() const {
  if (!SpansPlane(_first, _second)) return {};
  return (_first ^ _second).Normalized();
}

void QORMathPlane::SetDirections(const QORMathVector& first, const QORMathVector& second) {
  _first = first;
  _second = second;
}

HRESULT QORMathPlane::SetVectors(const QORMathVector& first, const QORMathVector& second) {
  if (first.IsNull() || second.IsNull() || first.IsParallel(second)) return E_FAIL;
  QORMathVector unitFirst = first;
  if (FAILED(unitFirst.Normalize())) return E_FAIL;
  QORMathVector unitSecond = second - (second * unitFirst) * unitFirst;
  if (FAILED(unitSecond.Normalize())) return E_FAIL;
  _first = unitFirst;
  _second = unitSecond;
  return S_OK;
}

bool QORMathPlane::IsDegenerate(double angleTolerance) const {
  if (_first.IsNull() || _second.IsNull()) return true;
  return !SpansPlane(_first, _second) || _first.IsParallel(_second, angleTolerance);
}

bool QORMathPlane::IsDegenerate() const { return IsDegenerate(QORGetDefaultTolerance().EpsForAngleTest()); }

QORMathPoint QORMathPlane::EvalPoint(double u, double v) const { return _origin + u * _first + v * _second; }

void QORMathPlane::GetParams(const QORMathPoint& point, double& u, double& v) const {
  const QORMathVector w = point - _origin;
  const double a = _first * _first;
  const double b = _first * _second;
  const double c = _second * _second;
  const double p = w * _first;
  const double q = w * _second;
  if (SpansPlane(_first, _second)) {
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
  if (SpansPlane(_first, _second)) {
    const QORMathVector n = GetNormal();
    return point - ((point - _origin) * n) * n;
  }
  double u = 0.0;
  double v = 0.0;
  GetParams(point, u, v);
  return EvalPoint(u, v);
}

double QORMathPlane::DistanceTo(const QORMathPoint& point) const {
  if (SpansPlane(_first, _second)) return (point - _origin) * GetNormal();
  return point.DistanceTo(Project(point));
}

int QORMathPlane::Intersect(const QORMathPlane& other, QORMathLine& line) const {
  if (!SpansPlane(_first, _second) || !SpansPlane(other._first, other._second)) return -1;
  const QORMathVector n1 = GetNormal();
  const QORMathVector n2 = other.GetNormal();
  if (n1.IsParallel(n2)) {
    return std::fabs(DistanceTo(other._origin)) <= QORGetDefaultTolerance().EpsgForLengthTest() ? 2 : 0;
  }
  // The line's point nearest to this origin is origin + alpha n1 + beta n2 with
  // n1 . (alpha n1 + beta n2) = 0 (on this plane) and n2 . (X - other origin) = 0.
  const double c = n1 * n2;
  const double h = n2 * (other._origin - _origin);
  const double beta = h / (1.0 - c * c);
  const double alpha = -c * beta;
  line = QORMathLine(_origin + alpha * n1 + beta * n2, (n1 ^ n2).Normalized());
  return 1;
}

int QORMathPlane::Intersect(const QORMathLine& line, double& t, double& u, double& v, double tolerance) const {
  if (!SpansPlane(_first, _second) || line.IsDegenerate()) return -1;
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

void QORMathPlane::Invert() { _second = -_second; }

QORMathPlane QORMathPlane::GetInverted() const {
  QORMathPlane inverted = *this;
  inverted.Invert();
  return inverted;
}
