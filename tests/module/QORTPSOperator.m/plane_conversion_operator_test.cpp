// The plane-conversion operator: the fit of the annotation's geometry on the
// trial plane (offset from the plane of the view that holds the annotation),
// the result plane that stays the trial plane, the 2D position and direction
// in it, the plane types it accepts, and the protocol.
#include <gtest/gtest.h>

#include <cmath>

#include "AnnotPlaneFixture.h"
#include "QORITPSOperatorPlaneConv.h"
#include "QORTPSModelNode.h"
#include "QORTPSOperatorPlaneConv.h"
#include "QORTPSPurify.h"

namespace {

// The ground plane has model x and y as its axes, so the 2D coordinates of a point in it are its
// model x and y: (3, 4, 12) gives (3, 4).
const QORMathPlane kGround(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));

class PlaneConversionOperator : public AnnotPlaneTest {
 protected:
  // Asks for the component by its number 7. The check is an EXPECT because gtest's ASSERT macros
  // work only in functions that return void; on failure the caller gets whatever the handle then
  // holds.
  static QORITPSOperatorPlaneConv_var NewConversion() {
    QORITPSOperatorPlaneConv_var op;
    EXPECT_EQ(QORTPSInstantiateComponent(7, IID_QORITPSOperatorPlaneConv, op.OutPointer()), S_OK);
    return op;
  }
  // Goes from the interface's tie to the object behind it, for what the tests read there: case
  // code, result plane, plane type and trial plane. The dynamic_cast gives null if another class
  // answers.
  static QORTPSOperatorPlaneConv* Impl(QORITPSOperatorPlaneConv* iOperator) {
    return dynamic_cast<QORTPSOperatorPlaneConv*>(QORObjectModeler::TieExtension(iOperator));
  }
  // A linear dimension on one element of code 2 at the point (case 1).
  QORTPSAnnotation* PointDimension(const QORMathPoint& iPoint) {
    return Annotation(Linear, Single(2, 2, 0, 0, PointElement(iPoint)));
  }
  // The dimension held by a view of plane z = 10.
  QORTPSAnnotation* DimensionInView() {
    // The point lies at z = 12, 2 above the view's plane and 12 above kGround, so the offset tells
    // which of the two planes it was measured from.
    QORTPSAnnotation* dimension = PointDimension(QORMathPoint(3, 4, 12));
    auto* view = Keep(new QORTPSModelNode("QORTPSView", QORTPSNodeRole::TPSView));
    view->SetViewPlane(QORMathPlane(QORMathPoint(0, 0, 10), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
    view->SetStandardElement(3);
    dimension->SetView(view);
    return dimension;
  }
  // Init, position, direction and trial plane given.
  QORITPSOperatorPlaneConv_var Ready(QORTPSAnnotation* iAnnotation, const QORMathPlane& iPlane, int iType,
                                     const double iPosition[3], int iMode, const double iDirection[3]) {
    QORITPSOperatorPlaneConv_var op = NewConversion();
    // Init may answer a success code other than S_OK, as it does for the datum without surfaces
    // below, so any success will do here. A set that gives no case passes as well and is refused
    // later, by Compute.
    EXPECT_TRUE(SUCCEEDED(op->Init(TPS(iAnnotation).get())));
    EXPECT_EQ(op->SetPosition(iPosition), S_OK);
    EXPECT_EQ(op->SetDirection(iMode, iDirection), S_OK);
    EXPECT_EQ(op->SetPlane(&iPlane, iType), S_OK);
    return op;
  }
  struct Results {
    // The starting values 9 and -1 are ones no test expects, so an output that the getter left
    // alone makes the comparison fail.
    unsigned char fits = 9;
    double offset = -1;
    double position[2] = {0, 0};
    double direction[2] = {0, 0};
  };
  static Results Read(QORITPSOperatorPlaneConv* iOperator) {
    Results results;
    EXPECT_EQ(iOperator->GetFits(&results.fits), S_OK);
    EXPECT_EQ(iOperator->GetOffset(&results.offset), S_OK);
    // GetPoints2D hands over two arrays that the caller frees with delete[]. Starting from null
    // keeps the copy and both deletes harmless when the getter fails and sets nothing.
    double* position = nullptr;
    double* direction = nullptr;
    EXPECT_EQ(iOperator->GetPoints2D(&position, &direction), S_OK);
    if (position && direction)
      for (int i = 0; i < 2; ++i) {
        results.position[i] = position[i];
        results.direction[i] = direction[i];
      }
    delete[] position;
    delete[] direction;
    return results;
  }
};

// The rows share one geometry and differ in plane type alone. With the same offset of 2, types 3,
// 1 and 16 fit while 9 and 10 do not, and the offset, the 2D results and the result plane stay the
// same in both groups.
TEST_F(PlaneConversionOperator, FitsByTheOffsetFromTheViewThatHoldsTheAnnotation) {
  const double position[3] = {3, 4, 12};
  const double none[3] = {0, 0, 0};
  QORTPSAnnotation* dimension = DimensionInView();
  const struct {
    int type;
    unsigned char fits;
  } rows[] = {{3, 1}, {1, 1}, {16, 1}, {9, 0}, {10, 0}};
  for (const auto& row : rows) {
    QORITPSOperatorPlaneConv_var op = Ready(dimension, kGround, row.type, position, 0, none);
    ASSERT_EQ(Impl(op.get())->CaseCode(), 1);
    ASSERT_EQ(op->Compute(), S_OK) << row.type;
    const Results results = Read(op.get());
    EXPECT_EQ(results.fits, row.fits) << row.type;
    EXPECT_DOUBLE_EQ(results.offset, 2.0) << row.type;  // from z = 10, not from the trial plane
    EXPECT_DOUBLE_EQ(results.position[0], 3.0);
    EXPECT_DOUBLE_EQ(results.position[1], 4.0);
    // Mode 0 with a zero vector leaves the direction to the operator, which gives the unit
    // diagonal of the plane's axes, (0.7071, 0.7071).
    EXPECT_NEAR(results.direction[0], std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(results.direction[1], std::sqrt(0.5), 1e-12);
    // The result plane is the trial plane, fitting or not.
    EXPECT_NEAR(Impl(op.get())->ResultPlane().GetOrigin().DistanceTo(QORMathPoint(0, 0, 0)), 0.0, 1e-12);
  }
  // Outside any view the offset is measured from the trial plane.
  QORITPSOperatorPlaneConv_var alone = Ready(PointDimension(QORMathPoint(3, 4, 12)), kGround, 3, position, 0, none);
  // Without a view the same point is 12 - 0 = 12 from the trial plane, and type 3 still fits: the
  // larger offset does not change the answer.
  ASSERT_EQ(alone->Compute(), S_OK);
  const Results results = Read(alone.get());
  EXPECT_EQ(results.fits, 1);
  EXPECT_DOUBLE_EQ(results.offset, 12.0);
}

// Worked through: the trial plane has origin (4, -2, 1) and axes Y and Z, hence normal X. The
// position (7, 3, 5) less the origin is (3, 5, 4), so the offset along X is 3 and the 2D position
// is (5, 4). The direction (0, 3, 4) has length 5 and becomes (0.6, 0.8).
TEST_F(PlaneConversionOperator, GeneralCaseGivesItsPositionInTheTrialPlane) {
  // No surface set (case 38), outside any view: the offset is the one of the
  // general case's plane through the projected origin, the 2D results those
  // of the trial plane.
  const QORMathPlane trial(QORMathPoint(4, -2, 1), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));
  const double position[3] = {7, 3, 5};
  const double direction[3] = {0, 3, 4};
  QORTPSAnnotation* datum = Annotation(Datum);
  QORITPSOperatorPlaneConv_var op = NewConversion();
  // The code is a success, since its sign bit is clear, but not S_OK. It is compared exactly, so a
  // caller that tests Init for S_OK would wrongly take this datum as refused.
  ASSERT_EQ(op->Init(TPS(datum).get()), 0x4020A);
  ASSERT_EQ(op->SetPosition(position), S_OK);
  ASSERT_EQ(op->SetDirection(1, direction), S_OK);
  ASSERT_EQ(op->SetPlane(&trial, 2), S_OK);
  ASSERT_EQ(op->Compute(), S_OK);
  Results results = Read(op.get());
  EXPECT_EQ(results.fits, 1);
  EXPECT_DOUBLE_EQ(results.offset, 3.0);
  EXPECT_NEAR(results.position[0], 5.0, 1e-12);  // not (3, 5), the general plane's
  EXPECT_NEAR(results.position[1], 4.0, 1e-12);
  EXPECT_NEAR(results.direction[0], 0.6, 1e-12);
  EXPECT_NEAR(results.direction[1], 0.8, 1e-12);
  const QORMathPlane& result = Impl(op.get())->ResultPlane();
  EXPECT_NEAR(result.GetOrigin().DistanceTo(QORMathPoint(4, -2, 1)), 0.0, 1e-12);

  // Position and plane are kept from the first run; just the direction is given again. Mode 2
  // answers the direction turned by a quarter: (x, y) becomes (y, -x), so (0.6, 0.8) becomes (0.8,
  // -0.6).
  ASSERT_EQ(op->SetDirection(2, direction), S_OK);
  ASSERT_EQ(op->Compute(), S_OK);
  results = Read(op.get());
  EXPECT_NEAR(results.direction[0], 0.8, 1e-12);
  EXPECT_NEAR(results.direction[1], -0.6, 1e-12);
}

// The accepted types are 1 to 6, 9, 10 and 16. Each row first computes with type 3 on z = 0 and
// then offers another plane at z = 1, so the type and the origin's height tell whether the call
// replaced both or neither.
TEST_F(PlaneConversionOperator, PlaneTypes) {
  const double position[3] = {3, 4, 12};
  const double none[3] = {0, 0, 0};
  const QORMathPlane other(QORMathPoint(0, 0, 1), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  const struct {
    int type;
    HRESULT result;
  } rows[] = {{0, E_FAIL},  {1, S_OK},    {2, S_OK},    {3, S_OK},    {4, S_OK},    {5, S_OK},
              {6, S_OK},    {7, E_FAIL},  {8, E_FAIL},  {9, S_OK},    {10, S_OK},   {11, E_FAIL},
              {12, E_FAIL}, {13, E_FAIL}, {14, E_FAIL}, {15, E_FAIL}, {16, S_OK},   {17, E_FAIL},
              {-1, E_FAIL}};
  for (const auto& row : rows) {
    QORITPSOperatorPlaneConv_var op = Ready(PointDimension(QORMathPoint(3, 4, 12)), kGround, 3, position, 0, none);
    ASSERT_EQ(op->Compute(), S_OK);
    EXPECT_EQ(op->SetPlane(&other, row.type), row.result) << row.type;
    unsigned char fits = 0;
    QORTPSOperatorPlaneConv* impl = Impl(op.get());
    if (row.result == S_OK) {
      // An accepted plane drops the results at once, so a getter cannot give an answer that
      // belongs to the previous plane.
      EXPECT_EQ(op->GetFits(&fits), E_FAIL) << row.type;  // to be computed again
      EXPECT_EQ(impl->PlaneType(), row.type);
      EXPECT_DOUBLE_EQ(impl->TrialPlane().GetOrigin().GetZ(), 1.0);
    } else {
      EXPECT_EQ(op->GetFits(&fits), S_OK) << row.type;  // nothing changed
      EXPECT_EQ(impl->PlaneType(), 3);
      EXPECT_DOUBLE_EQ(impl->TrialPlane().GetOrigin().GetZ(), 0.0);
    }
  }
  QORITPSOperatorPlaneConv_var op = Ready(PointDimension(QORMathPoint(3, 4, 12)), kGround, 3, position, 0, none);
  ASSERT_EQ(op->Compute(), S_OK);
  // A null plane is refused even with a valid type, and like a refused type it leaves the computed
  // results readable.
  EXPECT_EQ(op->SetPlane(nullptr, 3), E_FAIL);
  unsigned char fits = 0;
  EXPECT_EQ(op->GetFits(&fits), S_OK);
}

TEST_F(PlaneConversionOperator, ComputeNeedsEveryInputAndACase) {
  const double position[3] = {3, 4, 12};
  const double none[3] = {0, 0, 0};
  QORTPSAnnotation* dimension = PointDimension(QORMathPoint(3, 4, 12));

  QORITPSOperatorPlaneConv_var op = NewConversion();
  // A null annotation gives E_INVALIDARG here, whereas the other refusals in this test give
  // E_FAIL.
  EXPECT_EQ(op->Init(nullptr), E_INVALIDARG);
  EXPECT_EQ(op->Compute(), E_FAIL);
  ASSERT_EQ(op->Init(TPS(dimension).get()), S_OK);
  ASSERT_EQ(op->SetPosition(position), S_OK);
  ASSERT_EQ(op->SetPlane(&kGround, 3), S_OK);
  EXPECT_EQ(op->Compute(), E_FAIL);  // no SetDirection
  // Mode 0 goes with a zero vector; (3, 4, 12) is refused. The Compute that follows still fails,
  // so a refused call does not count as a direction given.
  EXPECT_EQ(op->SetDirection(0, position), E_FAIL);
  EXPECT_EQ(op->Compute(), E_FAIL);
  ASSERT_EQ(op->SetDirection(0, none), S_OK);
  ASSERT_EQ(op->Compute(), S_OK);

  unsigned char fits = 0;
  double offset = 0;
  double* p = nullptr;
  double* d = nullptr;
  // Asked after a successful Compute, so the null output is the one reason left for the failure.
  EXPECT_EQ(op->GetFits(nullptr), E_FAIL);
  // The position is the same as before, yet setting it makes all three getters fail: the setter
  // does not compare values.
  ASSERT_EQ(op->SetPosition(position), S_OK);  // a setter after Compute
  EXPECT_EQ(op->GetFits(&fits), E_FAIL);
  EXPECT_EQ(op->GetOffset(&offset), E_FAIL);
  EXPECT_EQ(op->GetPoints2D(&p, &d), E_FAIL);

  // An element that gives no advanced class: no case, no Compute.
  auto* bare = Keep(new QORMmrTTRSObject(2));
  bare->SetGeometry(PointElement(QORMathPoint(1, 1, 1)));
  // The missing case does not stop Init or the setters that Ready checks; it shows first in the
  // case code 0 and then in the failure of Compute.
  QORITPSOperatorPlaneConv_var noCase = Ready(Annotation(Linear, bare), kGround, 3, position, 0, none);
  ASSERT_EQ(Impl(noCase.get())->CaseCode(), 0);
  EXPECT_EQ(noCase->Compute(), E_FAIL);
}

TEST_F(PlaneConversionOperator, IsTrackedInMemoryWhenTheSwitchIsOn) {
  // The switch is a global that other tests share, so its value is saved here and put back at the
  // end.
  const int was = QORTPSPurifyEnv;
  QORTPSPurifyEnv = 1;
  // Read after the switch is turned on, so that both later readings are compared with a balance
  // taken under the same setting.
  const long before = QORTPSPurifyBalance();
  {
    // The inner scope releases the operator before the last reading. One living operator adds 1 to
    // the balance, and its release takes that 1 away again.
    QORITPSOperatorPlaneConv_var op = NewConversion();
    ASSERT_TRUE(op);
    EXPECT_EQ(QORTPSPurifyBalance(), before + 1);
  }
  EXPECT_EQ(QORTPSPurifyBalance(), before);
  QORTPSPurifyEnv = was;
}

}  // namespace

namespace {

// Creation by number and by name both make a new object, so the two handles differ in identity.
// Interface pointers cannot decide that: a second query on one object gives a different tie, and
// QORComCmp is what finds the two ties equal.
TEST_F(PlaneConversionOperator, ByNameAndByNumberNewObjects) {
  QORITPSOperatorPlaneConv_var byNumber = NewConversion();
  QORITPSOperatorPlaneConv_var byName;
  ASSERT_EQ(QORInstantiateComponent("QORTPSOperatorPlaneConv", IID_QORITPSOperatorPlaneConv, byName.OutPointer()),
            S_OK);
  ASSERT_TRUE(byNumber && byName);
  EXPECT_FALSE(QORComCmp(byNumber.get(), byName.get()));
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(byName.get());
  QORITPSOperatorPlaneConv_var again = QORQuery<QORITPSOperatorPlaneConv>(identity.get());
  EXPECT_NE(again.get(), byName.get());  // a new tie at every request
  EXPECT_TRUE(QORComCmp(again.get(), byName.get()));
}

}  // namespace
