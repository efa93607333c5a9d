/*
 * Checks the 3D parametric line: projection of points, the meaning of its scale, degenerate lines
 * and the intersection of two lines. A point of the line is its origin plus parameter times scale
 * times direction, so parameters found by Project or Intersect are checked by feeding them back to
 * EvalPoint. Projection runs over a table of lines crossed with a table of points, and
 * intersection over a table of expected return codes.
 */
#include <gtest/gtest.h>

#include "QORMathLine.h"

namespace {

constexpr double kEps = 1e-9;

struct LineCase {
  QORMathPoint origin;
  QORMathVector direction;
  double scale;
};

// Directions of other than unit length and a negative scale are included, because the foot must
// not depend on how the line is parametrised.
const LineCase kLines[] = {
    {{0, 0, 0}, {1, 0, 0}, 1.0},
    {{1, -2, 3}, {0.3, 0.4, -2}, 1.0},
    {{5, 5, 5}, {0, 0, 1}, 12.5},
    {{-1, 0, 2}, {2, 2, 0}, -0.5},
};

const QORMathPoint kPoints[] = {{0, 0, 0}, {3, -7, 1}, {10, 10, 10}, {1, -2, 3}};

TEST(MathLine, ProjectionIsTheOrthogonalFootOnTheLine) {
  for (const LineCase& c : kLines) {
    const QORMathLine line(c.origin, c.direction, c.scale);
    for (const QORMathPoint& p : kPoints) {
      double t = 0.0;
      line.Project(p, t);
      const QORMathPoint foot = line.Project(p);
      // The overload returning a parameter and the one returning a point must agree.
      EXPECT_TRUE(foot.IsEqual(line.EvalPoint(t), kEps));
      // The foot is on the line and p - foot is orthogonal to it.
      EXPECT_NEAR(((foot - c.origin) ^ c.direction).Norm(), 0.0, kEps);
      EXPECT_NEAR((p - foot) * c.direction, 0.0, kEps);
      EXPECT_NEAR(line.DistanceTo(p), p.DistanceTo(foot), kEps);
      // No other point of the line is nearer.
      EXPECT_LE(line.DistanceTo(p), p.DistanceTo(line.EvalPoint(t + 0.01)));
      // Distance along a line has a single minimum, so a small step to both sides is enough to
      // show that the foot is it.
      EXPECT_LE(line.DistanceTo(p), p.DistanceTo(line.EvalPoint(t - 0.01)));
    }
  }
}

TEST(MathLine, ScaleMakesZeroAndOneTheSegmentEnds) {
  const QORMathPoint a(1, 2, 3);
  const QORMathPoint b(4, 6, 3);
  QORMathLine line;
  line.SetOrigin(a);
  // b - a is (3, 4, 0) of length 5. A unit direction with scale 5 puts parameter 1 exactly on b.
  line.SetDirection((b - a).Normalized());
  line.SetScale(a.DistanceTo(b));
  EXPECT_TRUE(line.EvalPoint(0.0).IsEqual(a, kEps));
  EXPECT_TRUE(line.EvalPoint(1.0).IsEqual(b, kEps));
  double t = 0.0;
  line.Project(QORMathPoint(2.5, 4, 10), t);
  EXPECT_NEAR(t, 0.5, kEps);
  QORMathPoint out;
  line.EvalPoint(0.5, out);
  EXPECT_TRUE(out.IsEqual(QORMathPoint(2.5, 4, 3), kEps));
}

TEST(MathLine, DegenerateLineProjectsOnItsOrigin) {
  const QORMathLine point(QORMathPoint(1, 1, 1), QORMathVector(), 1.0);
  EXPECT_TRUE(point.IsDegenerate());
  // A zero scale collapses the line to a point just as a null direction does.
  EXPECT_TRUE(QORMathLine(QORMathPoint(), QORMathVector(1, 0, 0), 0.0).IsDegenerate());
  EXPECT_FALSE(QORMathLine().IsDegenerate());
  EXPECT_TRUE(point.Project(QORMathPoint(5, 1, 1)).IsEqual(QORMathPoint(1, 1, 1), 0.0));
  EXPECT_DOUBLE_EQ(point.DistanceTo(QORMathPoint(5, 1, 1)), 4.0);
}

TEST(MathLine, IntersectionOfTwoLines) {
  // Limits this wide never exclude a meeting point, so the table tests geometry alone.
  const double big = 1e12;
  // The code is 1 for a meeting point, 0 for none, 2 for the same line and -1 for a degenerate
  // line; meet is read only for code 1.
  struct Case {
    QORMathLine other;
    int code;
    QORMathPoint meet;
  };
  const QORMathLine x(QORMathPoint(-3, 0, 0), QORMathVector(2, 0, 0));
  const Case cases[] = {
      {QORMathLine(QORMathPoint(1, 5, 0), QORMathVector(0, -1, 0)), 1, {1, 0, 0}},
      {QORMathLine(QORMathPoint(4, 4, 4), QORMathVector(-1, -1, -1), 3.0), 1, {0, 0, 0}},
      {QORMathLine(QORMathPoint(1, 5, 1), QORMathVector(0, -1, 0)), 0, {}},              // skew
      {QORMathLine(QORMathPoint(1, 5, 0.0005), QORMathVector(0, -1, 0)), 1, {1, 0, 0}},  // within tolerance
      {QORMathLine(QORMathPoint(0, 1, 0), QORMathVector(-1, 0, 0)), 0, {}},              // parallel apart
      {QORMathLine(QORMathPoint(7, 0, 0), QORMathVector(-5, 0, 0)), 2, {}},              // the same line
      {QORMathLine(QORMathPoint(), QORMathVector()), -1, {}},
  };
  for (const Case& c : cases) {
    // The value -99 shows later whether Intersect wrote to t and s.
    double t = -99.0, s = -99.0;
    ASSERT_EQ(x.Intersect(c.other, -big, big, -big, big, 1e-3, t, s), c.code);
    if (c.code == 1) {
      EXPECT_TRUE(x.EvalPoint(t).IsEqual(c.meet, 1e-3));
      EXPECT_TRUE(c.other.EvalPoint(s).IsEqual(c.meet, 1e-3));
    }
    // For coincident lines each parameter locates the other line's origin. Here -3 + 2t = 7 gives
    // t = 5, and 7 - 5s = -3 gives s = 2.
    if (c.code == 2) {
      EXPECT_TRUE(x.EvalPoint(t).IsEqual(c.other.GetOrigin(), kEps));
      EXPECT_TRUE(c.other.EvalPoint(s).IsEqual(x.GetOrigin(), kEps));
    }
    if (c.code <= 0) {
      EXPECT_EQ(t, -99.0);
      EXPECT_EQ(s, -99.0);
    }
  }
  // The meeting point lies outside the parameter limits.
  double t = 0.0, s = 0.0;
  // The first case meets at x = 1, where -3 + 2t = 1 gives t = 2: outside [0, 1] but inside [0,
  // 3].
  EXPECT_EQ(x.Intersect(cases[0].other, 0.0, 1.0, -big, big, 1e-3, t, s), 0);
  EXPECT_EQ(x.Intersect(cases[0].other, 0.0, 3.0, -big, big, 1e-3, t, s), 1);
  EXPECT_NEAR(t, 2.0, kEps);
  EXPECT_NEAR(s, 5.0, kEps);
}

}  // namespace
