/*
 * Finds the nearest pair of points between the leaf reps of two paths. Run gathers each leaf's
 * facets, segments and points, compares every primitive of one side with every one of the other,
 * and lets Best keep the closest pair, so the cost grows with the product of the two sizes. The
 * first point of a pair belongs to the first path throughout. GetResult works only after a
 * successful Run, and a static record shared by all instances remembers the latest run.
 */
#include "QORPolyVisuBVHMinimalDistance.h"

#include <algorithm>
#include <cmath>

#include "QOR3DBagRep.h"
#include "QOR3DCustomRep.h"
#include "QOR3DEdgeGP.h"
#include "QOR3DLineGP.h"
#include "QOR3DMarkerGP.h"
#include "QOR3DPointRep.h"
#include "QORPolyVisuBVHTreeSet.h"

namespace {

// What the static accessors report: the number of runs since Reset, and the points and tolerance
// of the latest one, whichever instance made it.
struct Record {
  int runs = 0;
  std::vector<QORMathPoint> firstPoints;
  double tolerance = 0.0;
};
Record& State() {
  static Record record;
  return record;
}

struct Segment {
  QORMathPoint a, b;
};

// The primitives of a path's leaf: its facets, its segments (lines and
// edges) and its points (point reps and markers).
struct Primitives {
  std::vector<QORGeomTriangle> facets;
  std::vector<Segment> segments;
  std::vector<QORMathPoint> points;
};

QORMathPoint FloatPoint(const float* iPoint) { return QORMathPoint(iPoint[0], iPoint[1], iPoint[2]); }

// Turns packed xyz floats into placed segments. A single point becomes a point primitive. Four
// points give three segments, or four when closed; closing a two-point line would only repeat its
// segment, hence the test for more than two.
void AddPolyline(const float* iPoints, int iCount, bool iClosed, const QORMathTransformation& iPlacement,
                 Primitives& ioPrimitives) {
  if (!iPoints || iCount <= 0) return;
  if (iCount == 1) {
    ioPrimitives.points.push_back(iPlacement * FloatPoint(iPoints));
    return;
  }
  for (int i = 0; i + 1 < iCount; ++i)
    ioPrimitives.segments.push_back({iPlacement * FloatPoint(iPoints + 3 * i), iPlacement * FloatPoint(iPoints + 3 * i + 3)});
  if (iClosed && iCount > 2)
    ioPrimitives.segments.push_back({iPlacement * FloatPoint(iPoints + 3 * (iCount - 1)), iPlacement * FloatPoint(iPoints)});
}

// Reads three rows of four floats: the linear part from the first three columns and the
// translation from indices 3, 7 and 11.
QORMathTransformation FromMatrix(const float* iMatrix) {
  const QORMath3x3Matrix matrix(iMatrix[0], iMatrix[1], iMatrix[2], iMatrix[4], iMatrix[5], iMatrix[6], iMatrix[8],
                                iMatrix[9], iMatrix[10]);
  return QORMathTransformation(matrix, QORMathVector(iMatrix[3], iMatrix[7], iMatrix[11]));
}

// The points and segments of the tree, placed by the bags' matrices.
void WalkPoints(const QORRep* iRep, const QORMathTransformation& iPlacement, Primitives& ioPrimitives) {
  // The placement accumulates on the way down: a bag's matrix is multiplied on the right of its
  // parent's, so it acts first on the points below it.
  QORMathTransformation placement = iPlacement;
  if (auto* bag = dynamic_cast<const QOR3DBagRep*>(iRep))
    if (const float* matrix = bag->GetMatrix()) placement = iPlacement * FromMatrix(matrix);
  if (auto* point = dynamic_cast<const QOR3DPointRep*>(iRep)) ioPrimitives.points.push_back(placement * point->GetPoint());
  if (auto* custom = dynamic_cast<const QOR3DCustomRep*>(iRep)) {
    for (int i = 0; i < custom->GetGPSize(); ++i) {
      const QORGraphicPrimitive* primitive = custom->GetGP(i);
      const float* points = nullptr;
      int count = 0;
      if (auto* line = dynamic_cast<const QOR3DLineGP*>(primitive)) {
        line->GetReadOnly(points, count);
        AddPolyline(points, count, line->IsClosed() != 0, placement, ioPrimitives);
      } else if (auto* edge = dynamic_cast<const QOR3DEdgeGP*>(primitive)) {
        edge->GetReadOnly(points, count);
        AddPolyline(points, count, false, placement, ioPrimitives);
      } else if (auto* marker = dynamic_cast<const QOR3DMarkerGP*>(primitive)) {
        marker->GetReadOnly(points, count);
        // The null test sits in the loop condition, so a marker without coordinates adds nothing.
        for (int k = 0; points && k < count; ++k) ioPrimitives.points.push_back(placement * FloatPoint(points + 3 * k));
      }
    }
  }
  for (int i = 0; i < iRep->GetChildCount(); ++i) WalkPoints(iRep->GetChild(i), placement, ioPrimitives);
}

Primitives Gather(const QORRepPath& iPath) {
  Primitives primitives;
  QORRep* leaf = iPath.GetLeafRep();
  // A path without a leaf yields empty lists, which Run then reports as E_FAIL.
  if (!leaf) return primitives;
  QORPolyVisuBVHTreeSet set;
  set.AddVisuRep(leaf, 0, nullptr, 0, 0, 0);
  for (const auto& element : set.GetElements())
    primitives.facets.insert(primitives.facets.end(), element.facets.begin(), element.facets.end());
  WalkPoints(leaf, QORMathTransformation(), primitives);
  return primitives;
}

// The point of the segment [a, b] nearest p.
QORMathPoint OnSegment(const QORMathPoint& p, const QORMathPoint& a, const QORMathPoint& b) {
  const QORMathVector ab = b - a;
  const double squared = ab * ab;
  // A segment of zero length is treated as its start point, which avoids dividing by zero.
  if (squared <= 0.0) return a;
  // t is the projection of p along the segment, held within its ends. From (0,0,0) to (4,0,0), the
  // point (1,3,0) gives 4/16 = 0.25 and so (1,0,0); (5,3,0) gives 1.25, clamped to 1, the end
  // point.
  const double t = std::clamp((p - a) * ab / squared, 0.0, 1.0);
  return a + t * ab;
}

// The point of the triangle nearest p.
QORMathPoint OnTriangle(const QORMathPoint& p, const QORGeomTriangle& t) {
  const QORMathVector normal = (t.b - t.a) ^ (t.c - t.a);
  const double squared = normal * normal;
  // A triangle without area has no usable normal and is handled by its edges alone.
  if (squared > 0.0) {
    // Dividing by the squared length spares normalising. For (0,0,0), (2,0,0), (0,2,0) the normal
    // is (0,0,4); the point (0.5,0.5,3) gives 12/16 = 0.75, and taking off 0.75 * 4 = 3 in z
    // leaves the foot (0.5,0.5,0).
    const QORMathPoint foot = p - ((p - t.a) * normal / squared) * normal;
    // Inside when the foot is on the inner side of the three edges.
    const bool inside = (((t.b - t.a) ^ (foot - t.a)) * normal >= 0.0) &&
                        (((t.c - t.b) ^ (foot - t.b)) * normal >= 0.0) &&
                        (((t.a - t.c) ^ (foot - t.c)) * normal >= 0.0);
    if (inside) return foot;
  }
  QORMathPoint best = OnSegment(p, t.a, t.b);
  for (const QORMathPoint& candidate : {OnSegment(p, t.b, t.c), OnSegment(p, t.c, t.a)})
    if (p.DistanceTo(candidate) < p.DistanceTo(best)) best = candidate;
  return best;
}

// The nearest points of two segments.
void SegmentSegment(const QORMathPoint& p1, const QORMathPoint& q1, const QORMathPoint& p2, const QORMathPoint& q2,
                    QORMathPoint& o1, QORMathPoint& o2) {
  // s and t are the positions along the two segments, from 0 to 1; a and e are the squared
  // lengths, and a zero marks a segment that is a single point. Take (0,0,0)-(4,0,0) and
  // (1,1,0)-(1,3,0): s = 16/64 = 0.25 and t = -2/4 = -0.5, which is clamped to 0, and s is worked
  // out again as 4/16 = 0.25. The results are (1,0,0) and (1,1,0).
  const QORMathVector d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const double a = d1 * d1, e = d2 * d2, f = d2 * r;
  double s = 0.0, t = 0.0;
  if (a <= 0.0 && e <= 0.0) {
  } else if (a <= 0.0) {
    t = std::clamp(f / e, 0.0, 1.0);
  } else {
    const double c = d1 * r;
    if (e <= 0.0) {
      s = std::clamp(-c / a, 0.0, 1.0);
    } else {
      const double b = d1 * d2, denominator = a * e - b * b;
      // Parallel segments make the denominator zero; s then starts at 0 and t is fitted to it.
      s = denominator > 0.0 ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
      t = (b * s + f) / e;
      // Once t is clamped, the earlier s no longer belongs to it, so s is recomputed for that end
      // of the second segment.
      if (t < 0.0) {
        t = 0.0;
        s = std::clamp(-c / a, 0.0, 1.0);
      } else if (t > 1.0) {
        t = 1.0;
        s = std::clamp((b - c) / a, 0.0, 1.0);
      }
    }
  }
  o1 = p1 + s * d1;
  o2 = p2 + t * d2;
}

// Keeps the closest pair offered so far. On equal distances the earlier offer stays, so the order
// of the loops in Run decides which of several equal pairs is reported.
struct Best {
  bool found = false;
  double distance = 0.0;
  QORMathPoint onFirst, onSecond;
  void Offer(const QORMathPoint& iOnFirst, const QORMathPoint& iOnSecond) {
    const double distance = iOnFirst.DistanceTo(iOnSecond);
    if (found && distance >= this->distance) return;
    found = true;
    this->distance = distance;
    onFirst = iOnFirst;
    onSecond = iOnSecond;
  }
};

// Offers fifteen pairs: six from the vertices of each facet against the other facet, and nine from
// the edges taken two by two.
void FacetFacet(const QORGeomTriangle& f, const QORGeomTriangle& s, Best& ioBest) {
  for (const QORMathPoint& v : {f.a, f.b, f.c}) ioBest.Offer(v, OnTriangle(v, s));
  for (const QORMathPoint& v : {s.a, s.b, s.c}) ioBest.Offer(OnTriangle(v, f), v);
  const QORMathPoint fe[3][2] = {{f.a, f.b}, {f.b, f.c}, {f.c, f.a}};
  const QORMathPoint se[3][2] = {{s.a, s.b}, {s.b, s.c}, {s.c, s.a}};
  for (const auto& e1 : fe)
    for (const auto& e2 : se) {
      QORMathPoint o1, o2;
      SegmentSegment(e1[0], e1[1], e2[0], e2[1], o1, o2);
      ioBest.Offer(o1, o2);
    }
}

// iSegmentFirst tells which path the segment comes from, so that offer can put the first path's
// point first whichever way round Run calls it.
void SegmentFacet(const Segment& iSegment, const QORGeomTriangle& iFacet, bool iSegmentFirst, Best& ioBest) {
  const auto offer = [&](const QORMathPoint& onSegment, const QORMathPoint& onFacet) {
    if (iSegmentFirst)
      ioBest.Offer(onSegment, onFacet);
    else
      ioBest.Offer(onFacet, onSegment);
  };
  // A segment that crosses the facet's plane inside the facet meets it.
  const QORMathVector normal = (iFacet.b - iFacet.a) ^ (iFacet.c - iFacet.a);
  // Both values carry the same factor, the length of the normal, so it cancels in the ratio below:
  // da = 2 and db = -6 place the crossing at 2/8 = 0.25 of the segment.
  const double da = (iSegment.a - iFacet.a) * normal, db = (iSegment.b - iFacet.a) * normal;
  if ((da < 0.0 && db > 0.0) || (da > 0.0 && db < 0.0)) {
    const QORMathPoint crossing = iSegment.a + (da / (da - db)) * (iSegment.b - iSegment.a);
    if (OnTriangle(crossing, iFacet).DistanceTo(crossing) <= 0.0) {
      offer(crossing, crossing);
      // The distance is zero here and no other pair can beat it.
      return;
    }
  }
  for (const QORMathPoint& end : {iSegment.a, iSegment.b}) offer(end, OnTriangle(end, iFacet));
  const QORMathPoint edges[3][2] = {{iFacet.a, iFacet.b}, {iFacet.b, iFacet.c}, {iFacet.c, iFacet.a}};
  for (const auto& edge : edges) {
    QORMathPoint onSegment, onEdge;
    SegmentSegment(iSegment.a, iSegment.b, edge[0], edge[1], onSegment, onEdge);
    offer(onSegment, onEdge);
  }
}

}  // namespace

QORPolyVisuBVHMinimalDistance::QORPolyVisuBVHMinimalDistance(const QORTolerance& iTolerance, const QORRepPath& iFirst,
                                                             const QORRepPath& iSecond)
    : tolerance_(iTolerance), first_(iFirst), second_(iSecond) {}

HRESULT QORPolyVisuBVHMinimalDistance::Run() {
  // Reset first, so that after a failed run GetResult fails too instead of returning the previous
  // answer.
  done_ = false;
  const Primitives first = Gather(first_);
  const Primitives second = Gather(second_);
  ++State().runs;
  State().firstPoints = first.points;
  // The tolerance is recorded for LastTolerance and takes no part in the search.
  State().tolerance = tolerance_.EpsgForLengthTest();
  Best best;
  for (const QORMathPoint& p : first.points) {
    for (const QORMathPoint& q : second.points) best.Offer(p, q);
    for (const QORGeomTriangle& t : second.facets) best.Offer(p, OnTriangle(p, t));
  }
  for (const QORGeomTriangle& f : first.facets) {
    // The nearest-point helpers take the point of the other path, so their result goes in the
    // first place here and in the second place above.
    for (const QORMathPoint& q : second.points) best.Offer(OnTriangle(q, f), q);
    for (const QORGeomTriangle& t : second.facets) FacetFacet(f, t, best);
    for (const Segment& s : second.segments) SegmentFacet(s, f, false, best);
  }
  for (const Segment& s : first.segments) {
    for (const QORMathPoint& q : second.points) best.Offer(OnSegment(q, s.a, s.b), q);
    for (const QORGeomTriangle& t : second.facets) SegmentFacet(s, t, true, best);
    for (const Segment& other : second.segments) {
      QORMathPoint onFirst, onSecond;
      SegmentSegment(s.a, s.b, other.a, other.b, onFirst, onSecond);
      best.Offer(onFirst, onSecond);
    }
  }
  for (const Segment& s : second.segments)
    for (const QORMathPoint& p : first.points) best.Offer(p, OnSegment(p, s.a, s.b));
  // Nothing was offered, which means at least one side had no primitives.
  if (!best.found) return E_FAIL;
  onFirst_ = best.onFirst;
  onSecond_ = best.onSecond;
  distance_ = best.distance;
  done_ = true;
  return S_OK;
}

// The point on the second path comes out first, the reverse of the constructor's order. On failure
// the outputs are left untouched.
HRESULT QORPolyVisuBVHMinimalDistance::GetResult(QORMathPoint& oOnSecond, QORMathPoint& oOnFirst,
                                                 double& oDistance) const {
  if (!done_) return E_FAIL;
  oOnSecond = onSecond_;
  oOnFirst = onFirst_;
  oDistance = distance_;
  return S_OK;
}

int QORPolyVisuBVHMinimalDistance::RunCount() { return State().runs; }
// The reference is to the shared record, so its content changes with the next Run of any instance
// or with Reset.
const std::vector<QORMathPoint>& QORPolyVisuBVHMinimalDistance::LastFirstPoints() { return State().firstPoints; }
double QORPolyVisuBVHMinimalDistance::LastTolerance() { return State().tolerance; }
void QORPolyVisuBVHMinimalDistance::Reset() { State() = Record(); }
