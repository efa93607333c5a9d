// Orientations of leaders on a surface set's section segments: the absolute
// and relative 2D orientations with their supporting segment, and the 3D
// orientation on a real section of the surface set.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "MarkupFixture.h"
#include "QORCurve.h"
#include "QORDrwElementStandIn.h"
#include "QORIDrwExtensionLineSupport.h"
#include "QORRGEObject.h"

namespace {
constexpr double kEps = 1e-9;
constexpr double kQuarter = std::numbers::pi / 2.0;
}  // namespace

class MarkupOrientation : public MarkupTest {
 protected:
  // A surface set with the default support plane and the segments.
  QORMmrTTRSObject* WithSegments(std::vector<QORMathPoint> iPoints) {
    QORMmrTTRSObject* ttrs = Bare();
    QORITPSMarkupableContext_var context = Context(ttrs);
    context->SetSupportPlane(SupportPlane(QORMathPlane()));
    const QORMathSetOfPoints points = Points(std::move(iPoints));
    context->SetSegmentPoints(&points);
    return ttrs;
  }
};

TEST_F(MarkupOrientation, AbsoluteOrientationSnapsToSharedCornersAndKeepsItsSupport) {
  struct Case {
    const char* name;
    std::vector<QORMathPoint> segments;
    QORMathPoint2D pick;
    int found;
    QORMathPoint2D foot, supportStart, supportEnd;
  };
  const std::vector<QORMathPoint> corner = {QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0), QORMathPoint(10, 0, 0),
                                            QORMathPoint(10, 10, 0)};
  const std::vector<Case> cases = {
      // Overshoot 0.2 is 4 % of the distance 5, at a corner shared with the next segment.
      {"snapped to the corner", corner, QORMathPoint2D(10.2, -5), 1, QORMathPoint2D(10, 0), QORMathPoint2D(0, 0),
       QORMathPoint2D(10, 0)},
      // Overshoot 0.4 is 8 %: the foot stays past the end.
      {"past the end", corner, QORMathPoint2D(10.4, -5), 1, QORMathPoint2D(10.4, 0), QORMathPoint2D(0, 0),
       QORMathPoint2D(10, 0)},
      {"on the segment", corner, QORMathPoint2D(3, -2), 1, QORMathPoint2D(3, 0), QORMathPoint2D(0, 0),
       QORMathPoint2D(10, 0)},
      // A supporting segment shorter than 0.1 is lengthened towards the foot.
      {"short support",
       {QORMathPoint(0, 0, 0), QORMathPoint(0.05, 0, 0)},
       QORMathPoint2D(-1, 3),
       1,
       QORMathPoint2D(-1, 0),
       QORMathPoint2D(0, 0),
       QORMathPoint2D(-0.1, 0)},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* ttrs = WithSegments(c.segments);
    Blocks blocks;
    ASSERT_EQ(Orientable(ttrs)->ComputeOrientation(&c.pick, kQuarter, &blocks.points, &blocks.directions, 0, nullptr),
              c.found)
        << c.name;
    ASSERT_EQ(blocks.points.Size(), 1) << c.name;
    EXPECT_NEAR(blocks.Point(1)[0], c.foot.GetX(), kEps) << c.name;
    EXPECT_NEAR(blocks.Point(1)[1], c.foot.GetY(), kEps) << c.name;
    EXPECT_NEAR(blocks.Direction(1)[0], 0.0, kEps) << c.name;
    EXPECT_NEAR(blocks.Direction(1)[1], 1.0, kEps) << c.name;
    QORMathPoint2D start, end;
    ASSERT_EQ(QORQuery<QORIDrwExtensionLineSupport>(ttrs)->GetSupportSegment2D(&start, &end), S_OK) << c.name;
    EXPECT_NEAR(start.DistanceTo(c.supportStart), 0.0, kEps) << c.name;
    EXPECT_NEAR(end.DistanceTo(c.supportEnd), 0.0, kEps) << c.name;
  }
}

TEST_F(MarkupOrientation, NoSegmentsNoOrientation) {
  QORMmrTTRSObject* ttrs = Bare();
  QORIAnnOrientable3D_var orientable = Orientable(ttrs);
  const QORMathPoint2D pick(1, 1);
  Blocks blocks;
  EXPECT_EQ(orientable->ComputeOrientation(&pick, kQuarter, &blocks.points, &blocks.directions, 0, nullptr), 0);
  EXPECT_EQ(orientable->ComputeRelativeOrientation(&pick, 0.0, &blocks.points, &blocks.directions, 0, nullptr), 0);
  EXPECT_EQ(orientable->EndOrientation(1.0, 2.0, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(blocks.points.Size(), 0);
  QORMathPoint2D start, end;
  EXPECT_EQ(QORQuery<QORIDrwExtensionLineSupport>(ttrs)->GetSupportSegment2D(&start, &end), E_FAIL);
  QORMathPoint start3D, end3D;
  EXPECT_EQ(QORQuery<QORIDrwExtensionLineSupport>(ttrs)->GetSupportSegment3D(&start3D, &end3D), E_FAIL);
}

TEST_F(MarkupOrientation, RelativeOrientationCompetitionAtACorner) {
  // Angle 0: every segment competes; the pick's line along the first segment
  // passes its end by 4 % of the distance, so its candidate snaps onto the
  // corner it shares with the second (kind 1). A second segment square to the
  // corner's direction gives a candidate as far (kind 1 too): the first one
  // stays. A vertical second segment gives a nearer kind-2 foot, which wins.
  struct Case {
    const char* name;
    QORMathPoint secondEnd;
    QORMathPoint2D foot, supportStart, supportEnd;
  };
  const std::vector<Case> cases = {
      {"corner kept", QORMathPoint(20, 0.4, 0), QORMathPoint2D(10, 0), QORMathPoint2D(0, 0), QORMathPoint2D(10, 0)},
      {"nearer foot wins", QORMathPoint(10, 10, 0), QORMathPoint2D(10, -5), QORMathPoint2D(10, 0),
       QORMathPoint2D(10, 10)},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* ttrs =
        WithSegments({QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0), QORMathPoint(10, 0, 0), c.secondEnd});
    const QORMathPoint2D pick(10.2, -5);
    Blocks blocks;
    ASSERT_EQ(Orientable(ttrs)->ComputeRelativeOrientation(&pick, 0.0, &blocks.points, &blocks.directions, 0, nullptr),
              1)
        << c.name;
    EXPECT_NEAR(blocks.Point(1)[0], c.foot.GetX(), 1e-6) << c.name;
    EXPECT_NEAR(blocks.Point(1)[1], c.foot.GetY(), 1e-6) << c.name;
    QORMathPoint2D start, end;
    ASSERT_EQ(QORQuery<QORIDrwExtensionLineSupport>(ttrs)->GetSupportSegment2D(&start, &end), S_OK) << c.name;
    EXPECT_NEAR(start.DistanceTo(c.supportStart), 0.0, kEps) << c.name;
    EXPECT_NEAR(end.DistanceTo(c.supportEnd), 0.0, 1e-6) << c.name;
  }
}

TEST_F(MarkupOrientation, RelativeOrientationTurnsInDegrees) {
  QORMmrTTRSObject* ttrs = WithSegments({QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0)});
  // Turned by 90 degrees about the pick: square to the nearest segment.
  Blocks square;
  const QORMathPoint2D above(3, 2);
  ASSERT_EQ(Orientable(ttrs)->ComputeRelativeOrientation(&above, 90.0, &square.points, &square.directions, 0, nullptr),
            1);
  EXPECT_NEAR(square.Point(1)[0], 3.0, kEps);
  EXPECT_NEAR(square.Point(1)[1], 0.0, kEps);
  EXPECT_NEAR(square.Direction(1)[0], 0.0, kEps);
  EXPECT_NEAR(square.Direction(1)[1], 1.0, kEps);
}

TEST_F(MarkupOrientation, AnchorWithoutSnappingFollowsTheRelativeOrientation) {
  QORMmrTTRSObject* ttrs = WithSegments({QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0)});
  const QORMathPoint2D pick(3, 2);
  QORMathPoint2D anchor;
  double depth = -1.0;
  ASSERT_EQ(Markupable(ttrs)->ComputeAnchor(&anchor, &depth, nullptr, &pick, 0, 0, nullptr, nullptr), S_OK);
  EXPECT_NEAR(anchor.GetX(), 3.0, kEps);
  EXPECT_NEAR(anchor.GetY(), 0.0, kEps);
  EXPECT_NEAR(depth, 0.0, kEps);
}

TEST_F(MarkupOrientation, ThreeDimensionalOrientationOnARealSection) {
  QORMmrTTRSObject* ttrs = Square();
  QORITPSMarkupableContext_var context = Context(ttrs);
  context->SetElement(Keep(new QORDrwElementStandIn(10)));
  context->SetSupportPlane(SupportPlane(Plane(QORMathPoint(0, 5, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1))));
  const QORMathSetOfPoints points = Points({QORMathPoint(0, 5, 0), QORMathPoint(10, 5, 0)});
  context->SetSegmentPoints(&points);
  QORIAnnOrientable3D_var orientable = Orientable(ttrs);
  const QORMathPoint pick(3, 5, 4);
  Blocks blocks;
  ASSERT_EQ(orientable->ComputeOrientation3D(&pick, kQuarter, &blocks.points, &blocks.directions, 0, nullptr), S_OK);
  ASSERT_EQ(blocks.points.Size(), 1);
  EXPECT_NEAR(
      QORMathPoint(blocks.Point(1)[0], blocks.Point(1)[1], blocks.Point(1)[2]).DistanceTo(QORMathPoint(3, 5, 0)), 0.0,
      1e-6);
  // The section direction (along x) turned a quarter about the cutting plane's normal.
  const QORMathVector direction(blocks.Direction(1)[0], blocks.Direction(1)[1], blocks.Direction(1)[2]);
  EXPECT_NEAR(direction.GetX(), 0.0, 1e-6);
  EXPECT_NEAR(direction.GetY(), 0.0, 1e-6);
  EXPECT_NEAR(std::fabs(direction.GetZ()), 1.0, 1e-6);
  QORMathPoint start, end;
  ASSERT_EQ(QORQuery<QORIDrwExtensionLineSupport>(ttrs)->GetSupportSegment3D(&start, &end), S_OK);
  for (const QORMathPoint& p : {start, end}) {
    EXPECT_NEAR(p.GetY(), 5.0, 1e-6);
    EXPECT_NEAR(p.GetZ(), 0.0, 1e-6);
  }
  EXPECT_LE(std::min(start.GetX(), end.GetX()), 3.0);
  EXPECT_GE(std::max(start.GetX(), end.GetX()), 3.0);
  // Without a support plane: nothing.
  context->SetElement(nullptr);
  context->SetSupportPlane(QORIDibSupportPlane_var());
  Blocks none;
  EXPECT_EQ(orientable->ComputeOrientation3D(&pick, kQuarter, &none.points, &none.directions, 0, nullptr), E_FAIL);
  EXPECT_EQ(none.points.Size(), 0);
}

TEST_F(MarkupOrientation, SegmentSeenEdgeOnTakesTheSurfaceSetsTangent) {
  // The segment (5,0,0)-(5,0,3) stands square to the support plane z = 0: its
  // direction there is the tangent of the surface set's curve (along y) at the
  // pick's foot. Without a curve the candidate is a far one at the segment's start.
  struct Case {
    const char* name;
    bool curve;
    QORMathPoint2D foot;
  };
  for (const Case& c :
       {Case{"tangent of the curve", true, QORMathPoint2D(5, 1)}, Case{"no curve", false, QORMathPoint2D(5, 0)}}) {
    QORMmrTTRSObject* ttrs = Bare();
    if (c.curve) {
      QORCurve* line = Keep(QORCurve::CreateLine(QORMathPoint(5, -5, 0), QORMathPoint(5, 5, 0)));
      ttrs->AddComponent(Keep(QORRGEObject::CreateOnGeometry(line, 3)));
    }
    QORITPSMarkupableContext_var context = Context(ttrs);
    context->SetSupportPlane(SupportPlane(QORMathPlane()));
    const QORMathSetOfPoints points = Points({QORMathPoint(5, 0, 0), QORMathPoint(5, 0, 3)});
    context->SetSegmentPoints(&points);
    const QORMathPoint2D pick(7, 1);
    Blocks blocks;
    ASSERT_EQ(Orientable(ttrs)->ComputeRelativeOrientation(&pick, 90.0, &blocks.points, &blocks.directions, 0, nullptr),
              1)
        << c.name;
    EXPECT_NEAR(blocks.Point(1)[0], c.foot.GetX(), 1e-9) << c.name;
    EXPECT_NEAR(blocks.Point(1)[1], c.foot.GetY(), 1e-9) << c.name;
  }
}

TEST_F(MarkupOrientation, ThreeDimensionalAngleComparedWithTheAngularResolution) {
  // A pick past the section's end: a single candidate from the pick keeps its
  // foot past the end; the competition (angle within the angular resolution)
  // measures from the nearest point, the section's end. 1e-4 rad lies between
  // the angular resolution (1e-5) and the length resolution (1e-3): it is an
  // angle, so it takes the single candidate.
  // (The section ends with a point segment at the face's edge, which becomes a
  // line of twice the segment resolution: the nearest point lies up to 0.002
  // past x = 10.)
  struct Case {
    double angle;
    QORMathPoint foot;
    double tolerance;
  };
  const std::vector<Case> cases = {{kQuarter, QORMathPoint(13, 5, 0), 1e-6},
                                   {1e-4, QORMathPoint(13, 5, 0), 1e-6},
                                   {0.0, QORMathPoint(10, 5, 0), 0.0025}};
  for (const Case& c : cases) {
    QORMmrTTRSObject* ttrs = Square();
    QORITPSMarkupableContext_var context = Context(ttrs);
    context->SetElement(Keep(new QORDrwElementStandIn(10)));
    context->SetSupportPlane(
        SupportPlane(Plane(QORMathPoint(0, 5, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1))));
    const QORMathSetOfPoints points = Points({QORMathPoint(0, 5, 0), QORMathPoint(10, 5, 0)});
    context->SetSegmentPoints(&points);
    const QORMathPoint pick(13, 5, 4);
    Blocks blocks;
    ASSERT_EQ(Orientable(ttrs)->ComputeOrientation3D(&pick, c.angle, &blocks.points, &blocks.directions, 0, nullptr),
              S_OK)
        << c.angle;
    const QORMathPoint foot(blocks.Point(1)[0], blocks.Point(1)[1], blocks.Point(1)[2]);
    EXPECT_NEAR(foot.DistanceTo(c.foot), 0.0, c.tolerance) << c.angle;
  }
}
