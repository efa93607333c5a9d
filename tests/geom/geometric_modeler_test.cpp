// The geometric modeler: curves and their tessellation, B-rep boxes and
// faces, their meshes and areas.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "QORCurve.h"
#include "QORCurveTessellator.h"
#include "QORGeomShape.h"

namespace {

// The area of a mesh given as the tessellation gives it.
double MeshArea(const std::vector<float>& iVertices, const std::vector<int>& iTriangles) {
  // Vertices are a flat list of x, y, z and triangles a flat list of three vertex indices each, so
  // vertex i starts at position 3 * i. Indices 0, 1, 2 read positions 0 to 8.
  double area = 0.0;
  // Testing t + 2 keeps the last index of the triple inside the list; an incomplete triple at the
  // end is skipped.
  for (std::size_t t = 0; t + 2 < iTriangles.size(); t += 3) {
    auto at = [&](int i) {
      const auto k = static_cast<std::size_t>(3 * i);
      return QORMathPoint(iVertices[k], iVertices[k + 1], iVertices[k + 2]);
    };
    // Half the length of the cross product of two sides is the triangle's area. It has no sign, so
    // the winding of a triangle does not matter, but overlapping triangles would be counted twice.
    area += 0.5 * ((at(iTriangles[t + 1]) - at(iTriangles[t])) ^ (at(iTriangles[t + 2]) - at(iTriangles[t]))).Norm();
  }
  return area;
}

}  // namespace

TEST(GeomCurve, ALineRunsFromItsStartOverItsLength) {
  QORCurve* line = QORCurve::CreateLine(QORMathPoint(1, 0, 0), QORMathPoint(1, 3, 4));
  ASSERT_NE(line, nullptr);
  QORCrvParam low, high;
  line->GetLimits(low, high);
  EXPECT_DOUBLE_EQ(low.GetValue(), 0.0);
  // The ends differ by (0, 3, 4), whose length is 5. The parameter is the length run from the
  // start, so 2.5 is the middle, (1, 1.5, 2), and 6.0 is past the end.
  EXPECT_DOUBLE_EQ(high.GetValue(), 5.0);
  QORMathPoint point;
  ASSERT_EQ(line->Eval(QORCrvParam(2.5), point), S_OK);
  EXPECT_TRUE(point.IsEqual(QORMathPoint(1, 1.5, 2), 1e-12));
  EXPECT_EQ(line->Eval(QORCrvParam(6.0), point), E_FAIL);
  EXPECT_TRUE(line->IsAKindOf("QORCurve"));
  EXPECT_FALSE(line->IsClosed());
  line->Release();
  // Two equal points give no direction, so there is no line to return.
  EXPECT_EQ(QORCurve::CreateLine(QORMathPoint(1, 1, 1), QORMathPoint(1, 1, 1)), nullptr);
}

TEST(GeomCurve, TessellationFollowsTheSagAndTheAngle) {
  QORCurveTessellator* tessellator = QORWQZCreateCurveTessellator(0.001, std::numbers::pi / 4);
  ASSERT_NE(tessellator, nullptr);
  QORCurve* line = QORCurve::CreateLine(QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0));
  std::vector<QORMathPoint> points;
  QORCrvParam low, high;
  line->GetLimits(low, high);
  ASSERT_EQ(tessellator->Tessellate(line, low, high, points), S_OK);
  ASSERT_EQ(points.size(), 2u);  // a line gives its two ends
  EXPECT_TRUE(points.back().IsEqual(QORMathPoint(10, 0, 0), 1e-12));

  QORCurve* circle = QORCurve::CreateCircle(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0), 5);
  ASSERT_NE(circle, nullptr);
  circle->GetLimits(low, high);
  ASSERT_EQ(tessellator->Tessellate(circle, low, high, points), S_OK);
  // The sag decides the step here. With radius 5 and sag 0.001, half a step has the cosine 0.9998,
  // which is a step of about 0.04 and some 157 chords, while the angle limit of pi / 4 alone would
  // allow 8.
  EXPECT_GT(points.size(), 20u);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Every chord's middle lies within the sag of the circle.
    const QORMathPoint middle = points[i] + 0.5 * (points[i + 1] - points[i]);
    // The middle of a chord lies inside the circle, so the radius minus its distance from the
    // centre is the sag of that chord. The 1e-9 leaves room for rounding.
    EXPECT_LE(5.0 - (middle - QORMathPoint()).Norm(), 0.001 + 1e-9);
  }
  EXPECT_TRUE(circle->IsClosed());
  EXPECT_EQ(tessellator->Tessellate(nullptr, low, high, points), E_INVALIDARG);
  EXPECT_EQ(QORWQZCreateCurveTessellator(0.0, 1.0), nullptr);
  circle->Release();
  line->Release();
  tessellator->Release();
}

TEST(GeomShape, ABoxIsAClosedSolidOfSixPlanarFaces) {
  const QORGeomShape box = QORGeomShape::MakeBox(QORMathPoint(1, 2, 3), 10, 20, 30);
  ASSERT_EQ(box.GetKind(), QORGeomShape::Kind::Solid);
  EXPECT_NEAR(box.Volume(), 6000.0, 1e-6);
  // The three pairs of faces measure 10 * 20, 10 * 30 and 20 * 30, which makes 2200 in all.
  EXPECT_NEAR(box.Area(), 2 * (200 + 300 + 600), 1e-6);
  const std::vector<QORGeomShape> faces = box.Faces();
  ASSERT_EQ(faces.size(), 6u);
  EXPECT_EQ(box.Edges().size(), 12u);
  QORMathVector normalSum;
  for (const QORGeomShape& face : faces) {
    EXPECT_EQ(face.GetSurface(), QORGeomShape::Surface::Plane);
    QORMathPoint origin;
    QORMathVector normal;
    ASSERT_EQ(face.GetPlane(origin, normal), S_OK);
    // Outward: the box's centre lies behind every face.
    EXPECT_LT((QORMathPoint(6, 12, 18) - origin) * normal, 0.0);
    // Opposite faces have opposite unit normals, so the sum over the box is null. One face turned
    // the wrong way would leave a vector of length 2.
    normalSum += normal;
    std::vector<float> vertices, normals;
    std::vector<int> triangles;
    ASSERT_EQ(face.Tessellate(0.05, 0.3, vertices, normals, triangles), S_OK);
    // The mesh holds its vertices as float, so the tolerance is much wider than the one used for
    // the exact area.
    EXPECT_NEAR(MeshArea(vertices, triangles), face.Area(), 1e-4);
  }
  EXPECT_TRUE(normalSum.IsNull(1e-12));
  // A side of length zero encloses no volume, and the result is a null shape instead of a flat
  // solid.
  EXPECT_TRUE(QORGeomShape::MakeBox(QORMathPoint(), 0, 1, 1).IsNull());
}

TEST(GeomShape, AnAnalyticFaceIsMeshedWithinTheSag) {
  const QORGeomShape cylinder =
      QORGeomShape::MakeAnalyticFace(QORGeomShape::Surface::Cylinder, QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1),
                                     QORMathVector(1, 0, 0), 10, 0, 0, 0, 2 * std::numbers::pi, 0, 5);
  ASSERT_EQ(cylinder.GetKind(), QORGeomShape::Kind::Face);
  EXPECT_EQ(cylinder.GetSurface(), QORGeomShape::Surface::Cylinder);
  EXPECT_NEAR(cylinder.Area(), 2 * std::numbers::pi * 10 * 5, 1e-6);
  std::vector<float> vertices, normals;
  std::vector<int> triangles;
  ASSERT_EQ(cylinder.Tessellate(0.05, 0.3, vertices, normals, triangles), S_OK);
  const double area = MeshArea(vertices, triangles);
  // The triangles cut inside the round face, so their area has to be smaller than the exact one. A
  // sag of 0.05 on radius 10 allows steps of about 0.2, which loses under 0.2 percent, well within
  // the limit of 1 percent.
  EXPECT_LT(area, cylinder.Area());
  EXPECT_GT(area, cylinder.Area() * 0.99);
  // Only the flat triangles leave the surface; the vertices themselves have to lie on it, at
  // distance 10 from the z axis.
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
    EXPECT_NEAR(std::hypot(vertices[i], vertices[i + 1]), 10.0, 1e-4);
}

TEST(GeomShape, EdgesGiveTheirCurvesAndParameters) {
  const QORGeomShape square =
      QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), 0, 10, 0, 10);
  const std::vector<QORGeomShape> edges = square.Edges();
  ASSERT_EQ(edges.size(), 4u);
  double length = 0.0;
  for (const QORGeomShape& edge : edges) {
    QORCrvParam first, last;
    // The edge hands out its curve together with the two parameters that bound it, so the ends of
    // the edge are found by evaluating at both. The curve's reference is released at the end of
    // each pass.
    QORCurve* curve = edge.GetCurve(first, last);
    ASSERT_NE(curve, nullptr);
    QORMathPoint a, b;
    ASSERT_EQ(curve->Eval(first, a), S_OK);
    ASSERT_EQ(curve->Eval(last, b), S_OK);
    EXPECT_NEAR(a.GetZ(), 0.0, 1e-12);
    // The distance between the ends is the length only because these edges are straight: 4 * 10 =
    // 40.
    length += a.DistanceTo(b);
    curve->Release();
  }
  EXPECT_NEAR(length, 40.0, 1e-9);
}
