// The view-plane operator: the plane of a view oriented by two view
// directions (normal against the first, second direction the in-plane axis
// nearest the second), the refused direction pairs, and the protocol.
#include <gtest/gtest.h>

#include "OperatorFixture.h"
#include "QORComponentFactory.h"
#include "QORObjectModeler.h"
#include "QORITPSOperatorViewPlane.h"
#include "QORTPSPurify.h"

namespace {

// Each test takes a fresh operator through SetPlane, SetViewDirections, Compute and GetPlane. The
// operator keeps its inputs between calls, but a new plane or a refused pair of directions drops
// the computed result, so GetPlane answers again only after another Compute.
class ViewPlaneOperator : public OperatorTest {
 protected:
  static QORITPSOperatorViewPlane_var NewOperator() {
    QORITPSOperatorViewPlane_var op;
    // EXPECT and not ASSERT, since a fatal gtest assertion cannot be used in a function that
    // returns a value; the test then goes on with whatever the handle holds.
    EXPECT_EQ(QORInstantiateComponent("QORTPSOperatorViewPlane", IID_QORITPSOperatorViewPlane, op.OutPointer()),
              S_OK);
    return op;
  }
  // The plane Compute gave, or nothing.
  static bool Result(QORITPSOperatorViewPlane* iOperator, QORMathPlane& oPlane) {
    // Null beforehand, so that a call reporting success without giving a plane also counts as no
    // result. The plane handed out belongs to the caller, hence the copy and the delete.
    QORMathPlane* plane = nullptr;
    if (FAILED(iOperator->GetPlane(&plane)) || !plane) return false;
    oPlane = *plane;
    delete plane;
    return true;
  }
  // Compares components and not just the angle, so the length counts too: a plane given with (0,
  // 2, 0) and (0, 0, 3) must come back with unit directions.
  static void ExpectVector(const QORMathVector& iActual, const QORMathVector& iExpected, const char* iWhat) {
    EXPECT_NEAR(iActual.GetX(), iExpected.GetX(), 1e-12) << iWhat;
    EXPECT_NEAR(iActual.GetY(), iExpected.GetY(), 1e-12) << iWhat;
    EXPECT_NEAR(iActual.GetZ(), iExpected.GetZ(), 1e-12) << iWhat;
  }
};

TEST_F(ViewPlaneOperator, OrientsThePlaneByTheViewDirections) {
  // In each row u x v is the normal turned against the first view direction. In the first, (0, -1,
  // 0) x (0, 0, 1) = (-1, 0, 0), whose product with (2, 1, 0) is -2. The v expected is an axis and
  // not the view direction itself: (-1, 0.2, 0) gives (-1, 0, 0).
  const struct {
    QORMathPlane plane;
    QORMathVector first, second;  // the view directions
    QORMathVector u, v;           // the directions expected
  } rows[] = {
      // Normal (1, 0, 0) along D1: reversed; the in-plane axis nearest D2 is +z.
      {QORMathPlane(QORMathPoint(0, 0, 5), QORMathVector(0, 2, 0), QORMathVector(0, 0, 3)), QORMathVector(2, 1, 0),
       QORMathVector(0, 1, 1), QORMathVector(0, -1, 0), QORMathVector(0, 0, 1)},
      // Normal (0, 0, 1) against D1: kept; D2 along -x.
      {QORMathPlane(QORMathPoint(1, 2, 3), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)), QORMathVector(0, 0, -1),
       QORMathVector(-1, 0.2, 0), QORMathVector(0, 1, 0), QORMathVector(-1, 0, 0)},
      // Skewed directions of a plane z = 0 seen from below with D2 along +y.
      {QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(1, 1, 0), QORMathVector(-3, 1, 0)), QORMathVector(0, 0, 1),
       QORMathVector(0, 1, 0), QORMathVector(-1, 0, 0), QORMathVector(0, 1, 0)},
  };
  for (const auto& row : rows) {
    QORITPSOperatorViewPlane_var op = NewOperator();
    ASSERT_EQ(op->SetPlane(&row.plane), S_OK);
    ASSERT_EQ(op->SetViewDirections(&row.first, &row.second), S_OK);
    ASSERT_EQ(op->Compute(), S_OK);
    QORMathPlane result;
    ASSERT_TRUE(Result(op.get(), result));
    // Only the directions change; the origin of the plane given is kept.
    EXPECT_NEAR(result.GetOrigin().DistanceTo(row.plane.GetOrigin()), 0.0, 1e-12);
    ExpectVector(result.GetFirstDirection(), row.u, "first direction");
    ExpectVector(result.GetSecondDirection(), row.v, "second direction");
    EXPECT_LT(result.GetNormal() * row.first, 0.0);
  }
}

TEST_F(ViewPlaneOperator, ARefusedPairLeavesTheDirectionsGivenBefore) {
  QORITPSOperatorViewPlane_var op = NewOperator();
  const QORMathPlane plane(QORMathPoint(0, 0, 5), QORMathVector(0, 2, 0), QORMathVector(0, 0, 3));
  const QORMathVector d1(2, 1, 0), d2(0, 1, 1);
  ASSERT_EQ(op->SetPlane(&plane), S_OK);
  ASSERT_EQ(op->SetViewDirections(&d1, &d2), S_OK);
  ASSERT_EQ(op->Compute(), S_OK);
  QORMathPlane first;
  ASSERT_TRUE(Result(op.get(), first));

  // The refused pairs: parallel though opposite and of different lengths, a zero vector, one of
  // length 1e-7, and a null on either side.
  const QORMathVector x(1, 0, 0), minusThreeX(-3, 0, 0), zero(0, 0, 0), y(0, 1, 0), tiny(1e-7, 0, 0);
  const struct {
    const QORMathVector* a;
    const QORMathVector* b;
  } refused[] = {{&x, &minusThreeX}, {&zero, &y}, {&tiny, &y}, {&x, nullptr}, {nullptr, &y}};
  for (const auto& pair : refused) {
    EXPECT_EQ(op->SetViewDirections(pair.a, pair.b), E_FAIL);
    QORMathPlane none;
    EXPECT_FALSE(Result(op.get(), none));  // the result is to be computed again
    // Neither the plane nor d1 and d2 are set again, so this succeeds only if the refused call
    // left the earlier inputs in place.
    ASSERT_EQ(op->Compute(), S_OK);
    QORMathPlane again;
    ASSERT_TRUE(Result(op.get(), again));
    ExpectVector(again.GetFirstDirection(), first.GetFirstDirection(), "kept first");
    ExpectVector(again.GetSecondDirection(), first.GetSecondDirection(), "kept second");
  }
}

TEST_F(ViewPlaneOperator, ComputeNeedsBothInputsAndGetPlaneAComputation) {
  const QORMathPlane plane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  const QORMathVector d1(0, 0, -1), d2(0, 1, 0);
  QORMathPlane* out = nullptr;

  QORITPSOperatorViewPlane_var planeOnly = NewOperator();
  EXPECT_EQ(planeOnly->GetPlane(&out), E_FAIL);
  EXPECT_EQ(planeOnly->SetPlane(nullptr), E_FAIL);
  ASSERT_EQ(planeOnly->SetPlane(&plane), S_OK);
  // The null plane was refused and the real one accepted, so only the directions are lacking here.
  EXPECT_EQ(planeOnly->Compute(), E_FAIL);
  EXPECT_EQ(planeOnly->GetPlane(&out), E_FAIL);

  QORITPSOperatorViewPlane_var directionsOnly = NewOperator();
  ASSERT_EQ(directionsOnly->SetViewDirections(&d1, &d2), S_OK);
  EXPECT_EQ(directionsOnly->Compute(), E_FAIL);

  // The inputs may come in either order, and the failed Compute has not used up the directions set
  // before it.
  ASSERT_EQ(directionsOnly->SetPlane(&plane), S_OK);
  ASSERT_EQ(directionsOnly->Compute(), S_OK);
  EXPECT_EQ(directionsOnly->GetPlane(nullptr), E_FAIL);
  // Two reads, two copies of their own.
  QORMathPlane* a = nullptr;
  QORMathPlane* b = nullptr;
  ASSERT_EQ(directionsOnly->GetPlane(&a), S_OK);
  ASSERT_EQ(directionsOnly->GetPlane(&b), S_OK);
  // With one shared plane the two deletes below would free the same object twice.
  EXPECT_NE(a, b);
  delete a;
  delete b;
  // A new plane clears the result.
  ASSERT_EQ(directionsOnly->SetPlane(&plane), S_OK);
  // The plane is the same as before, yet setting it still clears the result.
  EXPECT_EQ(directionsOnly->GetPlane(&out), E_FAIL);
  // No failed GetPlane in this test has written to the pointer.
  EXPECT_EQ(out, nullptr);
}

TEST_F(ViewPlaneOperator, IsAComponentOfItsOwnTrackedInMemory) {
  const int was = QORTPSPurifyEnv;
  // Switched on before the operator is made, so that its creation is counted; the former value is
  // put back at the end.
  QORTPSPurifyEnv = 1;
  const long before = QORTPSPurifyBalance();
  {
    // The handle lives only in this block, so its release comes before the balance is read again.
    QORITPSOperatorViewPlane_var op = NewOperator();
    ASSERT_TRUE(op);
    EXPECT_EQ(QORTPSPurifyBalance(), before + 1);
    QORBaseUnknown* impl = QORObjectModeler::TieExtension(op.get());
    ASSERT_NE(impl, nullptr);
    EXPECT_STREQ(impl->GetMetaObject()->GetClassName(), "QORTPSOperatorViewPlane");
  }
  EXPECT_EQ(QORTPSPurifyBalance(), before);
  QORTPSPurifyEnv = was;
}

}  // namespace
