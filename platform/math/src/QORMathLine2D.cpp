/*
 * Evaluates, projects onto and intersects 2D lines of the form origin + t * scale * direction.
 * Parameters therefore count scaled steps, not lengths.
 */
#include "QORMathLine2D.h"

#include <cmath>

#include "QORTolerance.h"

bool QORMathLine2D::IsDegenerate() const { return (scale_ * direction_).IsNull(); }

QORMathPoint2D QORMathLine2D::EvalPoint(double t) const { return origin_ + (t * scale_) * direction_; }

double QORMathLine2D::ProjectParam(const QORMathPoint2D& point) const {
  const QORMathVector2D step = scale_ * direction_;
  const double square = step.SquareNorm();
  if (square == 0.0) return 0.0;
  return ((point - origin_) * step) / square;
}

// Returns -1 for a degenerate line, 0 for parallel lines apart, 2 for coincident ones and 1 for a
// crossing; t and s are set only for 1.
int QORMathLine2D::Intersect(const QORMathLine2D& other, double& t, double& s) const {
  const QORMathVector2D u = scale_ * direction_;
  const QORMathVector2D v = other.scale_ * other.direction_;
  if (u.IsNull() || v.IsNull()) return -1;
  const QORTolerance& tolerance = QORGetDefaultTolerance();
  const QORMathVector2D w = other.origin_ - origin_;
  const double cross = u ^ v;
  // Parallel when the sine of the angle between them is below the angle test.
  if (std::fabs(cross) <= tolerance.EpsForAngleTest() * u.Norm() * v.Norm()) {
    const double apart = std::fabs(u ^ w) / u.Norm();
    return apart <= tolerance.EpsgForLengthTest() ? 2 : 0;
  }
  // origin + t u = other.origin + s v.
  t = (w ^ v) / cross;
  // With u = (1, 0), v = (0, 1), w = (3, -2), cross is 1, t is 3 and s is 2.
  s = (w ^ u) / cross;
  return 1;
}
