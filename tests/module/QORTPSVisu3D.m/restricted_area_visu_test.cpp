// The 3D visu of restricted areas: the planar faces of the area's surface set
// turned into closed polygons in their planes, filled with the area's
// drafting pattern and placed in 3D; the surface set's own display; the
// attributes the user sets written into the primitives of the newer
// generation.
#include <cmath>
#include <string>
#include <vector>

#include "QOR2DBagRep.h"
#include "QOR2DPerforatedPolygonRep.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QOR3DCustomRep.h"
#include "QOR3DLineGP.h"
#include "QOR3DMarkerGP.h"
#include "QOR3DMarkerGPEditHelper.h"
#include "QOR3DPlanarFaceGP.h"
#include "QORCellTessellator.h"
#include "QORDrwColoringRep.h"
#include "QORDrwDottingRep.h"
#include "QORDrwHatchingRep.h"
#include "QORDrwPatternStandIn.h"
#include "QORDrwShapeRep.h"
#include "QORE3DGeoVisuTPSRestrictedArea.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QOREdge.h"
#include "QORFace.h"
#include "QORGeomShape.h"
#include "QORLoop.h"
#include "QORMonoWireRep.h"
#include "QORRGEObject.h"
#include "QORSurfacicRep.h"
#include "QORTPSModelNode.h"
#include "QORTTRSDisplayedSet.h"
#include "QORTTRSStructServices.h"
#include "Visu3DFixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A plane through the point with the normal and the in-plane reference given.
QORSurface* Plane(const QORMathPoint& iOrigin, const QORMathVector& iNormal, const QORMathVector& iReference) {
  // The caller owns one reference on the returned plane. `PolygonFace` drops it for its callers,
  // while the tests that build a `QORFace` directly release it through `GetSurface()`.
  QORSurface* plane = QORSurface::CreatePlane(iOrigin, iNormal);
  plane->SetFrame(iOrigin, iNormal, iReference);
  return plane;
}

// A planar face bounded by one loop of straight edges through the corners;
// the edges flagged reversed run against the loop.
QORFace* PolygonFace(QORSurface* iPlane, const std::vector<QORMathPoint>& iCorners,
                     const std::vector<bool>& iReversed = {}) {
  // The face is built on the plane before the plane's creation reference is dropped, so the face
  // must hold a reference of its own. The function thus consumes `iPlane`, and the caller must not
  // release it again.
  auto* face = new QORFace(iPlane);
  iPlane->Release();
  auto* loop = new QORLoop(1);
  for (std::size_t index = 0; index < iCorners.size(); ++index) {
    const QORMathPoint& from = iCorners[index];
    // The modulo closes the contour: with four corners, the edge at index 3 runs from corner 3
    // back to corner 0.
    const QORMathPoint& to = iCorners[(index + 1) % iCorners.size()];
    // The flag list may be shorter than the corner list or empty; an edge without a flag runs with
    // the loop.
    const bool reversed = index < iReversed.size() && iReversed[index];
    // A reversed edge has its ends swapped but keeps its place in the loop, so the order of edges
    // is still the order round the contour.
    QOREdge* edge = reversed ? QOREdge::CreateLine(to, from) : QOREdge::CreateLine(from, to);
    loop->AddEdge(edge);
    edge->Release();
  }
  face->AddDomain(loop);
  loop->Release();
  // The face is returned with its creation reference, which the caller has to release or hand on
  // to `Set`.
  return face;
}

// The square [0, 10]² at height z, in a plane of the normal and reference given.
QORFace* Square(double iZ, const QORMathVector& iNormal = QORMathVector(0, 0, 1),
                const QORMathVector& iReference = QORMathVector(1, 0, 0)) {
  // The corners stay at height `iZ` whatever normal is given, so a tilted normal changes the
  // plane's frame and not the boundary. At a tilt of 0.0002 the corner at x = 10 lies about 0.002
  // off the plane.
  return PolygonFace(
      Plane(QORMathPoint(0, 0, iZ), iNormal, iReference),
      {QORMathPoint(0, 0, iZ), QORMathPoint(10, 0, iZ), QORMathPoint(10, 10, iZ), QORMathPoint(0, 10, iZ)});
}

// The three floats reach the hatching rep in another order: `Family(1.5f, 2.5f, 3.5f, ...)` is
// expected there as a = 2.5, b = 3.5 and c = 1.5.
QORDrwHatchingFamily Family(float iF1, float iF2, float iF3, unsigned iLineType, unsigned iThickness,
                            unsigned iColour) {
  QORDrwHatchingFamily family;
  family.first = iF1;
  family.second = iF2;
  family.third = iF3;
  family.lineType = iLineType;
  family.thickness = iThickness;
  family.colour = iColour;
  return family;
}

QORDrwPatternData Hatching(std::vector<QORDrwHatchingFamily> iFamilies) {
  QORDrwPatternData data;
  // Kind 1 is the hatching that carries a list of families, with one hatching rep expected per
  // family. Kind 6 also gives a hatching rep, but from the single fields of the pattern data.
  data.kind = 1;
  data.families = std::move(iFamilies);
  return data;
}

void ExpectDirections(const QOR2DTo3DRep* iPlaced, const QORMathVector& iFirst, const QORMathVector& iSecond) {
  // A failed ASSERT leaves just this helper, not the calling test. On a null placement the
  // comparisons are skipped and the test runs on, so a caller that uses the placement afterwards
  // needs its own check.
  ASSERT_NE(iPlaced, nullptr);
  float first[3], second[3];
  iPlaced->GetDirections(first, second);
  EXPECT_NEAR(first[0], iFirst.GetX(), 1e-6);
  EXPECT_NEAR(first[1], iFirst.GetY(), 1e-6);
  EXPECT_NEAR(first[2], iFirst.GetZ(), 1e-6);
  EXPECT_NEAR(second[0], iSecond.GetX(), 1e-6);
  EXPECT_NEAR(second[1], iSecond.GetY(), 1e-6);
  EXPECT_NEAR(second[2], iSecond.GetZ(), 1e-6);
}

}  // namespace

class RestrictedAreaVisu : public Visu3DTest {
 protected:
  // A surface set with the host's display, kept by the model, with one
  // element per face given (the faces' references are handed over).
  QORTTRSDisplayedSet* Set(std::initializer_list<QORFace*> iFaces) {
    auto* set = new QORTTRSDisplayedSet(2);
    for (QORFace* face : iFaces) {
      auto* element = new QORRGEObject(face, 2);
      face->Release();
      set->AddComponent(element);
      element->Release();
    }
    // The model takes its hold before the local reference is released, which is what lets the raw
    // pointer be returned. Callers borrow it from the model and must not release it.
    Model().Keep(set);
    set->Release();
    return set;
  }
  QORDrwPatternStandIn* Pattern(const QORDrwPatternData& iData) {
    auto* pattern = new QORDrwPatternStandIn(iData.kind);
    pattern->SetData(iData);
    Model().Keep(pattern);
    pattern->Release();
    return pattern;
  }
  // An area on the set with the pattern, at the second versioning level given.
  QORTPSModelNode* Area(QORBaseUnknown* iSet, QORBaseUnknown* iPattern, int iLevel = 18) {
    QORTPSModelNode* area =
        Model().AddNode("QORTPSRestrictedArea", QORTPSNodeRole::RestrictedArea | QORTPSNodeRole::TPS |
                                                    QORTPSNodeRole::ActivateDeactivate | QORTPSNodeRole::BrokenEntity);
    // A null set adds no surface to the area, while a null pattern is still passed on by the next
    // line. The tests use both to leave one piece out.
    if (iSet) area->AddTPSTTRS(iSet);
    area->SetAreaPattern(iPattern);
    // The second level selects the generation: with 18 the surface set is asked for its display in
    // mode 4 and attributes are not written into primitives, with 19 the mode is 2 and they are.
    area->SetVersioningLevels(52105, iLevel);
    return area;
  }
  static QOROwnedRep<> Build(QORBaseUnknown* iArea) {
    QORI3DGeoVisu_var visu = VisuOf(iArea);
    // An object without the visu interface gives an empty holder instead of a crash, so tests
    // check the bag before they read it. The built rep goes straight into the holder, which spares
    // the tests a release on each exit path.
    return QOROwnedRep<>(visu ? visu->BuildRep() : nullptr);
  }
  static QORE3DGeoVisuTPSRestrictedArea* Impl(QORBaseUnknown* iArea) {
    // The interface pointer is a tie, so the implementation behind it has to be fetched before the
    // cast. The result is null when the object has no such implementation.
    return dynamic_cast<QORE3DGeoVisuTPSRestrictedArea*>(ImplOf(VisuOf(iArea)));
  }
  // The 2D bag placed by the bag's child at the index.
  static QOR2DTo3DRep* Placed(const QORRep* iBag, int iIndex) { return ChildAs<QOR2DTo3DRep>(iBag, iIndex); }
  static QORRep* Fills(const QORRep* iBag, int iIndex) {
    QOR2DTo3DRep* placed = Placed(iBag, iIndex);
    // Null means that the child is no 2D placement. A placement whose bag holds no fill gives a
    // bag with zero children instead, and the two cases are told apart in
    // `MotifPatternWithoutMotifDataGivesNoFill`.
    return placed ? placed->Get2DRep() : nullptr;
  }
};

TEST_F(RestrictedAreaVisu, SquareLoopChainsItsEdgesInOrderWhicheverWayTheyRun) {
  // The third edge is stored from (0, 10) to (10, 10), against the loop. Chaining has to turn it
  // round, because the expected points still run from (10, 10) to (0, 10).
  QORFace* face =
      PolygonFace(Plane(QORMathPoint(), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0)),
                  {QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0), QORMathPoint(10, 10, 0), QORMathPoint(0, 10, 0)},
                  {false, false, true, false});
  QORRawCollint counts;
  std::vector<QORMathPoint> points;
  ASSERT_EQ(QORE3DGeoVisuTPSRestrictedArea::BuildFacePolygons(face, counts, points), S_OK);
  ASSERT_EQ(counts.Size(), 1);
  // The counts are read from index 1. Each straight edge adds both its ends, so four edges give 8
  // points and every corner appears twice in a row.
  EXPECT_EQ(counts[1], 8);
  const double expected[8][2] = {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 10}, {0, 0}};
  ASSERT_EQ(points.size(), 8u);
  for (int index = 0; index < 8; ++index) {
    EXPECT_NEAR(points[index].GetX(), expected[index][0], 1e-9) << index;
    EXPECT_NEAR(points[index].GetY(), expected[index][1], 1e-9) << index;
  }
  // Tessellated at the host's fixed accuracy and a quarter turn of angle.
  EXPECT_EQ(QORCellTessellator::Made().sag, QORGet3DFixedAccuracy());
  // The limit of pi / 4 is 45 degrees per chord, which also fixes the least number of points
  // expected on a full circle further down.
  EXPECT_NEAR(QORCellTessellator::Made().angle, kPi / 4, 1e-12);
  face->Release();
  // A null face is reported through the return code, without being dereferenced.
  EXPECT_EQ(QORE3DGeoVisuTPSRestrictedArea::BuildFacePolygons(nullptr, counts, points), E_FAIL);
}

TEST_F(RestrictedAreaVisu, LoopsThatAreNotBoundariesOrDoNotChainGiveNoPoints) {
  // A domain of another type, a loop of no side, then a loop whose first edge
  // meets the second at neither end.
  auto* face = new QORFace(Plane(QORMathPoint(), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0)));
  // The plane was created inside the constructor call, so no local name is left for it. Its
  // creation reference is dropped through the face, which still holds its own.
  face->GetSurface()->Release();
  // Each edge is given by its two ends rather than by a list of corners, so that a loop can be
  // built whose edges do not meet.
  auto addLoop = [face](unsigned iType, int iSide, const std::vector<std::pair<QORMathPoint, QORMathPoint>>& iEdges) {
    auto* loop = new QORLoop(iSide);
    loop->SetTypeIdentifier(iType);
    for (const auto& ends : iEdges) {
      QOREdge* edge = QOREdge::CreateLine(ends.first, ends.second);
      loop->AddEdge(edge);
      edge->Release();
    }
    face->AddDomain(loop);
    loop->Release();
  };
  const QORMathPoint a(0, 0, 0), b(1, 0, 0), c(5, 5, 0), d(6, 5, 0);
  // The first loop fails on its type and the second on its side of 0, although the edges of both
  // chain at b. The third passes both tests, but its edges a-b and c-d share no end: b is (1, 0)
  // while c is (5, 5).
  addLoop(0x8112006u, 1, {{a, b}, {b, c}});
  addLoop(QORLoop::LoopType, 0, {{a, b}, {b, c}});
  addLoop(QORLoop::LoopType, -1, {{a, b}, {c, d}});
  QORRawCollint counts;
  std::vector<QORMathPoint> points;
  // The loop that was accepted still adds its count of 0, so a filled count list does not mean
  // success. The call fails because no point came out.
  EXPECT_EQ(QORE3DGeoVisuTPSRestrictedArea::BuildFacePolygons(face, counts, points), E_FAIL);
  ASSERT_EQ(counts.Size(), 1);  // only the hole loop counted, with nothing chained
  EXPECT_EQ(counts[1], 0);
  EXPECT_TRUE(points.empty());
  face->Release();
}

// The sample block's top face is a square with a round hole: its outer
// boundary is four edges, the hole one circle, each a loop of the face's B-rep.
TEST_F(RestrictedAreaVisu, RoundHoleIsItsOwnPolygonAndADiscIsFilled) {
  // The box starts at (-10, -10, 0) and measures 20 x 20 x 10 with a hole of radius 2 about the z
  // axis. The top face therefore has its corners at x, y = ±10, and all of it lies at z = 10.
  const QORGeomShape block = QORGeomShape::MakeBoxWithHole(QORMathPoint(-10, -10, 0), 20, 20, 10, 0, 0, 2);
  const QORGeomShape top = block.PlanarFaceAlong(QORMathVector(0, 0, 1));
  ASSERT_FALSE(top.IsNull());
  QORRGEObject* element = QORRGEObject::CreateOnBRepFace(top);
  QORRawCollint counts;
  std::vector<QORMathPoint> points;
  ASSERT_EQ(QORE3DGeoVisuTPSRestrictedArea::BuildFacePolygons(element->Face(), counts, points), S_OK);
  ASSERT_EQ(counts.Size(), 2);
  EXPECT_EQ(counts[1], 8);  // the outer square, two points per side
  // At 45 degrees per chord or less, a full circle takes at least 360 / 45 = 8 chords. With the
  // start point repeated at the end, that makes at least 9 points.
  ASSERT_GE(counts[2], 9);  // the circle, at most a quarter turn per chord
  // The points of all polygons lie in one flat list, split by the counts alone. The hole starts at
  // position `counts[1]`, that is at 8.
  ASSERT_EQ(points.size(), static_cast<std::size_t>(counts[1] + counts[2]));
  for (int index = 0; index < counts[1]; ++index) {
    EXPECT_NEAR(std::fabs(points[index].GetX()), 10.0, 1e-6) << index;
    EXPECT_NEAR(std::fabs(points[index].GetY()), 10.0, 1e-6) << index;
  }
  for (std::size_t index = counts[1]; index < points.size(); ++index) {
    EXPECT_NEAR(std::hypot(points[index].GetX(), points[index].GetY()), 2.0, 1e-6) << index;
    EXPECT_NEAR(points[index].GetZ(), 10.0, 1e-6);
  }
  EXPECT_LT(points[counts[1]].DistanceTo(points.back()), 1e-6);  // the circle closes
  element->Release();

  // A disc: one loop of one circle edge.
  auto* disc = new QORFace(Plane(QORMathPoint(), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0)));
  disc->GetSurface()->Release();
  QORCurve* circle = QORCurve::CreateCircle(QORMathPoint(), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0), 3.0);
  ASSERT_NE(circle, nullptr);
  QORCrvParam low, high;
  // The edge spans the whole parameter range of the circle, so it closes on itself and one edge is
  // enough for the loop.
  circle->GetLimits(low, high);
  auto* edge = new QOREdge(circle, low, high);
  circle->Release();
  auto* loop = new QORLoop(1);
  loop->AddEdge(edge);
  edge->Release();
  disc->AddDomain(loop);
  loop->Release();
  // Both outputs still hold the block's two polygons. They are emptied here so that the single
  // count expected for the disc does not depend on the call clearing them.
  counts = QORRawCollint();
  points.clear();
  ASSERT_EQ(QORE3DGeoVisuTPSRestrictedArea::BuildFacePolygons(disc, counts, points), S_OK);
  ASSERT_EQ(counts.Size(), 1);
  EXPECT_EQ(counts[1], static_cast<int>(points.size()));
  for (const QORMathPoint& point : points) EXPECT_NEAR(std::hypot(point.GetX(), point.GetY()), 3.0, 1e-6);
  disc->Release();
}

TEST_F(RestrictedAreaVisu, HatchingEntryIsOneHatchingRepPlacedOnTheFacePlane) {
  QORTTRSDisplayedSet* set = Set({Square(0)});
  QORTPSModelNode* area = Area(set, Pattern(Hatching({Family(1.5f, 2.5f, 3.5f, 64, 55, 0x11223344u)})));
  QOROwnedRep<> bag = Build(area);
  ASSERT_TRUE(bag);
  // Each filled face gives one placement, and the surface set's own display comes after them as
  // the last child.
  ASSERT_EQ(KindsOf(bag.get()), (std::vector<std::string>{"QOR2DTo3DRep", "QOR3DBagRep"}));
  QOR2DTo3DRep* placed = Placed(bag.get(), 0);
  float origin[3];
  placed->GetOrigin(origin);
  EXPECT_EQ(origin[0], 0.0f);
  EXPECT_EQ(origin[1], 0.0f);
  EXPECT_EQ(origin[2], 0.0f);
  ExpectDirections(placed, QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  QORRep* fills = Fills(bag.get(), 0);
  ASSERT_EQ(KindsOf(fills), (std::vector<std::string>{"QORDrwHatchingRep"}));
  auto* hatching = ChildAs<QORDrwHatchingRep>(fills, 0);
  const QORDrwHatchingRep::Arguments& arguments = hatching->GetArguments();
  EXPECT_EQ(arguments.polygons.counts, std::vector<int>{8});
  // The polygons are handed over in plane coordinates, two per point: 8 points make 16 values.
  ASSERT_EQ(arguments.polygons.coordinates.size(), 16u);
  // The first word carries the line type from bit 18 up and the thickness from bit 12 up. Line
  // type 64 is out of range and becomes 1, giving 0x040000; thickness 55 is kept and gives
  // 0x037000; with the 0x400 present in every word here the low part is 0x077400.
  EXPECT_EQ(arguments.attributes.GetFirstWord(), 0xFF077400u);
  EXPECT_EQ(arguments.attributes.GetSecondWord(), 0x11223344u);
  // The value 1 marks the last family of the pattern. A single family is its own last one.
  EXPECT_EQ(arguments.familiesIn, 1);
  EXPECT_DOUBLE_EQ(arguments.a, 2.5);
  EXPECT_DOUBLE_EQ(arguments.b, 3.5);
  EXPECT_DOUBLE_EQ(arguments.c, 1.5);
  EXPECT_EQ(arguments.patternCode, 0);
  EXPECT_EQ(arguments.value, 5);
  // Hatching by families passes neither the area nor a name to the rep; the hatching of kind 6
  // passes both.
  EXPECT_FALSE(arguments.hadObject);
  EXPECT_TRUE(arguments.name.empty());
  EXPECT_DOUBLE_EQ(arguments.d, 1.0);
  float xMin, xMax, yMin, yMax;
  // The box is measured in the plane's own axes, which here coincide with x and y because the
  // plane's reference is (1, 0, 0).
  hatching->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
  EXPECT_EQ(xMin, 0.0f);
  EXPECT_EQ(xMax, 10.0f);
  EXPECT_EQ(yMin, 0.0f);
  EXPECT_EQ(yMax, 10.0f);
  // The surface set's own display, in the older generation's mode.
  EXPECT_EQ(set->ModesAsked(), std::vector<int>{4});
  EXPECT_EQ(bag->IsFiltered(), 0);
}

TEST_F(RestrictedAreaVisu, HatchingFamiliesMarkTheLastAndLineAttributesAreBounded) {
  QORTTRSDisplayedSet* set = Set({Square(0)});
  QORTPSModelNode* area = Area(set,
                               Pattern(Hatching({Family(1, 1, 1, 63, 56, 0x01020304u), Family(2, 2, 2, 0, 0, 0),
                                                 Family(3, 3, 3, 64, 55, 0xAABBCCDDu)})),
                               19);
  QOROwnedRep<> bag = Build(area);
  QORRep* fills = Fills(bag.get(), 0);
  ASSERT_EQ(fills ? fills->GetChildCount() : 0, 3);
  struct Row {
    int familiesIn;
    std::uint32_t first, second;
  };
  // Line type 63 is the largest kept and 64 becomes 1; thickness 55 is the largest kept and 56
  // becomes 1. In the first row 63 gives 0xFC0000 and the replaced 56 gives 0x1000, hence
  // 0xFFFC1400. Zero is in range for both, so the second row has neither part set. Only the third
  // family, the last, carries the mark.
  const Row rows[3] = {{0, 0xFFFC1400u, 0x01020304u}, {0, 0xFF000400u, 0u}, {1, 0xFF077400u, 0xAABBCCDDu}};
  for (int index = 0; index < 3; ++index) {
    const QORDrwHatchingRep::Arguments& arguments = ChildAs<QORDrwHatchingRep>(fills, index)->GetArguments();
    EXPECT_EQ(arguments.familiesIn, rows[index].familiesIn) << index;
    EXPECT_EQ(arguments.attributes.GetFirstWord(), rows[index].first) << index;
    EXPECT_EQ(arguments.attributes.GetSecondWord(), rows[index].second) << index;
    EXPECT_EQ(arguments.patternCode, 1) << index;  // the newer generation
  }
  EXPECT_EQ(set->ModesAsked(), std::vector<int>{2});
}

TEST_F(RestrictedAreaVisu, ParallelFacesShareTheFirstPlanesAxes) {
  struct Row {
    const char* name;
    double tilt;  // radians about the y axis from the normal (0, 0, 1)
    bool opposite;
    bool shares;
  };
  // The rows close in on an angular limit between 0.00009 and 0.00011 radians. They also show that
  // the limit applies to the line of the normal and not to its sense, since opposite normals still
  // share axes.
  const Row rows[] = {
      {"opposite normal", 0.0, true, true},      {"tilted 0.00009", 0.00009, false, true},
      {"tilted 0.00011", 0.00011, false, false}, {"opposite, tilted 0.00009", 0.00009, true, true},
      {"tilted 0.0002", 0.0002, false, false},
  };
  for (const Row& row : rows) {
    QORResetPlatform();
    QORMathVector normal(std::sin(row.tilt), 0, std::cos(row.tilt));
    // The sign is turned after the tilt, so an opposite row keeps the same angle to the z axis as
    // its plain counterpart.
    if (row.opposite) normal = -normal;
    // The later face's own reference runs along y.
    QORTTRSDisplayedSet* set = Set({Square(0), Square(5, normal, QORMathVector(0, 1, 0))});
    QORTPSModelNode* area = Area(set, Pattern(Hatching({Family(1, 1, 1, 1, 1, 0)})));
    QOROwnedRep<> bag = Build(area);
    // Two placements, one per face, and the surface set's display.
    ASSERT_EQ(bag ? bag->GetChildCount() : 0, 3) << row.name;
    SCOPED_TRACE(row.name);
    ExpectDirections(Placed(bag.get(), 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
    if (row.shares) {
      // Had the second face kept its own frame, its first direction would be (0, 1, 0). The
      // tolerance of 1e-6 is also finer than the tilt of 0.00009, so the axes must be those of the
      // first plane as they are, not turned into the tilted plane.
      ExpectDirections(Placed(bag.get(), 1), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
    } else {
      float first[3], second[3];
      Placed(bag.get(), 1)->GetDirections(first, second);
      EXPECT_NEAR(first[1], 1.0, 1e-6);  // its own reference
    }
  }
}

TEST_F(RestrictedAreaVisu, EachPatternTypeGivesItsFill) {
  struct Row {
    int kind;
    const char* rep;
  };
  // Kind 0 falls back to the plain shape rep that kind 5 gives. Kind 1 is missing because the
  // tests above cover it.
  const Row rows[] = {{2, "QORDrwDottingRep"}, {3, "QORDrwColoringRep"}, {4, "QOR2DPerforatedPolygonRep"},
                      {5, "QORDrwShapeRep"},   {6, "QORDrwHatchingRep"}, {0, "QORDrwShapeRep"}};
  for (const Row& row : rows) {
    QORResetPlatform();
    SCOPED_TRACE(row.kind);
    QORDrwPatternData data;
    data.kind = row.kind;
    // The same full set of values is used for every kind, so each case shows which fields its fill
    // takes and which it leaves aside.
    data.colour = 0x10203040u;
    data.dotValue = 0.75f;
    data.dotInt = 3;
    data.name = u"ANSI31";
    data.first = 2.0;
    data.second = 45.0;
    data.thickness = 7;
    data.lineType = 2;
    QORDrwPatternStandIn* pattern = Pattern(data);
    QORBaseUnknown* motif = new QORObject("TestMotif");
    pattern->SetMotif(motif);
    QORTPSModelNode* area = Area(Set({Square(0)}), pattern);
    QOROwnedRep<> bag = Build(area);
    // The local reference may go only after the build. The pointer is compared again for kind 4
    // below, which relies on the motif being held elsewhere until then.
    motif->Release();
    QORRep* fills = Fills(bag.get(), 0);
    ASSERT_EQ(KindsOf(fills), std::vector<std::string>{row.rep});
    QORRep* fill = fills->GetChild(0);
    switch (row.kind) {
      case 2: {
        const QORDrwDottingRep::Arguments& arguments = static_cast<QORDrwDottingRep*>(fill)->GetArguments();
        // The pattern's line type 2 and thickness 7 do not reach the dots: the word holds line
        // type 1 (0x040000) and thickness 0.
        EXPECT_EQ(arguments.attributes.GetFirstWord(), 0xFF040400u);
        EXPECT_EQ(arguments.attributes.GetSecondWord(), 0x10203040u);
        EXPECT_EQ(arguments.a, 0.0);
        // Negative zero compares equal to 0.0, so the line above cannot tell them apart. The sign
        // bit is checked to pin the exact value passed.
        EXPECT_TRUE(std::signbit(arguments.a));
        EXPECT_DOUBLE_EQ(arguments.b, 0.75);
        EXPECT_EQ(arguments.integer, 3);
        // The area is at level 18 here, yet the code is 1. Only the hatching by families is
        // expected with code 0 at that level, so the code does not follow the generation for every
        // kind.
        EXPECT_EQ(arguments.patternCode, 1);
        EXPECT_EQ(arguments.value, 5);
        EXPECT_FALSE(arguments.hadObject);
        break;
      }
      case 3: {
        const QORDrwColoringRep::Arguments& arguments = static_cast<QORDrwColoringRep*>(fill)->GetArguments();
        EXPECT_EQ(arguments.attributes.GetFirstWord(), 0xFF040400u);
        EXPECT_EQ(arguments.attributes.GetSecondWord(), 0x10203040u);
        EXPECT_EQ(arguments.patternCode, 1);
        // The pattern's colour is passed twice, in the second attribute word and again as an
        // argument of its own.
        EXPECT_EQ(arguments.colour, 0x10203040u);
        EXPECT_EQ(arguments.first, 1);
        EXPECT_EQ(arguments.second, 1);
        break;
      }
      case 4: {
        auto* polygon = static_cast<QOR2DPerforatedPolygonRep*>(fill);
        EXPECT_EQ(polygon->GetValue(), 2);
        // The comparison is by object identity, so it holds even if the rep reaches the motif
        // through another interface pointer.
        EXPECT_TRUE(QORComCmp(polygon->GetMotif(), motif));
        EXPECT_EQ(polygon->GetOuterContour().size(), 16u);
        EXPECT_EQ(polygon->GetGraphicAttributeSet().GetFirstWord(), 0xFD040410u);
        // Neither the motif polygon nor the plain shape below takes the pattern's colour; both
        // keep 0xFF as the second word.
        EXPECT_EQ(polygon->GetGraphicAttributeSet().GetSecondWord(), 0xFFu);
        // The motif is asked for once per build, at scale 1.0.
        EXPECT_EQ(pattern->MotifScales(), std::vector<double>{1.0});
        break;
      }
      case 6: {
        const QORDrwHatchingRep::Arguments& arguments = static_cast<QORDrwHatchingRep*>(fill)->GetArguments();
        // Line type 2 gives 0x080000 and thickness 7 gives 0x7000, which with 0x400 makes
        // 0x087400. Unlike the dots, this fill does take both from the pattern.
        EXPECT_EQ(arguments.attributes.GetFirstWord(), 0xFF087400u);
        EXPECT_EQ(arguments.attributes.GetSecondWord(), 0x10203040u);
        EXPECT_EQ(arguments.familiesIn, 0);
        // The pattern's `second` arrives as a and its `first` as d further down, while c is 10.0
        // without any field of the data holding that value.
        EXPECT_DOUBLE_EQ(arguments.a, 45.0);
        EXPECT_DOUBLE_EQ(arguments.b, 0.0);
        EXPECT_DOUBLE_EQ(arguments.c, 10.0);
        EXPECT_EQ(arguments.patternCode, 1);
        EXPECT_EQ(arguments.value, 7);
        EXPECT_TRUE(QORComCmp(arguments.object.Target(), area));
        EXPECT_EQ(arguments.name, u"ANSI31");
        EXPECT_DOUBLE_EQ(arguments.d, 2.0);
        break;
      }
      // Kinds 5 and 0 both end here, since they are expected to give the same rep with the same
      // arguments.
      default: {
        auto* shape = static_cast<QORDrwShapeRep*>(fill);
        EXPECT_EQ(shape->GetPatternCode(), 1);
        EXPECT_EQ(shape->GetPolygons().counts, std::vector<int>{8});
        EXPECT_EQ(shape->GetGraphicAttributeSet().GetFirstWord(), 0xFF040400u);
        EXPECT_EQ(shape->GetGraphicAttributeSet().GetSecondWord(), 0xFFu);
      }
    }
  }
}

TEST_F(RestrictedAreaVisu, MotifPatternWithoutMotifDataGivesNoFill) {
  QORDrwPatternData data;
  data.kind = 4;
  QORTPSModelNode* area = Area(Set({Square(0)}), Pattern(data));
  QOROwnedRep<> bag = Build(area);
  // The placement and its 2D bag are made even though the motif is missing. The face is not
  // dropped; its bag just stays empty.
  ASSERT_NE(Fills(bag.get(), 0), nullptr);
  EXPECT_EQ(Fills(bag.get(), 0)->GetChildCount(), 0);
}

TEST_F(RestrictedAreaVisu, MissingPiecesSkipTheirSteps) {
  // No restricted-area interface: the assertion and an empty bag.
  QORTPSModelNode* bare = Model().AddNode("QORTPSRestrictedArea", QORTPSNodeRole::TPS);
  // The record list may already hold entries, so the test compares against its size beforehand and
  // expects exactly one more.
  const std::size_t asserted = QORAssertionRecords().size();
  QOROwnedRep<> empty = Build(bare);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->GetChildCount(), 0);
  ASSERT_EQ(QORAssertionRecords().size(), asserted + 1);
  EXPECT_EQ(QORAssertionRecords().back().kind, "ON POINTER ");
  EXPECT_EQ(QORAssertionRecords().back().message, "NULL handler");
  EXPECT_EQ(QORAssertionRecords().back().line, 136);
  EXPECT_EQ(QORAssertionRecords().back().file, "QORTPSModel\\QORTPSVisu3D.m\\src\\QORE3DGeoVisuTPSRestrictedArea");

  // Broken (and deactivated): an empty bag, not filtered.
  QORTTRSDisplayedSet* set = Set({Square(0)});
  QORDrwPatternStandIn* pattern = Pattern(Hatching({Family(1, 1, 1, 1, 1, 0)}));
  QORTPSModelNode* broken = Area(set, pattern);
  // Both flags are set so that the order shows: the bag comes back unfiltered, so the exit for a
  // broken area lies before the step that filters a deactivated one. The area below, deactivated
  // but not broken, is filtered.
  broken->SetBroken(1);
  broken->SetActivated(0);
  QOROwnedRep<> brokenBag = Build(broken);
  EXPECT_EQ(brokenBag->GetChildCount(), 0);
  EXPECT_EQ(brokenBag->IsFiltered(), 0);
  // Its visu update was connected first, with no object.
  const std::vector<QORVisuUpdateRequest> requests = QORETPSVisuUpdateAdapt::RequestsFor(broken);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, QORVisuUpdateRequest::Connect);
  EXPECT_EQ(requests[0].mode, 0);

  // The pattern query failing: neither fill nor the set's display; the filter still.
  QORTPSModelNode* failing = Area(set, pattern);
  failing->SetAreaPatternFails(true);
  failing->SetActivated(0);
  QOROwnedRep<> failingBag = Build(failing);
  EXPECT_EQ(failingBag->GetChildCount(), 0);
  EXPECT_EQ(failingBag->IsFiltered(), 1);
  // The broken area and this one share the set, so the empty list proves that neither build asked
  // for its display.
  EXPECT_TRUE(set->ModesAsked().empty());

  // A pattern without a description: the set's display only, by generation.
  for (int level : {18, 19}) {
    auto* described = new QORDrwPatternStandIn(1);
    Model().Keep(described);
    described->Release();
    QORTTRSDisplayedSet* shown = Set({Square(0)});
    QOROwnedRep<> bag = Build(Area(shown, described, level));
    EXPECT_EQ(KindsOf(bag.get()), std::vector<std::string>{"QOR3DBagRep"}) << level;
    // The mode follows the generation even when nothing is filled, so the display does not depend
    // on the pattern having a description.
    EXPECT_EQ(shown->ModesAsked(), std::vector<int>{level == 19 ? 2 : 4});
  }

  // No pattern at all still asks for the display; no surface set gives nothing.
  QORTTRSDisplayedSet* plain = Set({Square(0)});
  QOROwnedRep<> plainBag = Build(Area(plain, nullptr));
  EXPECT_EQ(plain->ModesAsked(), std::vector<int>{4});
  QOROwnedRep<> noSet = Build(Area(nullptr, pattern));
  // The pattern is complete here, but without a surface set there is neither a face to fill nor a
  // display to add.
  EXPECT_EQ(noSet->GetChildCount(), 0);
}

TEST_F(RestrictedAreaVisu, OnlyPlanarFacesAreFilledAndPlacementsMoveThem) {
  // A cylinder face with a closed loop of its own: the surface alone keeps it unfilled.
  QORFace* cylinderFace =
      PolygonFace(QORSurface::CreateCylinder(QORMathPoint(), QORMathVector(0, 0, 1), 4.0),
                  {QORMathPoint(4, 0, 0), QORMathPoint(4, 0, 5), QORMathPoint(-4, 0, 5), QORMathPoint(-4, 0, 0)});
  // The cylinder comes first, so an unsuitable face must be passed over without ending the walk
  // before the square.
  QORTTRSDisplayedSet* set = Set({cylinderFace, Square(0)});
  // The square's element is placed 100 along x through its matrix.
  QORListValQORBaseUnknown_var components;
  ASSERT_EQ(QORTTRSStructServices::GetComponentsList(set, 3, &components), S_OK);
  // The list is read from index 1, so 2 is the square's element.
  auto* placed = dynamic_cast<QORRGEObject*>(components[2].get());
  ASSERT_NE(placed, nullptr);
  placed->SetTransformation(QORMathTransformation(QORMathVector(100, 0, 0)));
  placed->SetAnswersZEKTopology(true);
  QOROwnedRep<> bag = Build(Area(set, Pattern(Hatching({Family(1, 1, 1, 1, 1, 0)}))));
  // One placement for two faces: the cylinder adds none, though the set's display still covers the
  // whole set.
  ASSERT_EQ(KindsOf(bag.get()), (std::vector<std::string>{"QOR2DTo3DRep", "QOR3DBagRep"}));
  float origin[3];
  Placed(bag.get(), 0)->GetOrigin(origin);
  // The square's plane starts at x = 0, so an origin of 100 comes from the element's matrix alone.
  EXPECT_FLOAT_EQ(origin[0], 100.0f);
  // The matrix is expected to be converted once in the whole build, not once per use.
  EXPECT_EQ(placed->MatrixConversions(), 1);
}

TEST_F(RestrictedAreaVisu, NewerGenerationWritesAttributesIntoPrimitives) {
  // Only the bag is owned. The two rep pointers are borrowed from it and are good as long as the
  // bag lives.
  struct Built {
    QOROwnedRep<QOR3DBagRep> bag;
    QOR3DCustomRep* line;
    QOR3DCustomRep* marker;
  };
  auto build = []() {
    Built built{QOROwnedRep<QOR3DBagRep>(QOR3DBagRep::CreateRep()), QOR3DCustomRep::CreateRep(),
                QOR3DCustomRep::CreateRep()};
    const float points[6] = {0, 0, 0, 1, 1, 1};
    built.line->AddGP(new QOR3DLineGP(points, 2));
    // The marker reads just the first of the two points and starts with symbol 3, the value
    // expected when nothing is written.
    built.marker->AddGP(new QOR3DMarkerGP(points, 1, 3));
    built.bag->AddChild(built.line);
    built.line->Release();
    // The marker sits one bag deeper than the line, so a changed symbol proves that the rewriting
    // goes down into nested bags.
    QOR3DBagRep* nested = QOR3DBagRep::CreateRep();
    nested->AddChild(built.marker);
    built.marker->Release();
    built.bag->AddChild(nested);
    nested->Release();
    return built;
  };
  auto words = [](QOR3DCustomRep* iRep) {
    QORGraphicAttributeSet set;
    iRep->GetAttribut(0, set);
    return std::make_pair(set.GetFirstWord(), set.GetSecondWord());
  };
  // These are the words of a primitive that nothing has written to.
  const std::pair<std::uint32_t, std::uint32_t> preset{0xFD040400u, 0xFFu};
  for (int level : {19, 18}) {
    SCOPED_TRACE(level);
    QORTPSModelNode* area = Area(Set({Square(0)}), nullptr, level);
    QORE3DGeoVisuTPSRestrictedArea* visu = Impl(area);
    ASSERT_NE(visu, nullptr);
    Built built = build();
    QORVisPropertiesValues width;
    width.SetWidth(3);
    EXPECT_EQ(visu->SetLineGraphicAttribute(built.bag.get(), QORVPWidth, width), S_OK);
    QORVisPropertiesValues symbol;
    symbol.SetSymbol(7);
    visu->SetPointGraphicAttribute(built.bag.get(), QORVPSymbol, symbol);
    auto* marker = static_cast<QOR3DMarkerGP*>(built.marker->GetGP(0));
    if (level == 19) {
      // Width 3 goes in from bit 12 as 0x3000, turning 0xFD040400 into 0xFD043400.
      EXPECT_EQ(words(built.line), std::make_pair(0xFD043400u, 0xFFu));
      EXPECT_EQ(marker->GetSymbolType(), 7);
    } else {
      EXPECT_EQ(words(built.line), preset);
      EXPECT_EQ(marker->GetSymbolType(), 3);
    }
    // The marker's words stay as they were at both levels: the width is written to lines only, and
    // the symbol is kept in the marker itself, not in the words.
    EXPECT_EQ(words(built.marker), preset);
  }
}

TEST_F(RestrictedAreaVisu, AttributeRewritingByGeometryKindAndPropertyType) {
  // Each row: a kind of geometry, a property type with its value, and the
  // words each primitive of the fixture ends with: a surfacic rep holding a
  // face (kind 2) and two lines of kinds 8 and 0, a mono-wire rep of lines of
  // kinds 0, 2, 1, 8 and 5.
  using Kind = QORE3DGeoVisuTPSRestrictedArea::GeometryKind;
  struct Row {
    const char* name;
    Kind kind;
    QORVisPropertyType type;
    int value;
    std::vector<std::uint32_t> surfacic;  // first words: face, line 8, line 0
    std::vector<std::uint32_t> wires;     // first words: kinds 0, 2, 1, 8, 5
    std::uint32_t faceSecond;
  };
  // The first word of an untouched primitive; in the rows it marks what the call must leave alone.
  const std::uint32_t P = 0xFD040400u;
  // Red 300 is out of range and ends as 00, not as its low byte 2C, while opacity 80 replaces just
  // the last byte with 0x50 and 256 becomes 0xFF. Line attributes reach kind 8 in the surfacic rep
  // and kinds 0, 1, 2 and 8 in the wire rep, but not 5. Edge attributes reach kind 0 in the
  // surfacic rep and nothing in the wire rep, so the same kind number means different things in
  // the two reps.
  const std::vector<Row> rows = {
      {"mesh colour 300", Kind::MeshKind, QORVPColor, 300, {0xFF040400u, P, P}, {P, P, P, P, P}, 0x0014FFFFu},
      {"mesh opacity 80", Kind::MeshKind, QORVPOpacity, 80, {0xFF040480u, P, P}, {P, P, P, P, P}, 0x00000050u},
      {"mesh opacity 256", Kind::MeshKind, QORVPOpacity, 256, {0xFF040480u, P, P}, {P, P, P, P, P}, 0xFFu},
      {"line type 63",
       Kind::LineKind,
       QORVPLineType,
       63,
       {P, 0xFDFC0400u, P},
       {0xFDFC0400u, 0xFDFC0400u, 0xFDFC0400u, 0xFDFC0400u, P},
       0xFFu},
      {"line type 64",
       Kind::LineKind,
       QORVPLineType,
       64,
       {P, 0xFD040400u, P},
       {0xFD040400u, 0xFD040400u, 0xFD040400u, 0xFD040400u, P},
       0xFFu},
      {"line width 55",
       Kind::LineKind,
       QORVPWidth,
       55,
       {P, 0xFD077400u, P},
       {0xFD077400u, 0xFD077400u, 0xFD077400u, 0xFD077400u, P},
       0xFFu},
      {"line width 56",
       Kind::LineKind,
       QORVPWidth,
       56,
       {P, 0xFD041400u, P},
       {0xFD041400u, 0xFD041400u, 0xFD041400u, 0xFD041400u, P},
       0xFFu},
      {"line opacity ignored", Kind::LineKind, QORVPOpacity, 10, {P, P, P}, {P, P, P, P, P}, 0xFFu},
      {"edge width 2", Kind::EdgeKind, QORVPWidth, 2, {P, P, 0xFD042400u}, {P, P, P, P, P}, 0xFFu},
      {"point width ignored", Kind::PointKind, QORVPWidth, 2, {P, P, P}, {P, P, P, P, P}, 0xFFu},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QOROwnedRep<QOR3DBagRep> bag(QOR3DBagRep::CreateRep());
    QORSurfacicRep* surfacic = QORSurfacicRep::CreateRep();
    const float vertices[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The indices are offsets into the flat coordinate array, hence steps of three per vertex.
    const int triangle[3] = {0, 3, 6};
    surfacic->AddGP(new QOR3DPlanarFaceGP(vertices, 9, vertices, 3, triangle, 1, nullptr, 0, nullptr, nullptr, 0,
                                          nullptr, nullptr, 0, 0),
                    QORGraphicAttributeSet(), 2);
    surfacic->AddGP(new QOR3DLineGP(vertices, 2), QORGraphicAttributeSet(), 8);
    surfacic->AddGP(new QOR3DLineGP(vertices, 2), QORGraphicAttributeSet(), 0);
    QORMonoWireRep* wires = QORMonoWireRep::CreateRep();
    // The order of the kinds must match the columns of `wires` in the rows, because the results
    // are read back by position.
    for (int kind : {0, 2, 1, 8, 5}) wires->AddGP(new QOR3DLineGP(vertices, 2), QORGraphicAttributeSet(), kind);
    bag->AddChild(surfacic);
    surfacic->Release();
    bag->AddChild(wires);
    wires->Release();

    QORVisPropertiesValues values;
    // The row's value is stored in all the properties at once. Only the row's property type
    // decides which is written, so a property applied by mistake would show in the words.
    values.SetColor(row.value, 20, 255, 255);
    values.SetOpacity(row.value);
    values.SetLineType(row.value);
    values.SetWidth(row.value);
    QORE3DGeoVisuTPSRestrictedArea::ApplyToPrimitives(bag.get(), row.kind, row.type, values);
    for (int index = 0; index < 3; ++index) {
      QORGraphicAttributeSet set;
      surfacic->GetAttribut(index, set);
      EXPECT_EQ(set.GetFirstWord(), row.surfacic[index]) << "surfacic " << index;
      // The second word is checked for the face only, the one primitive that the colour and
      // opacity rows change.
      if (index == 0) {
        EXPECT_EQ(set.GetSecondWord(), row.faceSecond);
      }
    }
    for (int index = 0; index < 5; ++index) {
      QORGraphicAttributeSet set;
      wires->GetAttribut(index, set);
      EXPECT_EQ(set.GetFirstWord(), row.wires[index]) << "wire " << index;
    }
  }
}

TEST_F(RestrictedAreaVisu, DeactivatedAreaIsFilteredAndHighlightIsTheAdaptersOwn) {
  QORTPSModelNode* area = Area(Set({Square(0)}), Pattern(Hatching({Family(1, 1, 1, 1, 1, 0)})));
  area->SetActivated(0);
  QOROwnedRep<> bag = Build(area);
  EXPECT_EQ(bag->IsFiltered(), 1);
  // Filtering hides the area without emptying it: the placement and the set's display are both
  // built, unlike for a broken area.
  EXPECT_EQ(bag->GetChildCount(), 2);
}

TEST_F(RestrictedAreaVisu, RegisteredAsADataExtensionWithAReusedTie) {
  QORTPSModelNode* area = Area(Set({Square(0)}), nullptr);
  QORI3DGeoVisu_var first = VisuOf(area);
  QORI3DGeoVisu_var second = VisuOf(area);
  ASSERT_TRUE(first);
  // The first pointer is still held when the second is asked for, and both are the same tie, not a
  // new one per query.
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first->GetMetaObject()->GetTypeOfClass(), QORTieReuse);
  // The tie and the implementation have separate meta objects: the one above is of the tie type,
  // this one of the data extension that is attached to the area's type by name.
  QORMetaClass* meta = Impl(area)->GetMetaObject();
  EXPECT_STREQ(meta->GetClassName(), "QORE3DGeoVisuTPSRestrictedArea");
  EXPECT_EQ(meta->GetTypeOfClass(), QORDataExtension);
  EXPECT_EQ(meta->GetBaseMetaObject(), QORBaseUnknown::MetaObject());
  ASSERT_EQ(meta->GetLateTypes().size(), 1u);
  EXPECT_STREQ(meta->GetLateTypes()[0]->GetClassName(), "QORTPSRestrictedArea");
}

TEST_F(RestrictedAreaVisu, AWireRepLedByAMarkerTakesPointAttributesAsAnyCustomRep) {
  QOROwnedRep<QOR3DBagRep> bag(QOR3DBagRep::CreateRep());
  QORMonoWireRep* wires = QORMonoWireRep::CreateRep();
  const float point[3] = {1, 2, 3};
  // The kind is 0, which for a line in this rep would count as a line. Here the marker as first
  // primitive decides, so the rep accepts point attributes.
  wires->AddGP(new QOR3DMarkerGP(point, 1, 2), QORGraphicAttributeSet(), 0);
  bag->AddChild(wires);
  wires->Release();
  QORVisPropertiesValues values;
  values.SetColor(1, 2, 3, 255);
  values.SetSymbol(9);
  // The one property type covers both values: colour (1, 2, 3) with opacity 255 becomes
  // 0x010203FF, and the symbol changes from 2 to 9.
  QORE3DGeoVisuTPSRestrictedArea::ApplyToPrimitives(bag.get(), QORE3DGeoVisuTPSRestrictedArea::PointKind,
                                                    QORVPColorToWidth, values);
  QORGraphicAttributeSet set;
  wires->GetAttribut(0, set);
  EXPECT_EQ(set.GetFirstWord(), 0xFF040400u);
  EXPECT_EQ(set.GetSecondWord(), 0x010203FFu);
  EXPECT_EQ(static_cast<QOR3DMarkerGP*>(wires->GetGP(0))->GetSymbolType(), 9);
  // The new symbol has to be written through the edit helper, once for the one marker.
  EXPECT_EQ(QOR3DMarkerGPEditHelper::EditCount(), 1);
}
