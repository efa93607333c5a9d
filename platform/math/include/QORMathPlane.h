// A plane: an origin and two directions that span it.
#pragma once

#include "QORMathLine.h"
#include "QORMathPoint.h"
#include "QORMathVector.h"

// The directions are kept as given: neither normalised nor made orthogonal. The point of
// parameters (u, v) is origin + u * first + v * second, and GetParams inverts exactly that
// map, so a plane with non-unit or non-orthogonal directions converts points consistently.
// The normal is the unit vector of first ^ second.
class QORMathPlane {
 public:
  // Origin (0, 0, 0), first direction (1, 0, 0), second direction (0, 1, 0).
  QORMathPlane() = default;
  QORMathPlane(const QORMathPoint& origin, const QORMathVector& first, const QORMathVector& second);
  // A plane of the given normal: the directions are an orthonormal pair with
  // first ^ second along the normal. A null normal gives the default directions.
  QORMathPlane(const QORMathPoint& origin, const QORMathVector& normal);

  const QORMathPoint& GetOrigin() const { return origin_; }
  void GetDirections(QORMathVector& first, QORMathVector& second) const;
  const QORMathVector& GetFirstDirection() const { return first_; }
  const QORMathVector& GetSecondDirection() const { return second_; }
  // The unit normal; the null vector for a degenerate plane.
  QORMathVector GetNormal() const;

  void SetOrigin(const QORMathPoint& origin) { origin_ = origin; }
  // Stores the directions as given, even degenerate ones (see IsDegenerate).
  void SetDirections(const QORMathVector& first, const QORMathVector& second);
  // Sets an orthonormal frame spanning the two vectors: first := the unit vector of first,
  // second := the unit vector of the part of second orthogonal to it (on the same side).
  // E_FAIL, with the plane unchanged, when the two do not span a plane (IsDegenerate's test).
  HRESULT SetVectors(const QORMathVector& first, const QORMathVector& second);

  // True when a direction is null or the two are parallel within the angle tolerance
  // (default: the default tolerance's angle test): they do not span a plane.
  bool IsDegenerate(double angleTolerance) const;
  bool IsDegenerate() const;

  QORMathPoint EvalPoint(double u, double v) const;
  // The parameters (u, v) of the orthogonal projection of the point on the plane:
  // EvalPoint(u, v) is that projection. For a degenerate plane, the parameters of the
  // nearest point of the line (or of the origin) that the directions still span.
  void GetParams(const QORMathPoint& point, double& u, double& v) const;
  // The orthogonal projection on the plane.
  QORMathPoint Project(const QORMathPoint& point) const;
  // The same as GetParams.
  void Project(const QORMathPoint& point, double& u, double& v) const;
  // The signed distance along the normal (positive on the normal's side). For a degenerate
  // plane, the distance (unsigned) to the line or point that the directions still span.
  double DistanceTo(const QORMathPoint& point) const;

  // Intersection with another plane, within the default tolerances (angle and length):
  // 0: parallel and apart; 1: a line, returned with a unit direction (normal ^ other normal)
  // and as origin the point of the line nearest to this plane's origin; 2: the same plane;
  // -1: a degenerate plane. The line is written only for 1.
  int Intersect(const QORMathPlane& other, QORMathLine& line) const;
  // Intersection with a line: 1: one point, t its parameter on the line, (u, v) its
  // parameters on the plane; 0: the line is parallel to the plane (within the default
  // angle tolerance) and lies farther than the tolerance (a length) from it; 2: the line
  // lies in the plane, t = 0 and (u, v) the parameters of the line's origin; -1: the plane
  // or the line is degenerate. The outputs are written only for 1 and 2.
  int Intersect(const QORMathLine& line, double& t, double& u, double& v, double tolerance) const;

  // Reverses the plane's orientation (its normal) by reversing the second direction;
  // origin and first direction stay.
  void Invert();
  QORMathPlane GetInverted() const;

 private:
  QORMathPoint origin_;
  QORMathVector first_{1.0, 0.0, 0.0};
  QORMathVector second_{0.0, 1.0, 0.0};
};
