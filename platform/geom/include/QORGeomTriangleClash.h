// Intersection of two sets of triangles (polyhedral surfaces) and the
// chaining of the segments found into polylines.
//
// Two triangles that cross give the segment where they meet. Two triangles
// that lie in one plane, or that meet in a single point or along a piece
// shorter than the tolerance, only touch: they give no segment and are counted
// apart. Pairs are found through axis-aligned boxes (each set's box, then
// each triangle's), so far-apart parts cost no triangle test.
#pragma once

#include <vector>

#include "QORMathPoint.h"

struct QORGeomTriangle {
  QORMathPoint a, b, c;
};

struct QORGeomSegment {
  QORMathPoint start, end;
};

struct QORGeomPolyline {
  std::vector<QORMathPoint> vertices;
  // A closed polyline comes back to its start: its last vertex repeats its
  // first, so that consecutive vertices give every segment.
  bool closed = false;
};

struct QORGeomTriangleClash {
  std::vector<QORGeomSegment> segments;
  int crossingPairs = 0;
  int touchingPairs = 0;
};

// The segments where the triangles of the two sets meet, within the tolerance (a length).
QORGeomTriangleClash QORGeomIntersectTriangles(const std::vector<QORGeomTriangle>& iFirst,
                                               const std::vector<QORGeomTriangle>& iSecond, double iTolerance);

// Chains segments whose ends meet (within the tolerance) into polylines; a
// chain that comes back to its start is closed. Segments shorter than the
// tolerance and repeated segments are left out.
std::vector<QORGeomPolyline> QORGeomChainSegments(const std::vector<QORGeomSegment>& iSegments, double iTolerance);
