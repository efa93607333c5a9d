// The point-to-surface-set distance operator: the nearest point of the
// section of an annotation's surface set (the annotation's plane, else the
// plane through the point perpendicular to it), the search over segments
// (ends, degenerate segments, the early stop), the cut-by-plane test with the
// Z operator for parallel planes, and the protocol.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "OperatorFixture.h"
#include "QORITPSOperatorClash.h"
#include "QORITPSOperatorDistPtTTRS.h"
#include "QORITPSOperatorZConv.h"
#include "QORMathConstants.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORTPSAnnotation.h"

namespace {

// A clash operator whose section is the points a test gives (every call recorded).
class TestClash : public QORObject {
 public:
  TestClash() : QORObject("TestClash") {}
  static QORBaseUnknown* Create() { return new TestClash(); }
  // The factory calls Create without arguments, so the section is shared static state: a test
  // fills it before Compute, and SetUp empties it so that nothing carries over into the next test.
  static std::vector<QORMathPoint>& Section() {
    static std::vector<QORMathPoint> section;
    return section;
  }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    // Just the clash interface is answered here; other interfaces go to the base class.
    if (iid == IID_QORITPSOperatorClash) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  using Base = QORFacet<QORITPSOperatorClash, TestClash>;
  class Facet : public QORDelegation<QORITPSOperatorClash, Facet, Base> {
   public:
    explicit Facet(QORObject& iOwner) : QORDelegation<QORITPSOperatorClash, Facet, Base>(iOwner) {}
    // With no object to delegate to, the methods not overridden below answer E_NOTIMPL.
    QOR_DELEGATE_TO(static_cast<QORITPSOperatorClash*>(nullptr), E_NOTIMPL)
    HRESULT SetAnnotation(QORITPS*) override { return S_OK; }
    HRESULT Compute() override { return S_OK; }
    // Hands out a new copy of the section, whatever the annotation or plane. The search over
    // segments is thus tested apart from any real cutting.
    HRESULT GetPoints(QORMathSetOfPoints** oPoints) override {
      *oPoints = new QORMathSetOfPoints(Section());
      return S_OK;
    }
  };
};

// A Z operator that records its calls and answers GetZ as a test says.
class TestZOperator : public QORObject {
 public:
  TestZOperator() : QORObject("TestZOperator") {}
  static QORBaseUnknown* Create() { return new TestZOperator(); }
  // Calls, answer and live count are static because the operator under test creates and releases
  // this object itself, and the test never holds a pointer to it.
  static QORStandInCalls& Calls() {
    static QORStandInCalls calls;
    return calls;
  }
  static HRESULT& GetZResult() {
    static HRESULT result = S_OK;
    return result;
  }
  static int& Alive() {
    static int alive = 0;
    return alive;
  }
  ~TestZOperator() override { --Alive(); }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITPSOperatorZConv) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORITPSOperatorZConv, TestZOperator> {
   public:
    using QORFacet::QORFacet;
    HRESULT SetAnnotation(QORITPS* iAnnotation) override {
      // Records just whether an annotation came, so the sequence shows 1 for a real one and 0 for
      // null.
      Calls().Record("QORITPSOperatorZConv", "SetAnnotation", iAnnotation != nullptr);
      return S_OK;
    }
    HRESULT SetZ(double iZ) override {
      Calls().Record("QORITPSOperatorZConv", "SetZ", iZ);
      return S_OK;
    }
    HRESULT Compute() override {
      Calls().Record("QORITPSOperatorZConv", "Compute");
      return S_OK;
    }
    // Not recorded, so a call to it would not appear in the sequence that the test compares.
    HRESULT IsZValid(unsigned char*) override { return E_NOTIMPL; }
    HRESULT GetZ(double* oZ) override {
      Calls().Record("QORITPSOperatorZConv", "GetZ");
      *oZ = 0;
      // The z written is 0 in both cases; what a test varies is the result code, and the cut
      // answer has to follow that code.
      return GetZResult();
    }
  };
  // The member initializer runs as an object is built and the destructor takes the count back, so
  // Alive() is 0 once every object made has been released.
  int counted_ = ++Alive();
};

QORMathPlane HorizontalPlane(double iZ) {
  return QORMathPlane(QORMathPoint(0, 0, iZ), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
}

class PointDistanceOperator : public OperatorTest {
 protected:
  void SetUp() override {
    OperatorTest::SetUp();
    TestClash::Section().clear();
    TestZOperator::Calls().Clear();
    TestZOperator::GetZResult() = S_OK;
  }
  static QORITPSOperatorDistPtTTRS_var NewOperator() {
    QORITPSOperatorDistPtTTRS_var op;
    EXPECT_EQ(QORInstantiateComponent("QORTPSOperatorDistPtTTRS", IID_QORITPSOperatorDistPtTTRS, op.OutPointer()),
              S_OK);
    return op;
  }
  // An annotation in the plane z = iZ on the set (none: no surface set).
  QORITPS_var AnnotationOn(QORBaseUnknown* iSet, double iZ, double iOffset = 0.0) {
    // The fixture keeps the annotation and the caller gets a handle to its interface. With a null
    // set AddTTRS is skipped, which is how the tests make an annotation without surfaces.
    auto* annotation = Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::Drawable | QORTPSRole::TPS));
    if (iSet) annotation->AddTTRS(iSet);
    annotation->SetPlane(HorizontalPlane(iZ));
    annotation->SetOffset(iOffset);
    return QORQuery<QORITPS>(annotation);
  }
  struct Measure {
    double distance = -1;
    double nearest[3] = {-1, -1, -1};
    HRESULT nearestResult = E_FAIL;
  };
  static Measure Read(QORITPSOperatorDistPtTTRS* iOperator) {
    Measure measure;
    EXPECT_EQ(iOperator->GetDistance(&measure.distance), S_OK);
    // The result is stored, not checked, because failure is a proper answer here: without a
    // section the distance can be read while the nearest point cannot.
    measure.nearestResult = iOperator->GetNearestPoint(measure.nearest);
    return measure;
  }
  static void ExpectPoint(const double iPoint[3], const QORMathPoint& iExpected) {
    EXPECT_NEAR(QORMathPoint(iPoint).DistanceTo(iExpected), 0.0, 1e-6)
        << iPoint[0] << " " << iPoint[1] << " " << iPoint[2];
  }
  // Counts the requests for component 5 of the TPS factory, the clash operator. The number keeps
  // growing, so a test compares it with a reading taken just before.
  static int ClashRequests() { return QORComponentFactory::Requests(QORFactory::TPS, 5); }
};

// The section is the outline of the box at z = 4, not its inside. From (2, 3, 9) the nearest
// outline point is (0, 3, 4), at sqrt(2² + 5²) = sqrt(29); a filled section would have given (2,
// 3, 4) and 5.
TEST_F(PointDistanceOperator, NearestPointOfTheSectionInTheAnnotationsPlane) {
  QORITPSOperatorDistPtTTRS_var op = NewOperator();
  QORITPS_var annotation = AnnotationOn(Box(), 4);
  ASSERT_EQ(op->SetAnnotation(annotation.get()), S_OK);
  const double above[3] = {2, 3, 9};
  ASSERT_EQ(op->SetPoint(above), S_OK);
  const int clashes = ClashRequests();
  ASSERT_EQ(op->Compute(), S_OK);
  EXPECT_EQ(ClashRequests(), clashes + 1);
  Measure measure = Read(op.get());
  EXPECT_NEAR(measure.distance, std::sqrt(29.0), 1e-6);
  ASSERT_EQ(measure.nearestResult, S_OK);
  ExpectPoint(measure.nearest, QORMathPoint(0, 3, 4));

  unsigned char cut = 7;
  // The test for a cut makes a clash operator of its own instead of using the one from Compute,
  // hence the second request.
  ASSERT_EQ(op->IsCutByPlane(&cut), S_OK);
  EXPECT_EQ(cut, 1);
  EXPECT_EQ(ClashRequests(), clashes + 2);

  // A new point leaves the old result readable until the next Compute.
  const double beside[3] = {13, 5, 4};
  // The point is now 3 beyond the side x = 10, but the getters go on giving the answer for the
  // former point. A caller has to run Compute after SetPoint to get the new one.
  ASSERT_EQ(op->SetPoint(beside), S_OK);
  measure = Read(op.get());
  EXPECT_NEAR(measure.distance, std::sqrt(29.0), 1e-6);
  ASSERT_EQ(op->Compute(), S_OK);
  measure = Read(op.get());
  EXPECT_NEAR(measure.distance, 3.0, 1e-6);
  ExpectPoint(measure.nearest, QORMathPoint(10, 5, 4));

  // A new annotation does clear it.
  ASSERT_EQ(op->SetAnnotation(annotation.get()), S_OK);
  double distance = 0;
  double nearest[3];
  EXPECT_EQ(op->GetDistance(&distance), E_FAIL);
  EXPECT_EQ(op->GetNearestPoint(nearest), E_FAIL);
}

// The plane z = 20 passes above the box, whose top is at z = 10. The second cut is the plane y = 3
// through the point and perpendicular to the first, and its nearest point is (5, 3, 10), at 20 -
// 10 = 10.
TEST_F(PointDistanceOperator, APlaneThatMissesTheSetCutsItThroughThePoint) {
  QORITPSOperatorDistPtTTRS_var op = NewOperator();
  ASSERT_EQ(op->SetAnnotation(AnnotationOn(Box(), 20).get()), S_OK);
  const double point[3] = {5, 3, 20};
  ASSERT_EQ(op->SetPoint(point), S_OK);
  const int clashes = ClashRequests();
  ASSERT_EQ(op->Compute(), S_OK);
  EXPECT_EQ(ClashRequests(), clashes + 1);  // one clash operator cuts twice
  const Measure measure = Read(op.get());
  EXPECT_NEAR(measure.distance, 10.0, 1e-6);  // the cut y = 3 of the box
  ExpectPoint(measure.nearest, QORMathPoint(5, 3, 10));

  // The box is not planar: no Z operator is asked.
  QORComponentFactory::BindFunction(QORFactory::TPS, 6, &TestZOperator::Create);
  // Starts at 7, which is neither answer, so the 0 must have been written by the call. The cut
  // test looks at the annotation's plane alone: the second plane that Compute tried does not count
  // as a cut.
  unsigned char cut = 7;
  ASSERT_EQ(op->IsCutByPlane(&cut), S_OK);
  EXPECT_EQ(cut, 0);
  EXPECT_EQ(QORComponentFactory::Requests(QORFactory::TPS, 6), 0);
}

// Finding nothing is no failure of Compute: it answers S_OK with an infinite distance, and just
// GetNearestPoint fails. A caller must therefore look at the distance or at that result before
// using the point.
TEST_F(PointDistanceOperator, WithoutASectionTheDistanceIsInfiniteAndThereIsNoNearestPoint) {
  QORITPSOperatorDistPtTTRS_var op = NewOperator();
  ASSERT_EQ(op->SetAnnotation(AnnotationOn(nullptr, 0).get()), S_OK);
  const double point[3] = {1, 2, 3};
  ASSERT_EQ(op->SetPoint(point), S_OK);
  ASSERT_EQ(op->Compute(), S_OK);
  const Measure measure = Read(op.get());
  EXPECT_DOUBLE_EQ(measure.distance, QORMathInfinite);
  EXPECT_EQ(measure.nearestResult, E_FAIL);

  // A set that neither plane reaches: the same.
  QORITPSOperatorDistPtTTRS_var far = NewOperator();
  auto* annotation = Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::Drawable | QORTPSRole::TPS));
  annotation->AddTTRS(Box());
  annotation->SetPlane(QORMathPlane(QORMathPoint(0, 0, 50), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
  ASSERT_EQ(far->SetAnnotation(QORQuery<QORITPS>(annotation).get()), S_OK);
  // Both planes miss: z = 50 is above the box, and the perpendicular one through this point, y =
  // 50, passes beside it.
  const double away[3] = {5, 50, 50};
  ASSERT_EQ(far->SetPoint(away), S_OK);
  ASSERT_EQ(far->Compute(), S_OK);
  EXPECT_DOUBLE_EQ(Read(far.get()).distance, QORMathInfinite);
}

TEST_F(PointDistanceOperator, SearchOverTheSegments) {
  QORComponentFactory::BindFunction(QORFactory::TPS, 5, &TestClash::Create);
  // The points are taken in pairs, each pair one segment. In the row "odd" the last point equals
  // the given one, yet the distance is 4, because a point without a partner is left out. In
  // "before", (-3, 4, 0) projects ahead of the start, so the start counts: sqrt(3² + 4²) = 5.
  const struct {
    const char* what;
    std::vector<QORMathPoint> section;
    QORMathPoint point;
    double distance;
    QORMathPoint nearest;
  } rows[] = {
      // Within 0.001 the search stops at the first segment.
      {"stop", {{0, 0, 0}, {0, 10, 0}, {0.0005, 0, 0}, {0.0005, 10, 0}}, {0.0005, 5, 0}, 0.0005, {0, 5, 0}},
      // At exactly 0.001 it goes on.
      {"go on", {{0, 0, 0}, {0, 10, 0}, {0.001, 0, 0}, {0.001, 10, 0}}, {0.001, 5, 0}, 0.0, {0.001, 5, 0}},
      // A degenerate segment: its end.
      {"degenerate", {{1, 1, 1}, {1, 1, 1}}, {4, 5, 1}, 5.0, {1, 1, 1}},
      // An odd last point is no segment.
      {"odd", {{0, 0, 0}, {0, 10, 0}, {4, 5, 0}}, {4, 5, 0}, 4.0, {0, 5, 0}},
      // Beyond either end: that end.
      {"before", {{0, 0, 0}, {10, 0, 0}}, {-3, 4, 0}, 5.0, {0, 0, 0}},
      {"after", {{0, 0, 0}, {10, 0, 0}}, {13, 0, 4}, 5.0, {10, 0, 0}},
      // The nearer of two.
      {"nearer", {{0, 0, 0}, {10, 0, 0}, {0, 3, 0}, {10, 3, 0}}, {5, 2, 0}, 1.0, {5, 3, 0}},
  };
  for (const auto& row : rows) {
    TestClash::Section() = row.section;
    QORITPSOperatorDistPtTTRS_var op = NewOperator();
    ASSERT_EQ(op->SetAnnotation(AnnotationOn(nullptr, 0).get()), S_OK);
    double point[3];
    row.point.GetCoord(point);
    ASSERT_EQ(op->SetPoint(point), S_OK);
    ASSERT_EQ(op->Compute(), S_OK);
    const Measure measure = Read(op.get());
    EXPECT_NEAR(measure.distance, row.distance, 1e-9) << row.what;
    ASSERT_EQ(measure.nearestResult, S_OK) << row.what;
    // The tolerance of 1e-6 is well below the gap of 0.0005 between the two segments of the row
    // "stop", so the check tells which one was chosen.
    ExpectPoint(measure.nearest, row.nearest);
  }
}

// The moved plane is z = 3 - 1.5 = 1.5, parallel to the square at z = 0, so a clash finds no
// section. The Z operator then decides: cut when GetZ succeeds, not cut when it fails, and the
// call itself answers S_OK both times.
TEST_F(PointDistanceOperator, AParallelPlaneCutsWhenTheZOperatorFindsAZ) {
  // The square z = 0 under an annotation plane z = 3 moved back by 1.5.
  for (HRESULT getZ : {S_OK, E_FAIL}) {
    // Cleared on each pass, so that the sequence compared below holds the calls of this pass
    // alone.
    TestZOperator::Calls().Clear();
    TestZOperator::GetZResult() = getZ;
    QORComponentFactory::BindFunction(QORFactory::TPS, 6, &TestZOperator::Create);
    QORITPSOperatorDistPtTTRS_var op = NewOperator();
    ASSERT_EQ(op->SetAnnotation(AnnotationOn(Square(), 3, 1.5).get()), S_OK);
    unsigned char cut = 7;
    ASSERT_EQ(op->IsCutByPlane(&cut), S_OK);
    EXPECT_EQ(cut, getZ == S_OK ? 1 : 0);
    std::vector<std::string> sequence;
    for (const QORStandInCall& call : TestZOperator::Calls().All())
      sequence.push_back(call.operation + (call.arguments.empty() ? "" : "(" + call.arguments[0] + ")"));
    EXPECT_EQ(sequence, (std::vector<std::string>{"SetAnnotation(1)", "SetZ(1.5)", "Compute", "GetZ"}));
    // The distance operator still exists at this point, so the Z operator was released when the
    // call ended and not with its owner.
    EXPECT_EQ(TestZOperator::Alive(), 0);  // released
  }
  // No Z operator to be had: not cut, and no failure.
  QORComponentFactory::ResetBindings();
  QORITPSOperatorDistPtTTRS_var op = NewOperator();
  ASSERT_EQ(op->SetAnnotation(AnnotationOn(Square(), 3, 1.5).get()), S_OK);
  unsigned char cut = 7;
  EXPECT_EQ(op->IsCutByPlane(&cut), S_OK);
  EXPECT_EQ(cut, 0);
  // The plane z = 1.5 moved back by 1.5 lies on the square: the clash cuts it.
  QORComponentFactory::BindFunction(QORFactory::TPS, 6, &TestZOperator::Create);
  TestZOperator::Calls().Clear();
  QORITPSOperatorDistPtTTRS_var onSquare = NewOperator();
  ASSERT_EQ(onSquare->SetAnnotation(AnnotationOn(Square(), 1.5, 1.5).get()), S_OK);
  ASSERT_EQ(onSquare->IsCutByPlane(&cut), S_OK);
  EXPECT_EQ(cut, 1);
  EXPECT_TRUE(TestZOperator::Calls().All().empty());
}

TEST_F(PointDistanceOperator, ComputeNeedsBothInputsAndGetsAComputation) {
  QORITPSOperatorDistPtTTRS_var op = NewOperator();
  double distance = 0;
  double point[3] = {1, 2, 3};
  unsigned char cut = 7;
  // On failure the output is still written: the 7 becomes 0, so a caller that ignores the result
  // reads "not cut".
  EXPECT_EQ(op->IsCutByPlane(&cut), E_FAIL);
  EXPECT_EQ(cut, 0);
  EXPECT_EQ(op->GetDistance(&distance), E_FAIL);
  EXPECT_EQ(op->GetNearestPoint(point), E_FAIL);
  EXPECT_EQ(op->SetAnnotation(nullptr), E_FAIL);
  EXPECT_EQ(op->SetPoint(nullptr), E_FAIL);
  ASSERT_EQ(op->SetAnnotation(AnnotationOn(Box(), 4).get()), S_OK);
  EXPECT_EQ(op->Compute(), E_FAIL);  // no point
  // A second operator is used so that the point is given without an annotation ever having been
  // set.
  QORITPSOperatorDistPtTTRS_var pointOnly = NewOperator();
  ASSERT_EQ(pointOnly->SetPoint(point), S_OK);
  EXPECT_EQ(pointOnly->Compute(), E_FAIL);  // no annotation
  ASSERT_EQ(op->SetPoint(point), S_OK);
  ASSERT_EQ(op->Compute(), S_OK);
  // Both getters would succeed at this moment, so the null output alone makes them fail.
  EXPECT_EQ(op->GetDistance(nullptr), E_FAIL);
  EXPECT_EQ(op->GetNearestPoint(nullptr), E_FAIL);
}

}  // namespace
