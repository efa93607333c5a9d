// Anchors of picks on a surface set's markup context and their conversion
// back into the support plane.
#include <gtest/gtest.h>

#include <vector>

#include "MarkupFixture.h"
#include "QORPolyVisuBVHMinimalDistance.h"
#include "QORSketchStandIn.h"

namespace {
// Tolerance for coordinates that come out of normalised directions and projections, where exact
// equality can't be expected.
constexpr double kEps = 1e-9;
}

// The tests set up a surface set's context, turn a pick in the support plane into an anchor and a
// depth with ComputeAnchor and, in some, go back with AnchorToSupportPoint. Both results depend on
// the context's support plane, offset, segments, margin and snap mode, so a test that changes one
// of these does it before the call it is meant to affect.
class MarkupAnchor : public MarkupTest {
 protected:
  // A context with one segment, snapping on, the given margin and snap mode.
  QORITPSMarkupableContext_var SnapContext(QORMmrTTRSObject* iTTRS, const QORMathPlane& iSupport, double iOffset,
                                           std::vector<QORMathPoint> iPoints, double iMargin, int iSnapMode) {
    QORITPSMarkupableContext_var context = Context(iTTRS);
    context->SetSupportPlane(SupportPlane(iSupport));
    context->SetPlaneOffset(iOffset);
    const QORMathSetOfPoints points = Points(std::move(iPoints));
    // The points are taken in pairs, each pair being one segment: two points give one segment,
    // four give two separate ones.
    context->SetSegmentPoints(&points);
    context->SetSnapToSegments(1);
    context->SetSnapMode(&iSnapMode);
    context->SetEndMargin(&iMargin);
    return context;
  }
};

TEST_F(MarkupAnchor, PickOnASketchPlaneWithOffset) {
  struct Case {
    double offset;
    QORMathPoint2D anchor;
  };
  // The axis starts at (1, 2, 3), and its first direction (3, 4, 0) has the unit vector (0.6, 0.8,
  // 0). The pick (5, 2) is then (1 + 3, 2 + 4, 3 + 2) = (4, 6, 5): anchor (4, 6), depth 5. The
  // normal is (0.8, -0.6, 0), so an offset of 0.5 moves the point by (0.4, -0.3) to (4.4, 5.7) and
  // leaves the depth as it is.
  for (const Case& c : {Case{0.0, QORMathPoint2D(4, 6)}, Case{0.5, QORMathPoint2D(4.4, 5.7)}}) {
    QORMmrTTRSObject* ttrs = Bare();
    QORITPSMarkupableContext_var context = Context(ttrs);
    auto* sketch = Keep(new QORSketchStandIn());
    sketch->SetAxis(QORMathPoint(1, 2, 3), QORMathVector(3, 4, 0), QORMathVector(0, 0, 1));
    context->SetElement(sketch);
    context->SetPlaneOffset(c.offset);
    const QORMathSetOfPoints points = Points({QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0)});
    context->SetSegmentPoints(&points);
    const QORMathPoint2D pick(5, 2);
    QORMathPoint2D anchor;
    double depth = 0.0;
    ASSERT_EQ(Markupable(ttrs)->ComputeAnchor(&anchor, &depth, nullptr, &pick, 0, 1, nullptr, nullptr), S_OK);
    EXPECT_NEAR(anchor.GetX(), c.anchor.GetX(), kEps) << c.offset;
    EXPECT_NEAR(anchor.GetY(), c.anchor.GetY(), kEps) << c.offset;
    EXPECT_NEAR(depth, 5.0, kEps) << c.offset;
    context->SetElement(nullptr);
  }
}

TEST_F(MarkupAnchor, SnapOntoASegmentWithEndMargins) {
  // Support plane z = 0 (directions x, y), one segment (0,0,0)-(10,0,0),
  // axis plane the origin with x, y: the anchor is the snapped point's (x, y),
  // its depth z.
  struct Case {
    double margin;
    QORMathPoint2D pick;
    QORMathPoint2D anchor;
  };
  // A margin m keeps the snapped x between m and 10 - m. With 2, a pick at x = 1 goes to 2, one at
  // 9.5 goes to 8, and 3 stays. With 6 the two margins need 12 on a length of 10, so no range is
  // left and every pick gets the middle, 5. Without margin, a pick before the start at x = -4
  // stops at the end point, 0.
  const std::vector<Case> cases = {
      {0.0, QORMathPoint2D(3, 2), QORMathPoint2D(3, 0)},    {0.0, QORMathPoint2D(-4, 2), QORMathPoint2D(0, 0)},
      {2.0, QORMathPoint2D(1, 2), QORMathPoint2D(2, 0)},    {2.0, QORMathPoint2D(3, 2), QORMathPoint2D(3, 0)},
      {2.0, QORMathPoint2D(9.5, -1), QORMathPoint2D(8, 0)}, {6.0, QORMathPoint2D(1, 2), QORMathPoint2D(5, 0)},
      {6.0, QORMathPoint2D(9, 9), QORMathPoint2D(5, 0)},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* ttrs = Bare();
    SnapContext(ttrs, QORMathPlane(), 0.0, {QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0)}, c.margin, 0);
    QORMathPoint2D anchor;
    // The expected depth is 0, so it starts at another value to show that the call writes it.
    double depth = -1.0;
    ASSERT_EQ(Markupable(ttrs)->ComputeAnchor(&anchor, &depth, nullptr, &c.pick, 0, 0, nullptr, nullptr), S_OK);
    EXPECT_NEAR(anchor.GetX(), c.anchor.GetX(), kEps) << c.margin << " " << c.pick.GetX();
    EXPECT_NEAR(anchor.GetY(), c.anchor.GetY(), kEps) << c.margin << " " << c.pick.GetX();
    EXPECT_NEAR(depth, 0.0, kEps);
  }
}

TEST_F(MarkupAnchor, AnchorInTheAxisPlaneAndBackIntoTheSupportPlane) {
  QORMmrTTRSObject* ttrs = Bare();
  ttrs->SetAxis(QORMathPoint(0, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));
  // The plane z = 5 and the offset of 1 used below put the pick (1, 4) at (1, 4, 6). The nearest
  // point of the segment is (1, 0, 6), which the margin of 2.5 moves to (2.5, 0, 6). In the axis
  // plane, whose directions are y and z, that is the anchor (0, 6), and the remaining x = 2.5 is
  // the depth.
  const QORMathPlane support(QORMathPoint(0, 0, 5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  QORITPSMarkupableContext_var context =
      SnapContext(ttrs, support, 1.0, {QORMathPoint(0, 0, 6), QORMathPoint(10, 0, 6)}, 2.5, 0);
  QORIAnnMarkupable3D_var markupable = Markupable(ttrs);
  const QORMathPoint2D pick(1, 4);
  QORMathPoint2D anchor;
  double depth = 0.0;
  ASSERT_EQ(markupable->ComputeAnchor(&anchor, &depth, nullptr, &pick, 0, 0, nullptr, nullptr), S_OK);
  EXPECT_NEAR(anchor.GetX(), 0.0, kEps);
  EXPECT_NEAR(anchor.GetY(), 6.0, kEps);
  EXPECT_NEAR(depth, 2.5, kEps);
  // The anchor just snapped converts back as it is; the next one snaps again.
  struct Back {
    double depth;
    QORMathPoint2D point;
  };
  // The anchor (0, 6) with depth 2.5 is the point (2.5, 0, 6), already at the margin. With depth 9
  // it is (9, 0, 6), beyond the last allowed x of 10 - 2.5, so it comes back as 7.5.
  for (const Back& b : {Back{2.5, QORMathPoint2D(2.5, 0)}, Back{9.0, QORMathPoint2D(7.5, 0)}}) {
    QORMathPoint2D point;
    ASSERT_EQ(markupable->AnchorToSupportPoint(&point, QORMathPoint2D(0, 6), b.depth, nullptr, 0, 0, nullptr), S_OK);
    EXPECT_NEAR(point.GetX(), b.point.GetX(), kEps) << b.depth;
    EXPECT_NEAR(point.GetY(), b.point.GetY(), kEps) << b.depth;
  }
  // noSnap keeps the point.
  QORMathPoint2D kept;
  ASSERT_EQ(markupable->AnchorToSupportPoint(&kept, QORMathPoint2D(0, 6), 9.0, nullptr, 0, 1, nullptr), S_OK);
  EXPECT_NEAR(kept.GetX(), 9.0, kEps);
  // A margin of 6 on a segment of 10: the middle.
  const double wide = 6.0;
  // Set on a context that has already been used for snapping: the next call must work with the new
  // margin and not with an earlier result.
  context->SetEndMargin(&wide);
  ASSERT_EQ(markupable->ComputeAnchor(&anchor, &depth, nullptr, &pick, 0, 0, nullptr, nullptr), S_OK);
  EXPECT_NEAR(depth, 5.0, kEps);
  // Without the surface set's axis nothing converts back.
  ttrs->SetAxisFail(true);
  const QORMathSetOfPoints again = Points({QORMathPoint(0, 0, 6), QORMathPoint(10, 0, 6)});
  context->SetSegmentPoints(&again);
  QORMathPoint2D none;
  // The two directions report the missing axis differently: converting back is an error, E_FAIL,
  // while anchoring gives S_FALSE, which a plain success test lets through. A caller of
  // ComputeAnchor therefore has to compare with S_OK.
  EXPECT_EQ(markupable->AnchorToSupportPoint(&none, QORMathPoint2D(0, 6), 9.0, nullptr, 0, 0, nullptr), E_FAIL);
  EXPECT_EQ(markupable->ComputeAnchor(&anchor, &depth, nullptr, &pick, 0, 0, nullptr, nullptr), S_FALSE);
}

TEST_F(MarkupAnchor, MiddleOfTheNearestSegmentInSnapModeOne) {
  QORMmrTTRSObject* ttrs = Bare();
  // In this mode the pick only chooses the segment; where it lies along it doesn't matter. (9, 1)
  // is 1 away from the first segment and gets its middle (5, 0). (1, 4) is 1 away from the second
  // and 4 from the first, so it gets (2, 5).
  SnapContext(ttrs, QORMathPlane(), 0.0,
              {QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0), QORMathPoint(0, 5, 0), QORMathPoint(4, 5, 0)}, 0.0, 1);
  struct Case {
    QORMathPoint2D pick, anchor;
  };
  for (const Case& c :
       {Case{QORMathPoint2D(9, 1), QORMathPoint2D(5, 0)}, Case{QORMathPoint2D(1, 4), QORMathPoint2D(2, 5)}}) {
    QORMathPoint2D anchor;
    double depth = 0.0;
    ASSERT_EQ(Markupable(ttrs)->ComputeAnchor(&anchor, &depth, nullptr, &c.pick, 0, 0, nullptr, nullptr), S_OK);
    EXPECT_NEAR(anchor.GetX(), c.anchor.GetX(), kEps);
    EXPECT_NEAR(anchor.GetY(), c.anchor.GetY(), kEps);
  }
}

TEST_F(MarkupAnchor, NothingToAnchorOn) {
  QORMmrTTRSObject* ttrs = Bare();
  QORITPSMarkupableContext_var context = Context(ttrs);
  QORIAnnMarkupable3D_var markupable = Markupable(ttrs);
  const QORMathPoint2D pick(1, 1);
  QORMathPoint2D anchor;
  double depth = 0.0;
  // A fresh context (no segments set yet) goes on, but has no support plane.
  EXPECT_EQ(markupable->ComputeAnchor(&anchor, &depth, nullptr, &pick, 0, 1, nullptr, nullptr), S_FALSE);
  // The support plane is the only thing added, and the same call now succeeds: segments that were
  // never set don't prevent an anchor.
  context->SetSupportPlane(SupportPlane(QORMathPlane()));
  EXPECT_EQ(markupable->ComputeAnchor(&anchor, &depth, nullptr, &pick, 0, 1, nullptr, nullptr), S_OK);
  // An empty section on a surface set without coplanar faces: nothing.
  const QORMathSetOfPoints none;
  // An empty set that was given is not the same as none given: it says that the section holds
  // nothing, and the anchor is refused.
  context->SetSegmentPoints(&none);
  EXPECT_EQ(markupable->ComputeAnchor(&anchor, &depth, nullptr, &pick, 0, 1, nullptr, nullptr), S_FALSE);
  // This setting overrides the refusal for an empty section, with nothing else changed.
  context->SetAlwaysMarkup(1);
  EXPECT_EQ(markupable->ComputeAnchor(&anchor, &depth, nullptr, &pick, 0, 1, nullptr, nullptr), S_OK);
  EXPECT_EQ(markupable->AnchorToSupportPoint(&anchor, anchor, depth, nullptr, 0, 1, nullptr), S_OK);
  // An empty handle takes the support plane away again. Converting back then fails even though the
  // always-markup setting is still on.
  context->SetSupportPlane(QORIDibSupportPlane_var());
  EXPECT_EQ(markupable->AnchorToSupportPoint(&anchor, anchor, depth, nullptr, 0, 1, nullptr), E_FAIL);
  QORListValQORMathPoint2D defaults;
  // The default point needs no support plane, as there is none at this stage. It is the origin,
  // and the list holding it counts from 1.
  EXPECT_EQ(markupable->AddDefaultPoint(nullptr, &defaults), S_OK);
  ASSERT_EQ(defaults.Size(), 1);
  EXPECT_EQ(defaults[1], QORMathPoint2D(0, 0));
}

TEST_F(MarkupAnchor, FacesInTheSupportPlaneCompeteWithTheSegments) {
  // The square lies in the support plane z = 0; one segment (0,20,0)-(10,20,0).
  // The nearest of the face and the segment gives the anchor.
  struct Case {
    QORMathPoint2D pick, anchor;
  };
  // The pick (13, 4) is 3 away from the face at (10, 4) but more than 16 from the segment's end
  // (10, 20). The pick (3, 17) is 3 away from the segment. A pick on the face has distance 0 and
  // stays where it is.
  const std::vector<Case> cases = {
      {QORMathPoint2D(13, 4), QORMathPoint2D(10, 4)},  // the face beats the segment
      {QORMathPoint2D(3, 17), QORMathPoint2D(3, 20)},  // the segment is nearer
      {QORMathPoint2D(4, 6), QORMathPoint2D(4, 6)},    // on the face itself
  };
  for (const Case& c : cases) {
    // Each case has its own surface set and context, so faces found for one pick can't serve the
    // next.
    QORMmrTTRSObject* ttrs = Square();
    QORITPSMarkupableContext_var context =
        SnapContext(ttrs, QORMathPlane(), 0.0, {QORMathPoint(0, 20, 0), QORMathPoint(10, 20, 0)}, 0.0, 0);
    // The faces are looked for on demand: setting up the context finds none yet, and the first
    // ComputeAnchor does.
    EXPECT_FALSE(Markup(context)->CoplanarFaces());
    QORMathPoint2D anchor;
    double depth = -1.0;
    ASSERT_EQ(Markupable(ttrs)->ComputeAnchor(&anchor, &depth, nullptr, &c.pick, 0, 0, nullptr, nullptr), S_OK);
    EXPECT_TRUE(Markup(context)->CoplanarFaces());
    EXPECT_NEAR(anchor.GetX(), c.anchor.GetX(), 1e-6) << c.pick.GetX();
    EXPECT_NEAR(anchor.GetY(), c.anchor.GetY(), 1e-6) << c.pick.GetX();
    EXPECT_NEAR(depth, 0.0, 1e-6);
  }
  // With the support plane square to the face, no face competes.
  QORMmrTTRSObject* other = Square();
  QORITPSMarkupableContext_var square =
      SnapContext(other, Plane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1)), 0.0,
                  {QORMathPoint(0, 0, 20), QORMathPoint(10, 0, 20)}, 0.0, 0);
  // In this plane, with directions x and z, the pick is the point (3, 0, 17), 3 away from the
  // segment at z = 20. The call succeeds on the segment alone.
  const QORMathPoint2D pick(3, 17);
  QORMathPoint2D anchor;
  double depth = 0.0;
  ASSERT_EQ(Markupable(other)->ComputeAnchor(&anchor, &depth, nullptr, &pick, 0, 0, nullptr, nullptr), S_OK);
  EXPECT_FALSE(Markup(square)->CoplanarFaces());
  // One distance run for each of the three picks above. The last pick adds none, since without a
  // coplanar face there is nothing to measure.
  EXPECT_EQ(QORPolyVisuBVHMinimalDistance::RunCount(), 3);
}
