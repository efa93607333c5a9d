// Reading the arrays of 3D primitives: a face's vertices and strips as
// copies that Clear frees without touching the face, the points of lines,
// edges and markers, 4 x 4 placement matrices, and moving a point rep.
#include <gtest/gtest.h>

#include "QOR3DEdgeGP.h"
#include "QOR3DLineGP.h"
#include "QOR3DMarkerGP.h"
#include "QOR3DPlanarFaceGP.h"
#include "QOR3DPointRep.h"
#include "QOR4x4Matrix.h"

TEST(VisuPrimitiveArrays, FaceArraysAreCopiesThatClearFrees) {
  const float vertices[18] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 2, 0, 0, 2, 1, 0};
  const float normal[3] = {0, 0, 1};
  // The two strips lie end to end, and counts tells where one stops: four entries, then three.
  // Divided by three, the offsets name vertices 0, 1, 2, 3 and then 1, 4, 5, so the strips share
  // vertex 1.
  const int strips[7] = {0, 3, 6, 9, 3, 12, 15};
  const int counts[2] = {4, 3};
  auto* face = new QOR3DPlanarFaceGP(vertices, 18, normal, 3, nullptr, 0, strips, 2, counts, nullptr, 0, nullptr,
                                     nullptr, 3, 0);
  QOR3DBoundingGP::Arrays arrays;
  ASSERT_EQ(face->GetArrays(arrays), S_OK);
  EXPECT_EQ(arrays.vertexCount, 6);
  ASSERT_EQ(arrays.stripCount, 2);
  EXPECT_EQ(arrays.stripVertexCounts[0], 4);
  EXPECT_EQ(arrays.stripVertexCounts[1], 3);
  EXPECT_EQ(arrays.strips[4], 3);
  EXPECT_EQ(arrays.strips[6], 15);
  // Index 12 is the x of the fifth vertex, (2, 0, 0), since each vertex takes three floats.
  EXPECT_FLOAT_EQ(arrays.vertices[12], 2.0f);
  EXPECT_NE(arrays.vertices, face->GetVertices().data());
  QOR3DBoundingGP::Clear(arrays);
  EXPECT_EQ(arrays.vertices, nullptr);
  EXPECT_EQ(arrays.strips, nullptr);
  EXPECT_EQ(arrays.stripCount, 0);
  // The face keeps its own.
  EXPECT_EQ(face->GetVertices().size(), 18u);
  EXPECT_EQ(face->GetStripCount(), 2);
  std::vector<QORGeomTriangle> facets;
  face->GetFacets(facets);
  // A strip of n vertices gives n - 2 triangles: 4 - 2 plus 3 - 2 makes 3.
  EXPECT_EQ(facets.size(), 3u);
  face->Release();

  // A face without strips gives none.
  auto* triangles = new QOR3DPlanarFaceGP(vertices, 9, normal, 3, strips, 1, nullptr, 0, nullptr, nullptr, 0, nullptr,
                                          nullptr, 3, 0);
  // The same Arrays object is filled again, which is fine after Clear has freed its earlier
  // contents. Nine floats make three vertices, and the index list is passed as triangles this
  // time, not as strips.
  ASSERT_EQ(triangles->GetArrays(arrays), S_OK);
  EXPECT_EQ(arrays.vertexCount, 3);
  EXPECT_EQ(arrays.stripCount, 0);
  EXPECT_EQ(arrays.strips, nullptr);
  QOR3DBoundingGP::Clear(arrays);
  triangles->Release();
}

TEST(VisuPrimitiveArrays, PointsOfLinesEdgesAndMarkers) {
  const float points[6] = {1, 2, 3, 4, 5, 6};
  auto* line = new QOR3DLineGP(points, 2);
  auto* edge = new QOR3DEdgeGP(points, 2);
  auto* marker = new QOR3DMarkerGP(points, 1, 13);
  auto* empty = new QOR3DMarkerGP(nullptr, 0);
  const float* read = nullptr;
  int count = -1;
  // The count is in points while the array holds floats: two points span six floats, so read[5] is
  // the z of the second point.
  line->GetReadOnly(read, count);
  EXPECT_EQ(count, 2);
  EXPECT_FLOAT_EQ(read[5], 6.0f);
  edge->GetReadOnly(read, count);
  EXPECT_EQ(count, 2);
  EXPECT_FLOAT_EQ(read[3], 4.0f);
  marker->GetReadOnly(read, count);
  EXPECT_EQ(count, 1);
  EXPECT_FLOAT_EQ(read[2], 3.0f);
  EXPECT_EQ(marker->GetSymbolType(), 13);
  // Both variables still hold the marker's values here, so null and 0 show that an empty marker
  // overwrites them.
  empty->GetReadOnly(read, count);
  EXPECT_EQ(read, nullptr);
  EXPECT_EQ(count, 0);
  QOR3DBoundingSphere sphere;
  edge->AddTo3DSphere(sphere);
  EXPECT_TRUE(sphere.Contains(4, 5, 6));
  for (QORGraphicPrimitive* primitive : {static_cast<QORGraphicPrimitive*>(line), static_cast<QORGraphicPrimitive*>(edge),
                                         static_cast<QORGraphicPrimitive*>(marker), static_cast<QORGraphicPrimitive*>(empty)})
    primitive->Release();
}

TEST(VisuPrimitiveArrays, PlacementMatrices) {
  const QOR4x4Matrix identity;
  EXPECT_TRUE(identity.IsIdentity());
  EXPECT_TRUE(QOR4x4Matrix(nullptr).IsIdentity());
  // A quarter turn about z, then a translation.
  const float turn[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // The translation (1, 2, 3) sits at indices 3, 7 and 11, the fourth column of a matrix written
  // row by row.
  const float shift[16] = {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1};
  const QOR4x4Matrix r(turn), t(shift);
  EXPECT_FALSE(r.IsIdentity());
  const float p[3] = {1, 0, 0};
  float q[3];
  (t * r).Apply(p, q);  // turned first: (0, 1, 0), then shifted
  // In a product the right-hand matrix acts first, so swapping the factors changes the result.
  EXPECT_FLOAT_EQ(q[0], 1.0f);
  EXPECT_FLOAT_EQ(q[1], 3.0f);
  EXPECT_FLOAT_EQ(q[2], 3.0f);
  (r * t).Apply(p, q);  // shifted first: (2, 2, 3), then turned
  // The turn takes (x, y) to (-y, x), so (2, 2, 3) becomes (-2, 2, 3).
  EXPECT_FLOAT_EQ(q[0], -2.0f);
  EXPECT_FLOAT_EQ(q[1], 2.0f);
  EXPECT_FLOAT_EQ(q[2], 3.0f);
  EXPECT_TRUE((identity * identity).IsIdentity());
}

TEST(VisuPrimitiveArrays, AMovedPointRepBoundsItsNewPoint) {
  QOR3DPointRep* rep = QOR3DPointRep::CreateRep(QORMathPoint(1, 1, 1), 0);
  // The bounds are computed before the move on purpose: bounds kept from (1, 1, 1) would not
  // contain (5, 6, 7), so the last check shows that Modify does not leave them stale.
  rep->ComputeBoundingElement();
  rep->Modify(QORMathPoint(5, 6, 7));
  EXPECT_DOUBLE_EQ(rep->GetPoint().GetZ(), 7.0);
  EXPECT_TRUE(rep->GetBoundingElement().Contains(5, 6, 7));
  rep->Destroy();
}
