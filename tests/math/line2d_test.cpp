// 2D lines (projection, intersection) and the rotation about a centre.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "QORMathLine2D.h"
#include "QORMathTransformation2D.h"

namespace {
constexpr double kEps = 1e-9;
}

TEST(MathLine2D, ProjectionGivesTheParameterOfTheFoot) {
  // Segment from (1, 1) to (5, 1): unit direction and scale 4.
  const QORMathLine2D line(QORMathPoint2D(1, 1), QORMathVector2D(1, 0), 4.0);
  // The foot of (3, 7) is (3, 1), a length 2 from the origin; divided by the scale 4 this gives
  // 0.5.
  const double t = line.ProjectParam(QORMathPoint2D(3, 7));
  EXPECT_NEAR(t, 0.5, kEps);
  const QORMathPoint2D foot = line.Project(QORMathPoint2D(3, 7));
  EXPECT_NEAR(foot.GetX(), 3, kEps);
  EXPECT_NEAR(foot.GetY(), 1, kEps);
  // The foot is square to the line.
  EXPECT_NEAR((QORMathPoint2D(3, 7) - foot) * line.GetDirection(), 0.0, kEps);
  // A null direction leaves no foot to compute, and the parameter is exactly 0.
  EXPECT_EQ(QORMathLine2D(QORMathPoint2D(1, 1), QORMathVector2D(0, 0)).ProjectParam(QORMathPoint2D(3, 7)), 0.0);
}

TEST(MathLine2D, IntersectionCases) {
  // Expected values of -7 equal the loop's starting values, so those rows check that Intersect
  // leaves t and s alone unless the code is 1.
  struct Case {
    const char* name;
    QORMathLine2D other;
    int code;
    double t, s;
  };
  // With scale 10, the meeting point x = 4 has t = 0.4, and the vertical line reaches it from y =
  // -2 at s = 2 / 2 = 1. The oblique line meets at (3, 0) with s = 3, which holds only because its
  // direction (1, -1) is not normalised. The "same line" row is 0.0005 off and still counts as the
  // same.
  const QORMathLine2D line(QORMathPoint2D(0, 0), QORMathVector2D(1, 0), 10.0);
  const std::vector<Case> cases = {
      {"crossing", QORMathLine2D(QORMathPoint2D(4, -2), QORMathVector2D(0, 1), 2.0), 1, 0.4, 1.0},
      {"oblique", QORMathLine2D(QORMathPoint2D(0, 3), QORMathVector2D(1, -1)), 1, 0.3, 3.0},
      {"parallel apart", QORMathLine2D(QORMathPoint2D(0, 1), QORMathVector2D(-1, 0)), 0, -7, -7},
      {"same line", QORMathLine2D(QORMathPoint2D(3, 0.0005), QORMathVector2D(2, 0)), 2, -7, -7},
      {"degenerate", QORMathLine2D(QORMathPoint2D(3, 3), QORMathVector2D(0, 0)), -1, -7, -7},
  };
  for (const Case& c : cases) {
    double t = -7, s = -7;
    EXPECT_EQ(line.Intersect(c.other, t, s), c.code) << c.name;
    EXPECT_NEAR(t, c.t, kEps) << c.name;
    EXPECT_NEAR(s, c.s, kEps) << c.name;
    if (c.code == 1) {
      const QORMathPoint2D p = line.EvalPoint(t), q = c.other.EvalPoint(s);
      EXPECT_NEAR(p.DistanceTo(q), 0.0, kEps) << c.name;
    }
  }
}

TEST(MathTransformation2D, RotationAboutACentreInDegrees) {
  const QORMathPoint2D centre(2, 1);
  // The last argument selects the kind of transformation, and 2 is a rotation in degrees.
  const QORMathTransformation2D quarter(centre, 90.0, 2);
  const QORMathPoint2D fixed = quarter * centre;
  EXPECT_NEAR(fixed.GetX(), 2, kEps);
  EXPECT_NEAR(fixed.GetY(), 1, kEps);
  // The point is (1, 0) from the centre; a quarter turn makes that (0, 1), hence (2, 2).
  const QORMathPoint2D moved = quarter * QORMathPoint2D(3, 1);
  EXPECT_NEAR(moved.GetX(), 2, kEps);
  EXPECT_NEAR(moved.GetY(), 2, kEps);
  // Vectors turn with the linear part only.
  const QORMathVector2D turned = quarter * QORMathVector2D(1, 0);
  EXPECT_NEAR(turned.GetX(), 0, kEps);
  EXPECT_NEAR(turned.GetY(), 1, kEps);
  const QORMathVector2D half = QORMathTransformation2D(centre, 180.0, 2) * QORMathVector2D(1, 2);
  EXPECT_NEAR(half.GetX(), -1, kEps);
  EXPECT_NEAR(half.GetY(), -2, kEps);
  // Other types are the identity.
  EXPECT_TRUE(QORMathTransformation2D(centre, 90.0, 1).IsIdentity());
}
