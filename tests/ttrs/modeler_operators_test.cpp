// The modeler's operators on real geometry: minimal distances from a point
// to curves and surfaces, the vertex operator, tangents along a body's
// edges, the orientation of B-rep faces in their body, planes and cells.
#include <gtest/gtest.h>

#include <numbers>

#include "QORDistanceMinPtSur.h"
#include "QOREdgeCurve.h"
#include "QORMfTopoServices.h"
#include "QORPlane.h"
#include "QORPlatformReset.h"
#include "QORTopVertexOperator.h"
#include "QORWQZContainer.h"

namespace {

// Each test starts from a reset platform with its own container and configuration, which the
// operators take as arguments. They are taken down in reverse order: the configuration goes before
// the container is closed, and the platform is reset last.
class ModelerOperators : public ::testing::Test {
 protected:
  void SetUp() override {
    QORResetPlatform();
    container_ = QORCreateWQZContainer(0.001);
    configuration_ = new QORSoftwareConfiguration;
  }
  void TearDown() override {
    configuration_->Release();
    QORCloseWQZContainer(container_);
    QORResetPlatform();
  }
  QORGeoFactory* container_ = nullptr;
  QORSoftwareConfiguration* configuration_ = nullptr;
};

}  // namespace

TEST_F(ModelerOperators, PointCurveDistanceFindsTheNearestParameterWithinTheLimits) {
  QORCurve* segment = QORCurve::CreateLine(QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0));
  QORCurve* circle = QORCurve::CreateCircle(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0), 2);
  // The limits cut the search and not just the result. On the segment the parameter is the length
  // along it: from (-3, 4, 0) the foot would be at -3 and becomes 0, and from (8, 1, 0) it would
  // be at 8 but stops at the upper limit 5. On the circle it is the angle, so a point above the y
  // axis gives pi / 2.
  struct Case {
    QORCurve* curve;
    QORMathPoint from;
    double low, high;
    double param;
  } cases[] = {
      {segment, QORMathPoint(3, 4, 0), 0, 10, 3},
      {segment, QORMathPoint(-3, 4, 0), 0, 10, 0},
      {segment, QORMathPoint(8, 1, 0), 0, 5, 5},
      {circle, QORMathPoint(5, 0, 0), 0, 2 * std::numbers::pi, 0},
      {circle, QORMathPoint(0, 7, 1), 0, 2 * std::numbers::pi, std::numbers::pi / 2},
  };
  for (const Case& c : cases) {
    QORDistanceMinPtCrv* distance = QORWQZCreateDistanceMin(container_, configuration_, c.from, c.curve, 1);
    ASSERT_NE(distance, nullptr);
    QORCrvParam param;
    // The operator is created without having run, so there is no parameter to give until Run.
    EXPECT_EQ(distance->GetParam(param), E_FAIL);
    // Limits have to be in place before Run, which searches within them.
    distance->SetLimits(QORCrvLimits(QORCrvParam(c.low), QORCrvParam(c.high)));
    ASSERT_EQ(distance->Run(), S_OK);
    ASSERT_EQ(distance->GetParam(param), S_OK);
    EXPECT_NEAR(param.GetValue(), c.param, 1e-7);
    distance->Release();
  }
  // One creation per case. The count is taken before the call with a null curve.
  EXPECT_EQ(QORWQZDistanceMinCount(QORDistanceMinKind::PointCurve), 5);
  // The cast gives the null pointer the curve type, so that the point-curve form is the one
  // called.
  EXPECT_EQ(QORWQZCreateDistanceMin(container_, configuration_, QORMathPoint(), static_cast<QORCurve*>(nullptr), 1),
            nullptr);
  circle->Release();
  segment->Release();
}

TEST_F(ModelerOperators, PointSurfaceDistanceGivesTheFootWithinTheBox) {
  QORSurface* plane = QORSurface::CreatePlane(QORMathPoint(0, 0, 5), QORMathVector(0, 0, 1));
  // The box bounds the foot. From (30, 4, 9) the projection would be (30, 4, 5), but x stops at
  // 10.
  plane->SetParamBox(-10, 10, -10, 10);
  QORSurface* cylinder = QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 2);
  // The second parameter is the height, limited to 10. From (0, -1, 14), inside the radius, the
  // foot goes out to y = -2 and down to z = 10.
  cylinder->SetParamBox(0, 2 * std::numbers::pi, 0, 10);
  QORSurface* sphere = QORSurface::CreateSphere(QORMathPoint(1, 1, 1), 3);
  struct Case {
    QORSurface* surface;
    QORMathPoint from;
    QORMathPoint foot;
  } cases[] = {
      {plane, QORMathPoint(3, 4, 9), QORMathPoint(3, 4, 5)},
      {plane, QORMathPoint(30, 4, 9), QORMathPoint(10, 4, 5)},
      {cylinder, QORMathPoint(0, 5, 4), QORMathPoint(0, 2, 4)},
      {cylinder, QORMathPoint(0, -1, 14), QORMathPoint(0, -2, 10)},
      {sphere, QORMathPoint(1, 1, 10), QORMathPoint(1, 1, 4)},
  };
  for (const Case& c : cases) {
    QORDistanceMinPtSur* distance = QORWQZCreateDistanceMin(container_, configuration_, c.from, c.surface, 0, 1);
    ASSERT_NE(distance, nullptr);
    QORSurLimits limits;
    // The operator gets its limits from the box of the surface; they are handed over explicitly,
    // as for curves.
    QORGetSurLimits(*c.surface, limits);
    distance->SetLimits(limits);
    ASSERT_EQ(distance->Run(), S_OK);
    QORMathPoint2D param;
    ASSERT_EQ(distance->GetParam(param), S_OK);
    QORMathPoint foot;
    // The result is a parameter pair. Evaluating it on the surface lets the test compare points in
    // space, whatever the parametrisation.
    c.surface->EvalPoint(param, foot);
    EXPECT_TRUE(foot.IsEqual(c.foot, 1e-9)) << foot.GetX() << " " << foot.GetY() << " " << foot.GetZ();
    distance->Release();
  }
  EXPECT_EQ(QORWQZDistanceMinCount(QORDistanceMinKind::PointSurface), 5);
  // The two kinds are counted apart, so surface distances leave the curve count at 0.
  EXPECT_EQ(QORWQZDistanceMinCount(QORDistanceMinKind::PointCurve), 0);
  sphere->Release();
  cylinder->Release();
  plane->Release();
}

TEST_F(ModelerOperators, VertexBodyAndTangentAlongAWireBody) {
  QORCurve* segment = QORCurve::CreateLine(QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0));
  QORBody* wire = container_->CreateBody(QORGeomShape::MakeEdge(*segment, QORCrvParam(0), QORCrvParam(10)));
  QORPoint* point = container_->CreatePoint(QORMathPoint(3, 4, 0));
  QORTopData data(configuration_);
  // Without a point no operator is created at all, so the result must be checked before use.
  EXPECT_EQ(QORPGMCreateVertexOperator(container_, &data, nullptr), nullptr);
  QORTopVertexOperator* vertex = QORPGMCreateVertexOperator(container_, &data, point);
  ASSERT_NE(vertex, nullptr);
  // The body exists only after Run; before that the result is null.
  EXPECT_EQ(vertex->GetResult(), nullptr);
  ASSERT_EQ(vertex->Run(), S_OK);
  QORBody* vertexBody = vertex->GetResult();
  ASSERT_NE(vertexBody, nullptr);
  EXPECT_EQ(vertexBody->GetDimension(), 0);
  // The new body is registered in the container, yet the test also holds a reference and releases
  // it at the end.
  EXPECT_TRUE(container_->Holds(vertexBody));

  QORMathPoint nearest;
  QORMathVector tangent;
  ASSERT_EQ(QORGmoUtilitiesBody::GetTangent(wire, vertexBody, container_, nearest, tangent), S_OK);
  // The point (3, 4, 0) drops onto the segment at (3, 0, 0). The tangent has length 1 although the
  // segment is 10 long.
  EXPECT_TRUE(nearest.IsEqual(QORMathPoint(3, 0, 0), 1e-9));
  EXPECT_TRUE(tangent.IsEqual(QORMathVector(1, 0, 0), 1e-12));
  // A vertex body has no edge to run along, so it cannot stand in the place of the wire.
  EXPECT_EQ(QORGmoUtilitiesBody::GetTangent(vertexBody, vertexBody, container_, nearest, tangent), E_FAIL);
  EXPECT_EQ(QORGmoUtilitiesBody::GetTangent(nullptr, vertexBody, container_, nearest, tangent), E_FAIL);

  // The wire body's geometry: an edge curve over the segment.
  QORBaseUnknown* geometry = QORMfTopoServices::GetBodyGeometry(wire, 1, wire->GetDimension());
  ASSERT_NE(geometry, nullptr);
  EXPECT_TRUE(geometry->IsAKindOf("QOREdgeCurve"));
  geometry->Release();
  geometry = QORMfTopoServices::GetBodyGeometry(vertexBody, 1, 0);
  ASSERT_NE(geometry, nullptr);
  ASSERT_TRUE(geometry->IsAKindOf("QORPoint"));
  // The cast relies on the type check just above, which is an ASSERT so that a wrong type ends the
  // test first.
  EXPECT_TRUE(static_cast<QORPoint*>(geometry)->GetPoint().IsEqual(QORMathPoint(3, 4, 0), 1e-9));
  geometry->Release();
  // Rank 0 is below the first cell, and the next call asks a wire for a cell of dimension 2, which
  // it does not have. Both give null.
  EXPECT_EQ(QORMfTopoServices::GetBodyGeometry(wire, 0, 1), nullptr);
  EXPECT_EQ(QORMfTopoServices::GetBodyGeometry(wire, 1, 2), nullptr);

  // Everything the test owns is released before TearDown closes the container it was made in.
  vertexBody->Release();
  vertex->Release();
  point->Release();
  wire->Release();
  segment->Release();
}

// Walks the faces of a 20 by 20 by 10 block with a hole of radius 2 and turns each surface normal
// out of the material by the orientation. The surface alone does not know on which side the
// material lies, so the body has to be passed along.
TEST_F(ModelerOperators, FacesOfTheBlockWithHoleKnowTheirOrientationInTheBody) {
  QORBody* block =
      container_->CreateBody(QORGeomShape::MakeBoxWithHole(QORMathPoint(-10, -10, 0), 20, 20, 10, 0, 0, 2));
  ASSERT_NE(block, nullptr);
  bool sawHole = false, sawTop = false;
  for (const QORGeomShape& shape : block->GetShape().Faces()) {
    QORSurface* surface = QORSurface::CreateOnBRepFace(shape);
    ASSERT_NE(surface, nullptr);
    auto* face = new QORFace(surface);
    // The face gets the surface and also the B-rep shape it was made from, which ties it to the
    // block.
    face->SetShape(shape);
    const int orientation = QORMfTopoServices::GetFaceOrientation(face, block);
    QORMathVector normal;
    QORMathPoint2D inside;
    face->GetParamInside(inside);
    surface->EvalNormal(inside, normal);
    // The orientation is 1 or -1, so the product keeps the normal or reverses it.
    normal *= orientation;
    QORMathPoint point;
    surface->EvalPoint(inside, point);
    if (surface->GetKind() == QORSurface::Kind::Cylinder) {
      sawHole = true;
      // A cylinder's own normal points away from its axis. Around a hole that is into the
      // material, hence the reversal.
      EXPECT_EQ(orientation, -1);
      // Out of the material: towards the hole's axis.
      EXPECT_LT(normal * (point - QORMathPoint(0, 0, point.GetZ())), 0.0);
    } else {
      EXPECT_TRUE(surface->IsAKindOf("QORPlane"));
      // The block ends at z = 10, so only a point inside the top face gets past this limit; points
      // inside the side faces lie lower.
      if (point.GetZ() > 9.999) {
        sawTop = true;
        EXPECT_TRUE(normal.IsEqual(QORMathVector(0, 0, 1), 1e-12));
      }
    }
    // Without a body there is no side to speak of, and the answer is 0, neither of the two
    // orientations.
    EXPECT_EQ(QORMfTopoServices::GetFaceOrientation(face, nullptr), 0);
    face->Release();
    surface->Release();
  }
  // Guards the loop: without the hole or the top face, the checks in those branches would never
  // run and the test would pass for nothing.
  EXPECT_TRUE(sawHole && sawTop);
  block->Release();
}

// Needs no container or configuration, so it does without the fixture. The plane is given a normal
// of length 2 to see that its axis system comes back with unit length.
TEST(ModelerPlane, PlanesGiveTheirAxisAndCellsTheirGeometry) {
  QORSurface* surface = QORSurface::CreatePlane(QORMathPoint(0, 0, 5), QORMathVector(0, 0, 2));
  ASSERT_TRUE(surface->IsAKindOf("QORPlane") && surface->IsAKindOf("QORSurface"));
  QORMathPoint origin;
  QORMathVector first, second, normal;
  static_cast<QORPlane*>(surface)->GetAxis(origin, first, second, normal);
  EXPECT_TRUE(origin.IsEqual(QORMathPoint(0, 0, 5), 1e-12));
  EXPECT_TRUE(normal.IsEqual(QORMathVector(0, 0, 1), 1e-12));
  EXPECT_NEAR(first * normal, 0.0, 1e-12);
  // The cross product equals the normal itself and not its opposite, so the axes are right-handed.
  EXPECT_TRUE((first ^ second).IsEqual(normal, 1e-12));

  auto* face = new QORFace(surface);
  QORBaseUnknown* geometry = nullptr;
  EXPECT_EQ(face->GetGeometry(0, nullptr), E_POINTER);
  // The plane is found under index 0; index 1 has nothing and fails, while a null output gives
  // E_POINTER.
  EXPECT_EQ(face->GetGeometry(1, &geometry), E_FAIL);
  ASSERT_EQ(face->GetGeometry(0, &geometry), S_OK);
  // The face hands out the very surface it was built on, with an extra reference. That is why the
  // surface is released twice here, once as the geometry and once by its creator.
  EXPECT_EQ(geometry, surface);
  geometry->Release();
  face->Release();
  surface->Release();
}
