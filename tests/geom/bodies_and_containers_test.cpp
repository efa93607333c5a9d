// Bodies, their domains and dimensions, work containers and what they hold,
// lines, edge curves and the evaluation of curves with derivatives.
#include <gtest/gtest.h>

#include <numbers>

#include "QORDomain.h"
#include "QOREdgeCurve.h"
#include "QORLine.h"
#include "QORPoint.h"
#include "QORSoftwareConfiguration.h"
#include "QORWQZContainer.h"

TEST(GeomBody, DimensionAndDomainsFollowTheShape) {
  QORGeoFactory* container = QORCreateWQZContainer(0.001);
  ASSERT_NE(container, nullptr);
  QORCurve* segment = QORCurve::CreateLine(QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0));
  ASSERT_NE(segment, nullptr);
  const QORGeomShape edge = QORGeomShape::MakeEdge(*segment, QORCrvParam(0), QORCrvParam(10));
  const QORGeomShape box = QORGeomShape::MakeBox(QORMathPoint(0, 0, 0), 1, 1, 1);
  // The dimension is the highest one among the parts, and nested compounds are opened up when
  // domains are counted: an edge beside a compound that holds a box gives dimension 3 and 2
  // domains. An empty compound has dimension -1 and no domain.
  struct Case {
    QORGeomShape shape;
    int dimension;
    int domains;
  } cases[] = {
      {box, 3, 1},
      {box.Faces()[0], 2, 1},
      {edge, 1, 1},
      {QORGeomShape::MakeVertex(QORMathPoint(1, 2, 3)), 0, 1},
      {QORGeomShape::MakeCompound({edge, QORGeomShape::MakeCompound({box})}), 3, 2},
      {QORGeomShape::MakeCompound({}), -1, 0},
  };
  for (const Case& c : cases) {
    QORBody* body = container->CreateBody(c.shape);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetDimension(), c.dimension);
    ASSERT_EQ(body->GetNbDomains(), c.domains);
    // Domains are numbered from 1, so 0 and the count plus one are the nearest numbers outside the
    // range. For the empty compound these are 0 and 1.
    EXPECT_EQ(body->GetDomain(0), nullptr);
    EXPECT_EQ(body->GetDomain(c.domains + 1), nullptr);
    // The empty compound has to be left out, since Domains()[0] would read from an empty list.
    if (c.domains > 0) {
      QORDomain* first = body->GetDomain(1);
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->GetDimension(), c.shape.Domains()[0].GetDimension());
      // GetDomain hands out a reference that the caller has to give back.
      first->Release();
    }
    body->Release();
  }
  // All six bodies are still counted although the loop released its own references, because the
  // container keeps one of its own until a body is removed or the container is closed.
  EXPECT_EQ(container->GetBodyCount(), 6);
  QORMathPoint vertex;
  ASSERT_EQ(QORGeomShape::MakeVertex(QORMathPoint(1, 2, 3)).GetVertexPoint(vertex), S_OK);
  EXPECT_TRUE(vertex.IsEqual(QORMathPoint(1, 2, 3), 1e-12));
  EXPECT_EQ(box.GetVertexPoint(vertex), E_FAIL);
  segment->Release();
  QORCloseWQZContainer(container);
}

TEST(GeomContainer, HoldsWhatItMakesUntilRemovedOrClosed) {
  EXPECT_EQ(QORCreateWQZContainer(0.0), nullptr);
  // The count covers every open container in the process, so it is compared with its value before
  // the creation and not with a fixed number.
  const int before = QORWQZContainerCount();
  QORGeoFactory* container = QORCreateWQZContainer(0.01);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(QORWQZContainerCount(), before + 1);
  EXPECT_DOUBLE_EQ(container->GetTolerance().EpsgForLengthTest(), 0.01);
  // The tolerance for squared lengths is the square of the length tolerance: 0.01 * 0.01 = 1e-4.
  EXPECT_DOUBLE_EQ(container->GetTolerance().EpsgForSquareLengthTest(), 1e-4);

  QORPoint* point = container->CreatePoint(QORMathPoint(1, 2, 3));
  QORLine* line = container->CreateLine(QORMathPoint(0, 0, 1), QORMathVector(0, 2, 0));
  QORBody* body = container->CreateBody(QORGeomShape::MakeVertex(QORMathPoint(0, 0, 0)));
  ASSERT_TRUE(point && line && body);
  // A zero vector gives no direction, so no line is made and nothing is added: the count below
  // covers the point and the line only, since bodies are counted apart.
  EXPECT_EQ(container->CreateLine(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 0)), nullptr);
  EXPECT_TRUE(container->Holds(point) && container->Holds(line) && container->Holds(body));
  EXPECT_EQ(container->GetGeometryCount(), 2);

  // Removing drops the container's hold but not the caller's reference, so the pointer can still
  // be passed in again. The second call fails because the point is no longer held.
  EXPECT_EQ(container->Remove(point), S_OK);
  EXPECT_EQ(container->Remove(point), E_FAIL);
  EXPECT_EQ(container->Remove(body), S_OK);
  // A removed body also forgets its factory, so it keeps no pointer to a container that may close
  // before it.
  EXPECT_EQ(body->GetFactory(), nullptr);
  EXPECT_EQ(container->Remove(nullptr), E_FAIL);
  // The line is already held, so Keep refuses it and the count stays at 1 instead of counting it
  // twice.
  EXPECT_FALSE(container->Keep(line));
  EXPECT_EQ(container->GetGeometryCount(), 1);
  EXPECT_EQ(container->GetBodyCount(), 0);

  // Closing drops what is left; the caller's references stay valid.
  container->AddRef();
  // The extra reference taken just before keeps the container object alive through the closing, so
  // its count can still be read. The Release after that gives it back.
  QORCloseWQZContainer(container);
  EXPECT_EQ(container->GetGeometryCount(), 0);
  container->Release();
  point->Release();
  line->Release();
  body->Release();

  QORSoftwareConfiguration* configuration = new QORSoftwareConfiguration;
  const QORTopData data(configuration);
  EXPECT_EQ(data.GetSoftwareConfiguration(), configuration);
  EXPECT_EQ(data.GetJournal(), nullptr);
  configuration->Release();
}

TEST(GeomCurve, LinesAndEdgeCurvesEvaluateWithDerivatives) {
  // The direction is given with length 3 and comes back with length 1, so a parameter on the line
  // is a distance from the origin point: 4.0 gives (1, 4, 0) in the cases below.
  QORLine* line = QORLine::Create(QORMathPoint(1, 0, 0), QORMathVector(0, 3, 0));
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->IsAKindOf("QORLine") && line->IsAKindOf("QORCurve"));
  QORMathPoint origin;
  QORMathVector direction;
  line->GetOrigin(origin);
  line->GetDirection(direction);
  EXPECT_TRUE(origin.IsEqual(QORMathPoint(1, 0, 0), 1e-12));
  EXPECT_TRUE(direction.IsEqual(QORMathVector(0, 1, 0), 1e-12));
  QORCrvLimits limits;
  line->GetLimits(limits);
  EXPECT_DOUBLE_EQ(limits.GetLow().GetValue(), -QORLine::HalfLength);
  EXPECT_DOUBLE_EQ(limits.GetHigh().GetValue(), QORLine::HalfLength);

  // A circle of radius 2: the first derivative has the radius as length.
  QORCurve* circle = QORCurve::CreateCircle(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0), 2);
  ASSERT_NE(circle, nullptr);
  QOREdgeCurve* edgeCurve = QOREdgeCurve::Create(circle);
  ASSERT_NE(edgeCurve, nullptr);
  EXPECT_TRUE(edgeCurve->IsAKindOf("QOREdgeCurve") && edgeCurve->IsAKindOf("QORCurve"));
  // GetCurve returns the same curve object the edge curve was made from, not a copy, with a
  // reference that is released here.
  QORCurve* basis = edgeCurve->GetCurve();
  EXPECT_EQ(basis, circle);
  basis->Release();

  // The circle is (2 cos t, 2 sin t, 0), so its first derivative is (-2 sin t, 2 cos t, 0) and its
  // second is the point negated. At pi / 2 that gives (0, 2, 0), (-2, 0, 0) and (0, -2, 0). The
  // edge curve has to give the values of its basis at the same parameter.
  struct Case {
    QORCurve* curve;
    double param;
    QORMathPoint point;
    QORMathVector first;
    QORMathVector second;
  } cases[] = {
      {line, 4.0, QORMathPoint(1, 4, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 0)},
      {circle, 0.0, QORMathPoint(2, 0, 0), QORMathVector(0, 2, 0), QORMathVector(-2, 0, 0)},
      {edgeCurve, std::numbers::pi / 2, QORMathPoint(0, 2, 0), QORMathVector(-2, 0, 0), QORMathVector(0, -2, 0)},
  };
  for (const Case& c : cases) {
    QORMathPoint point;
    QORMathVector first, second;
    // The second argument is a set of bits: 1 asks for the point, 2 for the first derivative and 4
    // for the second, so 7 asks for all three.
    ASSERT_EQ(c.curve->Eval(QORCrvParam(c.param), 7, &point, &first, &second), S_OK);
    EXPECT_TRUE(point.IsEqual(c.point, 1e-9));
    EXPECT_TRUE(first.IsEqual(c.first, 1e-9));
    EXPECT_TRUE(second.IsEqual(c.second, 1e-9));
    QORMathVector onlyFirst;
    // A null pointer is accepted for a result that was not asked for; here only bit 2 is set.
    ASSERT_EQ(c.curve->Eval(QORCrvParam(c.param), 2, nullptr, &onlyFirst), S_OK);
    EXPECT_TRUE(onlyFirst.IsEqual(c.first, 1e-9));
    // Bits 1 and 2 are set but the first derivative has nowhere to go, so the call fails. Asking
    // for nothing, as in the next call, fails too.
    EXPECT_EQ(c.curve->Eval(QORCrvParam(c.param), 3, &point, nullptr), E_FAIL);
    EXPECT_EQ(c.curve->Eval(QORCrvParam(c.param), 0, &point, &first), E_FAIL);
  }
  QORMathPoint point;
  QORMathVector first;
  // The parameter lies past the upper limit, HalfLength, and the line is not extended beyond it.
  EXPECT_EQ(line->Eval(QORCrvParam(2 * QORLine::HalfLength), 3, &point, &first), E_FAIL);
  edgeCurve->Release();
  circle->Release();
  line->Release();
}

TEST(GeomShape, BlockWithHoleKeepsItsHoleFaceReversed) {
  const QORGeomShape block = QORGeomShape::MakeBoxWithHole(QORMathPoint(-10, -10, 0), 20, 20, 10, 0, 0, 2);
  ASSERT_FALSE(block.IsNull());
  // The block has 20 * 20 * 10 = 4000 and the hole of radius 2 takes away pi * 4 * 10, about
  // 125.66, which leaves about 3874.34.
  EXPECT_NEAR(block.Volume(), 4000.0 - std::numbers::pi * 4.0 * 10.0, 1e-6);
  int cylinders = 0, planes = 0;
  for (const QORGeomShape& face : block.Faces()) {
    QORGeomShape::Analytic analytic;
    ASSERT_EQ(face.GetAnalytic(analytic), S_OK);
    if (analytic.surface == QORGeomShape::Surface::Cylinder) {
      ++cylinders;
      EXPECT_DOUBLE_EQ(analytic.radius, 2.0);
      EXPECT_TRUE(analytic.axis.IsParallel(QORMathVector(0, 0, 1)));
      // The material is outside the hole: the face turns the radial normal over.
      EXPECT_EQ(face.GetOrientationIn(block) * analytic.sense, -1);
    } else {
      ++planes;
      QORMathPoint origin;
      QORMathVector normal;
      ASSERT_EQ(face.GetPlane(origin, normal), S_OK);
      // The face's outward normal is the frame's normal turned by the face.
      EXPECT_TRUE(normal.IsEqual(face.GetOrientationIn(block) * analytic.sense * analytic.axis, 1e-12));
    }
  }
  EXPECT_EQ(cylinders, 1);
  // The hole runs through the block, so it adds one cylindrical face and no bottom of its own: the
  // planes are still the six of the box.
  EXPECT_EQ(planes, 6);
  // Orientation is 1 or -1 for a face of the block; 0 says that the shape is not part of it.
  EXPECT_EQ(QORGeomShape::MakeVertex(QORMathPoint(0, 0, 0)).GetOrientationIn(block), 0);

  QORMathPoint nearest;
  QORMathVector tangent;
  QORCurve* segment = QORCurve::CreateLine(QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0));
  const QORGeomShape edge = QORGeomShape::MakeEdge(*segment, QORCrvParam(0), QORCrvParam(10));
  ASSERT_EQ(edge.NearestOnEdges(QORMathPoint(3, 4, 0), nearest, tangent), S_OK);
  EXPECT_TRUE(nearest.IsEqual(QORMathPoint(3, 0, 0), 1e-9));
  EXPECT_TRUE(tangent.IsEqual(QORMathVector(1, 0, 0), 1e-12));
  // The foot of the perpendicular would be at x = -5, before the edge begins, so the nearest point
  // is the start of the edge.
  ASSERT_EQ(edge.NearestOnEdges(QORMathPoint(-5, 1, 0), nearest, tangent), S_OK);
  EXPECT_TRUE(nearest.IsEqual(QORMathPoint(0, 0, 0), 1e-9));
  // A vertex has no edges to search, which is a failure and not a distance to the vertex itself.
  EXPECT_EQ(QORGeomShape::MakeVertex(QORMathPoint(0, 0, 0)).NearestOnEdges(QORMathPoint(), nearest, tangent), E_FAIL);
  segment->Release();
}
