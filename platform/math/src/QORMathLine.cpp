/*
 * Treats a line as origin + t * step, where step is scale times direction, and derives evaluation,
 * projection, distance and intersection from that form. Parameters count steps, so t is a length
 * only when the step has unit length. Distance goes through projection, and Intersect combines all
 * of them.
 */
#include "QORMathLine.h"

#include "QORTolerance.h"

QORMathLine::QORMathLine(const QORMathPoint& origin, const QORMathVector& direction, double scale)
    : origin_(origin), direction_(direction), scale_(scale) {}

bool QORMathLine::IsDegenerate() const { return (scale_ * direction_).IsNull(); }

QORMathPoint QORMathLine::EvalPoint(double t) const { return origin_ + (t * scale_) * direction_; }

void QORMathLine::EvalPoint(double t, QORMathPoint& point) const { point = EvalPoint(t); }

void QORMathLine::Project(const QORMathPoint& point, double& t) const {
  const QORMathVector step = scale_ * direction_;
  const double squareStep = step.SquareNorm();
  // With origin (0, 0, 0), step (2, 0, 0) and point (6, 5, 0), t = 12 / 4 = 3. A null step would
  // divide by zero, so it gives 0, the origin.
  t = squareStep > 0.0 ? ((point - origin_) * step) / squareStep : 0.0;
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
  const QORMathVector d1 = scale_ * direction_;
  const QORMathVector d2 = other.scale_ * other.direction_;
  if (d1.IsParallel(d2)) {
    // Parallel lines coincide when one origin lies on the other line; t and s then locate each
    // origin on the opposite line.
    if (DistanceTo(other.origin_) > tolerance) return 0;
    Project(other.origin_, t);
    other.Project(origin_, s);
    return 2;
  }
  // The nearest points of the two lines: (O1 + t d1 - O2 - s d2) is orthogonal to d1 and d2.
  const QORMathVector w = origin_ - other.origin_;
  const double a = d1 * d1;
  const double b = d1 * d2;
  const double c = d2 * d2;
  const double d = d1 * w;
  const double e = d2 * w;
  // Equals the squared norm of d1 ^ d2; rounding may still bring it to zero.
  const double det = a * c - b * b;
  if (!(det > 0.0)) return 0;
  const double tThis = (b * e - c * d) / det;
  const double tOther = (a * e - b * d) / det;
  if (tThis < minThis || tThis > maxThis || tOther < minOther || tOther > maxOther) return 0;
  // Lines in space can pass without meeting, so the gap between the nearest points decides. The
  // outputs are written only after this test.
  if (EvalPoint(tThis).DistanceTo(other.EvalPoint(tOther)) > tolerance) return 0;
  t = tThis;
  s = tOther;
  return 1;
}
