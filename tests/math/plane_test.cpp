/*
 * Checks the plane as an origin with two stored directions that need be neither unit nor
 * orthogonal. The parameterised tests run over a table of such frames and verify that points go to
 * parameters and back, that projection follows the normal, and that inversion flips only the side.
 * The remaining tests cover how frames are stored, built from a normal or rejected as degenerate,
 * and the return codes of intersections with planes and lines. Output arguments are preset to odd
 * values where a test must show that they were written or left alone.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

#include "QORMathPlane.h"
#include "QORTolerance.h"

namespace {

constexpr double kEps = 1e-9;

struct PlaneCase {
  const char* name;
  QORMathPlane plane;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PlaneCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const PlaneCase& c, std::ostream* os) { *os << c.name; }

// Unit and non-unit, orthogonal and oblique frames.
const PlaneCase kPlanes[] = {
    {"default", QORMathPlane()},
    {"shifted orthonormal", QORMathPlane({1, 2, 3}, {0, 0, 1}, {1, 0, 0})},
    {"non-unit orthogonal", QORMathPlane({-4, 0, 2}, {3, 0, 0}, {0, 0.25, 0})},
    {"oblique", QORMathPlane({0, 0, 0}, {1, 0, 0}, {1, 1, 0})},
    {"oblique non-unit tilted", QORMathPlane({10, -5, 7}, {2, 1, -1}, {0.5, 3, 2})},
    {"nearly collinear", QORMathPlane({0, 0, 0}, {1, 0, 0}, {1, 0.01, 0})},
    {"from normal", QORMathPlane({1, 1, 1}, QORMathVector(1, 2, 3))},
};

// The points lie both near and far from the planes, with coordinates up to 1000, so that signed
// distances of either sign and of large size occur.
const QORMathPoint kPoints[] = {{0, 0, 0}, {1, 2, 3}, {-7, 4, 100}, {0.001, -0.002, 0.003}, {1e3, 1e3, -1e3}};

class MathPlane : public ::testing::TestWithParam<PlaneCase> {};

// The parameters are coordinates in the plane's own frame, so for an oblique frame they are not
// plain dot products with the directions.
TEST_P(MathPlane, TwoDimensionalPointMapsTo3DAndBack) {
  const QORMathPlane& plane = GetParam().plane;
  QORMathVector first, second;
  plane.GetDirections(first, second);
  for (double u : {0.0, 1.0, -2.5, 123.4}) {
    for (double v : {0.0, 1.0, 0.75, -50.0}) {
      const QORMathPoint p = plane.EvalPoint(u, v);
      // The conversion uses the directions as stored.
      EXPECT_TRUE(p.IsEqual(plane.GetOrigin() + u * first + v * second, kEps));
      double pu = 0.0, pv = 0.0;
      plane.GetParams(p, pu, pv);
      // The tolerance is wider than kEps because the nearly collinear frame, with directions (1,
      // 0, 0) and (1, 0.01, 0), magnifies a position error about a hundredfold in the parameters.
      EXPECT_NEAR(pu, u, 1e-7) << GetParam().name;
      EXPECT_NEAR(pv, v, 1e-7) << GetParam().name;
      double qu = 0.0, qv = 0.0;
      // Moving a point along the normal must not change its parameters.
      plane.Project(p + 4.0 * plane.GetNormal(), qu, qv);
      EXPECT_NEAR(qu, u, 1e-7);
      EXPECT_NEAR(qv, v, 1e-7);
    }
  }
}

TEST_P(MathPlane, ProjectionLiesOnThePlaneAlongTheNormal) {
  const QORMathPlane& plane = GetParam().plane;
  const QORMathVector n = plane.GetNormal();
  // The normal has unit length even when the stored directions do not, which is what makes
  // DistanceTo a true length.
  EXPECT_NEAR(n.Norm(), 1.0, 1e-12);
  EXPECT_NEAR(n * plane.GetFirstDirection(), 0.0, 1e-12);
  EXPECT_NEAR(n * plane.GetSecondDirection(), 0.0, 1e-12);
  for (const QORMathPoint& p : kPoints) {
    const QORMathPoint q = plane.Project(p);
    EXPECT_NEAR(plane.DistanceTo(q), 0.0, 1e-9) << GetParam().name;
    // p - q is along the normal, of the signed distance's length.
    EXPECT_NEAR(((p - q) ^ n).Norm(), 0.0, 1e-9);
    // The distance is signed, positive on the side the normal points to.
    EXPECT_NEAR((p - q) * n, plane.DistanceTo(p), 1e-9);
    double u = 0.0, v = 0.0;
    // For a point off the plane GetParams gives the parameters of its foot, so evaluating them
    // must reproduce Project.
    plane.GetParams(p, u, v);
    EXPECT_TRUE(plane.EvalPoint(u, v).IsEqual(q, 1e-8)) << GetParam().name;
  }
}

// An inverted plane holds the same points, so feet stay put while signed distances change sign.
TEST_P(MathPlane, InversionFlipsTheNormalAndKeepsThePoints) {
  const QORMathPlane& plane = GetParam().plane;
  const QORMathPlane inverted = plane.GetInverted();
  EXPECT_TRUE(inverted.GetNormal().IsEqual(-plane.GetNormal(), 1e-12));
  EXPECT_TRUE(inverted.GetOrigin().IsEqual(plane.GetOrigin(), 0.0));
  for (const QORMathPoint& p : kPoints) {
    EXPECT_NEAR(inverted.DistanceTo(p), -plane.DistanceTo(p), 1e-9);
    EXPECT_TRUE(inverted.Project(p).IsEqual(plane.Project(p), 1e-9));
  }
  QORMathPlane twice = plane;
  twice.Invert();
  twice.Invert();
  // Zero tolerance demands the stored direction back exactly: inversion may not normalise or
  // rebuild it.
  EXPECT_TRUE(twice.GetSecondDirection().IsEqual(plane.GetSecondDirection(), 0.0));
}

// A suffix is built from each case's name, so the names must stay distinct after the replacement
// below.
INSTANTIATE_TEST_SUITE_P(Frames, MathPlane, ::testing::ValuesIn(kPlanes),
                         [](const ::testing::TestParamInfo<PlaneCase>& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "non-unit orthogonal" becomes "non_unit_orthogonal". The cast keeps
                           // the argument in the range isalnum is defined for.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(MathPlaneFrame, DefaultAndStoredDirectionsAreKeptAsGiven) {
  const QORMathPlane byDefault;
  EXPECT_TRUE(byDefault.GetOrigin().IsEqual(QORMathPoint(0, 0, 0), 0.0));
  EXPECT_TRUE(byDefault.GetFirstDirection().IsEqual(QORMathVector(1, 0, 0), 0.0));
  EXPECT_TRUE(byDefault.GetSecondDirection().IsEqual(QORMathVector(0, 1, 0), 0.0));
  EXPECT_TRUE(byDefault.GetNormal().IsEqual(QORMathVector(0, 0, 1), 0.0));

  QORMathPlane plane;
  plane.SetOrigin(QORMathPoint(1, 1, 1));
  // SetDirections stores the vectors untouched, unlike SetVectors, which makes them orthonormal.
  plane.SetDirections(QORMathVector(2, 0, 0), QORMathVector(1, 3, 0));
  EXPECT_TRUE(plane.GetFirstDirection().IsEqual(QORMathVector(2, 0, 0), 0.0));
  EXPECT_TRUE(plane.GetSecondDirection().IsEqual(QORMathVector(1, 3, 0), 0.0));
  // (1, 1, 1) + (2, 0, 0) + (1, 3, 0) = (4, 4, 1), which would fail if the directions had been
  // normalised.
  EXPECT_TRUE(plane.EvalPoint(1, 1).IsEqual(QORMathPoint(4, 4, 1), 0.0));
}

TEST(MathPlaneFrame, PlaneFromNormalHasOrthonormalFrame) {
  // Normals along each axis matter because a helper direction fixed in advance would be parallel
  // to one of them and give no frame. The last one is almost, but not quite, along y.
  const QORMathVector normals[] = {{0, 0, 1}, {0, 0, -2}, {1, 0, 0}, {0, 1, 0}, {1, 2, 3}, {-1e-3, 5, 1e-4}};
  for (const QORMathVector& normal : normals) {
    const QORMathPlane plane(QORMathPoint(3, 2, 1), normal);
    const QORMathVector& a = plane.GetFirstDirection();
    const QORMathVector& b = plane.GetSecondDirection();
    EXPECT_NEAR(a.Norm(), 1.0, 1e-12);
    EXPECT_NEAR(b.Norm(), 1.0, 1e-12);
    EXPECT_NEAR(a * b, 0.0, 1e-12);
    EXPECT_TRUE(plane.GetNormal().IsEqual(normal.Normalized(), 1e-12));
  }
  // A null normal cannot orient a plane: the default frame stays.
  const QORMathPlane fallback{QORMathPoint(), QORMathVector()};
  // The fallback frame is usable, so a caller cannot detect the null normal through IsDegenerate.
  EXPECT_FALSE(fallback.IsDegenerate());
  EXPECT_TRUE(fallback.GetNormal().IsEqual(QORMathVector(0, 0, 1), 0.0));
}

TEST(MathPlaneFrame, DegenerateFramesAreDetected) {
  struct Case {
    QORMathVector first;
    QORMathVector second;
    bool degenerate;
  };
  // The threshold lies between the two nearly parallel pairs: a slope of 1e-3 still spans a plane,
  // one of 1e-7 does not. Null vectors and opposite or equal directions are degenerate too.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, false},   {{1, 0, 0}, {1, 1e-3, 0}, false}, {{0, 0, 0}, {0, 1, 0}, true},
      {{1, 0, 0}, {0, 0, 0}, true},    {{0, 0, 0}, {0, 0, 0}, true},     {{1, 2, 3}, {-2, -4, -6}, true},
      {{1, 0, 0}, {1, 1e-7, 0}, true}, {{1, 0, 0}, {5, 0, 0}, true},
  };
  for (const Case& c : cases) {
    const QORMathPlane plane(QORMathPoint(1, 2, 3), c.first, c.second);
    // The constructor keeps a degenerate frame and reports it through IsDegenerate, whereas
    // SetVectors refuses the same input.
    EXPECT_EQ(plane.IsDegenerate(), c.degenerate) << c.second.GetY();
    QORMathPlane set;
    EXPECT_EQ(SUCCEEDED(set.SetVectors(c.first, c.second)), !c.degenerate);
    if (c.degenerate) {
      // A failed SetVectors leaves the plane as it was.
      EXPECT_TRUE(set.GetSecondDirection().IsEqual(QORMathVector(0, 1, 0), 0.0));
      continue;
    }
    // On success SetVectors replaces the pair by an orthonormal one that spans the same plane with
    // the same orientation.
    EXPECT_NEAR(set.GetFirstDirection().Norm(), 1.0, 1e-12);
    EXPECT_NEAR(set.GetFirstDirection() * set.GetSecondDirection(), 0.0, 1e-12);
    EXPECT_TRUE(set.GetNormal().IsEqual(plane.GetNormal(), 1e-9));
  }
}

TEST(MathPlaneFrame, DegeneratePlaneStillProjectsOnWhatItSpans) {
  // Collinear directions span a line: points project on that line, finitely.
  const QORMathPlane line(QORMathPoint(0, 0, 0), QORMathVector(2, 0, 0), QORMathVector(-4, 0, 0));
  // Collinear directions have a null cross product, so there is no normal and DistanceTo is
  // measured to the line instead.
  EXPECT_TRUE(line.GetNormal().IsNull());
  const QORMathPoint p(3, 4, 0);
  EXPECT_TRUE(line.Project(p).IsEqual(QORMathPoint(3, 0, 0), kEps));
  EXPECT_NEAR(line.DistanceTo(p), 4.0, kEps);
  const QORMathPlane point(QORMathPoint(1, 1, 1), QORMathVector(), QORMathVector());
  // Starting from 7 shows that GetParams really writes zeros when both directions are null.
  double u = 7.0, v = 7.0;
  point.GetParams(p, u, v);
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(v, 0.0);
  EXPECT_NEAR(point.DistanceTo(p), p.DistanceTo(QORMathPoint(1, 1, 1)), kEps);
}

TEST(MathPlaneFrame, SignedDistanceFollowsTheNormal) {
  const QORMathPlane plane(QORMathPoint(0, 0, 5), QORMathVector(0, 3, 0), QORMathVector(-2, 0, 0));
  // (0,3,0) ^ (-2,0,0) = (0,0,6): the normal is +z.
  EXPECT_NEAR(plane.DistanceTo(QORMathPoint(9, 9, 8)), 3.0, kEps);
  // The point lies below z = 5, so the distance is 1 - 5 = -4.
  EXPECT_NEAR(plane.DistanceTo(QORMathPoint(-1, 0, 1)), -4.0, kEps);
}

TEST(MathPlaneIntersection, PlaneWithPlane) {
  // The base plane is z = 1 in an oblique frame. Against it, z = 3 is parallel and apart (0), z =
  // 1.0005 with the opposite normal still counts as the same plane (2), and a frame with collinear
  // directions is rejected (-1).
  const QORMathPlane base(QORMathPoint(0, 0, 1), QORMathVector(2, 0, 0), QORMathVector(1, 1, 0));
  struct Case {
    QORMathPlane other;
    int code;
  };
  const Case cases[] = {
      {QORMathPlane(QORMathPoint(5, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1)), 1},
      {QORMathPlane(QORMathPoint(1, 2, 3), QORMathVector(1, 1, 1), QORMathVector(0, -1, 2)), 1},
      {QORMathPlane(QORMathPoint(1, 2, 3), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)), 0},
      {QORMathPlane(QORMathPoint(7, 8, 1.0005), QORMathVector(0, 1, 0), QORMathVector(1, 0, 0)), 2},
      {QORMathPlane(QORMathPoint(), QORMathVector(1, 0, 0), QORMathVector(2, 0, 0)), -1},
  };
  for (const Case& c : cases) {
    // A recognisable line, so the check below can tell that it is left alone unless the code is 1.
    QORMathLine line(QORMathPoint(-9, -9, -9), QORMathVector(0, 0, 7));
    ASSERT_EQ(base.Intersect(c.other, line), c.code);
    if (c.code != 1) {
      EXPECT_TRUE(line.GetOrigin().IsEqual(QORMathPoint(-9, -9, -9), 0.0));
      continue;
    }
    // The line lies in both planes.
    for (double t : {0.0, 10.0, -3.0}) {
      EXPECT_NEAR(base.DistanceTo(line.EvalPoint(t)), 0.0, kEps);
      EXPECT_NEAR(c.other.DistanceTo(line.EvalPoint(t)), 0.0, kEps);
    }
    EXPECT_NEAR(line.GetDirection().Norm(), 1.0, 1e-12);
    // Its origin is the line's point nearest to the first plane's origin.
    EXPECT_NEAR((base.GetOrigin() - line.GetOrigin()) * line.GetDirection(), 0.0, kEps);
  }
}

TEST(MathPlaneIntersection, PlaneWithLine) {
  // The oblique frame makes u and v depend on each other. The first line hits (3, 4, 2), where v =
  // 4 / 2 = 2 and u = 3 - 2 = 1.
  const QORMathPlane plane(QORMathPoint(0, 0, 2), QORMathVector(1, 0, 0), QORMathVector(1, 2, 0));
  struct Case {
    QORMathLine line;
    int code;
  };
  const Case cases[] = {
      {QORMathLine(QORMathPoint(3, 4, 0), QORMathVector(0, 0, 1)), 1},
      {QORMathLine(QORMathPoint(3, 4, 0), QORMathVector(1, -1, 0.5), 4.0), 1},
      {QORMathLine(QORMathPoint(3, 4, 0), QORMathVector(1, -1, 0)), 0},
      {QORMathLine(QORMathPoint(3, 4, 2.0001), QORMathVector(1, -1, 0)), 2},
      {QORMathLine(QORMathPoint(3, 4, 0), QORMathVector()), -1},
  };
  for (const Case& c : cases) {
    double t = -1.0, u = -1.0, v = -1.0;
    // The tolerance 1e-3 decides whether a parallel line lies in the plane: an offset of 0.0001
    // gives 2, an offset of 2 gives 0.
    ASSERT_EQ(plane.Intersect(c.line, t, u, v, 1e-3), c.code);
    if (c.code == 1) {
      const QORMathPoint hit = c.line.EvalPoint(t);
      // In the second case z = 0.5 * 4 * t reaches 2 at t = 1, so the line's scale has to enter
      // the parameter.
      EXPECT_NEAR(plane.DistanceTo(hit), 0.0, kEps);
      EXPECT_TRUE(plane.EvalPoint(u, v).IsEqual(hit, kEps));
    }
    if (c.code == 2) {
      // A line within the plane has no single hit, so its origin stands for it.
      EXPECT_EQ(t, 0.0);
      EXPECT_TRUE(plane.EvalPoint(u, v).IsEqual(plane.Project(c.line.GetOrigin()), kEps));
    }
    if (c.code <= 0) {
      EXPECT_EQ(t, -1.0);
    }
  }
}

}  // namespace
