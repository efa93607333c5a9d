// The curve-on-plane builder: vertices, edges and lone curves of a surface
// set's elements against a plane, linked and composite sets, failures.
#include <gtest/gtest.h>

#include <memory>

#include "OperatorFixture.h"
#include "QOR3DLineRep.h"
#include "QOR3DPointRep.h"
#include "QOREdge.h"
#include "QORMfPoint.h"
#include "QORPoint.h"
#include "QORRGEObject.h"
#include "QORTPSAnnotation.h"
#include "QORTPSCurveOnPlaneBuilder.h"

namespace {

// Checks what the curve-on-plane builder records when the vertices, edges and lone curves of a
// surface set meet a plane. The fixture wraps an element in a set, and Run gives it to a fresh
// builder, computes, then gathers the result codes, the points and a count of the reps by type. A
// single hit is stored as two equal points with one marker and an edge lying in the plane as its
// two ends with one line, so points come in pairs. When nothing is hit, Compute and GetReps still
// succeed with an empty bag, while GetPoints fails.
struct Result {
  HRESULT computed = E_FAIL, pointsResult = E_FAIL, repsResult = E_FAIL;
  std::unique_ptr<QORMathSetOfPoints> points;
  // A child count of -1 means that no bag was handed over, while 0 means an empty one.
  int markers = 0, lines = 0, children = -1;
};

}  // namespace

class CurveOnPlaneBuilder : public OperatorTest {
 protected:
  void SetUp() override {
    OperatorTest::SetUp();
    // The default tolerance is shared by the whole process and has to be in place before a builder
    // runs. It is separate from the distance of about 0.001 at which a vertex counts as lying on
    // the plane.
    QORTolerance tolerance;
    tolerance.SetEpsgForLengthTest(1e-6);
    QORSetDefaultTolerance(tolerance);
  }
  // A simple surface set of one element.
  QORMmrTTRSObject* SetOf(QORRGEObject* iElement) {
    auto* set = Keep(new QORMmrTTRSObject(5));
    set->AddComponent(iElement);
    // The set holds the element from here on, so the caller's reference is given up. Callers must
    // not release the element themselves.
    iElement->Release();
    return set;
  }
  QORMmrTTRSObject* PointSet(const QORMathPoint& iPoint) {
    auto* point = new QORPoint(iPoint);
    QORRGEObject* element = QORRGEObject::CreateOnGeometry(point, 5);
    point->Release();
    return SetOf(element);
  }
  QORMmrTTRSObject* EdgeSet(const QORMathPoint& iStart, const QORMathPoint& iEnd) {
    // This element has no geometry of its own, only an edge cell. LoneCurveSet is the reverse: a
    // curve as geometry and no edge.
    auto* element = new QORRGEObject(nullptr, 5);
    QOREdge* edge = QOREdge::CreateLine(iStart, iEnd);
    element->AddCell(edge);
    edge->Release();
    return SetOf(element);
  }
  QORMmrTTRSObject* LoneCurveSet(const QORMathPoint& iStart, const QORMathPoint& iEnd) {
    QORCurve* curve = QORCurve::CreateLine(iStart, iEnd);
    QORRGEObject* element = QORRGEObject::CreateOnGeometry(curve, 5);
    curve->Release();
    return SetOf(element);
  }
  // The tests read distances to the plane off z, so they count on the default plane being z = 0.
  Result Run(QORBaseUnknown* iTTRS, const QORMathPlane& iPlane = QORMathPlane()) {
    Result result;
    QORTPSCurveOnPlaneBuilder builder;
    builder.SetTTRS(TTRS(iTTRS).get());
    builder.SetPlane(iPlane);
    result.computed = builder.Compute();
    QOR3DBagRep* reps = nullptr;
    result.repsResult = builder.GetReps(&reps);
    QORMathSetOfPoints* points = nullptr;
    result.pointsResult = builder.GetPoints(&points);
    result.points.reset(points);
    if (reps) {
      // The children are counted before Destroy, after which they can't be touched.
      result.children = reps->GetChildCount();
      for (int i = 0; i < reps->GetChildCount(); ++i) {
        if (dynamic_cast<QOR3DPointRep*>(reps->GetChild(i))) ++result.markers;
        if (dynamic_cast<QOR3DLineRep*>(reps->GetChild(i))) ++result.lines;
      }
      reps->Destroy();
    }
    return result;
  }
};

TEST_F(CurveOnPlaneBuilder, AVertexNearThePlaneIsRecordedTwiceWithOneMarker) {
  // The heights 0.00099 and 0.00101 enclose the limit of 0.001 from both sides.
  Result near = Run(PointSet(QORMathPoint(2, 3, 0.00099)));
  EXPECT_EQ(near.computed, S_OK);
  ASSERT_EQ(near.pointsResult, S_OK);
  ASSERT_EQ(near.points->GetNumberOfPoints(), 2);
  EXPECT_TRUE(near.points->GetPoint(0).IsEqual(near.points->GetPoint(1), 0.0));
  EXPECT_EQ(near.markers, 1);
  EXPECT_EQ(near.children, 1);

  Result far = Run(PointSet(QORMathPoint(2, 3, 0.00101)));
  EXPECT_EQ(far.computed, S_OK);
  EXPECT_EQ(far.pointsResult, E_FAIL);
  EXPECT_EQ(far.repsResult, S_OK);
  EXPECT_EQ(far.children, 0);
}

TEST_F(CurveOnPlaneBuilder, AFeaturePointGivesItsPosition) {
  auto* point = new QORMfPoint(QORMathPoint(1, 1, 0.0005));
  QORRGEObject* element = QORRGEObject::CreateOnGeometry(point, 5);
  point->Release();
  Result result = Run(SetOf(element));
  ASSERT_EQ(result.pointsResult, S_OK);
  EXPECT_EQ(result.points->GetNumberOfPoints(), 2);
  // Whatever orientation the builder obtained while reading the feature point has to be released
  // again.
  EXPECT_EQ(QORMfPoint::LiveOrientations(), 0);
}

TEST_F(CurveOnPlaneBuilder, AnEdgeCrossingThePlaneGivesOnePoint) {
  // Both ends are 1 away from the plane, far beyond the vertex limit, so the only hit is the
  // crossing at the origin.
  Result result = Run(EdgeSet(QORMathPoint(0, 0, -1), QORMathPoint(0, 0, 1)));
  ASSERT_EQ(result.pointsResult, S_OK);
  ASSERT_EQ(result.points->GetNumberOfPoints(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(result.points->GetPoint(i).IsEqual(QORMathPoint(0, 0, 0), 1e-9));
  EXPECT_EQ(result.markers, 1);
  EXPECT_EQ(result.children, 1);
}

TEST_F(CurveOnPlaneBuilder, AnEdgeInThePlaneIsASegment) {
  Result result = Run(EdgeSet(QORMathPoint(0, 0, 0), QORMathPoint(3, 4, 0)));
  ASSERT_EQ(result.pointsResult, S_OK);
  ASSERT_EQ(result.points->GetNumberOfPoints(), 2);
  EXPECT_NEAR(result.points->GetPoint(0).DistanceTo(result.points->GetPoint(1)), 5.0, 1e-9);
  EXPECT_EQ(result.lines, 1);
}

TEST_F(CurveOnPlaneBuilder, ALoneCurveTouchingThePlaneIsRecordedAtItsEnd) {
  Result low = Run(LoneCurveSet(QORMathPoint(0, 0, 0.0008), QORMathPoint(0, 0, 5)));
  ASSERT_EQ(low.pointsResult, S_OK);
  ASSERT_EQ(low.points->GetNumberOfPoints(), 2);
  // The recorded point is the curve's own end at height 0.0008, not its projection onto the plane,
  // which would have z = 0.
  EXPECT_NEAR(low.points->GetPoint(0).GetZ(), 0.0008, 1e-12);
  EXPECT_EQ(low.markers, 1);

  Result away = Run(LoneCurveSet(QORMathPoint(0, 0, 0.0012), QORMathPoint(0, 0, 5)));
  EXPECT_EQ(away.pointsResult, E_FAIL);
  EXPECT_EQ(away.children, 0);
}

TEST_F(CurveOnPlaneBuilder, ThePlacementOfTheElementMovesItsPoints) {
  auto* point = new QORPoint(QORMathPoint(2, 3, -7));
  QORRGEObject* element = QORRGEObject::CreateOnGeometry(point, 5);
  point->Release();
  // Unplaced, the point lies 7 below the plane and would be missed; the shift by 7 brings it to z
  // = 0.
  element->SetTransformation(QORMathTransformation(QORMathVector(0, 0, 7)));
  Result result = Run(SetOf(element));
  ASSERT_EQ(result.pointsResult, S_OK);
  EXPECT_TRUE(result.points->GetPoint(0).IsEqual(QORMathPoint(2, 3, 0), 1e-12));
}

TEST_F(CurveOnPlaneBuilder, TheLinkedSetIsSkippedOnlyWhenRespecifiedUnlinked) {
  struct Case {
    int linkState, respecState;
    bool processed;
  };
  // The linked set has a point on the plane, so finding points proves that it was visited. Only
  // link state 0 together with respecification state 2 skips it, and Compute still returns S_OK
  // then.
  const Case cases[] = {{0, 2, false}, {1, 2, true}, {0, 0, true}, {1, 0, true}};
  for (const Case& c : cases) {
    QORMmrTTRSObject* linked = PointSet(QORMathPoint(0, 0, 0));
    auto* set = Keep(new QORMmrTTRSObject(5));
    set->SetLinkState(c.linkState);
    set->SetRespecState(c.respecState);
    set->SetLinkedTTRS(linked);
    Result result = Run(set);
    EXPECT_EQ(result.computed, S_OK);
    EXPECT_EQ(result.pointsResult == S_OK, c.processed) << c.linkState << " " << c.respecState;
  }
}

TEST_F(CurveOnPlaneBuilder, ACompositeSetIsWalkedThroughTheElementService) {
  auto* composite = Keep(new QORMmrTTRSObject(5));
  composite->SetComposite(true);
  composite->AddComponent(PointSet(QORMathPoint(0, 0, 0)));
  composite->AddComponent(EdgeSet(QORMathPoint(1, 1, -1), QORMathPoint(1, 1, 1)));
  Result result = Run(composite);
  ASSERT_EQ(result.pointsResult, S_OK);
  // The vertex and the edge crossing give one pair each: 2 * 2 = 4 points and two markers.
  EXPECT_EQ(result.points->GetNumberOfPoints(), 4);
  EXPECT_EQ(result.markers, 2);
  // One call to the element service covers both children.
  EXPECT_EQ(QORTPSTTRSElementsService::ListElementsCalls(0), 1);
}

TEST_F(CurveOnPlaneBuilder, NothingToProcessOrNothingFound) {
  {
    QORTPSCurveOnPlaneBuilder builder;
    EXPECT_EQ(builder.Compute(), E_FAIL);
    QORMathSetOfPoints* points = nullptr;
    EXPECT_EQ(builder.GetPoints(&points), E_FAIL);
  }
  {
    QORTPSCurveOnPlaneBuilder builder;
    QORMathSetOfPoints* points = nullptr;
    QOR3DBagRep* reps = nullptr;
    EXPECT_EQ(builder.GetPoints(&points), E_FAIL);  // before Compute
    EXPECT_EQ(builder.GetReps(&reps), E_FAIL);
    auto* annotation = Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::TPS));
    builder.SetAnnotation(QORQuery<QORITPS>(annotation).get());
    EXPECT_EQ(builder.Compute(), E_FAIL);  // an annotation without surface sets
    // The set is added after the annotation was given to the builder, so the sets must be read at
    // Compute time. The point at z = 3 is out of reach, which gives a successful Compute with
    // nothing found.
    annotation->AddTTRS(PointSet(QORMathPoint(0, 0, 3)));
    EXPECT_EQ(builder.Compute(), S_OK);
    EXPECT_EQ(builder.GetPoints(&points), E_FAIL);
    ASSERT_EQ(builder.GetReps(&reps), S_OK);
    EXPECT_EQ(reps->GetChildCount(), 0);
    reps->Destroy();
    EXPECT_EQ(builder.GetReps(nullptr), E_FAIL);
  }
}
