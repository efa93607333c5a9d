#include "QORMathLine.h"

#include "QORTolerance.h"

QORMathLine::QORMathLine(const QORMathPoint& origin, const QORMathVector& direction, double scale)
    : _origin(origin), _direction(direction), _scale(scale) {}

bool QORMathLine::IsDegenerate() const { return (_scale * _direction).IsNull(); }

QORMathPoint QORMathLine::EvalPoint(double t) const { return _origin + (t * _scale) * _direction; }

void QORMathLine::EvalPoint(double t, QORMathPoint& point) const { point = EvalPoint(t); }

void QORMathLine::Project(const QORMathPoint& point, double& t) const {
  const QORMathVector step = _scale * _direction;
  const double squareStep = step.SquareNorm();
  t = squareStep > 0.0 ? ((point - _origin) * step) / squareStep : 0.0;
}

QORMathPoint QORMathLine::Project(const QORMathPoint& point) const {
  double t = 0.0;
  Project(point, t);
  return EvalPoint(t);
}

double QORMathLine::DistanceTo(const QORMathPoint& point) const { return point.DistanceTo(Project(point)); }

int QORMathLine::Intersect(const QORMathLine& other, double minThis, double maxThis, double minOther, double maxOther,
                           double tolerance, double& t, double& s) const {
  if (IsDegenerate() || other.IsDegenerate()) return -1;
  const QORMathVector d1 = _scale * _direction;
  const QORMathVector d2 = other._scale * other._direction;
  if (d1.IsParallel(d2)) {
    if (DistanceTo(other._origin) > tolerance) return 0;
    Project(other._origin, t);
    other.Project(_origin, s);
    return 2;
  }
  // The nearest points of the two lines: (O1 + t d1 - O2 - s d2) is orthogonal to d1 and d2.
  const QORMathVector w = _origin - other._origin;
  const double a = d1 * d1;
  const double b = d1 * d2;
  const double c = d2 * d2;
  const double d = d1 * w;
  const double e = d2 * w;
  const double det = a * c - b * b;
  if (!(det > 0.0)) return 0;
  const double tThis = (b * e - c * d) / det;
  const double tOther = (a * e - b * d) / det;
  if (tThis < minThis || tThis > maxThis || tOther < minOther || tOther > maxOther) return 0;
  if (EvalPoint(tThis).DistanceTo(other.EvalPoint(tOther)) > tolerance) return 0;
  t = tThis;
  s = tOther;
  return 1;
}
