// An infinite straight line of the plane: an origin, a direction and a scale.
// The point of parameter t is origin + t * scale * direction, so with a unit
// direction and the scale set to a segment's length the parameters 0 and 1 are
// the segment's ends.
#pragma once

#include "QORMathPoint2D.h"
#include "QORMathVector2D.h"

class QORMathLine2D {
 public:
  // The x axis: origin (0, 0), direction (1, 0), scale 1.
  QORMathLine2D() = default;
  QORMathLine2D(const QORMathPoint2D& origin, const QORMathVector2D& direction, double scale = 1.0)
      : origin_(origin), direction_(direction), scale_(scale) {}

  const QORMathPoint2D& GetOrigin() const { return origin_; }
  const QORMathVector2D& GetDirection() const { return direction_; }
  double GetScale() const { return scale_; }
  void SetOrigin(const QORMathPoint2D& origin) { origin_ = origin; }
  void SetDirection(const QORMathVector2D& direction) { direction_ = direction; }
  void SetScale(double scale) { scale_ = scale; }

  // True when scale * direction is the null vector: the line is a point.
  bool IsDegenerate() const;
  QORMathPoint2D EvalPoint(double t) const;
  // The parameter of the orthogonal projection of the point (0 for a degenerate line).
  double ProjectParam(const QORMathPoint2D& point) const;
  QORMathPoint2D Project(const QORMathPoint2D& point) const { return EvalPoint(ProjectParam(point)); }

  // Intersection with another line:
  //  1  one point: t is its parameter on this line, s on the other;
  //  2  the two lines are one (parallel within the angle tolerance, and the
  //     other's origin within the length tolerance of this line); t, s untouched;
  //  0  parallel and apart; t, s untouched;
  // -1  a degenerate line; t, s untouched.
  // The tolerances are the default tolerance's angle and length tests.
  int Intersect(const QORMathLine2D& other, double& t, double& s) const;

 private:
  QORMathPoint2D origin_;
  QORMathVector2D direction_{1.0, 0.0};
  double scale_ = 1.0;
};
