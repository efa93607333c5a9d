/*
 * Exercises 3D points, double 2D points and float 2D points: arithmetic with vectors, distances,
 * coordinate access and equality. Operator == on 3D points reads the process-wide default
 * tolerance, while IsEqual takes its own.
 */
#include <gtest/gtest.h>

#include "QORMathPoint.h"
#include "QORMathPoint2D.h"
#include "QORMathPoint2Df.h"
#include "QORTolerance.h"

namespace {

class MathPoint : public ::testing::Test {
 protected:
  // The default tolerance is shared state, so a test that replaces it must not leak the change
  // into the next one.
  void TearDown() override { QORResetDefaultTolerance(); }
};

TEST_F(MathPoint, VectorArithmeticAndDistances) {
  const QORMathPoint a(1, 2, 3);
  const QORMathPoint b(4, 6, 3);
  const QORMathVector ab = b - a;
  EXPECT_TRUE((a + ab).IsEqual(b, 0.0));
  EXPECT_TRUE((b - ab).IsEqual(a, 0.0));
  EXPECT_DOUBLE_EQ(a.DistanceTo(b), 5.0);
  EXPECT_DOUBLE_EQ(b.SquareDistanceTo(a), 25.0);
  QORMathPoint c = a;
  c += ab;
  // c is now a + ab - 2ab = a - ab, that is (1 - 3, 2 - 4, 3).
  c -= 2.0 * ab;
  EXPECT_TRUE(c.IsEqual(QORMathPoint(-2, -2, 3), 0.0));

  const double in[3] = {7, 8, 9};
  QORMathPoint d;
  d.SetCoord(in);
  double out[3] = {};
  d.GetCoord(out);
  EXPECT_EQ(out[2], 9);
  d.SetZ(-1);
  EXPECT_EQ(d.GetZ(), -1);
}

TEST_F(MathPoint, EqualityFollowsTheDefaultLengthTolerance) {
  const QORMathPoint a(10, 10, 10);
  // An offset of 0.0006 is below the default length tolerance of 0.001, and 0.002 is above it.
  const QORMathPoint near = a + QORMathVector(0.0006, 0, 0);
  EXPECT_TRUE(a == near);
  EXPECT_FALSE(a == a + QORMathVector(0.002, 0, 0));

  QORTolerance strict;
  strict.SetEpsgForLengthTest(1e-6);
  QORSetDefaultTolerance(strict);
  EXPECT_FALSE(a == near);
  // An explicit tolerance is unaffected by the stricter default.
  EXPECT_TRUE(a.IsEqual(near, 0.001));
}

TEST_F(MathPoint, Points2D) {
  const QORMathPoint2D a(1, 1);
  const QORMathPoint2D b(4, 5);
  EXPECT_DOUBLE_EQ(a.DistanceTo(b), 5.0);
  EXPECT_TRUE(a + (b - a) == b);
  EXPECT_FALSE(a == b);
  QORMathPoint2D c;
  c.SetCoord(2, 3);
  c -= QORMathVector2D(1, 1);
  double x = 0, y = 0;
  c.GetCoord(x, y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);

  QORMathPoint2Df screen;
  EXPECT_EQ(screen, QORMathPoint2Df(0.0f, 0.0f));
  screen.SetCoord(3.5f, -1.0f);
  float fx = 0, fy = 0;
  screen.GetCoord(fx, fy);
  EXPECT_EQ(fx, 3.5f);
  EXPECT_EQ(fy, -1.0f);
}

}  // namespace
