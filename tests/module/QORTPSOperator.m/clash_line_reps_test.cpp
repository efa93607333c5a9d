// The line representations of an intersection curve and the section's
// segments, built from curves given directly.
#include <gtest/gtest.h>

#include "OperatorFixture.h"
#include "QOR3DCustomRep.h"
#include "QOR3DLineGP.h"
#include "QORTPSOperatorClash.h"

namespace {

// The closed flag is stored as given and no vertex is added. A closed polyline therefore has to
// repeat its first vertex at the end, as the closed test does.
QORGeomPolyline Polyline(std::initializer_list<QORMathPoint> iVertices, bool iClosed = false) {
  return QORGeomPolyline{std::vector<QORMathPoint>(iVertices), iClosed};
}

}  // namespace

class ClashLineReps : public OperatorTest {};

TEST_F(ClashLineReps, OneCustomRepWithALinePerPolyline) {
  QORPolyCurve curve({Polyline({QORMathPoint(0, 0, 0), QORMathPoint(4, 0, 0), QORMathPoint(4, 3, 0)})});
  // With a null bag the function makes one, and the test then has to destroy it.
  QOR3DBagRep* bag = nullptr;
  ASSERT_EQ(QORTPSOperatorClash::BuildIntersectionLineReps(&curve, 1, &bag), S_OK);
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->GetChildCount(), 1);
  auto* custom = dynamic_cast<QOR3DCustomRep*>(bag->GetChild(0));
  ASSERT_NE(custom, nullptr);
  ASSERT_EQ(custom->GetGPSize(), 1);
  auto* line = dynamic_cast<QOR3DLineGP*>(custom->GetGP(0));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetPointCount(), 3);
  EXPECT_EQ(line->GetLastArgument(), 1);
  QORGraphicAttributeSet attributes;
  ASSERT_EQ(custom->GetAttribut(0, attributes), S_OK);
  EXPECT_EQ(attributes.GetFirstWord(), 0x04041400u);
  EXPECT_EQ(attributes.GetSecondWord(), 0x000000FFu);
  const QOR3DBoundingSphere& sphere = custom->GetBoundingElement();
  // The centre is the mean of the vertices: x = (0 + 4 + 4) / 3 = 2.66667 and y = (0 + 0 + 3) / 3
  // = 1. The radius reaches the farthest vertex, (0, 0, 0): the square root of 7.1111 + 1 is
  // 2.848.
  EXPECT_NEAR(sphere.GetCenter()[0], 2.66667, 1e-5);
  EXPECT_NEAR(sphere.GetCenter()[1], 1.0, 1e-6);
  EXPECT_NEAR(sphere.GetCenter()[2], 0.0, 1e-6);
  EXPECT_NEAR(sphere.GetRadius(), 2.84800, 1e-5);
  EXPECT_EQ(custom->GetGraphicAttributeSet().GetLineWidth(), 3);
  bag->Destroy();
}

TEST_F(ClashLineReps, TheInterferenceKindChoosesTheColour) {
  // Kinds 0, 1 and 2 have their own colours, and the unknown kind 7 gets the same colour as kind
  // 0.
  const struct { int kind, colour; } cases[] = {{0, 3}, {1, 4}, {2, 2}, {7, 3}};
  for (const auto& c : cases) {
    QORPolyCurve curve({Polyline({QORMathPoint(0, 0, 0), QORMathPoint(1, 0, 0)})});
    QOR3DBagRep* bag = nullptr;
    ASSERT_EQ(QORTPSOperatorClash::BuildIntersectionLineReps(&curve, c.kind, &bag), S_OK);
    auto* custom = dynamic_cast<QOR3DCustomRep*>(bag->GetChild(0));
    ASSERT_NE(custom, nullptr);
    QORGraphicAttributeSet attributes;
    custom->GetAttribut(0, attributes);
    EXPECT_EQ(attributes.GetColorIndex(), c.colour) << c.kind;
    EXPECT_EQ(attributes.GetLineWidth(), 1) << c.kind;
    bag->Destroy();
  }
}

// A polyline with a single vertex gives no line. Next to a usable one it is skipped, which leaves
// one line here; alone it makes the call fail and the bag stays null. The last argument of the
// line is 2 for a closed polyline and 1 for an open one.
TEST_F(ClashLineReps, ClosedPolylinesAndPolylinesTooShort) {
  QORPolyCurve closed(
      {Polyline({QORMathPoint(0, 0, 0), QORMathPoint(1, 0, 0), QORMathPoint(1, 1, 0), QORMathPoint(0, 0, 0)}, true),
       Polyline({QORMathPoint(5, 5, 5)})});
  QOR3DBagRep* bag = nullptr;
  ASSERT_EQ(QORTPSOperatorClash::BuildIntersectionLineReps(&closed, 1, &bag), S_OK);
  auto* custom = dynamic_cast<QOR3DCustomRep*>(bag->GetChild(0));
  ASSERT_NE(custom, nullptr);
  ASSERT_EQ(custom->GetGPSize(), 1);
  EXPECT_EQ(static_cast<QOR3DLineGP*>(custom->GetGP(0))->GetLastArgument(), 2);
  bag->Destroy();

  QORPolyCurve lone({Polyline({QORMathPoint(5, 5, 5)})});
  bag = nullptr;
  EXPECT_EQ(QORTPSOperatorClash::BuildIntersectionLineReps(&lone, 1, &bag), E_FAIL);
  EXPECT_EQ(bag, nullptr);
}

TEST_F(ClashLineReps, TwoPolylinesShareOneCustomRepInTheGivenBag) {
  QORPolyCurve curve({Polyline({QORMathPoint(0, 0, 0), QORMathPoint(1, 0, 0)}),
                      Polyline({QORMathPoint(0, 1, 0), QORMathPoint(1, 1, 0)})});
  // A bag passed in is filled and not replaced, so the pointer stays the same. Both polylines
  // become lines of one custom representation, not children of their own.
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  QOR3DBagRep* given = bag;
  ASSERT_EQ(QORTPSOperatorClash::BuildIntersectionLineReps(&curve, 1, &bag), S_OK);
  EXPECT_EQ(bag, given);
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(static_cast<QOR3DCustomRep*>(bag->GetChild(0))->GetGPSize(), 2);
  bag->Destroy();
}

// A polyline of n vertices gives 2 * (n - 1) points, two for each segment. The three polylines
// give 4, 0 and 2 points, added after the one already in the set, which makes 7. The existing
// point must stay first.
TEST_F(ClashLineReps, SegmentsRepeatTheInnerVertices) {
  const QORMathPoint v1(0, 0, 0), v2(1, 0, 0), v3(1, 1, 0), w1(5, 0, 0), w2(6, 0, 0);
  QORPolyCurve curve({Polyline({v1, v2, v3}), Polyline({QORMathPoint(9, 9, 9)}), Polyline({w1, w2})});
  QORMathSetOfPoints points;
  points.AddPoint(QORMathPoint(-1, -1, -1));
  QORTPSOperatorClash::AppendSegmentPoints(curve, points);
  const QORMathPoint expected[] = {QORMathPoint(-1, -1, -1), v1, v2, v2, v3, w1, w2};
  ASSERT_EQ(points.GetNumberOfPoints(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(points.GetPoint(i).IsEqual(expected[i], 1e-12)) << i;
}
