// The new annotation plane of each case, built from the annotation's
// geometry when no existing view's plane fits, the direction helpers the
// cases share, and the orientation of a plane in the view.
#include <cmath>
#include <limits>

#include "QORComponentFactory.h"
#include "QORITPSViewModelServices.h"
#include "QORMathConstants.h"
#include "QORMathLine2D.h"
#include "QORTPSOperatorAnnotPlaneBase.h"
#include "QORTPSOperatorPlaneOfDimOnFillet.h"
#include "QORTolerance.h"

namespace {

// Radians: it is compared with the result of GetAngleTo. kSmall below serves both for components
// of directions and for the distance between two axes in case 12.
constexpr double kParallelAngle = 1.0e-5;
constexpr double kSmall = 1.0e-6;

// The plane of a view that shows the hole surface set, from the view-model
// services; the plane is left as it is when they give none.
void HoleViewPlane(QORITTRS* iHole, QORMathPlane& ioPlane) {
  QORITPSViewModelServices* made = nullptr;
  if (FAILED(QORInstantiateComponent("QORTPSViewModelServices", IID_QORITPSViewModelServices,
                                     reinterpret_cast<void**>(&made))) ||
      !made)
    return;
  QORITPSViewModelServices_var services = QORITPSViewModelServices_var::Adopt(made);
  // The services fill a local plane, so a failing call cannot leave ioPlane half written.
  QORMathPlane plane;
  if (SUCCEEDED(services->ComputeViewPlaneFromTTRS(iHole, plane))) ioPlane = plane;
}

// Opposite directions count as parallel too: an angle within 1.0e-5 of 0 or of pi passes.
bool ParallelTo(const QORMathVector& iA, const QORMathVector& iB) {
  const double angle = iA.GetAngleTo(iB);
  return angle < kParallelAngle || std::fabs(angle - QORPI) < kParallelAngle;
}

// A vector that cannot be normalized comes back as it was, so callers may not rely on length 1 for
// a null input.
QORMathVector Unit(const QORMathVector& iVector) {
  QORMathVector unit = iVector;
  if (FAILED(unit.Normalize())) return iVector;
  return unit;
}

}  // namespace

// The result never has a positive dot product with the sight direction. With sight (0, 0, -1), the
// normal (0, 0, -1) gives 1 and is turned into (0, 0, 1); a normal square to the sight gives 0 and
// is kept.
QORMathVector QORTPSOperatorAnnotPlaneBase::FacingViewer(const QORMathVector& iNormal) const {
  return iNormal * QORMathVector(sight_) > 0.0 ? -1.0 * iNormal : iNormal;
}

// Finds a unit vector perpendicular to iVector that lies as square to the sight as the candidates
// allow. A null vector returns false and leaves oSide untouched.
bool QORTPSOperatorAnnotPlaneBase::SideDirection(const QORMathVector& iVector, QORMathVector& oSide) const {
  if (iVector.SquareNorm() == 0.0) return false;
  const QORMathVector sight(sight_);
  const double a = std::fabs(iVector.GetX()), b = std::fabs(iVector.GetY()), c = std::fabs(iVector.GetZ());
  double best = std::numeric_limits<double>::max();
  bool found = false;
  const auto consider = [&](const QORMathVector& iCandidate) {
    const QORMathVector unit = Unit(iCandidate);
    const double across = std::fabs(unit * sight);
    // The strict comparison keeps the earlier candidate on a tie.
    if (!found || across < best) {
      oSide = unit;
      best = across;
      found = true;
    }
  };
  // Each test drops a smallest component and swaps the other two with one sign changed, which
  // gives a perpendicular vector that cannot be null. Ties bring in several candidates: (0, 0, 5)
  // offers Y and -X, and with the sight along Y the second wins, its share along the sight being 0
  // against 1.
  if (b >= a && c >= a) consider(QORMathVector(0, iVector.GetZ(), -iVector.GetY()));
  if (a >= b && c >= b) consider(QORMathVector(-iVector.GetZ(), 0, iVector.GetX()));
  if (a >= c && b >= c) consider(QORMathVector(iVector.GetY(), -iVector.GetX(), 0));
  return found;
}

// The normal is the direction crossed with a reference axis, so the plane contains the direction.
// X is the reference unless the direction is parallel to it, where the cross product would vanish.
// Direction (0, 0, 1) gives the normal (0, 1, 0).
QORMathPlane QORTPSOperatorAnnotPlaneBase::AxisContainingPlane(const QORMathPoint& iPoint,
                                                               const QORMathVector& iDirection) {
  const QORMathVector r =
      ParallelTo(iDirection, QORMathVector(1, 0, 0)) ? QORMathVector(0, 1, 0) : QORMathVector(1, 0, 0);
  return QORMathPlane(iPoint, iDirection ^ r);
}

// Gives the normal of the plane through iOrigin that holds both iDirection and iToward. For
// direction (0, 0, 1), origin (0, 0, 0) and toward (3, 0, 7), the projection is (3, 0, 0) and the
// normal (0, 1, 0).
QORMathVector QORTPSOperatorAnnotPlaneBase::SwungNormal(const QORMathVector& iDirection, const QORMathPoint& iOrigin,
                                                        const QORMathPoint& iToward) {
  const QORMathPoint projected = QORMathPlane(iOrigin, iDirection).Project(iToward);
  if (projected.DistanceTo(iOrigin) >= QORGetDefaultTolerance().EpsgForLengthTest())
    return Unit(iDirection ^ (projected - iOrigin));
  // Here iToward lies on the axis within tolerance and fixes no swing, so a horizontal normal
  // perpendicular to the direction is used. A direction along Z would make that formula null,
  // hence the fixed X.
  if (std::fabs(iDirection.GetX()) < kSmall && std::fabs(iDirection.GetY()) < kSmall) return QORMathVector(1, 0, 0);
  return QORMathVector(iDirection.GetY(), -iDirection.GetX(), 0);
}

// The plane is spanned by the vector and its side direction. oPlane is written only on success, so
// callers that ignore the result keep their earlier plane when the vector is null.
bool QORTPSOperatorAnnotPlaneBase::PlaneOfVector(const QORMathPoint& iPoint, const QORMathVector& iVector,
                                                 QORMathPlane& oPlane) const {
  QORMathVector side;
  if (!SideDirection(iVector, side)) return false;
  oPlane = QORMathPlane(iPoint, iVector, side);
  return true;
}

// The lines may pass each other in space. Both are expressed in the parameters of w, the plane
// through o1 along both directions, and crossed there in 2D. With o1 (0, 0, 0), d1 along X, o2 (2,
// 5, 3) and d2 along Y, w is z = 0, d is (0, 0, 3) and the crossing point is (2, 0, 0).
bool QORTPSOperatorAnnotPlaneBase::CrossingPlane(int iCase, QORMathPlane& oPlane) const {
  const QORMathLine& l1 = slots_[0].line;
  const QORMathLine& l2 = slots_[1].line;
  const QORMathPoint o1 = l1.GetOrigin(), o2 = l2.GetOrigin();
  const QORMathVector d1 = l1.GetDirection(), d2 = l2.GetDirection();
  const QORMathPlane w(o1, d1, d2);
  const QORMathVector d = o2 - w.Project(o2);
  const auto in2D = [&](const QORMathPoint& iPoint) {
    double u = 0, v = 0;
    w.GetParams(iPoint, u, v);
    return QORMathPoint2D(u, v);
  };
  const QORMathPoint2D a = in2D(o1), b = in2D(o1 + d1), c = in2D(o2), e = in2D(o2 + d2);
  const QORMathLine2D first(a, QORMathVector2D(b.GetX() - a.GetX(), b.GetY() - a.GetY()));
  const QORMathLine2D second(c, QORMathVector2D(e.GetX() - c.GetX(), e.GetY() - c.GetY()));
  double t = 0, s = 0;
  // Anything but a single crossing, as with parallel lines, leaves oPlane unchanged.
  if (first.Intersect(second, t, s) != 1) return false;
  const QORMathPoint2D crossing = first.EvalPoint(t);
  const QORMathPoint point = w.EvalPoint(crossing.GetX(), crossing.GetY());
  // Case 14 wants the plane to contain the offset d between the lines; the other case spans it
  // with d2 and a vector that are both perpendicular to d.
  if (iCase == 14) {
    QORMathVector side;
    if (!SideDirection(d, side)) return false;
    oPlane = QORMathPlane(point, d, side);
  } else {
    oPlane = QORMathPlane(point, d2, d ^ d2);
  }
  return true;
}

// Changes only the two directions of the plane. The normal is turned to the viewer first, then the
// in-plane axes are picked among four quarter turns so that the second one points most nearly
// along up_.
void QORTPSOperatorAnnotPlaneBase::OrientPlane(QORMathPlane& ioPlane) const {
  const QORMathVector n = FacingViewer(ioPlane.GetNormal());
  const QORMathVector axes[3] = {QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1)};
  int nearest = 0;
  // The world axis whose angle to the normal is closest to 90 degrees lies closest to the plane.
  // On a tie the lower index stays, so a normal along Z picks X.
  double gap = std::fabs(axes[0].GetAngleTo(n) - QORPI / 2.0);
  for (int i = 1; i < 3; ++i) {
    const double g = std::fabs(axes[i].GetAngleTo(n) - QORPI / 2.0);
    if (g < gap) {
      gap = g;
      nearest = i;
    }
  }
  // Removing the part along n lays the axis in the plane. The remainder cannot vanish, because the
  // chosen axis is never the one along n.
  const QORMathVector u = Unit(axes[nearest] - (axes[nearest] * n) * n);
  const QORMathVector s = n ^ u;
  // Every pair keeps n as first ^ second. With n along Z, u is X and s is Y; if up_ is (-1, 0, 0),
  // the last pair wins with first Y and second -X.
  const QORMathVector pairs[4][2] = {{u, s}, {-1.0 * u, -1.0 * s}, {-1.0 * s, u}, {s, -1.0 * u}};
  const QORMathVector up(up_);
  int chosen = 0;
  double best = pairs[0][1] * up;
  for (int i = 1; i < 4; ++i) {
    const double dot = pairs[i][1] * up;
    if (dot > best) {
      best = dot;
      chosen = i;
    }
  }
  ioPlane.SetDirections(pairs[chosen][0], pairs[chosen][1]);
}

// ioPlane is both input and output: a branch that cannot build its plane leaves the incoming one
// in place. Several cases accept their two elements in either order and sort them out by the slot
// codes.
void QORTPSOperatorAnnotPlaneBase::BuildPlaneForCase(QORMathPlane& ioPlane) {
  const ElementSlot& s1 = slots_[0];
  const ElementSlot& s2 = slots_[1];
  const int c1 = s1.code;
  const QORMathPoint position(position_);
  const QORMathPoint o1 = s1.line.GetOrigin(), o2 = s2.line.GetOrigin();
  const QORMathVector d1 = s1.line.GetDirection(), d2 = s2.line.GetDirection();
  // When the first slot does not have code 5, the second is taken without a test of its own code.
  const ElementSlot* five = c1 == 5 ? &s1 : &s2;
  const ElementSlot* other = c1 == 5 ? &s2 : &s1;

  // A view of a hole: the plane the view-model services give for it.
  if (hole_ && (caseCode_ == 2 || caseCode_ == 10 || caseCode_ == 12 || caseCode_ == 28)) {
    // The return follows even when the services give nothing, so the switch never replaces the
    // plane for a hole in these cases.
    HoleViewPlane(hole_, ioPlane);
    return;
  }
  switch (caseCode_) {
    case 1:
      ioPlane = QORMathPlane(s1.point, FacingViewer(QORMathVector(1, 0, 0)));
      return;
    case 2:
    case 4:
      ioPlane = QORMathPlane(o1, FacingViewer(d1));
      return;
    case 3:
    case 19:
      ioPlane = QORMathPlane(o1, FacingViewer(SwungNormal(d1, o1, position)));
      return;
    case 7:
      PlaneOfVector(s1.point, s2.point - s1.point, ioPlane);
      return;
    case 8: {
      const bool first = c1 == 1 || c1 == 2;
      ioPlane = QORMathPlane(first ? s1.point : s2.point, (first ? s2.line : s1.line).GetDirection());
      return;
    }
    // The plane holds the point and its projection on the face. A point exactly on the face makes
    // that vector null, and ioPlane stays.
    case 9: {
      const bool first = c1 == 1 || c1 == 2;
      const QORMathPoint& x = first ? s1.point : s2.point;
      const QORMathPlane& f = first ? s2.plane : s1.plane;
      PlaneOfVector(x, f.Project(x) - x, ioPlane);
      return;
    }
    case 10: {
      const QORMathVector n = s1.plane.GetNormal();
      // A horizontal vector perpendicular to n, so the resulting plane contains n. For n along Z
      // the first formula would be null, and X takes its place.
      QORMathVector v = (std::fabs(n.GetX()) >= kSmall || std::fabs(n.GetY()) >= kSmall)
                            ? QORMathVector(n.GetY(), -n.GetX(), 0)
                            : QORMathVector(1, 0, 0);
      ioPlane = QORMathPlane(zeroZMode_ ? position : s1.plane.GetOrigin(), FacingViewer(v));
      return;
    }
    case 11: {
      const bool first = c1 == 9 || c1 == 10;
      const QORMathLine& l = first ? s2.line : s1.line;
      const QORMathPlane& f = first ? s1.plane : s2.plane;
      const QORMathPoint x = f.Project(l.GetOrigin());
      QORMathVector w = l.GetDirection();
      // A line along the face normal would not span a plane with it, so a side direction replaces
      // the line's.
      if (f.GetNormal().IsParallel(l.GetDirection())) SideDirection(f.GetNormal(), w);
      ioPlane = QORMathPlane(x, f.GetNormal(), w);
      return;
    }
    // Two distinct axes give the plane through both, placed halfway: origins (0, 0, 0) and (10, 0,
    // 0) put it at (5, 0, 0). Axes whose origins coincide span nothing, so the plane is then
    // perpendicular to the first.
    case 12: {
      const QORMathVector d = o2 - o1;
      if (d.Norm() <= kSmall)
        ioPlane = QORMathPlane(o1, d1);
      else
        ioPlane = QORMathPlane(o1 + 0.5 * d, d1, d);
      return;
    }
    case 14:
    case 23:
      CrossingPlane(caseCode_, ioPlane);
      return;
    case 15:
    case 16:
      ioPlane = five->plane;
      return;
    case 17: {
      const QORMathPlane& f = five->plane;
      const QORMathPlane& g = other->plane;
      // Parallel planes need a plane that contains the gap between them, which the first plane's
      // own orientation cannot show.
      if (!f.GetNormal().IsParallel(g.GetNormal()))
        ioPlane = f;
      else
        PlaneOfVector(five->point, g.Project(five->point) - five->point, ioPlane);
      return;
    }
    case 18:
      ioPlane = s1.plane;
      return;
    case 20: {
      QORMathLine line;
      // Only planes that cross in a line build anything; the new plane is perpendicular to that
      // line.
      if (s1.plane.Intersect(s2.plane, line) == 1)
        ioPlane = QORMathPlane(line.GetOrigin(), FacingViewer(line.GetDirection()));
      return;
    }
    case 21: {
      const bool first = c1 == 3 || c1 == 4 || c1 == 6;
      const QORMathLine& l = first ? s1.line : s2.line;
      const QORMathPlane& f = first ? s2.plane : s1.plane;
      // k must not be parallel to the line, or the cross product for the normal would vanish.
      const QORMathVector k = l.GetDirection().IsParallel(f.GetNormal()) ? f.GetFirstDirection() : f.GetNormal();
      ioPlane = QORMathPlane(l.GetOrigin(), l.GetDirection() ^ k);
      return;
    }
    case 22:
      ioPlane = QORMathPlane(s1.line.Project(position), d1, d2);
      return;
    case 24: {
      const QORMathVector normal = five->plane.GetNormal();
      const QORMathVector direction = other->line.GetDirection();
      QORMathVector w = direction ^ normal;
      // With the direction along the normal, the offset between the two points takes its place in
      // the cross product.
      if (direction.IsParallel(normal)) w = Unit(five->point - other->point) ^ normal;
      ioPlane = QORMathPlane(five->point, Unit(w));
      return;
    }
    case 25: {
      const QORMathPlane& f = five->plane;
      const QORMathPlane& g = other->plane;
      const QORMathVector toward = g.Project(five->point) - five->point;
      if (!f.GetNormal().IsParallel(g.GetNormal()))
        ioPlane = QORMathPlane(five->point, f.GetNormal(), toward);
      else
        PlaneOfVector(five->point, toward, ioPlane);
      return;
    }
    case 26:
      ioPlane = QORMathPlane(s1.point, s1.plane.GetNormal(), s2.plane.GetNormal());
      return;
    case 27: {
      QORMathLine line;
      if (!TTRSGeometry(nullptr, &line, nullptr)) return;
      QORMathPoint point;
      if (!ReferencePoint(point)) point = line.GetOrigin();
      // One slot of code 8 among the three is enough to choose a plane containing the axis;
      // otherwise the plane is perpendicular to it.
      const bool any8 = c1 == 8 || s2.code == 8 || slots_[2].code == 8;
      ioPlane = any8 ? AxisContainingPlane(point, line.GetDirection()) : QORMathPlane(point, line.GetDirection());
      return;
    }
    case 28: {
      // The direction counts only in modes 1 and 2 and when it is not null; otherwise the plane is
      // horizontal at the position.
      if (!((directionMode_ == 1 || directionMode_ == 2) &&
            PlaneOfVector(position, QORMathVector(direction_), ioPlane)))
        ioPlane = QORMathPlane(position, QORMathVector(0, 0, 1));
      OrientPlane(ioPlane);
      return;
    }
    case 29:
    case 32:
      ioPlane = QORMathPlane(position, QORMathVector(0, 0, 1));
      return;
    case 30:
      ioPlane = AxisContainingPlane(position, d1);
      return;
    case 31:
    case 34:
      ioPlane = AxisContainingPlane(position, s1.plane.GetNormal());
      return;
    case 33: {
      QORMathLine line;
      if (TTRSGeometry(nullptr, &line, nullptr)) ioPlane = AxisContainingPlane(position, line.GetDirection());
      return;
    }
    case 35:
      ioPlane = QORMathPlane(position, s1.plane.GetNormal() ^ s2.plane.GetNormal());
      return;
    case 36:
    case 38:
      ioPlane = ReferencePlane();
      return;
    case 37: {
      QORMathLine line;
      NormalLineOfFirstFace(line);
      ioPlane =
          QORMathPlane(line.GetOrigin(), FacingViewer(SwungNormal(line.GetDirection(), line.GetOrigin(), position)));
      return;
    }
    case 5: {
      // The plane of the fillet's cross-section at the position; the plane
      // stays as it was when there is none.
      QORTPSOperatorPlaneOfDimOnFillet fillet;
      if (SUCCEEDED(fillet.SetDimension(annotation_)) && SUCCEEDED(fillet.SetPosition(position_)))
        fillet.ComputeSectionPlane(ioPlane);
      return;
    }
    default:
      // Case 6 needs the circular sweep data of the surface set, not given
      // yet: nothing is built.
      return;
  }
}

// Expresses the anchor in the parameters of resultPlane_, so it must run again whenever that plane
// is replaced, as SavedViewStep does.
void QORTPSOperatorAnnotPlaneBase::PlaceInResultPlane() {
  ComputeLeaderExtremity(resultPlane_);
  const QORMathPlane& plane = resultPlane_;
  const auto params = [&](const QORMathPoint& iPoint, double oParams[2]) {
    plane.GetParams(iPoint, oParams[0], oParams[1]);
  };
  params(plane.Project(anchorPoint_), anchor2D_);
  // This diagonal stays for other modes, and for mode 2 when the anchor direction is along the
  // plane normal; it is normalized to about (0.707, 0.707).
  double direction[2] = {1.0, 1.0};
  if (anchorMode_ == 1) {
    params(plane.GetOrigin() + anchorDirection_, direction);
  } else if (anchorMode_ == 2 && !ParallelTo(anchorDirection_, plane.GetNormal())) {
    // Mode 2 turns the direction a quarter turn within the plane: (0, 1) becomes (1, 0).
    double uv[2];
    params(plane.GetOrigin() + anchorDirection_, uv);
    direction[0] = uv[1];
    direction[1] = -uv[0];
  }
  const double length = std::hypot(direction[0], direction[1]);
  // In mode 1 a direction along the normal has no length in the plane; it stays (0, 0) instead of
  // being divided by zero.
  if (length > 0.0) {
    direction[0] /= length;
    direction[1] /= length;
  }
  anchorDirection2D_[0] = direction[0];
  anchorDirection2D_[1] = direction[1];
}
