/*
 * Checks the planar vector's signed angle, normalisation, parallelism and two products against
 * values known from how the inputs are built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "QORMathVector2D.h"

namespace {

TEST(MathVector2D, AngleIsCounterclockwiseFromThisToOther) {
  const double pi = std::numbers::pi;
  for (double from : {0.0, 1.0, -2.5}) {
    // The turns straddle pi, and 5.0 lies well past it, so an unsigned angle would fail here: it
    // would read 2 pi - 5.0, about 1.283.
    for (double turn : {0.0, 0.25, pi / 2, pi - 1e-3, pi + 1e-3, 5.0}) {
      const QORMathVector2D a(2 * std::cos(from), 2 * std::sin(from));
      const QORMathVector2D b(0.5 * std::cos(from + turn), 0.5 * std::sin(from + turn));
      EXPECT_NEAR(a.GetAngleTo(b), turn, 1e-12) << from << " " << turn;
    }
  }
  EXPECT_EQ(QORMathVector2D().GetAngleTo(QORMathVector2D(1, 0)), 0.0);
}

TEST(MathVector2D, NormalisationAndParallelism) {
  QORMathVector2D null;
  EXPECT_EQ(null.Normalize(), E_FAIL);
  EXPECT_TRUE(null.Normalized().IsNull());
  QORMathVector2D v(3, -4);
  ASSERT_EQ(v.Normalize(), S_OK);
  EXPECT_NEAR(v.Norm(), 1.0, 1e-15);

  const QORMathVector2D x(1, 0);
  EXPECT_TRUE(x.IsParallel(QORMathVector2D(-2, 1e-7)));
  EXPECT_FALSE(x.IsParallel(QORMathVector2D(1, 1e-3)));
  EXPECT_FALSE(x.IsParallel(QORMathVector2D()));
  // Cross product 1 * 2 - 0 * 0 = 2, then dot product 1 * 3 + 0 * 2 = 3.
  EXPECT_DOUBLE_EQ(x ^ QORMathVector2D(0, 2), 2.0);
  EXPECT_DOUBLE_EQ(x * QORMathVector2D(3, 2), 3.0);
}

}  // namespace
