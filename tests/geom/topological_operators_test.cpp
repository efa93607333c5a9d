// The modeler's operators on bodies of a work container: the skin of a plane
// within a box, the split that keeps the side opposite the skin's normal, the
// projection of a vertex along a direction, the edge of a segment of a line,
// and the distance between two bodies.
#include <gtest/gtest.h>

#include "QORLine.h"
#include "QORPlaneSurface.h"
#include "QORTopDistanceBodyBody.h"
#include "QORTopEdgeOperator.h"
#include "QORTopProjectOperator.h"
#include "QORTopSkinOperator.h"
#include "QORTopSplitShellOperator.h"
#include "QORWQZContainer.h"

namespace {

// The body of an operator's Run (null when it fails); the operator is released.
template <class Operator>
QORBody_var Result(Operator* iOperator) {
  QORBody_var body;
  if (iOperator && SUCCEEDED(iOperator->Run())) body = QORBody_var::Adopt(iOperator->GetResult());
  if (iOperator) iOperator->Release();
  return body;
}

class TopologicalOperators : public ::testing::Test {
 protected:
  void SetUp() override { container_ = QORCreateWQZContainer(0.001); }
  void TearDown() override { QORCloseWQZContainer(container_); }
  QORBody_var Skin(const QORMathPlane& iPlane, const QORMathBox& iBox) {
    QORPlaneSurface* surface = QORWQZCreatePlane(container_, iPlane);
    QORBody_var skin = Result(QORPGMCreateTopSkin(container_, &data_, surface, iBox));
    if (surface) surface->Release();
    return skin;
  }
  QORBody_var Wall() {
    return QORBody_var::Adopt(container_->CreateBody(QORGeomShape::MakeRectangle(
        QORMathPoint(0, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1), 0, 10, -10, 10)));
  }
  QORGeoFactory* container_ = nullptr;
  QORTopData data_;
};

}  // namespace

TEST_F(TopologicalOperators, SkinCoversTheBoxAndNeedsOne) {
  const QORMathBox box(QORMathPoint(-1, -2, -3), QORMathPoint(4, 5, 6));
  QORBody_var skin = Skin(QORMathPlane(QORMathPoint(0, 0, 1), QORMathVector(2, 0, 0), QORMathVector(0, 3, 0)), box);
  ASSERT_TRUE(skin);
  EXPECT_NEAR(skin->GetShape().Area(), 5.0 * 7.0, 1e-9);
  QORMathPoint origin;
  QORMathVector normal;
  ASSERT_EQ(skin->GetShape().Faces().front().GetPlane(origin, normal), S_OK);
  EXPECT_NEAR((normal - QORMathVector(0, 0, 1)).Norm(), 0.0, 1e-12);
  EXPECT_FALSE(Skin(QORMathPlane(), QORMathBox()));
  EXPECT_EQ(QORPGMCreateTopSkin(container_, &data_, nullptr, box), nullptr);
}

TEST_F(TopologicalOperators, SplitKeepsTheSideOppositeTheNormal) {
  const QORMathBox box(QORMathPoint(-20, -20, -20), QORMathPoint(20, 20, 20));
  QORBody_var wall = Wall();
  // Below z = 2 (normal up), then above z = -2 (normal down): the slab.
  QORBody_var below = Result(QORPGMCreateTopSplitShell(
      container_, &data_, wall.get(),
      Skin(QORMathPlane(QORMathPoint(0, 0, 2), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)), box).get(), 4, 0));
  ASSERT_TRUE(below);
  EXPECT_NEAR(below->GetShape().Area(), 120.0, 1e-6);
  QORBody_var slab = Result(QORPGMCreateTopSplitShell(
      container_, &data_, below.get(),
      Skin(QORMathPlane(QORMathPoint(0, 0, -2), QORMathVector(0, 1, 0), QORMathVector(1, 0, 0)), box).get(), 4, 0));
  ASSERT_TRUE(slab);
  EXPECT_NEAR(slab->GetShape().Area(), 40.0, 1e-6);
  // Nothing left on the far side: no result.
  EXPECT_FALSE(Result(QORPGMCreateTopSplitShell(
      container_, &data_, wall.get(),
      Skin(QORMathPlane(QORMathPoint(0, 0, -30), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)),
           QORMathBox(QORMathPoint(-40, -40, -40), QORMathPoint(40, 40, 40)))
          .get(),
      4, 0)));
}

TEST_F(TopologicalOperators, ProjectionEdgeAndDistance) {
  QORBody_var wall = Wall();
  QORBody_var vertex = QORBody_var::Adopt(container_->CreateBody(QORGeomShape::MakeVertex(QORMathPoint(5, 3, 4))));
  QORBody_var hit =
      Result(QORPGMCreateTopProject(container_, &data_, vertex.get(), wall.get(), QORMathVector(1, 0, 0)));
  ASSERT_TRUE(hit);
  QORMathPoint point;
  ASSERT_EQ(hit->GetShape().Domains().size(), 1u);
  ASSERT_EQ(hit->GetShape().Domains().front().GetVertexPoint(point), S_OK);
  EXPECT_NEAR(point.DistanceTo(QORMathPoint(0, 3, 4)), 0.0, 1e-9);
  EXPECT_FALSE(Result(QORPGMCreateTopProject(container_, &data_, vertex.get(), wall.get(), QORMathVector(0, 1, 0))));

  // The segment from (5, 3, 4) to (5, 3, -8) of a line, and its distance to the wall.
  QORLine* line = container_->CreateLine(QORMathPoint(5, 3, 4), QORMathVector(0, 0, -12));
  ASSERT_TRUE(line);
  const QORCrvLimits limits(QORCrvParam(0.0), QORCrvParam(12.0));
  QORBody_var segment = Result(QORPGMCreateEdgeOperator(container_, &data_, line, &limits));
  line->Release();
  ASSERT_TRUE(segment);
  QORTopDistanceBodyBody* distance =
      QORPGMCreateDistanceBodyBody(container_, &data_, segment.get(), wall.get(), 2, 2, 1);
  ASSERT_TRUE(distance);
  QORMathPoint onSegment, onWall;
  EXPECT_EQ(distance->GetPoints(onSegment, onWall), E_FAIL);
  ASSERT_EQ(distance->Run(), S_OK);
  ASSERT_EQ(distance->GetPoints(onSegment, onWall), S_OK);
  double value = 0.0;
  distance->GetDistance(value);
  EXPECT_NEAR(value, 5.0, 1e-9);
  EXPECT_NEAR(onWall.GetX(), 0.0, 1e-9);
  EXPECT_NEAR(onSegment.GetX(), 5.0, 1e-9);
  EXPECT_GE(onSegment.GetZ(), -8.0 - 1e-9);
  EXPECT_LE(onSegment.GetZ(), 4.0 + 1e-9);
  distance->Release();
}
