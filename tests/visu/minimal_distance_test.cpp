// The minimal distance between the primitives of two representation paths:
// a point against facets, facets against facets, placements of bags, and
// which result point lies on which input.
#include <gtest/gtest.h>

#include "QOR3DBagRep.h"
#include "QOR3DCustomRep.h"
#include "QOR3DEdgeGP.h"
#include "QOR3DLineGP.h"
#include "QOR3DMarkerGP.h"
#include "QOR3DPlanarFaceGP.h"
#include "QOR3DPointRep.h"
#include "QORPolyVisuBVHMinimalDistance.h"
#include "QORSurfacicRep.h"

namespace {

// The square [0, 10]^2 at height z, as one strip.
QORSurfacicRep* Square(float z) {
  const float vertices[12] = {0, 0, z, 10, 0, z, 0, 10, z, 10, 10, z};
  const float normal[3] = {0, 0, 1};
  const int strip[4] = {0, 3, 6, 9};
  const int count = 4;
  QORSurfacicRep* rep = QORSurfacicRep::CreateRep();
  rep->AddGP(new QOR3DPlanarFaceGP(vertices, 12, normal, 3, nullptr, 0, strip, 1, &count, nullptr, 0, nullptr, nullptr,
                                   3, 21));
  return rep;
}

}  // namespace

TEST(VisuMinimalDistance, NearestPointsOfPointsAndFacets) {
  QORPolyVisuBVHMinimalDistance::Reset();
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  QOR3DPointRep* point = QOR3DPointRep::CreateRep(QORMathPoint(3, 4, 7), 6);
  QORSurfacicRep* square = Square(0);
  QOR3DBagRep* lifted = QOR3DBagRep::CreateRep();
  const float lift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 1};
  lifted->SetMatrix(lift);
  QORSurfacicRep* above = Square(10);
  lifted->AddChild(above);
  bag->AddChild(point);
  bag->AddChild(square);
  bag->AddChild(lifted);

  struct Case {
    QORRep* first;
    QORRep* second;
    QORMathPoint onFirst, onSecond;
    double distance;
  } cases[] = {
      {point, square, QORMathPoint(3, 4, 7), QORMathPoint(3, 4, 0), 7},
      {point, lifted, QORMathPoint(3, 4, 7), QORMathPoint(3, 4, 12), 5},
      {square, lifted, QORMathPoint(0, 0, 0), QORMathPoint(0, 0, 12), 12},
  };
  for (const Case& c : cases) {
    QORRepPath first, second;
    first.AddRep(c.first);
    second.AddRep(c.second);
    QORTolerance tolerance;
    tolerance.SetEpsgForLengthTest(0.01);
    QORPolyVisuBVHMinimalDistance distance(tolerance, first, second);
    QORMathPoint onSecond, onFirst;
    double value = 0;
    EXPECT_EQ(distance.GetResult(onSecond, onFirst, value), E_FAIL);
    ASSERT_EQ(distance.Run(), S_OK);
    ASSERT_EQ(distance.GetResult(onSecond, onFirst, value), S_OK);
    EXPECT_NEAR(value, c.distance, 1e-5);
    EXPECT_NEAR(onSecond.GetZ(), c.onSecond.GetZ(), 1e-5);
    EXPECT_NEAR(onFirst.GetZ(), c.onFirst.GetZ(), 1e-5);
    if (c.first == point) {
      EXPECT_TRUE(onSecond.IsEqual(c.onSecond, 1e-5));
    }
    EXPECT_DOUBLE_EQ(QORPolyVisuBVHMinimalDistance::LastTolerance(), 0.01);
  }
  EXPECT_EQ(QORPolyVisuBVHMinimalDistance::RunCount(), 3);

  // The first input's point reps are recorded; an empty path does not run.
  QORRepPath first, empty;
  first.AddRep(point);
  QORPolyVisuBVHMinimalDistance nothing(QORTolerance(), first, empty);
  EXPECT_EQ(nothing.Run(), E_FAIL);
  ASSERT_EQ(QORPolyVisuBVHMinimalDistance::LastFirstPoints().size(), 1u);
  EXPECT_TRUE(QORPolyVisuBVHMinimalDistance::LastFirstPoints()[0].IsEqual(QORMathPoint(3, 4, 7), 1e-12));
  bag->Destroy();
  QORPolyVisuBVHMinimalDistance::Reset();
}

namespace {

QOR3DCustomRep* Custom(QORGraphicPrimitive* iPrimitive) {
  QOR3DCustomRep* rep = QOR3DCustomRep::CreateRep();
  rep->AddGP(iPrimitive);
  return rep;
}

double Distance(QORRep* iFirst, QORRep* iSecond, HRESULT* oRun = nullptr) {
  QORRepPath first, second;
  first.AddRep(iFirst);
  second.AddRep(iSecond);
  QORPolyVisuBVHMinimalDistance distance(QORTolerance(), first, second);
  const HRESULT run = distance.Run();
  if (oRun) *oRun = run;
  QORMathPoint a, b;
  double value = -1;
  distance.GetResult(a, b, value);
  return value;
}

}  // namespace

TEST(VisuMinimalDistance, LinesEdgesAndMarkersThroughBagMatrices) {
  const float diagonal[6] = {2, 2, 5, 8, 8, 5};
  const float across[6] = {5, -5, 1, 5, 15, 1};
  const float marker[3] = {3, 3, 4};
  QOR3DBagRep* square = QOR3DBagRep::CreateRep();
  square->AddChild(Square(0));
  QOR3DBagRep* lowered = QOR3DBagRep::CreateRep();
  const float down[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -5, 0, 0, 0, 1};
  lowered->SetMatrix(down);
  lowered->AddChild(Custom(new QOR3DLineGP(diagonal, 2)));
  QOR3DCustomRep* line = Custom(new QOR3DLineGP(diagonal, 2));
  QOR3DCustomRep* edge = Custom(new QOR3DEdgeGP(across, 2));
  QOR3DCustomRep* markers = Custom(new QOR3DMarkerGP(marker, 1));
  QOR3DCustomRep* empty = Custom(new QOR3DMarkerGP(nullptr, 0));

  EXPECT_NEAR(Distance(square, line), 5.0, 1e-6);
  EXPECT_NEAR(Distance(line, square), 5.0, 1e-6);
  EXPECT_NEAR(Distance(square, lowered), 0.0, 1e-6);  // the line moved into the square
  EXPECT_NEAR(Distance(line, edge), 4.0, 1e-6);       // segment against segment
  EXPECT_NEAR(Distance(markers, line), 1.0, 1e-6);
  EXPECT_NEAR(Distance(square, markers), 4.0, 1e-6);
  // A segment through a facet meets it.
  const float through[6] = {5, 5, -1, 5, 5, 1};
  QOR3DCustomRep* piercing = Custom(new QOR3DEdgeGP(through, 2));
  EXPECT_NEAR(Distance(piercing, square), 0.0, 1e-6);
  HRESULT run = S_OK;
  Distance(square, empty, &run);
  EXPECT_EQ(run, E_FAIL);  // nothing to measure on the second path
  for (QORRep* rep : {static_cast<QORRep*>(square), static_cast<QORRep*>(lowered), static_cast<QORRep*>(line),
                      static_cast<QORRep*>(edge), static_cast<QORRep*>(markers), static_cast<QORRep*>(empty),
                      static_cast<QORRep*>(piercing)})
    rep->Destroy();
}
