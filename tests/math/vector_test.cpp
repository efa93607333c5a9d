/*
 * Checks the spatial vector against results known by hand or by identity: normalisation, products,
 * angles with and without a reference axis, tolerance tests and coordinate access. Most
 * comparisons allow a small error, while copied coordinates and failure results must match
 * exactly. Null vectors recur throughout, since they have no direction to normalise or compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "QORMathConstants.h"
#include "QORMathVector.h"

namespace {

constexpr double kEps = 1e-12;

TEST(MathVector, NullVectorNormalisationIsReportedAndLeavesItUnchanged) {
  // The square of 1e-200 underflows to zero in a double, so the second vector has a computed
  // square norm of 0 although its components are not zero. It must be refused like the null
  // vector, with its components kept.
  for (const QORMathVector& tiny : {QORMathVector(), QORMathVector(1e-200, 0.0, -1e-200)}) {
    QORMathVector v = tiny;
    EXPECT_EQ(v.Normalize(), E_FAIL);
    EXPECT_EQ(v.GetX(), tiny.GetX());
    EXPECT_EQ(v.GetZ(), tiny.GetZ());
    EXPECT_TRUE(std::isfinite(v.Normalized().GetX()));
  }
}

TEST(MathVector, NormalisationGivesUnitVectorOfSameDirection) {
  const QORMathVector cases[] = {{3, 4, 0}, {-1e-8, 2e-8, 5e-9}, {1e8, -1e8, 3e7}, {0, 0, -7}};
  for (const QORMathVector& original : cases) {
    QORMathVector v = original;
    ASSERT_EQ(v.Normalize(), S_OK);
    EXPECT_NEAR(v.Norm(), 1.0, kEps);
    // The cross product of a unit vector with the original has length |original| * sin(angle), so
    // the division leaves the sine whatever the scale. A reversed vector would also give 0, which
    // the positive dot product below rules out.
    EXPECT_NEAR((v ^ original).Norm() / original.Norm(), 0.0, kEps);
    EXPECT_GT(v * original, 0.0);
    EXPECT_NEAR(original.Normalized().GetX(), v.GetX(), kEps);
  }
}

TEST(MathVector, CrossProductIsOrthogonalAndRightHanded) {
  const QORMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  EXPECT_TRUE((x ^ y).IsEqual(z, kEps));
  EXPECT_TRUE((y ^ z).IsEqual(x, kEps));
  EXPECT_TRUE((y ^ x).IsEqual(-z, kEps));
  const QORMathVector a(1.5, -2, 0.25), b(-3, 0.5, 4);
  const QORMathVector c = a.CrossProduct(b);
  EXPECT_NEAR(c * a, 0.0, kEps);
  EXPECT_NEAR(c.DotProduct(b), 0.0, kEps);
  // |a ^ b|^2 + (a . b)^2 = |a|^2 |b|^2
  EXPECT_NEAR(c.SquareNorm() + (a * b) * (a * b), a.SquareNorm() * b.SquareNorm(), 1e-9);
}

struct AngleCase {
  QORMathVector a;
  QORMathVector b;
  double angle;  // expected unsigned angle
};

TEST(MathVector, AngleMatchesAnalyticValues) {
  const double pi = std::numbers::pi;
  // In the last row tan(pi/2 - 0.3) equals 1 / tan(0.3), so a vector with y = 1 and that z leans
  // 0.3 away from the z axis.
  const AngleCase cases[] = {
      {{1, 0, 0}, {2, 0, 0}, 0.0},
      {{1, 0, 0}, {-3, 0, 0}, pi},
      {{1, 0, 0}, {0, 5, 0}, pi / 2},
      {{1, 0, 0}, {1, 1, 0}, pi / 4},
      {{1, 1, 1}, {-1, -1, -1}, pi},
      {{1, 0, 0}, {std::cos(1e-9), std::sin(1e-9), 0}, 1e-9},  // acos would lose this
      {{0, 0, 1}, {0, 1, std::tan(pi / 2 - 0.3)}, 0.3},
  };
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(c.a.GetAngleTo(c.b), c.angle, 1e-12);
    EXPECT_NEAR(c.b.GetAngleTo(c.a), c.angle, 1e-12);
  }
  EXPECT_EQ(QORMathVector().GetAngleTo(QORMathVector(1, 0, 0)), 0.0);
}

TEST(MathVector, AngleAboutReferenceTurnsCounterclockwise) {
  const double pi = std::numbers::pi;
  const QORMathVector z(0, 0, 1);
  for (double angle : {0.0, 0.5, pi / 2, 2.0, pi + 0.5, 3 * pi / 2, 2 * pi - 0.01}) {
    const QORMathVector turned(std::cos(angle), std::sin(angle), 0);
    EXPECT_NEAR(QORMathVector(1, 0, 0).GetAngleTo(turned, z), angle, 1e-12) << angle;
    // Seen from the opposite axis the same turn runs the other way: 0.5 becomes 2 pi - 0.5. A zero
    // turn stays 0 and does not become a full turn.
    EXPECT_NEAR(QORMathVector(1, 0, 0).GetAngleTo(turned, -z), angle == 0.0 ? 0.0 : QOR2PI - angle, 1e-12);
  }
}

TEST(MathVector, ParallelAndOrthogonalWithinTolerance) {
  const QORMathVector x(1, 0, 0);
  const double tol = 1e-5;
  struct Case {
    QORMathVector v;
    bool parallel;
    bool orthogonal;
  };
  // With a tolerance of 1e-5, a sine of 0.5e-5 passes as parallel and 2e-5 does not. For
  // orthogonality, (1e-6, 0, 3) has a cosine of about 3.3e-7 and passes, while (1e-3, 0, 3) has
  // about 3.3e-4 and fails. The null vector is neither.
  const Case cases[] = {
      {{-4, 0, 0}, true, false}, {{1, 0.5e-5, 0}, true, false}, {{1, 2e-5, 0}, false, false},
      {{0, 1, 1}, false, true},  {{1e-6, 0, 3}, false, true},   {{1e-3, 0, 3}, false, false},
      {{0, 0, 0}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(x.IsParallel(c.v, tol), c.parallel) << c.v.GetX() << " " << c.v.GetY() << " " << c.v.GetZ();
    EXPECT_EQ(c.v.IsParallel(x, tol), c.parallel);
    EXPECT_EQ(x.IsOrthogonal(c.v, tol), c.orthogonal);
  }
}

TEST(MathVector, CoordinatesThroughArraysAndScalars) {
  const double in[3] = {1.5, -2.0, 3.25};
  QORMathVector v(in);
  double out[3] = {};
  v.GetCoord(out);
  EXPECT_EQ(out[0], 1.5);
  EXPECT_EQ(out[1], -2.0);
  EXPECT_EQ(out[2], 3.25);
  v.SetCoord(4, 5, 6);
  v.SetY(-5);
  double x = 0, y = 0, z = 0;
  v.GetCoord(x, y, z);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, -5);
  EXPECT_EQ(z, 6);
  EXPECT_TRUE((2.0 * v - v * 3.0 + v).IsNull());
  EXPECT_TRUE(QORMathVector(1e-4, 0, 0).IsNull(1e-3));
  EXPECT_FALSE(QORMathVector(1e-4, 0, 0).IsNull());
}

}  // namespace
