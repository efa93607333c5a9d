// The clash operator: its protocol, the cut of a box and of a planar square,
// the plane sources (plane, sketch, annotation and its offset) and the
// plane-intersection kind.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "OperatorFixture.h"
#include "QOR3DPointRep.h"
#include "QORITPSOperatorClash.h"
#include "QORMathTransformation.h"
#include "QORSketchStandIn.h"
#include "QORSurfacicRep.h"
#include "QORTPSAnnotation.h"
#include "QORTPSOperatorClash.h"

namespace {

// Drives the clash operator through its interface: a surface set comes in directly or through an
// annotation, a plane comes in directly, through a sketch or from the annotation, then Compute
// runs and the points, line reps or trace reps are read back. Points form consecutive pairs, one
// segment per pair, so the summed length can be compared with the perimeter of a section. The
// static run counter of QORPolyVisuSimpleClashOper tells whether a real clash took place; the
// exact counts hold only if it stands at zero when a test starts. Sets handed over belong to the
// caller, and bags are given back with Destroy.
QORITPSOperatorClash_var NewClash() {
  QORITPSOperatorClash* clash = nullptr;
  EXPECT_EQ(QORTPSInstantiateComponent(5, IID_QORITPSOperatorClash, reinterpret_cast<void**>(&clash)), S_OK);
  // Adopt takes over the reference that creation hands out. The test that keeps a raw pointer has
  // to call Release itself.
  return QORITPSOperatorClash_var::Adopt(clash);
}

QORMathPlane HorizontalPlane(double iZ) {
  return QORMathPlane(QORMathPoint(0, 0, iZ), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
}

// The points handed over by GetPoints (null when it fails).
std::unique_ptr<QORMathSetOfPoints> Points(QORITPSOperatorClash* iClash, HRESULT* oResult = nullptr) {
  QORMathSetOfPoints* points = nullptr;
  const HRESULT result = iClash->GetPoints(&points);
  if (oResult) *oResult = result;
  return std::unique_ptr<QORMathSetOfPoints>(points);
}

double SegmentLengths(const QORMathSetOfPoints& iPoints) {
  double total = 0.0;
  // Steps over pairs: points 0 and 1 are one segment, 2 and 3 the next. The gap between 1 and 2 is
  // not counted, and a lone last point would be ignored.
  for (int i = 0; i + 1 < iPoints.GetNumberOfPoints(); i += 2)
    total += iPoints.GetPoint(i).DistanceTo(iPoints.GetPoint(i + 1));
  return total;
}

void ExpectAllAtHeight(const QORMathSetOfPoints& iPoints, double iZ) {
  // An empty set would pass the loop with nothing checked, so it is refused first. ASSERT leaves
  // only this helper; the calling test carries on after the failure.
  ASSERT_GT(iPoints.GetNumberOfPoints(), 0);
  for (int i = 0; i < iPoints.GetNumberOfPoints(); ++i) EXPECT_NEAR(iPoints.GetPoint(i).GetZ(), iZ, 1e-5) << i;
}

}  // namespace

class ClashOperator : public OperatorTest {};

TEST_F(ClashOperator, ComponentsByNameAndByNumberAreNewObjects) {
  QORITPSOperatorClash_var byNumber = NewClash();
  QORITPSOperatorClash* byName = nullptr;
  ASSERT_EQ(QORInstantiateComponent("QORTPSOperatorClash", IID_QORITPSOperatorClash, reinterpret_cast<void**>(&byName)),
            S_OK);
  QORITPSOperatorClash_var second = NewClash();
  ASSERT_TRUE(byNumber && byName && second);
  EXPECT_FALSE(QORComCmp(byNumber.get(), byName));
  EXPECT_FALSE(QORComCmp(byNumber.get(), second.get()));
  // A new tie at every request.
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(byNumber.get());
  QORITPSOperatorClash_var again = QORQuery<QORITPSOperatorClash>(identity.get());
  // The two interface pointers differ although they stand for one object. Identity therefore has
  // to be tested with QORComCmp, never by comparing pointers.
  EXPECT_NE(again.get(), byNumber.get());
  EXPECT_TRUE(QORComCmp(again.get(), byNumber.get()));
  byName->Release();
}

TEST_F(ClashOperator, GetsFailBeforeComputeAndComputeNeedsASurfaceSet) {
  QORITPSOperatorClash_var clash = NewClash();
  QORMathSetOfPoints* points = nullptr;
  QOR3DBagRep* bag = nullptr;
  EXPECT_EQ(clash->GetPoints(&points), E_FAIL);
  EXPECT_EQ(clash->GetLineReps(&bag), E_FAIL);
  EXPECT_EQ(clash->GetTraceReps(&bag), E_FAIL);
  // A Compute without a surface set fails and leaves no result behind, so the GetPoints after it
  // still fails.
  EXPECT_EQ(clash->Compute(), E_FAIL);
  EXPECT_EQ(clash->GetPoints(&points), E_FAIL);
  EXPECT_EQ(clash->SetTTRS(nullptr), E_FAIL);
  EXPECT_EQ(clash->SetAnnotation(nullptr), E_FAIL);

  const QORMathPlane plane = HorizontalPlane(4);
  ASSERT_EQ(clash->SetTTRS(TTRS(Box()).get()), S_OK);
  ASSERT_EQ(clash->SetPlane(&plane), S_OK);
  ASSERT_EQ(clash->Compute(), S_OK);
  EXPECT_EQ(clash->GetPoints(nullptr), E_FAIL);
  // The pointer started as null and went through several failing calls. It must still be null,
  // since a caller may delete whatever it finds there.
  EXPECT_EQ(points, nullptr);
}

TEST_F(ClashOperator, TwoGetPointsAfterOneComputeHandOverTwoSets) {
  QORITPSOperatorClash_var clash = NewClash();
  const QORMathPlane plane = HorizontalPlane(4);
  clash->SetTTRS(TTRS(Box()).get());
  clash->SetPlane(&plane);
  ASSERT_EQ(clash->Compute(), S_OK);
  HRESULT first = E_FAIL, second = E_FAIL;
  std::unique_ptr<QORMathSetOfPoints> a = Points(clash.get(), &first);
  std::unique_ptr<QORMathSetOfPoints> b = Points(clash.get(), &second);
  EXPECT_EQ(first, S_OK);
  EXPECT_EQ(second, S_OK);
  ASSERT_TRUE(a && b);
  // Each set ends up in its own unique_ptr, so handing out one shared set would delete it twice.
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->GetNumberOfPoints(), b->GetNumberOfPoints());
  // Compute alone accounts for one run, as the box test shows before it asks for points. Two
  // GetPoints calls bring the total to two: the first adds none, the second runs the clash again
  // to obtain a set of its own.
  EXPECT_EQ(QORPolyVisuSimpleClashOper::GetRunCount(), 2);
}

TEST_F(ClashOperator, CutsABoxIntoItsFourSides) {
  QORITPSOperatorClash_var clash = NewClash();
  const QORMathPlane plane(QORMathPoint(0, 0, 4), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  clash->SetTTRS(TTRS(Box()).get());
  clash->SetPlane(&plane);
  ASSERT_EQ(clash->Compute(), S_OK);
  EXPECT_EQ(QORPolyVisuSimpleClashOper::GetRunCount(), 1);
  std::unique_ptr<QORMathSetOfPoints> points = Points(clash.get());
  ASSERT_TRUE(points);
  EXPECT_EQ(points->GetNumberOfPoints() % 2, 0);
  ExpectAllAtHeight(*points, 4.0);
  // The plane z = 4 cuts the box in a 10 by 10 square, so the segments add up to 4 * 10 = 40
  // however the sides are split.
  EXPECT_NEAR(SegmentLengths(*points), 40.0, 1e-4);

  // One line rep per side (the clash) beside the builder's bag of the four
  // vertical edges that pierce the plane; coloured and inherited as sections are.
  QOR3DBagRep* lines = nullptr;
  ASSERT_EQ(clash->GetLineReps(&lines), S_OK);
  EXPECT_EQ(lines->GetGraphicAttributeSet().GetColorIndex(), 244);
  EXPECT_EQ(lines->GetInheritanceMode(), 4100);
  EXPECT_EQ(lines->GetChildCount(), 5);
  // The bag belongs to the caller and is ended with Destroy, not with delete.
  lines->Destroy();
}

TEST_F(ClashOperator, TheSketchPlaneIsNormalisedAndMovedByTheOffset) {
  QORITPSOperatorClash_var clash = NewClash();
  auto* sketch = Keep(new QORSketchStandIn());
  sketch->SetAxis(QORMathPoint(0, 0, 1), QORMathVector(0, 0, 0), QORMathVector(0, 5, 0));
  const double offset = 3.0;
  clash->SetTTRS(TTRS(Box()).get());
  clash->SetSketch(sketch);
  clash->SetSketchOffset(&offset);
  ASSERT_EQ(clash->Compute(), S_OK);
  std::unique_ptr<QORMathSetOfPoints> points = Points(clash.get());
  ASSERT_TRUE(points);
  // The origin lies at height 1 and the offset is 3, which gives 4. The offset thus counts as a
  // plain length along a unit normal; scaled by the direction's length of 5 it would give 1 + 15 =
  // 16.
  ExpectAllAtHeight(*points, 4.0);
  EXPECT_NEAR(SegmentLengths(*points), 40.0, 1e-4);
}

TEST_F(ClashOperator, AnObjectThatIsNotASketchGivesNoPlane) {
  QORITPSOperatorClash_var clash = NewClash();
  auto* annotation = Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::Drawable | QORTPSRole::TPS));
  annotation->AddTTRS(Box());
  annotation->SetPlane(HorizontalPlane(4));
  auto* notASketch = Keep(new QORTPSAnnotation("QORTPSText"));
  ASSERT_EQ(clash->SetAnnotation(QORQuery<QORITPS>(annotation).get()), S_OK);
  // The annotation has a usable plane at height 4, yet the sketch that was set takes precedence:
  // when it yields no plane, Compute fails instead of falling back on the annotation.
  clash->SetSketch(notASketch);
  EXPECT_EQ(clash->Compute(), E_FAIL);
  QORMathSetOfPoints* points = nullptr;
  EXPECT_EQ(clash->GetPoints(&points), E_FAIL);
  // The plane is settled before the clash starts, so a failure there costs no run.
  EXPECT_EQ(QORPolyVisuSimpleClashOper::GetRunCount(), 0);
}

TEST_F(ClashOperator, TheTraceHoldsTheMarkersTheFaceAndTheSurfaceSetReps) {
  QORITPSOperatorClash_var clash = NewClash();
  const QORMathPlane plane = HorizontalPlane(4);
  clash->SetTTRS(TTRS(Box()).get());
  clash->SetPlane(&plane);
  ASSERT_EQ(clash->Compute(), S_OK);
  QOR3DBagRep* trace = nullptr;
  EXPECT_EQ(clash->GetTraceReps(&trace), E_FAIL);
  EXPECT_EQ(trace, nullptr);

  // The trace is asked for after Compute, and no second Compute follows. The switch must therefore
  // leave the computed result valid.
  clash->SetTraceWanted(1);
  ASSERT_EQ(clash->GetTraceReps(&trace), S_OK);
  ASSERT_NE(trace, nullptr);
  // The order of the children is part of what is checked: sphere centre, its projection, cutting
  // face, then the bag of surface set reps.
  ASSERT_EQ(trace->GetChildCount(), 4);
  auto* centre = dynamic_cast<QOR3DPointRep*>(trace->GetChild(0));
  auto* projection = dynamic_cast<QOR3DPointRep*>(trace->GetChild(1));
  auto* face = dynamic_cast<QORSurfacicRep*>(trace->GetChild(2));
  auto* reps = dynamic_cast<QOR3DBagRep*>(trace->GetChild(3));
  ASSERT_TRUE(centre && projection && face && reps);
  EXPECT_EQ(centre->GetSymbolType(), 13);
  // The centre of the box's bounding sphere (as the scene graph grows it).
  EXPECT_GT(centre->GetPoint().GetZ(), 0.0);
  EXPECT_LT(centre->GetPoint().GetZ(), 10.0);
  // The plane is horizontal, so projecting the centre changes its height to 4 and leaves x as it
  // was.
  EXPECT_NEAR(projection->GetPoint().GetZ(), 4.0, 1e-6);
  EXPECT_NEAR(projection->GetPoint().GetX(), centre->GetPoint().GetX(), 1e-6);
  EXPECT_EQ(reps->GetChildCount(), 6);  // one surfacic rep per face of the box
  // The face: default attributes with field 2, colour 244, opacity and alpha 179.
  QORGraphicAttributeSet attributes;
  ASSERT_EQ(face->GetAttribut(0, attributes), S_OK);
  // The top byte 0xF4 is 244, the colour index that the line reps carry too.
  EXPECT_EQ(attributes.GetFirstWord(), 0xF4040400u | 0x20u | 0x80u);
  EXPECT_EQ(attributes.GetSecondWord(), 179u);
  trace->Destroy();
}

TEST_F(ClashOperator, APlanarSetParallelToThePlaneIsNotClashed) {
  QORITPSOperatorClash_var clash = NewClash();
  const QORMathPlane plane = HorizontalPlane(3);
  clash->SetTTRS(TTRS(Square()).get());
  clash->SetPlane(&plane);
  ASSERT_EQ(clash->Compute(), S_OK);
  // The square lies in z = 0 and the plane in z = 3. They can't meet, so Compute succeeds without
  // running the clash at all.
  EXPECT_EQ(QORPolyVisuSimpleClashOper::GetRunCount(), 0);
  HRESULT result = E_FAIL;
  std::unique_ptr<QORMathSetOfPoints> points = Points(clash.get(), &result);
  EXPECT_EQ(result, S_OK);
  ASSERT_TRUE(points);
  // No section is not a failure: the caller gets S_OK and an existing set with no points, and
  // below an empty bag that still has its colour and inheritance mode.
  EXPECT_EQ(points->GetNumberOfPoints(), 0);
  QOR3DBagRep* lines = nullptr;
  ASSERT_EQ(clash->GetLineReps(&lines), S_OK);
  EXPECT_EQ(lines->GetChildCount(), 0);
  EXPECT_EQ(lines->GetGraphicAttributeSet().GetColorIndex(), 244);
  EXPECT_EQ(lines->GetInheritanceMode(), 4100);
  lines->Destroy();
}

TEST_F(ClashOperator, APlanarSetInThePlaneGivesItsBoundary) {
  QORITPSOperatorClash_var clash = NewClash();
  const QORMathPlane plane = HorizontalPlane(0);
  clash->SetTTRS(TTRS(Square()).get());
  clash->SetPlane(&plane);
  ASSERT_EQ(clash->Compute(), S_OK);
  EXPECT_EQ(QORPolyVisuSimpleClashOper::GetRunCount(), 0);
  std::unique_ptr<QORMathSetOfPoints> points = Points(clash.get());
  ASSERT_TRUE(points);
  ASSERT_GT(points->GetNumberOfPoints(), 0);
  for (int i = 0; i < points->GetNumberOfPoints(); ++i) {
    const QORMathPoint p = points->GetPoint(i);
    // This accepts a point on any of the four lines x = 0, x = 10, y = 0 or y = 10. It can't show
    // that a side is missing; the corner search and the total length below cover that.
    const bool onBoundary = std::fabs(p.GetX()) < 1e-6 || std::fabs(p.GetX() - 10) < 1e-6 ||
                            std::fabs(p.GetY()) < 1e-6 || std::fabs(p.GetY() - 10) < 1e-6;
    EXPECT_TRUE(onBoundary) << p.GetX() << " " << p.GetY();
    EXPECT_NEAR(p.GetZ(), 0.0, 1e-9);
  }
  for (const QORMathPoint corner :
       {QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0), QORMathPoint(0, 10, 0), QORMathPoint(10, 10, 0)}) {
    bool found = false;
    for (int i = 0; i < points->GetNumberOfPoints(); ++i) found = found || points->GetPoint(i).IsEqual(corner, 1e-6);
    EXPECT_TRUE(found) << corner.GetX() << " " << corner.GetY();
  }
  EXPECT_NEAR(SegmentLengths(*points), 40.0, 1e-6);
}

TEST_F(ClashOperator, PlaneIntersectionKindOfAPlanarSet) {
  struct Case {
    const char* name;
    QORMathVector normal;
    int kind;
  };
  // Kind 1 stands for a plane parallel to the planar set, 0 for the rest. The angular limit lies
  // somewhere between 1e-7 and 1e-3 rad, and the sense of the normal doesn't matter. The plane
  // passes through z = 3, away from the square at z = 0, so kind 1 says nothing about contact.
  const Case cases[] = {
      {"tilted by 1e-7 rad", QORMathVector(std::sin(1e-7), 0, std::cos(1e-7)), 1},
      {"tilted by 1e-3 rad", QORMathVector(std::sin(1e-3), 0, std::cos(1e-3)), 0},
      {"reversed normal", QORMathVector(0, 0, -1), 1},
  };
  QORMmrTTRSObject* square = Square();
  for (const Case& c : cases) {
    QORITPSOperatorClash_var clash = NewClash();
    const QORMathPlane plane(QORMathPoint(0, 0, 3), c.normal);
    clash->SetTTRS(TTRS(square).get());
    clash->SetPlane(&plane);
    // Starting from -1, which is not an expected kind, reveals a call that leaves the output
    // unwritten.
    int kind = -1;
    EXPECT_EQ(clash->ComputePlaneIntersectionKind(&kind), S_OK) << c.name;
    EXPECT_EQ(kind, c.kind) << c.name;
  }

  auto* cylinder = Keep(new QORMmrTTRSObject(1));
  // The axis is perpendicular to the plane z = 3, so a look at directions alone could mistake this
  // for the parallel case. A curved surface has to give 0.
  QORSurface* surface = QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 5);
  cylinder->AddFace(surface);
  surface->Release();
  QORITPSOperatorClash_var clash = NewClash();
  const QORMathPlane plane = HorizontalPlane(3);
  clash->SetTTRS(TTRS(cylinder).get());
  clash->SetPlane(&plane);
  int kind = -1;
  EXPECT_EQ(clash->ComputePlaneIntersectionKind(&kind), S_OK);
  EXPECT_EQ(kind, 0);
}

TEST_F(ClashOperator, PlaneIntersectionKindNeedsASurfaceSetAndAPlane) {
  const QORMathPlane plane = HorizontalPlane(3);
  {
    QORITPSOperatorClash_var clash = NewClash();
    clash->SetPlane(&plane);
    int kind = -1;
    EXPECT_EQ(clash->ComputePlaneIntersectionKind(&kind), E_FAIL);
    // The output changes from -1 to 0 even though the call fails, so callers must look at the
    // result code and not at the kind.
    EXPECT_EQ(kind, 0);
  }
  {
    QORITPSOperatorClash_var clash = NewClash();
    clash->SetTTRS(TTRS(Square()).get());
    int kind = -1;
    EXPECT_EQ(clash->ComputePlaneIntersectionKind(&kind), E_FAIL);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(clash->ComputePlaneIntersectionKind(nullptr), E_FAIL);
  }
}

TEST_F(ClashOperator, TheAnnotationPlaneIsMovedByItsOffsetOnlyThroughTheKind) {
  // Each call builds a fresh annotation, so the two blocks below share no state.
  auto makeAnnotation = [&] {
    auto* annotation = Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::Drawable | QORTPSRole::TPS));
    annotation->AddTTRS(Box());
    annotation->SetPlane(HorizontalPlane(5));
    annotation->SetOffset(1.5);
    return QORQuery<QORITPS>(annotation);
  };
  {
    QORITPSOperatorClash_var clash = NewClash();
    ASSERT_EQ(clash->SetAnnotation(makeAnnotation().get()), S_OK);
    ASSERT_EQ(clash->Compute(), S_OK);
    std::unique_ptr<QORMathSetOfPoints> first = Points(clash.get());
    ASSERT_TRUE(first);
    ExpectAllAtHeight(*first, 5.0);
    // Running Compute again with no setter in between now gives 5 - 1.5 = 3.5. The offset takes
    // effect only from the second run, and it goes against the plane's normal, which points up.
    ASSERT_EQ(clash->Compute(), S_OK);
    std::unique_ptr<QORMathSetOfPoints> next = Points(clash.get());
    ASSERT_TRUE(next);
    ExpectAllAtHeight(*next, 3.5);
  }
  {
    QORITPSOperatorClash_var clash = NewClash();
    ASSERT_EQ(clash->SetAnnotation(makeAnnotation().get()), S_OK);
    int kind = -1;
    // Asking for the kind first has the same effect as an earlier Compute: the very next Compute
    // already cuts at 3.5. The order of calls thus changes the result.
    ASSERT_EQ(clash->ComputePlaneIntersectionKind(&kind), S_OK);
    EXPECT_EQ(kind, 0);  // a box is not planar
    ASSERT_EQ(clash->Compute(), S_OK);
    std::unique_ptr<QORMathSetOfPoints> first = Points(clash.get());
    ASSERT_TRUE(first);
    ExpectAllAtHeight(*first, 3.5);
  }
}

TEST_F(ClashOperator, ADefaultAnnotationCutsAllItsSurfaceSets) {
  auto* annotation =
      Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::Drawable | QORTPSRole::TPS | QORTPSRole::DefaultAnnotation));
  // The boxes are 10 wide and start 20 apart, so they don't touch and their sections stay
  // separate: 3 * 40 = 120.
  for (double x : {0.0, 20.0, 40.0})
    annotation->AddTTRS(
        Keep(QORMmrTTRSObject::CreateOnShape(QORGeomShape::MakeBox(QORMathPoint(x, 0, 0), 10, 10, 10), 3)));
  annotation->SetPlane(HorizontalPlane(4));
  QORITPSOperatorClash_var clash = NewClash();
  ASSERT_EQ(clash->SetAnnotation(QORQuery<QORITPS>(annotation).get()), S_OK);
  ASSERT_EQ(clash->Compute(), S_OK);
  std::unique_ptr<QORMathSetOfPoints> points = Points(clash.get());
  ASSERT_TRUE(points);
  ExpectAllAtHeight(*points, 4.0);
  EXPECT_NEAR(SegmentLengths(*points), 120.0, 1e-4);
}

TEST_F(ClashOperator, OnlyTheLastCuttingFaceIsKept) {
  // The operator embedded on the caller's storage, as other operators hold it.
  QORTPSOperatorClash clash;
  const QORMathPlane plane = HorizontalPlane(4);
  QORITTRS_var box = TTRS(Box());
  ASSERT_EQ(clash.SetTTRS(box.get()), S_OK);
  ASSERT_EQ(clash.SetPlane(&plane), S_OK);
  ASSERT_EQ(clash.Compute(), S_OK);
  // The baseline is taken after the first Compute, so the reps that one run keeps are already
  // counted. Five more runs must not raise it, which means that each run gives up the face of the
  // run before.
  const long reps = QORRep::GetLiveRepCount();
  for (int run = 0; run < 5; ++run) ASSERT_EQ(clash.Compute(), S_OK);
  EXPECT_EQ(QORRep::GetLiveRepCount(), reps);
}
