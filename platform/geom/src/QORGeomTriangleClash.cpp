/*
 * Finds where two triangle sets cross or touch, and joins the crossing segments into polylines.
 * Bounding boxes discard distant pairs before the exact test, which cuts each triangle by the
 * other's plane and compares the two pieces along the planes' common line. QORGeomChainSegments is
 * a separate step that takes segments in any order and direction. One tolerance, a length, decides
 * contact in the first step and equality of points in the second.
 */
#include "QORGeomTriangleClash.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "QORMathVector.h"

namespace {

// Starts inside out, so the first point added sets all limits and a box that got nothing meets no
// other.
struct Box {
  double lo[3] = {1e300, 1e300, 1e300};
  double hi[3] = {-1e300, -1e300, -1e300};
  void Add(const QORMathPoint& p) {
    const double c[3] = {p.GetX(), p.GetY(), p.GetZ()};
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], c[i]);
      hi[i] = std::max(hi[i], c[i]);
    }
  }
  void Add(const Box& b) {
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], b.lo[i]);
      hi[i] = std::max(hi[i], b.hi[i]);
    }
  }
  // The tolerance bridges a gap on each axis: 0 to 1 meets 1.05 to 2 with a tolerance of 0.1.
  bool Meets(const Box& b, double tol) const {
    for (int i = 0; i < 3; ++i)
      if (lo[i] > b.hi[i] + tol || b.lo[i] > hi[i] + tol) return false;
    return true;
  }
};

Box BoxOf(const QORGeomTriangle& t) {
  Box b;
  b.Add(t.a);
  b.Add(t.b);
  b.Add(t.c);
  return b;
}

// The piece of triangle t on the plane (origin o, unit normal n): its two
// extreme points along the direction l. False when t does not reach the plane.
bool CutByPlane(const QORGeomTriangle& t, const QORMathPoint& o, const QORMathVector& n, const QORMathVector& l,
                double tol, double& sMin, double& sMax, QORMathPoint& pMin, QORMathPoint& pMax) {
  const QORMathPoint p[3] = {t.a, t.b, t.c};
  double d[3];
  for (int i = 0; i < 3; ++i) {
    d[i] = (p[i] - o) * n;
    // Snapping to exactly zero makes a vertex near the plane count as on it, so the strict sign
    // tests below do not report its edges as crossing there again.
    if (std::fabs(d[i]) <= tol) d[i] = 0.0;
  }
  std::vector<QORMathPoint> cut;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0) cut.push_back(p[i]);
    const int j = (i + 1) % 3;
    if ((d[i] < 0.0 && d[j] > 0.0) || (d[i] > 0.0 && d[j] < 0.0)) {
      // The share of the edge before the plane: distances -1 and 3 give 0.25, a quarter of the way
      // from p[i] to p[j].
      const double r = d[i] / (d[i] - d[j]);
      cut.push_back(p[i] + r * (p[j] - p[i]));
    }
  }
  if (cut.empty()) return false;
  sMin = 1e300;
  sMax = -1e300;
  for (const QORMathPoint& q : cut) {
    // Both triangles are measured from the same point along the same l, which makes their ranges
    // comparable in Intersect.
    const double s = (q - QORMathPoint()) * l;
    if (s < sMin) {
      sMin = s;
      pMin = q;
    }
    if (s > sMax) {
      sMax = s;
      pMax = q;
    }
  }
  return true;
}

enum class Meeting { None, Touch, Cross };

// oSegment is written only for Cross. A triangle without area has no normal and meets nothing.
Meeting Intersect(const QORGeomTriangle& t1, const QORGeomTriangle& t2, double tol, QORGeomSegment& oSegment) {
  const QORMathVector n1 = (t1.b - t1.a) ^ (t1.c - t1.a);
  const QORMathVector n2 = (t2.b - t2.a) ^ (t2.c - t2.a);
  if (n1.Norm() <= 0.0 || n2.Norm() <= 0.0) return Meeting::None;
  const QORMathVector u1 = n1.Normalized();
  const QORMathVector u2 = n2.Normalized();
  QORMathVector l = u1 ^ u2;
  if (l.Norm() < 1e-9) {
    // Parallel planes: the same plane within the tolerance is a touch when the boxes meet.
    if (std::fabs((t2.a - t1.a) * u1) > tol) return Meeting::None;
    return BoxOf(t1).Meets(BoxOf(t2), tol) ? Meeting::Touch : Meeting::None;
  }
  l = l.Normalized();
  double a0, a1, b0, b1;
  QORMathPoint pa0, pa1, pb0, pb1;
  if (!CutByPlane(t1, t2.a, u2, l, tol, a0, a1, pa0, pa1)) return Meeting::None;
  if (!CutByPlane(t2, t1.a, u1, l, tol, b0, b1, pb0, pb1)) return Meeting::None;
  const double lo = std::max(a0, b0);
  const double hi = std::min(a1, b1);
  // With a tolerance of 0.1, ranges 0 to 4 and 3 to 9 overlap from 3 to 4 and cross; 0 to 4 and
  // 4.05 to 9 miss by 0.05 and touch; a gap above 0.1 is no meeting.
  if (hi < lo - tol) return Meeting::None;
  if (hi - lo <= tol) return Meeting::Touch;
  // Both pieces lie on the line of the two planes: take the overlap on the first.
  auto at = [&](double s) {
    if (a1 - a0 <= 0.0) return pa0;
    return pa0 + ((s - a0) / (a1 - a0)) * (pa1 - pa0);
  };
  oSegment.start = at(lo);
  oSegment.end = at(hi);
  return Meeting::Cross;
}

}  // namespace

QORGeomTriangleClash QORGeomIntersectTriangles(const std::vector<QORGeomTriangle>& iFirst,
                                               const std::vector<QORGeomTriangle>& iSecond, double iTolerance) {
  QORGeomTriangleClash result;
  std::vector<Box> firstBoxes, secondBoxes;
  Box first, second;
  for (const QORGeomTriangle& t : iFirst) {
    firstBoxes.push_back(BoxOf(t));
    first.Add(firstBoxes.back());
  }
  for (const QORGeomTriangle& t : iSecond) {
    secondBoxes.push_back(BoxOf(t));
    second.Add(secondBoxes.back());
  }
  if (iFirst.empty() || iSecond.empty() || !first.Meets(second, iTolerance)) return result;
  for (std::size_t i = 0; i < iFirst.size(); ++i) {
    // One test against the whole second set can spare the entire inner loop.
    if (!firstBoxes[i].Meets(second, iTolerance)) continue;
    for (std::size_t j = 0; j < iSecond.size(); ++j) {
      if (!firstBoxes[i].Meets(secondBoxes[j], iTolerance)) continue;
      QORGeomSegment segment;
      switch (Intersect(iFirst[i], iSecond[j], iTolerance, segment)) {
        case Meeting::Cross:
          ++result.crossingPairs;
          // Only crossings give a segment; touching pairs are just counted.
          result.segments.push_back(segment);
          break;
        case Meeting::Touch:
          ++result.touchingPairs;
          break;
        case Meeting::None:
          break;
      }
    }
  }
  return result;
}

// Drops segments no longer than the tolerance and repeats, then grows a chain from each unused
// segment at both ends. Each kept segment ends up in exactly one polyline.
std::vector<QORGeomPolyline> QORGeomChainSegments(const std::vector<QORGeomSegment>& iSegments, double iTolerance) {
  std::vector<QORGeomSegment> segments;
  for (const QORGeomSegment& s : iSegments) {
    if (s.start.DistanceTo(s.end) <= iTolerance) continue;
    // Direction is ignored, so A to B and B to A count as one. Neighbouring triangles cut along
    // their shared edge can yield such pairs.
    const bool repeated = std::any_of(segments.begin(), segments.end(), [&](const QORGeomSegment& o) {
      return (o.start.DistanceTo(s.start) <= iTolerance && o.end.DistanceTo(s.end) <= iTolerance) ||
             (o.start.DistanceTo(s.end) <= iTolerance && o.end.DistanceTo(s.start) <= iTolerance);
    });
    if (!repeated) segments.push_back(s);
  }
  std::vector<bool> used(segments.size(), false);
  std::vector<QORGeomPolyline> polylines;
  for (std::size_t seed = 0; seed < segments.size(); ++seed) {
    if (used[seed]) continue;
    used[seed] = true;
    std::deque<QORMathPoint> chain = {segments[seed].start, segments[seed].end};
    bool grown = true;
    // Passes repeat until nothing fits, because a segment may connect only later: from A-B with
    // C-D listed before B-C, the first pass adds B-C and the second C-D.
    while (grown) {
      grown = false;
      for (std::size_t k = 0; k < segments.size(); ++k) {
        if (used[k]) continue;
        const QORGeomSegment& s = segments[k];
        // The back is tried before the front and the first fit wins, so where several segments
        // meet, list order decides the path.
        if (s.start.DistanceTo(chain.back()) <= iTolerance) {
          chain.push_back(s.end);
        } else if (s.end.DistanceTo(chain.back()) <= iTolerance) {
          chain.push_back(s.start);
        } else if (s.end.DistanceTo(chain.front()) <= iTolerance) {
          chain.push_front(s.start);
        } else if (s.start.DistanceTo(chain.front()) <= iTolerance) {
          chain.push_front(s.end);
        } else {
          continue;
        }
        used[k] = true;
        grown = true;
      }
    }
    QORGeomPolyline polyline;
    polyline.vertices.assign(chain.begin(), chain.end());
    // The smallest loop is a triangle, stored as A, B, C, A, hence more than 3 vertices. The last
    // is then made exactly equal to the first and stays in the list.
    if (polyline.vertices.size() > 3 && polyline.vertices.front().DistanceTo(polyline.vertices.back()) <= iTolerance) {
      polyline.vertices.back() = polyline.vertices.front();
      polyline.closed = true;
    }
    polylines.push_back(std::move(polyline));
  }
  return polylines;
}
