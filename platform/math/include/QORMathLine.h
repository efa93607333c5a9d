// An infinite straight line: an origin, a direction and a scale.
#pragma once

#include "QORMathPoint.h"

// The point of parameter t is origin + t * scale * direction. The direction is kept as given
// (it need not be unit length); with a unit direction and the scale set to a segment's length,
// the parameters 0 and 1 are the segment's ends.
class QORMathLine {
 public:
  // The x axis: origin (0, 0, 0), direction (1, 0, 0), scale 1.
  QORMathLine() = default;
  QORMathLine(const QORMathPoint& origin, const QORMathVector& direction, double scale = 1.0);

  const QORMathPoint& GetOrigin() const { return origin_; }
  const QORMathVector& GetDirection() const { return direction_; }
  double GetScale() const { return scale_; }
  void SetOrigin(const QORMathPoint& origin) { origin_ = origin; }
  void SetDirection(const QORMathVector& direction) { direction_ = direction; }
  void SetScale(double scale) { scale_ = scale; }

  // True when scale * direction is the null vector: the line is a point.
  bool IsDegenerate() const;

  QORMathPoint EvalPoint(double t) const;
  void EvalPoint(double t, QORMathPoint& point) const;

  // The orthogonal projection of the point on the line (the origin for a degenerate line).
  QORMathPoint Project(const QORMathPoint& point) const;
  // The parameter of that projection (0 for a degenerate line).
  void Project(const QORMathPoint& point, double& t) const;
  double DistanceTo(const QORMathPoint& point) const;

  // Intersection with another line, the parameters of each line limited to [min, max].
  // 1: the lines meet at one point within the tolerance (a length); t and s are its
  //    parameters on this line and on the other (the nearest points of the two lines).
  // 2: the lines are parallel and lie within the tolerance of each other; t, s give the
  //    other's origin projected on this line and this line's origin on the other.
  // 0: no intersection (parallel apart, skew, or outside the parameter limits); t, s untouched.
  // -1: a degenerate line; t, s untouched.
  int Intersect(const QORMathLine& other, double minThis, double maxThis, double minOther, double maxOther,
                double tolerance, double& t, double& s) const;

 private:
  QORMathPoint origin_;
  QORMathVector direction_{1.0, 0.0, 0.0};
  double scale_ = 1.0;
};
