// The advisor engine's geometry of a reference frame: the datums' element
// lists with duplicates merged within the model precision, the median plane
// of a feature of type 37, and the predicates on the toleranced set's axis,
// plane or centre against those lists.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DRFElementLists.h"
#include "FrameFixture.h"
#include "QORMathConstants.h"

namespace {

// The tests place their elements on these axes and shift them by small amounts, so the expected
// results can be read off the coordinates. A shift of 0.0005 or 0.0009 counts as coincident here,
// while 0.002 counts as apart.
const QORMathPoint kOrigin(0, 0, 0);
const QORMathVector kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// The lists hold untyped pointers, so the cast is right only if the points list holds nothing but
// points; LinesOf and PlanesOf rest on the same rule. Elements are copied out by value, which
// keeps the result usable after the engine rebuilds its lists. A null entry would be dereferenced,
// so pass lists without them.
std::vector<QORMathPoint> PointsOf(const DRFElementLists& iLists) {
  std::vector<QORMathPoint> points;
  for (int position = 1; position <= iLists.points.Size(); ++position)
    points.push_back(*static_cast<const QORMathPoint*>(iLists.points[position]));
  return points;
}
std::vector<QORMathLine> LinesOf(const DRFElementLists& iLists) {
  std::vector<QORMathLine> lines;
  for (int position = 1; position <= iLists.lines.Size(); ++position)
    lines.push_back(*static_cast<const QORMathLine*>(iLists.lines[position]));
  return lines;
}
std::vector<QORMathPlane> PlanesOf(const DRFElementLists& iLists) {
  std::vector<QORMathPlane> planes;
  for (int position = 1; position <= iLists.planes.Size(); ++position)
    planes.push_back(*static_cast<const QORMathPlane*>(iLists.planes[position]));
  return planes;
}

// Owned elements behind raw lists, for the predicates.
struct Elements {
  // Each element has its own heap allocation, so its address stays the same when the vector grows.
  // The raw lists below store just that address; elements held by value would leave dangling
  // entries after a reallocation. The object has to outlive the predicate call that reads its
  // lists.
  std::vector<std::unique_ptr<QORMathPoint>> pointStore;
  std::vector<std::unique_ptr<QORMathLine>> lineStore;
  std::vector<std::unique_ptr<QORMathPlane>> planeStore;
  QORRawCollPV points, lines, planes;
  Elements& Point(const QORMathPoint& iPoint) {
    pointStore.push_back(std::make_unique<QORMathPoint>(iPoint));
    points.Append(pointStore.back().get());
    return *this;
  }
  Elements& Line(const QORMathPoint& iOrigin, const QORMathVector& iDirection) {
    lineStore.push_back(std::make_unique<QORMathLine>(iOrigin, iDirection));
    lines.Append(lineStore.back().get());
    return *this;
  }
  Elements& Plane(const QORMathPoint& iOrigin, const QORMathVector& iNormal) {
    planeStore.push_back(std::make_unique<QORMathPlane>(iOrigin, iNormal));
    planes.Append(planeStore.back().get());
    return *this;
  }
  // Adds an entry that counts in Size() but has no element behind it. One real point plus one such
  // entry must therefore not pass as two points on the axis.
  Elements& NullPoint() {
    points.Append(nullptr);
    return *this;
  }
  Elements& NullLine() {
    lines.Append(nullptr);
    return *this;
  }
  Elements& NullPlane() {
    planes.Append(nullptr);
    return *this;
  }
};

class FrameGeometryTest : public FrameTest {
 protected:
  // Gives the engine a mode before it is used, because without one the element collection returns
  // E_FAIL. The check is an EXPECT, as the ASSERT macros of GoogleTest cannot be used in a
  // function that returns a value.
  QORETPSAdvTolerancingEngine* EngineInMode(QORMmrTTRSObject* iSet, int iMode = 0) {
    QORETPSAdvTolerancingEngine* engine = EngineOf(iSet);
    EXPECT_EQ(engine->SetStandardMode(iMode), S_OK);
    return engine;
  }
  // The predicates take a raw interface pointer. The handle behind it is stored in the fixture, so
  // that its reference lasts until TearDown; a handle local to this method would release it on
  // return.
  QORIZEKTTRS* ZEK(QORMmrTTRSObject* iSet) {
    zek_.push_back(QORIZEKTTRS_var::FromQuery(iSet));
    return zek_.back().get();
  }
  std::vector<QORIZEKTTRS_var> zek_;
  // Clears the handles before the base fixture tears down, so that none of them still refers to a
  // set at that point. Left to the member's destructor, they would be released only after
  // FrameTest::TearDown had run.
  void TearDown() override {
    zek_.clear();
    FrameTest::TearDown();
  }
};

// Nine datums go in and four elements come out. The reversed plane at z = 0.0009 merges into z =
// 0, the plane at z = -5 stays, the reversed line at z = 0.0005 merges into the x-axis, and the
// point at z = 1.0009 merges into (1, 1, 1). Neither the sense of a direction nor a shift along
// the element itself keeps two elements apart.
TEST_F(FrameGeometryTest, ElementListsMergeWhatTheDatumsShareWithinThePrecision) {
  QORMmrTTRSObject* t = Toleranced(24);
  QORETPSAdvTolerancingEngine* engine = EngineInMode(t);
  // Its feature type is 0. The plane x = 0 listed after it is parallel to none of the others and
  // could not merge, so it would show up as a third plane if the collection skipped this set
  // instead of ending there.
  QORMmrTTRSObject* untyped = PlaneSet(kOrigin, kZ, 0);
  engine->BuildDRFElementLists(ListOf({
      PlaneSet(kOrigin, kZ, 22),
      PlaneSet(QORMathPoint(3, 4, 0.0009), -1.0 * kZ, 35),
      PlaneSet(QORMathPoint(0, 0, -5), -1.0 * kZ, 22),
      LineSet(kOrigin, kX, 24),
      LineSet(QORMathPoint(7, 0, 0.0005), -1.0 * kX, 26),
      PointSet(QORMathPoint(1, 1, 1), 21),
      PointSet(QORMathPoint(1, 1, 1.0009), 20),
      untyped,
      PlaneSet(kOrigin, kX, 22),
  }));
  ASSERT_NE(engine->DRFElements(), nullptr);
  const std::vector<QORMathPoint> points = PointsOf(*engine->DRFElements());
  ASSERT_EQ(points.size(), 1u);
  // The tolerance of 1e-12 is far below the merge precision, so it shows which of the merged
  // elements survived: the first one met, at z = 1, and not the later one at z = 1.0009 or a mean
  // of both.
  EXPECT_TRUE(points[0].IsEqual(QORMathPoint(1, 1, 1), 1e-12));
  const std::vector<QORMathLine> lines = LinesOf(*engine->DRFElements());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].GetOrigin().IsEqual(kOrigin, 1e-12));
  const std::vector<QORMathPlane> planes = PlanesOf(*engine->DRFElements());
  ASSERT_EQ(planes.size(), 2u) << "the collection stops at the set without feature type";
  EXPECT_NEAR(planes[0].GetOrigin().GetZ(), 0.0, 1e-12);
  EXPECT_NEAR(planes[1].GetOrigin().GetZ(), -5.0, 1e-12);

  // A pattern contributes its components' elements, met before the
  // elements collected around it.
  QORMmrTTRSObject* pattern = NewSet(5, true);
  pattern->AddComponent(LineSet(QORMathPoint(0, 5, 0), kX, 23));
  pattern->AddComponent(PlaneSet(kOrigin, kZ, 22));
  pattern->SetFeatureTypes(0, {47});
  // The separate line comes first in the list, yet the survivor has z = 0, the value of the
  // pattern's line. With plain list order it would be 0.0005, which the check at 1e-12 would
  // reject.
  engine->BuildDRFElementLists(ListOf({LineSet(QORMathPoint(0, 5, 0.0005), kX, 23), pattern}));
  const std::vector<QORMathLine> patternLines = LinesOf(*engine->DRFElements());
  ASSERT_EQ(patternLines.size(), 1u);
  EXPECT_NEAR(patternLines[0].GetOrigin().GetZ(), 0.0, 1e-12) << "the line through (0, 5, 0)";
  EXPECT_EQ(PlanesOf(*engine->DRFElements()).size(), 1u);

  // The engine still holds the lists of the pattern at this point. An empty handle must clear them
  // to null, not leave the earlier elements behind for the next predicate.
  engine->BuildDRFElementLists(QORListValQORBaseUnknown_var());
  EXPECT_EQ(engine->DRFElements(), nullptr) << "no datum, no lists";
}

TEST_F(FrameGeometryTest, ElementListsFromEveryKindOfDatumAndNoneWithoutAMode) {
  QORMmrTTRSObject* t = Toleranced(24);
  QORETPSAdvTolerancingEngine* engine = EngineOf(t);
  QORRawCollPV points, lines, planes;
  // This call has to come before SetStandardMode, and the engine is taken with EngineOf for the
  // same reason: it shows the failure of an engine that has no mode yet.
  EXPECT_EQ(engine->AddDRFElements(ListOf({PointSet(kOrigin)}), points, lines, planes), E_FAIL);
  ASSERT_EQ(engine->SetStandardMode(0), S_OK);
  EXPECT_EQ(engine->AddDRFElements(ListOf({}), points, lines, planes), S_FALSE);
  // A datum that has a feature type but a default geometry gives the same S_FALSE as an empty
  // list, so that code does not mean that no datum was passed.
  EXPECT_EQ(engine->AddDRFElements(ListOf({SetOf(2, QORMathRGE(), 44)}), points, lines, planes), S_FALSE);

  // A slot (type 36) of two component planes: the plane turned to their mean
  // normal; opposite component normals have none, and the plane stays.
  auto slot = [&](const QORMathVector& iFirst, const QORMathVector& iSecond) {
    QORMmrTTRSObject* set = PlaneSet(kOrigin, kZ, 36);
    set->SetComposite(true);
    set->AddComponent(PlaneSet(QORMathPoint(0, 0, 1), iFirst));
    set->AddComponent(PlaneSet(QORMathPoint(0, 0, -1), iSecond));
    return set;
  };
  engine->BuildDRFElementLists(ListOf({slot(kZ, kY)}));
  std::vector<QORMathPlane> built = PlanesOf(*engine->DRFElements());
  ASSERT_EQ(built.size(), 1u);
  EXPECT_TRUE(built[0].GetNormal().IsEqual(QORMathVector(0, 1, 1).Normalized(), 1e-9));
  // Here the normals add up to the zero vector, which cannot be normalized. The plane must keep
  // its own normal (0, 0, 1) instead of receiving a direction divided by zero.
  engine->BuildDRFElementLists(ListOf({slot(kZ, -1.0 * kZ)}));
  built = PlanesOf(*engine->DRFElements());
  ASSERT_EQ(built.size(), 1u);
  EXPECT_TRUE(built[0].GetNormal().IsEqual(kZ, 1e-9)) << "a finite normal, the plane's own";

  // Types 38 to 40: the first two components, planar ones as planes (35).
  QORMmrTTRSObject* pair = NewSet(5, true);
  // The planes at z = 2, 4 and 6 are much further apart than the precision and cannot merge, so a
  // count of 2 means that the third component was left out. The components have type 0, which does
  // not end the collection here as it does for a datum in the list.
  pair->AddComponent(PlaneSet(QORMathPoint(0, 0, 2), kZ, 0));
  pair->AddComponent(PlaneSet(QORMathPoint(0, 0, 4), kZ, 0));
  pair->AddComponent(PlaneSet(QORMathPoint(0, 0, 6), kZ, 0));
  pair->SetFeatureTypes(0, {39});
  engine->BuildDRFElementLists(ListOf({pair}));
  EXPECT_EQ(PlanesOf(*engine->DRFElements()).size(), 2u);
  engine->FreeDRFElementLists();
}

// The components are x-parallel lines through y = 0 and y = 4, so the median plane is y = 2 with
// its normal along y; the shift of 5 along x has no effect. The set's own plane is z = 0, square
// to the median plane, which lets the checks tell the two apart.
TEST_F(FrameGeometryTest, MedianPlaneOfAPrismaticSetOfTwoComponents) {
  auto prism = [&](int iType, int iComponents) {
    QORMathRGE geometry(3, kOrigin, QORMathLine(kOrigin, kX), QORMathPlane(kOrigin, kZ));
    QORMmrTTRSObject* set = SetOf(3, geometry, iType);
    set->SetComposite(true);
    const QORMathPoint origins[] = {QORMathPoint(0, 0, 0), QORMathPoint(5, 4, 0), QORMathPoint(9, 9, 0)};
    for (int index = 0; index < iComponents; ++index) set->AddComponent(LineSet(origins[index], kX, 23));
    return set;
  };
  QORMmrTTRSObject* median = prism(37, 2);
  QORETPSAdvTolerancingEngine* engine = EngineInMode(median);
  QORMathPlane plane;
  ASSERT_EQ(engine->ComputeMedianPlane(QORBaseUnknown_var(median), plane), S_OK);
  EXPECT_NEAR(std::fabs(plane.DistanceTo(QORMathPoint(7, 2, 3))), 0.0, 1e-12) << "the plane y = 2";
  EXPECT_TRUE(plane.GetNormal().IsParallel(kY, 1e-9));
  // Another type than 37 gives S_FALSE, meaning that there is no median plane to compute; a set of
  // type 37 with three components is an error, E_FAIL, and an empty handle is E_INVALIDARG.
  EXPECT_EQ(engine->ComputeMedianPlane(QORBaseUnknown_var(prism(36, 2)), plane), S_FALSE);
  EXPECT_EQ(engine->ComputeMedianPlane(QORBaseUnknown_var(prism(37, 3)), plane), E_FAIL);
  EXPECT_EQ(engine->ComputeMedianPlane(QORBaseUnknown_var(), plane), E_INVALIDARG);

  Elements point;
  point.Point(QORMathPoint(7, 2, 3));
  // The predicate takes the median plane for type 37 and the set's own plane for type 36. The same
  // point passes the first, y = 2, and fails the second, since it lies 3 above z = 0.
  EXPECT_TRUE(engine->IsDRFPointInTTRSPlane(ZEK(median), point.points));
  EXPECT_FALSE(engine->IsDRFPointInTTRSPlane(ZEK(prism(36, 2)), point.points)) << "the element's plane z = 0";
  EXPECT_FALSE(engine->IsDRFPointInTTRSPlane(ZEK(prism(37, 3)), point.points));
}

// The axis of T runs along x, parallel to the plane z = 0 but square to the plane x = 0 of the
// frame's own set. The answer therefore shows which set was taken as the plane: the single datum
// gives true, the own set gives false.
TEST_F(FrameGeometryTest, LineParallelToPlaneAndThePlaneAndAxisTest) {
  QORMmrTTRSObject* t = LineSet(kOrigin, kX, 24);
  QORMmrTTRSObject* planeZ = PlaneSet(kOrigin, kZ);
  QORTPSReferenceFrameObject* frame = NewFrame(PlaneSet(kOrigin, kX));
  QORETPSAdvTolerancingEngine* engine = EngineInMode(t);
  // PlaneAndAxisTest takes the frame's own set from this context when it is given two datums, so
  // the context has to be set before that call.
  engine->SetContext(frame);
  EXPECT_TRUE(engine->IsLineParallelToPlane(QORIZEKTTRS_var::FromQuery(planeZ), QORIZEKTTRS_var::FromQuery(t)));
  EXPECT_FALSE(engine->IsLineParallelToPlane(QORIZEKTTRS_var(), QORIZEKTTRS_var::FromQuery(t)));

  EXPECT_TRUE(engine->PlaneAndAxisTest(ZEK(t), ListOf({planeZ})));
  EXPECT_FALSE(engine->PlaneAndAxisTest(ZEK(t), ListOf({planeZ, PlaneSet(QORMathPoint(0, 0, 1), kZ)})))
      << "two datums: the frame's own set, the plane x = 0";
  // Reversed: the toleranced set as the plane.
  QORMmrTTRSObject* planar = PlaneSet(kOrigin, kZ);
  EXPECT_TRUE(engine->PlaneAndAxisTestReversed(ZEK(planar), ListOf({LineSet(kOrigin, kX)})));
  EXPECT_FALSE(engine->PlaneAndAxisTestReversed(ZEK(planar), ListOf({LineSet(kOrigin, kZ)})));
  engine->SetContext(nullptr);
  EXPECT_FALSE(engine->PlaneAndAxisTest(ZEK(t), ListOf({})));
}

// ---- predicates ---------------------------------------------------------------

enum class SetKind { Cylinder, Revolute, Plane, Sphere, Prism };

// One row of the predicate table. The elements function fills an empty Elements, and the predicate
// function calls one engine method with the lists that method needs, so methods with different
// signatures share one loop.
struct PredicateCase {
  const char* name;
  SetKind set;
  std::function<void(Elements&)> elements;
  std::function<bool(QORETPSAdvTolerancingEngine&, QORIZEKTTRS*, Elements&)> predicate;
  bool expected;
};

// A null entry is passed over but still makes a list count as given: null entries alone are
// parallel to the axis, while two empty lists are not. For AreDRFPointAndLineInTTRSPlane the order
// of the points matters: with one point on the line and one off it, the result is true when the
// one on the line comes first.
TEST_F(FrameGeometryTest, PredicatesOnTheAxisThePlaneAndTheCentre) {
  using E = QORETPSAdvTolerancingEngine;
  // A plane with this normal contains the z-axis and is parallel to neither x = 0 nor y = 0. The
  // rows use it to show that planes need to be non-parallel, not square, and that three planes
  // through a common line still count for the centre.
  const QORMathVector diagonal = QORMathVector(1, 1, 0).Normalized();
  const PredicateCase cases[] = {
      // axis (0,0,0) + t(0,0,1)
      {"line on the axis, anti-parallel", SetKind::Cylinder,
       [](Elements& e) { e.Line(QORMathPoint(0, 0, 3), QORMathVector(0, 0, -1)); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisOnDRFLine(t, e.lines); }, true},
      {"parallel line off the axis", SetKind::Cylinder, [](Elements& e) { e.Line(QORMathPoint(1, 0, 0), kZ); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisOnDRFLine(t, e.lines); }, false},
      {"no line", SetKind::Cylinder, [](Elements&) {},
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisOnDRFLine(t, e.lines); }, false},
      {"axis of a sphere", SetKind::Sphere, [](Elements& e) { e.Line(kOrigin, kZ); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisOnDRFLine(t, e.lines); }, false},
      {"two planes through the axis", SetKind::Cylinder,
       [](Elements& e) { e.Plane(kOrigin, kX).Plane(kOrigin, kY); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisOnTwoDRFPlanes(t, e.planes); }, true},
      {"two parallel planes through the axis", SetKind::Cylinder,
       [](Elements& e) { e.Plane(kOrigin, kX).Plane(kOrigin, -1.0 * kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisOnTwoDRFPlanes(t, e.planes); }, false},
      {"the first pair of three planes", SetKind::Cylinder,
       [&](Elements& e) { e.Plane(kOrigin, kX).Plane(kOrigin, diagonal).Plane(kOrigin, -1.0 * kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisOnTwoDRFPlanes(t, e.planes); }, true},
      {"one plane off the axis", SetKind::Cylinder,
       [](Elements& e) { e.Plane(kOrigin, kX).Plane(QORMathPoint(0, 1, 0), kY); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisOnTwoDRFPlanes(t, e.planes); }, false},
      {"two points on the axis", SetKind::Cylinder,
       [](Elements& e) { e.Point(QORMathPoint(0, 0, 1)).Point(QORMathPoint(1, 0, 0)).Point(QORMathPoint(0, 0, 9)); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisThroughTwoDRFPoints(t, e.points); }, true},
      {"one point on the axis and nulls", SetKind::Cylinder,
       [](Elements& e) { e.Point(QORMathPoint(0, 0, 1)).NullPoint(); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisThroughTwoDRFPoints(t, e.points); }, false},
      {"perpendicular: a plane normal along the axis", SetKind::Cylinder, [](Elements& e) { e.Plane(kOrigin, kZ); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisPerpendicularToDRF(t, e.lines, e.planes); }, true},
      {"parallel: a plane normal along the axis", SetKind::Cylinder, [](Elements& e) { e.Plane(kOrigin, kZ); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisParallelToDRF(t, e.lines, e.planes); }, false},
      {"perpendicular: a line along the axis fails first", SetKind::Cylinder,
       [](Elements& e) { e.Line(kOrigin, kZ).Plane(kOrigin, kZ); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisPerpendicularToDRF(t, e.lines, e.planes); }, false},
      {"parallel: a line along and a plane along the axis", SetKind::Cylinder,
       [](Elements& e) { e.Line(kOrigin, kZ).Plane(kOrigin, kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisParallelToDRF(t, e.lines, e.planes); }, true},
      {"every element of null entries", SetKind::Cylinder, [](Elements& e) { e.NullLine().NullPlane(); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisParallelToDRF(t, e.lines, e.planes); }, true},
      {"no element at all", SetKind::Cylinder, [](Elements&) {},
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsAxisParallelToDRF(t, e.lines, e.planes); }, false},
      {"revolute axis in a plane", SetKind::Revolute, [](Elements& e) { e.Plane(kOrigin, kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsRevoluteAxisInDRFPlane(t, e.planes); }, true},
      {"cylinder axis is not revolute", SetKind::Cylinder, [](Elements& e) { e.Plane(kOrigin, kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsRevoluteAxisInDRFPlane(t, e.planes); }, false},
      // plane z = 0
      {"point in the plane", SetKind::Plane, [](Elements& e) { e.NullPoint().Point(QORMathPoint(4, 4, 0.0005)); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsDRFPointInTTRSPlane(t, e.points); }, true},
      {"point above the plane", SetKind::Plane, [](Elements& e) { e.Point(QORMathPoint(4, 4, -0.002)); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsDRFPointInTTRSPlane(t, e.points); }, false},
      {"point against a cylinder", SetKind::Cylinder, [](Elements& e) { e.Point(kOrigin); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsDRFPointInTTRSPlane(t, e.points); }, false},
      {"plane on the plane, reversed", SetKind::Plane,
       [](Elements& e) { e.Plane(QORMathPoint(3, 3, 0), -1.0 * kZ); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsDRFPlaneOnTTRSPlane(t, e.planes); }, true},
      {"parallel plane apart", SetKind::Plane, [](Elements& e) { e.Plane(QORMathPoint(0, 0, 1), kZ); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsDRFPlaneOnTTRSPlane(t, e.planes); }, false},
      {"line in the plane", SetKind::Plane, [](Elements& e) { e.Line(QORMathPoint(0, 3, 0), kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsDRFLineInTTRSPlane(t, e.lines); }, true},
      {"line crossing the plane", SetKind::Plane, [](Elements& e) { e.Line(kOrigin, kZ); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsDRFLineInTTRSPlane(t, e.lines); }, false},
      {"two parallel lines in the plane", SetKind::Plane,
       [](Elements& e) { e.Line(kOrigin, kX).Line(QORMathPoint(0, 3, 0), kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.AreTwoDRFLinesInTTRSPlane(t, e.lines); }, true},
      {"one of two lines in the plane", SetKind::Plane,
       [](Elements& e) { e.Line(kOrigin, kX).Line(QORMathPoint(0, 3, 1), kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.AreTwoDRFLinesInTTRSPlane(t, e.lines); }, false},
      {"points off then on the line", SetKind::Plane,
       [](Elements& e) { e.Point(QORMathPoint(0, 5, 0)).Point(QORMathPoint(3, 0, 0)).Line(kOrigin, kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.AreDRFPointAndLineInTTRSPlane(t, e.points, e.lines); }, false},
      {"points on then off the line", SetKind::Plane,
       [](Elements& e) { e.Point(QORMathPoint(3, 0, 0)).Point(QORMathPoint(0, 5, 0)).Line(kOrigin, kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.AreDRFPointAndLineInTTRSPlane(t, e.points, e.lines); }, true},
      {"three points in the plane", SetKind::Plane,
       [](Elements& e) {
         // The second point lies 5 above the plane and is passed over, leaving three that count.
         // These three lie on one line, the x-axis, and still pass, so the method does not ask the
         // points to span the plane.
         e.Point(QORMathPoint(0, 0, 0))
             .Point(QORMathPoint(1, 0, 5))
             .Point(QORMathPoint(1, 0, 0))
             .Point(QORMathPoint(2, 0, 0));
       },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.AreThreeDRFPointsInTTRSPlane(t, e.points); }, true},
      {"two points in the plane", SetKind::Plane,
       [](Elements& e) { e.Point(QORMathPoint(0, 0, 0)).Point(QORMathPoint(1, 0, 5)).Point(QORMathPoint(1, 0, 0)); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.AreThreeDRFPointsInTTRSPlane(t, e.points); }, false},
      {"perpendicular to the plane", SetKind::Plane, [](Elements& e) { e.Line(kOrigin, kZ).Plane(kOrigin, kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsDRFPerpendicularToTTRSPlane(t, e.lines, e.planes); }, true},
      {"parallel to the plane", SetKind::Plane, [](Elements& e) { e.Line(kOrigin, kX).Plane(kOrigin, kZ); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsDRFParallelToTTRSPlane(t, e.lines, e.planes); }, true},
      {"parallel fails on a square plane", SetKind::Plane,
       [](Elements& e) { e.Line(kOrigin, kX).Plane(kOrigin, kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsDRFParallelToTTRSPlane(t, e.lines, e.planes); }, false},
      // centre (0,0,0)
      {"centre on a point", SetKind::Sphere, [](Elements& e) { e.Point(QORMathPoint(0.0005, 0, 0)); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsCenterOnDRFPoint(t, e.points); }, true},
      {"centre of a cylinder", SetKind::Cylinder, [](Elements& e) { e.Point(kOrigin); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsCenterOnDRFPoint(t, e.points); }, false},
      {"centre on a line", SetKind::Sphere, [](Elements& e) { e.Line(QORMathPoint(5, 0, 0), kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsCenterOnDRFLine(t, e.lines); }, true},
      {"centre on two crossing planes", SetKind::Sphere,
       [](Elements& e) { e.Plane(kOrigin, kX).Plane(kOrigin, kY); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsCenterOnTwoDRFPlanes(t, e.planes); }, true},
      {"centre on two parallel planes", SetKind::Sphere,
       [](Elements& e) { e.Plane(kOrigin, kX).Plane(kOrigin, -1.0 * kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsCenterOnTwoDRFPlanes(t, e.planes); }, false},
      {"centre on a line crossing a plane", SetKind::Sphere,
       [](Elements& e) { e.Line(kOrigin, kZ).Plane(kOrigin, kZ); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsCenterOnDRFLineAndPlane(t, e.lines, e.planes); }, true},
      {"centre on a line lying in a plane", SetKind::Sphere,
       [](Elements& e) { e.Line(kOrigin, kX).Plane(kOrigin, kZ); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsCenterOnDRFLineAndPlane(t, e.lines, e.planes); }, false},
      {"centre on two crossing lines", SetKind::Sphere, [](Elements& e) { e.Line(kOrigin, kX).Line(kOrigin, kY); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsCenterOnTwoDRFLines(t, e.lines); }, true},
      {"centre on two parallel lines", SetKind::Sphere,
       [](Elements& e) { e.Line(kOrigin, kX).Line(QORMathPoint(3, 0, 0), -1.0 * kX); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsCenterOnTwoDRFLines(t, e.lines); }, false},
      {"centre on three planes sharing a line", SetKind::Sphere,
       [&](Elements& e) { e.Plane(kOrigin, kX).Plane(kOrigin, kY).Plane(kOrigin, diagonal); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsCenterOnThreeDRFPlanes(t, e.planes); }, true},
      {"centre on three planes, two parallel", SetKind::Sphere,
       [](Elements& e) { e.Plane(kOrigin, kX).Plane(kOrigin, kY).Plane(kOrigin, -1.0 * kY); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsCenterOnThreeDRFPlanes(t, e.planes); }, false},
      {"centre on three square planes", SetKind::Sphere,
       [](Elements& e) { e.Plane(kOrigin, kX).Plane(kOrigin, kY).Plane(kOrigin, kZ); },
       [](E& g, QORIZEKTTRS* t, Elements& e) { return g.IsCenterOnThreeDRFPlanes(t, e.planes); }, true},
  };
  for (const PredicateCase& c : cases) {
    QORMmrTTRSObject* set = nullptr;
    switch (c.set) {
      case SetKind::Cylinder:
        set = LineSet(kOrigin, kZ, 24, 1);
        break;
      case SetKind::Revolute:
        // The axis is the same as for the cylinder. The type and the class, 27 and 4 against 24
        // and 1, are what make IsRevoluteAxisInDRFPlane accept one and refuse the other.
        set = LineSet(kOrigin, kZ, 27, 4);
        break;
      case SetKind::Plane:
        set = PlaneSet(kOrigin, kZ);
        break;
      case SetKind::Sphere:
        set = PointSet(kOrigin, 20);
        break;
      case SetKind::Prism:
        set = PlaneSet(kOrigin, kZ, 37);
        set->SetClassCode(3);
        break;
    }
    QORETPSAdvTolerancingEngine* engine = EngineInMode(set);
    Elements elements;
    c.elements(elements);
    EXPECT_EQ(c.predicate(*engine, ZEK(set), elements), c.expected) << c.name;
  }
}

// The predicates check the length of the list before they look at the set. This is why a null set
// with an empty list gives false, and why a list that is too short costs no class or geometry
// query.
TEST_F(FrameGeometryTest, PredicatesAskNothingOfTheSetForShortListsAndFailWithoutPrecision) {
  QORMmrTTRSObject* set = LineSet(kOrigin, kZ, 24);
  QORETPSAdvTolerancingEngine* engine = EngineInMode(set);
  Elements one;
  one.Plane(kOrigin, kX);
  // Creating the engine and setting its mode may already have queried the set, so the counters are
  // cleared to count the predicate calls alone.
  set->ClearCalls();
  EXPECT_FALSE(engine->IsAxisOnTwoDRFPlanes(ZEK(set), one.planes));
  EXPECT_FALSE(engine->IsAxisOnDRFLine(nullptr, one.lines));
  EXPECT_EQ(set->CallCount("ZEK.GetClass") + set->CallCount("GetRGE"), 0);

  Elements line;
  line.Line(kOrigin, kZ);
  // The true result is needed first: it shows that the geometry passes, so the false after
  // SetPrecisionFail comes from the precision that could not be read.
  EXPECT_TRUE(engine->IsAxisOnDRFLine(ZEK(set), line.lines));
  set->SetPrecisionFail(true);
  EXPECT_FALSE(engine->IsAxisOnDRFLine(ZEK(set), line.lines));
}

}  // namespace
