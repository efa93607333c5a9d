// Intersection of triangle sets and the chaining of segments into polylines.
#include <gtest/gtest.h>

#include <utility>

#include "QORGeomTriangleClash.h"

namespace {

// Two triangles share the diagonal from (0, 0) to (iSize, iSize), so a cut at constant x meets
// that diagonal at y = x.
std::vector<QORGeomTriangle> Square(double iZ, double iSize) {
  const QORMathPoint a(0, 0, iZ), b(iSize, 0, iZ), c(iSize, iSize, iZ), d(0, iSize, iZ);
  return {{a, b, c}, {a, c, d}};
}

// The wall overhangs a square of side 10 by 1 at both ends in y, so the square's border limits the
// cut. Its own diagonal runs from (y -1, z -1) to (y 11, z 1) and passes z = 0 at y = 5.
std::vector<QORGeomTriangle> Wall(double iX) {
  const QORMathPoint a(iX, -1, -1), b(iX, 11, -1), c(iX, 11, 1), d(iX, -1, 1);
  return {{a, b, c}, {a, c, d}};
}

double Length(const std::vector<QORGeomSegment>& iSegments) {
  double total = 0.0;
  for (const QORGeomSegment& s : iSegments) total += s.start.DistanceTo(s.end);
  return total;
}

}  // namespace

TEST(GeomTriangleClash, CrossingSetsMeetAlongTheirCommonLine) {
  const QORGeomTriangleClash clash = QORGeomIntersectTriangles(Square(0, 10), Wall(4), 1e-6);
  EXPECT_GT(clash.crossingPairs, 0);
  // The pieces 4 + 1 + 5 add up to 10 only if they neither overlap nor leave a gap.
  EXPECT_NEAR(Length(clash.segments), 10.0, 1e-9);
  for (const QORGeomSegment& s : clash.segments) {
    EXPECT_NEAR(s.start.GetX(), 4.0, 1e-9);
    EXPECT_NEAR(s.start.GetZ(), 0.0, 1e-9);
  }
  const std::vector<QORGeomPolyline> polylines = QORGeomChainSegments(clash.segments, 1e-6);
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_FALSE(polylines[0].closed);
  // Split where the line crosses the square's diagonal (y = 4) and the wall's (y = 5).
  ASSERT_EQ(polylines[0].vertices.size(), 4u);
  double ys[4];
  for (int i = 0; i < 4; ++i) ys[i] = polylines[0].vertices[static_cast<std::size_t>(i)].GetY();
  // A chain may run either way, so a descending one is reversed before the values are compared.
  if (ys[0] > ys[3]) std::swap(ys[0], ys[3]), std::swap(ys[1], ys[2]);
  EXPECT_NEAR(ys[0], 0.0, 1e-9);
  EXPECT_NEAR(ys[1], 4.0, 1e-9);
  EXPECT_NEAR(ys[2], 5.0, 1e-9);
  EXPECT_NEAR(ys[3], 10.0, 1e-9);
}

TEST(GeomTriangleClash, ApartParallelAndCoplanarSets) {
  const QORGeomTriangleClash apart = QORGeomIntersectTriangles(Square(0, 10), Wall(20), 1e-6);
  EXPECT_TRUE(apart.segments.empty());
  EXPECT_EQ(apart.touchingPairs, 0);
  const QORGeomTriangleClash parallel = QORGeomIntersectTriangles(Square(0, 10), Square(1, 10), 1e-6);
  EXPECT_TRUE(parallel.segments.empty());
  EXPECT_EQ(parallel.touchingPairs, 0);
  // Overlap within one plane has no single common line: it counts as touching pairs and yields no
  // segments.
  const QORGeomTriangleClash coplanar = QORGeomIntersectTriangles(Square(0, 10), Square(0, 5), 1e-6);
  EXPECT_TRUE(coplanar.segments.empty());
  EXPECT_GT(coplanar.touchingPairs, 0);
}

TEST(GeomTriangleClash, ChainsCloseLoopsAndDropRepeats) {
  const QORMathPoint a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0);
  // The sides of a unit square come out of order, followed by a repeat of the first side reversed
  // and a segment of zero length.
  const std::vector<QORGeomSegment> segments = {{a, b}, {c, d}, {b, c}, {d, a}, {b, a}, {a, a}};
  const std::vector<QORGeomPolyline> polylines = QORGeomChainSegments(segments, 1e-9);
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_TRUE(polylines[0].closed);
  // A closed chain repeats its first vertex at the end, so four corners give five vertices.
  ASSERT_EQ(polylines[0].vertices.size(), 5u);
  EXPECT_TRUE(polylines[0].vertices.front().IsEqual(polylines[0].vertices.back(), 0.0));
}
