// A point of a plane's 2D frame in 3D, with the plane's directions as given.
#include <gtest/gtest.h>

#include "ComputePoint3DFromPoint2D.h"

TEST(ComputePoint3DFromPoint2D, IsTheOriginPlusTheDirectionsAsTheyStand) {
  // origin + x * first + y * second, worked out by hand; the directions are
  // not normalised.
  struct Case {
    QORMathPlane plane;
    double x, y;
    double expected[3];
  };
  // The second case gives 1 + 0.5 * 2 = 2, 2 - 1.0 * 3 = -1 and 3 + 0 = 3. With directions cut to
  // unit length it would give (1.5, 1, 3), so directions of other lengths than 1 are what tell the
  // two readings apart.
  const Case cases[] = {
      {QORMathPlane(), 0.0, 0.0, {0, 0, 0}},
      {QORMathPlane(QORMathPoint(1, 2, 3), QORMathVector(2, 0, 0), QORMathVector(0, 3, 0)), 0.5, -1.0, {2, -1, 3}},
      {QORMathPlane(QORMathPoint(-4, 0, 1), QORMathVector(1, 1, 0), QORMathVector(0, 1, 1)), 2.0, 3.0, {-2, 5, 4}},
      {QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 2), QORMathVector(1, 0, 0)), 1.5, -2.0, {-2, 0, 3}},
  };
  for (const Case& c : cases) {
    const double point2D[2] = {c.x, c.y};
    double point[3] = {};
    // The assertion ends the test on a failed call. Otherwise the zeros in point would be
    // compared, and they would even match the first case.
    ASSERT_EQ(ComputePoint3DFromPoint2D(point2D, &c.plane, point), S_OK);
    for (int axis = 0; axis < 3; ++axis) EXPECT_DOUBLE_EQ(point[axis], c.expected[axis]) << axis;
  }
}

TEST(ComputePoint3DFromPoint2D, FailsWithoutWritingForANullArgument) {
  const QORMathPlane plane(QORMathPoint(1, 2, 3), QORMathVector(2, 0, 0), QORMathVector(0, 0, 0.5));
  const double point2D[2] = {6.0, 2.0};
  // With valid arguments the result would be (13, 2, 4), so a write to any axis shows against -1.
  double point[3] = {-1.0, -1.0, -1.0};
  EXPECT_EQ(ComputePoint3DFromPoint2D(nullptr, &plane, point), E_FAIL);
  EXPECT_EQ(ComputePoint3DFromPoint2D(point2D, nullptr, point), E_FAIL);
  EXPECT_EQ(ComputePoint3DFromPoint2D(point2D, &plane, nullptr), E_FAIL);
  EXPECT_EQ(point[0], -1.0);
  EXPECT_EQ(point[1], -1.0);
  EXPECT_EQ(point[2], -1.0);
}
