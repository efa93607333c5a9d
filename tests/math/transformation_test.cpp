/*
 * Checks 3D affine transformations, their 3x3 matrices and the 2D counterpart. A transformation
 * applies its matrix to points and vectors but its translation to points only, and a product
 * applies the right operand first. Inverses are verified by multiplying back, rotations by what
 * they must preserve, and moved planes and lines by comparison with moved points. Operations that
 * fail are also checked to leave their target as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "QORMathTransformation.h"
#include "QORMathTransformation2D.h"

namespace {

constexpr double kEps = 1e-9;

QORMathTransformation Rotation(const QORMathPoint& origin, const QORMathVector& axis, double angle) {
  QORMathTransformation t;
  // EXPECT is used because ASSERT returns without a value and cannot be used in a function that
  // returns one.
  EXPECT_EQ(t.SetRotation(QORMathLine(origin, axis), angle), S_OK);
  return t;
}

struct TransformationCase {
  const char* name;
  QORMathTransformation t;
};

// The cases include a mirror, whose determinant is negative, and a small matrix with a determinant
// of only 2e-12 that must still be inverted.
std::vector<TransformationCase> InvertibleCases() {
  return {
      {"identity", QORMathTransformation()},
      {"translation", QORMathTransformation(QORMathVector(1, -2, 30))},
      {"rotation", Rotation(QORMathPoint(1, 2, 3), QORMathVector(1, 1, 0), 0.7)},
      {"scaling shear",
       QORMathTransformation(QORMath3x3Matrix(2, 0.5, 0, 0, 3, 0, 1, 0, 0.25), QORMathVector(4, 5, 6))},
      {"mirror", QORMathTransformation(QORMath3x3Matrix(1, 0, 0, 0, -1, 0, 0, 0, 1), QORMathVector())},
      {"small", QORMathTransformation(QORMath3x3Matrix(1e-4, 0, 0, 0, 2e-4, 0, 0, 1e-5, 1e-4), QORMathVector(1, 1, 1))},
  };
}

const QORMathPoint kPoints[] = {{0, 0, 0}, {1, 2, 3}, {-5, 8, 0.5}};

TEST(MathTransformation, TimesItsInverseIsTheIdentity) {
  for (const TransformationCase& c : InvertibleCases()) {
    QORMathTransformation inverse;
    ASSERT_EQ(c.t.Inverse(inverse), S_OK) << c.name;
    // Both orders are checked, since matrix products do not commute and the translation enters
    // each order differently.
    EXPECT_TRUE((c.t * inverse).IsIdentity(kEps)) << c.name;
    EXPECT_TRUE((inverse * c.t).IsIdentity(kEps)) << c.name;
    for (const QORMathPoint& p : kPoints) EXPECT_TRUE((inverse * (c.t * p)).IsEqual(p, kEps)) << c.name;
  }
}

TEST(MathTransformation, SingularMatrixHasNoInverse) {
  // The second matrix has a row that is twice another. The third has a determinant of 1e-14, not
  // zero, yet must be refused.
  const QORMath3x3Matrix singular[] = {
      QORMath3x3Matrix(0, 0, 0, 0, 0, 0, 0, 0, 0),
      QORMath3x3Matrix(1, 2, 3, 2, 4, 6, 0, 0, 1),
      QORMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 1e-14),
  };
  for (const QORMath3x3Matrix& m : singular) {
    // The translation (9, 9, 9) reveals a failed Inverse that writes to its output.
    QORMathTransformation inverse(QORMathVector(9, 9, 9));
    EXPECT_EQ(QORMathTransformation(m, QORMathVector(1, 0, 0)).Inverse(inverse), E_FAIL);
    EXPECT_TRUE(inverse.GetTranslation().IsEqual(QORMathVector(9, 9, 9), 0.0));
  }
}

TEST(MathTransformation, CompositionAppliesTheRightOperandFirst) {
  const QORMathTransformation shift(QORMathVector(10, 0, 0));
  const QORMathTransformation quarter = Rotation(QORMathPoint(), QORMathVector(0, 0, 1), std::numbers::pi / 2);
  const QORMathPoint p(1, 0, 0);
  // The shift comes first: (1, 0, 0) goes to (11, 0, 0) and then turns to (0, 11, 0). In the next
  // line the turn gives (0, 1, 0) and the shift (10, 1, 0).
  EXPECT_TRUE(((quarter * shift) * p).IsEqual(QORMathPoint(0, 11, 0), kEps));
  EXPECT_TRUE(((shift * quarter) * p).IsEqual(QORMathPoint(10, 1, 0), kEps));
  // Vectors are not translated.
  EXPECT_TRUE(((shift * quarter) * QORMathVector(1, 0, 0)).IsEqual(QORMathVector(0, 1, 0), kEps));
}

TEST(MathTransformation, RotationAboutALineKeepsItsPointsAndDistances) {
  // The axis misses the origin and has neither unit direction nor unit scale, so the rotation must
  // normalise the direction and account for the axis position.
  const QORMathLine axis(QORMathPoint(1, -2, 0.5), QORMathVector(0.3, 1, -2), 2.0);
  for (double angle : {0.1, std::numbers::pi / 3, std::numbers::pi, -2.0}) {
    QORMathTransformation t;
    ASSERT_EQ(t.SetRotation(axis, angle), S_OK);
    EXPECT_TRUE((t * axis.EvalPoint(0.0)).IsEqual(axis.EvalPoint(0.0), kEps));
    EXPECT_TRUE((t * axis.EvalPoint(3.5)).IsEqual(axis.EvalPoint(3.5), kEps));
    // A determinant of 1 rules out scaling and mirroring.
    EXPECT_NEAR(t.GetMatrix().Determinant(), 1.0, kEps);
    for (const QORMathPoint& p : kPoints) {
      const QORMathPoint q = t * p;
      EXPECT_NEAR(axis.DistanceTo(q), axis.DistanceTo(p), kEps);
      // The turn seen from the axis's tip is the angle, counterclockwise.
      const QORMathVector from = p - axis.Project(p);
      const QORMathVector to = q - axis.Project(q);
      // A point on the axis has no direction away from it, hence no angle to measure.
      if (from.Norm() < 1e-6) continue;
      // The expected angle is brought into [0, 2 pi): -2 becomes about 4.283.
      double expected = std::fmod(angle + 2 * std::numbers::pi, 2 * std::numbers::pi);
      EXPECT_NEAR(from.GetAngleTo(to, axis.GetDirection()), expected, 1e-9);
    }
  }
  QORMathTransformation unchanged(QORMathVector(1, 2, 3));
  // A null axis is refused, and the earlier translation must survive.
  EXPECT_EQ(unchanged.SetRotation(QORMathLine(QORMathPoint(), QORMathVector()), 1.0), E_FAIL);
  EXPECT_TRUE(unchanged.GetTranslation().IsEqual(QORMathVector(1, 2, 3), 0.0));
  QORMath3x3Matrix m;
  EXPECT_EQ(m.SetRotation(QORMathVector(), 1.0), E_FAIL);
  EXPECT_TRUE(m.IsIdentity());
}

TEST(MathTransformation, MovesPlanesAndLinesConsistentlyWithPoints) {
  const QORMathTransformation t =
      QORMathTransformation(QORMathVector(3, 0, -1)) * Rotation(QORMathPoint(0, 1, 0), QORMathVector(1, 2, 2), 1.1);
  const QORMathPlane plane(QORMathPoint(1, 1, 1), QORMathVector(2, 0, 0), QORMathVector(1, 1, 0));
  const QORMathPlane moved = t * plane;
  for (double u : {0.0, 1.5}) {
    // The same u and v must name the moved point, so the plane's directions are transformed
    // without being normalised.
    for (double v : {0.0, -2.0}) EXPECT_TRUE(moved.EvalPoint(u, v).IsEqual(t * plane.EvalPoint(u, v), kEps));
  }
  // Mapping the normal like any vector is valid here because t is rigid; a shear would tilt it
  // away from the plane.
  EXPECT_TRUE(moved.GetNormal().IsEqual(t * plane.GetNormal(), kEps));
  const QORMathLine line(QORMathPoint(0, 0, 1), QORMathVector(0, 1, 0), 4.0);
  const QORMathLine movedLine = t * line;
  // The scale has to carry over too, or parameter 0.5 would name another point.
  EXPECT_TRUE(movedLine.EvalPoint(0.5).IsEqual(t * line.EvalPoint(0.5), kEps));
}

TEST(MathMatrix, CoefficientsProductsAndInverse) {
  const QORMath3x3Matrix a(1, 2, 3, 0, 1, 4, 5, 6, 0);
  // -24 + 40 - 15 = 1, so the inverse has whole-number coefficients.
  EXPECT_DOUBLE_EQ(a.Determinant(), 1.0);
  EXPECT_EQ(a.GetCoef(2, 1), 6.0);
  // An index out of range reads as 0, and SetCoef below ignores one.
  EXPECT_EQ(a.GetCoef(3, 0), 0.0);
  EXPECT_EQ(a.Transposed().GetCoef(1, 2), 6.0);
  QORMath3x3Matrix inverse;
  ASSERT_EQ(a.Inverse(inverse), S_OK);
  EXPECT_TRUE((a * inverse).IsIdentity(1e-12));
  EXPECT_TRUE(inverse.IsEqual(QORMath3x3Matrix(-24, 18, 5, 20, -15, -4, -5, 4, 1), 1e-12));
  const QORMathVector v = a * QORMathVector(1, 1, 1);
  // Multiplying by (1, 1, 1) gives the row sums, exact for small whole numbers.
  EXPECT_TRUE(v.IsEqual(QORMathVector(6, 5, 11), 0.0));
  QORMath3x3Matrix b;
  b.SetCoef(0, 1, 7.0);
  b.SetCoef(-1, 0, 99.0);
  EXPECT_TRUE(b.IsEqual(QORMath3x3Matrix(1, 7, 0, 0, 1, 0, 0, 0, 1), 0.0));
  // The three vectors are columns, whereas the nine numbers above are given row by row.
  const QORMath3x3Matrix columns(QORMathVector(1, 0, 5), QORMathVector(2, 1, 6), QORMathVector(3, 4, 0));
  EXPECT_TRUE(columns.IsEqual(a, 0.0));
}

}  // namespace

TEST(Transformation2D, MapsPointsThroughItsLinearPartAndTranslation) {
  EXPECT_TRUE(QORMathTransformation2D().IsIdentity());
  EXPECT_EQ(QORMathTransformation2D() * QORMathPoint2D(3, 4), QORMathPoint2D(3, 4));
  // The first four numbers are the linear part by rows, the last two the translation: x = -20 +
  // 100 = 80 and y = 30.
  const QORMathTransformation2D turn(0, -1, 1, 0, 100, 0);
  EXPECT_FALSE(turn.IsIdentity());
  EXPECT_EQ(turn * QORMathPoint2D(30, 20), QORMathPoint2D(80, 30));
  double coefficients[6];
  turn.GetCoefficients(coefficients);
  EXPECT_EQ(coefficients[4], 100.0);
}
