// The plane of a dimension on a fillet: the gates on the dimension and its
// surface set, the section found where the annotation's plane crosses the
// fillet's spine, the three 2D points, the offset of a trial plane, a fillet
// in a local frame and the section plane at a position.
#include <gtest/gtest.h>

#include <cmath>

#include "OperatorFixture.h"
#include "QORComponentFactory.h"
#include "QORITPSOperatorPlaneOfDimOnFillet.h"
#include "QORMathConstants.h"
#include "QORMathTransformation.h"
#include "QORRGEObject.h"
#include "QORSurface.h"
#include "QORTPSAnnotation.h"
#include "QORTPSOperatorPlaneOfDimOnFillet.h"
#include "QORWQZContainer.h"
#include "QORZEKViewStandIn.h"

namespace {

// Checks the operator that works out the section of a fillet for a dimension: a flag, a radius, a
// plane, an offset and three 2D points. The fixture builds a fillet on a quarter cylinder or
// torus, attaches a dimension in a view, and the tests call the setters, then Compute, then the
// Gets. Planes made here have directions x and z, hence the normal (0, -1, 0), and a 2D point
// reads as model x and z. Setters drop earlier results, so Compute has to follow them. The
// expected points lie on a circle of the fillet's radius, the outer two 45 degrees either side of
// the middle one.
QORMathPlane ThroughY(double iY) {
  return QORMathPlane(QORMathPoint(0, iY, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1));
}

void ExpectPoint(const QORMathPoint2D& iPoint, double iX, double iY, const char* iWhat) {
  // The expected values are written with five decimals, so a tighter tolerance would fail on
  // rounding alone.
  EXPECT_NEAR(iPoint.GetX(), iX, 1e-5) << iWhat;
  EXPECT_NEAR(iPoint.GetY(), iY, 1e-5) << iWhat;
}

void ExpectPoint(const QORMathPoint& iPoint, double iX, double iY, double iZ, const char* iWhat) {
  EXPECT_NEAR(iPoint.GetX(), iX, 1e-5) << iWhat;
  EXPECT_NEAR(iPoint.GetY(), iY, 1e-5) << iWhat;
  EXPECT_NEAR(iPoint.GetZ(), iZ, 1e-5) << iWhat;
}

}  // namespace

class FilletPlaneOperator : public OperatorTest {
 protected:
  void SetUp() override {
    OperatorTest::SetUp();
    factory_ = Keep(QORCreateWQZContainer(0.001));
  }

  // F: a quarter cylinder of radius 2 about the line x = 8, z = 8; u from
  // (0, 0, 1) to (1, 0, 0) in [0, pi/2], v = y in [0, 10].
  QORSurface* QuarterCylinder() {
    QORSurface* surface = QORSurface::CreateCylinder(QORMathPoint(8, 0, 8), QORMathVector(0, 1, 0), 2.0);
    surface->SetFrame(QORMathPoint(8, 0, 8), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));
    // With this frame u = 0 gives (8, y, 10) and u = pi/2 gives (10, y, 8). The middle, u = pi/4,
    // has x and z both at 8 + 2 * 0.70711 = 9.41421.
    surface->SetParamBox(0.0, QORPI / 2.0, 0.0, 10.0);
    return surface;
  }
  // A torus about z through (0, 0, 9), radii 4 and 1, u and v in [0, pi/2].
  QORSurface* QuarterTorus() {
    QORSurface* surface = QORSurface::CreateTorus(QORMathPoint(0, 0, 9), QORMathVector(0, 0, 1), 4.0, 1.0);
    surface->SetFrame(QORMathPoint(0, 0, 9), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0));
    // Here v runs around the tube, from the outer side at v = 0 to the top at v = pi/2, and u runs
    // along the fillet. On the cylinder the roles are swapped, so the two surfaces cover both
    // parameter directions.
    surface->SetParamBox(0.0, QORPI / 2.0, 0.0, QORPI / 2.0);
    return surface;
  }
  // A fillet set (advanced class 18, canonicity 0) on the surface, its face
  // marked with the radius.
  QORMmrTTRSObject* FilletSet(QORSurface* iSurface, double iRadius, int iAdvancedClass = 18) {
    iSurface->SetContainer(factory_);
    auto* ttrs = Keep(new QORMmrTTRSObject(4));
    ttrs->AddFace(iSurface);
    // The caller's reference ends here; the set keeps the surface through its face.
    iSurface->Release();
    // The face exists only after AddFace, so the radius can't be marked earlier.
    Element(ttrs)->Face()->SetFilletRadius(iRadius);
    ttrs->SetAdvancedClass(iAdvancedClass);
    ttrs->SetCanonicity(0, 0, nullptr);
    return ttrs;
  }
  static QORRGEObject* Element(QORMmrTTRSObject* iTTRS) {
    // The element is expected as the second component. The cast gives null for another type, and
    // the callers use the result unchecked.
    return dynamic_cast<QORRGEObject*>(iTTRS->Components()[1].get());
  }
  // A dimension of main type 1 and sub type 2 on the set, in the view through
  // (0, viewY, 0) with directions x and z; its own plane the view plane.
  QORTPSAnnotation* Dimension(QORBaseUnknown* iTTRS, double iViewY = 3.0, int iMain = 1, int iSub = 2) {
    auto* dimension =
        Keep(new QORTPSAnnotation("QORTPSDimension", QORTPSRole::TPS | QORTPSRole::Drawable | QORTPSRole::ZEKDrawable));
    dimension->AddTTRS(iTTRS);
    dimension->SetPlane(ThroughY(iViewY));
    auto* view = Keep(new QORZEKViewStandIn(ThroughY(iViewY)));
    view->SetSupportElement(Keep(new QORObject("QORTestSupport")));
    dimension->SetView(view);
    dimension->AddIntegerAttribute("DimensionMainType", true, iMain);
    dimension->AddIntegerAttribute("DimensionSubType", true, iSub);
    return dimension;
  }
  static QORITPSOperatorPlaneOfDimOnFillet_var NewOperator() {
    QORITPSOperatorPlaneOfDimOnFillet* op = nullptr;
    EXPECT_EQ(QORInstantiateComponent("QORTPSOperatorPlaneOfDimOnFillet", IID_QORITPSOperatorPlaneOfDimOnFillet,
                                      reinterpret_cast<void**>(&op)),
              S_OK);
    return QORITPSOperatorPlaneOfDimOnFillet_var::Adopt(op);
  }
  static QORITPS_var TPS(QORBaseUnknown* iAnnotation) { return QORQuery<QORITPS>(iAnnotation); }

  struct Gets {
    HRESULT flag, plane, offset, value, points;
    // The value 9 is not an expected flag, so a GetFlag that writes nothing can be told from one
    // that writes 0 or 1.
    unsigned char flagValue = 9;
  };
  static Gets ReadAll(QORITPSOperatorPlaneOfDimOnFillet* iOp) {
    Gets gets{};
    QORMathPlane plane;
    double offset = 0.0, value = 0.0;
    QORMathPoint2D p1, p2, p3;
    gets.flag = iOp->GetFlag(&gets.flagValue);
    gets.plane = iOp->GetPlane(&plane);
    gets.offset = iOp->GetOffset(&offset);
    gets.value = iOp->GetValue(&value);
    gets.points = iOp->GetPoints2D(&p1, &p2, &p3);
    return gets;
  }

  QORGeoFactory* factory_ = nullptr;
};

TEST_F(FilletPlaneOperator, GatesOnTheDimensionAndItsSurfaceSet) {
  struct Case {
    const char* what;
    int advancedClass, canonicity, subType;
    bool twoLeaves;
    // The flag says whether the dimension passed the checks on class, canonicity and sub type. Two
    // leaf sets pass those and fail afterwards, which is why that case has flag 1 although its
    // Compute fails.
    unsigned char flag;
  } cases[] = {
      {"advanced class 17", 17, 0, 2, false, 0},
      {"canonicity 1", 18, 1, 2, false, 0},
      {"sub type 1", 18, 0, 1, false, 0},
      {"two leaf sets", 18, 0, 2, true, 1},
  };
  for (const Case& c : cases) {
    QORBaseUnknown* target = nullptr;
    if (c.twoLeaves) {
      auto* composite = Keep(new QORMmrTTRSObject(5));
      composite->SetComposite(true);
      composite->AddComponent(FilletSet(QuarterCylinder(), 2.0));
      composite->AddComponent(FilletSet(QuarterCylinder(), 2.0));
      // The composite itself needs the class and canonicity of a fillet; otherwise it would be
      // turned down before its leaves matter.
      composite->SetAdvancedClass(c.advancedClass);
      composite->SetCanonicity(c.canonicity, 0, nullptr);
      target = composite;
    } else {
      QORMmrTTRSObject* set = FilletSet(QuarterCylinder(), 2.0, c.advancedClass);
      set->SetCanonicity(c.canonicity, 0, nullptr);
      target = set;
    }
    QORITPSOperatorPlaneOfDimOnFillet_var op = NewOperator();
    ASSERT_EQ(op->SetDimension(TPS(Dimension(target, 3.0, 1, c.subType)).get()), S_OK);
    EXPECT_EQ(op->Compute(), E_FAIL) << c.what;
    const Gets gets = ReadAll(op.get());
    // After a failed Compute the flag can still be read, while the other four Gets fail.
    EXPECT_EQ(gets.flag, S_OK) << c.what;
    EXPECT_EQ(gets.flagValue, c.flag) << c.what;
    EXPECT_EQ(gets.plane, E_FAIL) << c.what;
    EXPECT_EQ(gets.offset, E_FAIL) << c.what;
    EXPECT_EQ(gets.value, E_FAIL) << c.what;
    EXPECT_EQ(gets.points, E_FAIL) << c.what;
  }
  QORITPSOperatorPlaneOfDimOnFillet_var op = NewOperator();
  EXPECT_EQ(op->Compute(), E_FAIL) << "no dimension";
  EXPECT_EQ(op->SetDimension(nullptr), E_FAIL);
  EXPECT_EQ(op->SetPlane(nullptr), E_FAIL);
  EXPECT_EQ(op->SetPosition(nullptr), E_FAIL);
}

TEST_F(FilletPlaneOperator, TheSectionWhereTheAnnotationPlaneCrossesTheSpine) {
  QORITPS_var dimension = TPS(Dimension(FilletSet(QuarterCylinder(), 2.0)));
  QORITPSOperatorPlaneOfDimOnFillet_var op = NewOperator();
  ASSERT_EQ(op->SetDimension(dimension.get()), S_OK);
  // The count is taken with the fillet's surface already in the container, so it should be the
  // same after each run. The second run also shows that Compute can be repeated without a setter.
  const int held = factory_->GetGeometryCount();
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(op->Compute(), S_OK) << run;
    unsigned char flag = 0;
    double value = 0.0, offset = 1.0;
    QORMathPoint2D p1, p2, p3;
    QORMathPlane plane;
    EXPECT_EQ(op->GetFlag(&flag), S_OK);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(op->GetValue(&value), S_OK);
    EXPECT_DOUBLE_EQ(value, 2.0);
    ASSERT_EQ(op->GetPoints2D(&p1, &p2, &p3), S_OK);
    // These are the arc's ends and middle around the centre (8, 8) with radius 2: (8 + 2, 8), then
    // 45 degrees further on, then (8, 8 + 2).
    ExpectPoint(p1, 10.0, 8.0, "first");
    ExpectPoint(p2, 9.41421, 9.41421, "second");
    ExpectPoint(p3, 8.0, 10.0, "third");
    EXPECT_EQ(op->GetOffset(&offset), S_OK);
    EXPECT_NEAR(offset, 0.0, 1e-12);
    EXPECT_EQ(op->GetPlane(&plane), S_OK);
    ExpectPoint(plane.GetOrigin(), 0, 3, 0, "the annotation's plane");
    EXPECT_EQ(factory_->GetGeometryCount(), held) << "iso curves, planes and points are removed after use";
  }
  // Any setter clears the results.
  const QORMathPlane trial = ThroughY(5.0);
  const double position[3] = {9, 4, 9.5};
  for (int setter = 0; setter < 3; ++setter) {
    ASSERT_EQ(op->Compute(), S_OK);
    // Passing the very same dimension again clears the results too; no comparison with the old
    // value spares them. The flag is lost as well, unlike after a failed Compute.
    if (setter == 0) op->SetDimension(dimension.get());
    if (setter == 1) op->SetPlane(&trial);
    if (setter == 2) op->SetPosition(position);
    const Gets gets = ReadAll(op.get());
    EXPECT_EQ(gets.flag, E_FAIL) << setter;
    EXPECT_EQ(gets.plane, E_FAIL) << setter;
    EXPECT_EQ(gets.offset, E_FAIL) << setter;
    EXPECT_EQ(gets.value, E_FAIL) << setter;
    EXPECT_EQ(gets.points, E_FAIL) << setter;
  }
}

TEST_F(FilletPlaneOperator, TheOffsetOfATrialPlaneFromTheViewPlane) {
  struct Case {
    QORMathPlane trial;
    double offset;
  } cases[] = {
      {ThroughY(5.0), -2.0},  // parallel: measured from the view plane
      {QORMathPlane(QORMathPoint(0, 5, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)), 0.0},  // not parallel
  };
  // The view plane is y = 3 with its normal along -y, so the trial plane y = 5 lies at (5 - 3) *
  // -1 = -2. The horizontal plane has no constant distance to the view plane and gives 0.
  for (const Case& c : cases) {
    QORITPSOperatorPlaneOfDimOnFillet_var op = NewOperator();
    op->SetDimension(TPS(Dimension(FilletSet(QuarterCylinder(), 2.0))).get());
    op->SetPlane(&c.trial);
    ASSERT_EQ(op->Compute(), S_OK);
    double offset = 9.0;
    EXPECT_EQ(op->GetOffset(&offset), S_OK);
    EXPECT_NEAR(offset, c.offset, 1e-12);
    QORMathPoint2D p1, p2, p3;
    ASSERT_EQ(op->GetPoints2D(&p1, &p2, &p3), S_OK);
    // The section points are pinned only for the parallel plane. The cylinder's section is the
    // same at y = 5 as at y = 3, so they match the values found without a trial plane.
    if (c.offset != 0.0) {
      ExpectPoint(p1, 10.0, 8.0, "first");
      ExpectPoint(p2, 9.41421, 9.41421, "second");
      ExpectPoint(p3, 8.0, 10.0, "third");
    }
  }
}

TEST_F(FilletPlaneOperator, AFilletWhoseSectionRunsAlongVInALocalFrame) {
  // The surface point lies 0.95380 from the centre in the view plane: it is
  // put at the radius.
  for (int local = 0; local < 2; ++local) {
    QORMmrTTRSObject* set = FilletSet(QuarterTorus(), 1.0);
    // The element's placement lifts the torus by 20, while the view plane stays in the model
    // frame. Only the second coordinate of the points may change.
    if (local) Element(set)->SetTransformation(QORMathTransformation(QORMathVector(0, 0, 20)));
    QORITPSOperatorPlaneOfDimOnFillet_var op = NewOperator();
    op->SetDimension(TPS(Dimension(set, 2.0)).get());
    ASSERT_EQ(op->Compute(), S_OK) << local;
    QORMathPoint2D p1, p2, p3;
    ASSERT_EQ(op->GetPoints2D(&p1, &p2, &p3), S_OK);
    const double shift = local ? 20.0 : 0.0;
    // The curve at the middle of v has radius 4 + 0.70711 = 4.70711 and meets y = 2 at x =
    // 4.26109, z = 9.70711. The tube's centre there is seen at (3.62098, 9) in the view. The
    // direction from centre to point, stretched to length 1, gives the second point (4.29209,
    // 9.74136); turning it by 45 degrees each way gives the other two.
    ExpectPoint(p1, 4.61975, 9.04967 + shift, "first");
    ExpectPoint(p2, 4.29209, 9.74136 + shift, "second");
    ExpectPoint(p3, 3.57131, 9.99877 + shift, "third");
    QORMathPlane plane;
    EXPECT_EQ(op->GetPlane(&plane), S_OK);
    ExpectPoint(plane.GetOrigin(), 0, 2, 0, "the annotation's plane, back in the model frame");
    // The normal of a plane with directions x and z is x cross z, which is -y. The sign shows that
    // the way through the local frame hasn't flipped the plane.
    EXPECT_NEAR(plane.GetNormal().GetY(), -1.0, 1e-12);
  }
}

TEST_F(FilletPlaneOperator, TheSectionPlaneAtAPosition) {
  QORTPSAnnotation* dimension = Dimension(FilletSet(QuarterCylinder(), 2.0));
  struct Case {
    double position[3];
    QORMathPoint through;
  } cases[] = {
      {{9, 4, 9.5}, QORMathPoint(9.10940, 4, 9.66410)},
      // Beyond the box: the projection fails, the plane lies at the box's centre.
      {{9, 14, 9.5}, QORMathPoint(9.41421, 5, 9.41421)},
  };
  for (const Case& c : cases) {
    // The operator is used as a plain object here, because ComputeSectionPlane is called on the
    // class and not through the interface handle.
    QORTPSOperatorPlaneOfDimOnFillet op;
    op.SetDimension(TPS(dimension).get());
    QORMathPlane plane;
    // Having a dimension is not enough; the call fails until a position is set.
    EXPECT_EQ(op.ComputeSectionPlane(plane), E_FAIL) << "no position";
    op.SetPosition(c.position);
    ASSERT_EQ(op.ComputeSectionPlane(plane), S_OK);
    // Seen from the axis at (8, 8), the position (9, 9.5) lies in the direction (1, 1.5), of
    // length 1.80278. Scaled to the radius 2 that is (1.10940, 1.66410), hence the point (9.10940,
    // 4, 9.66410).
    EXPECT_NEAR(plane.DistanceTo(c.through), 0.0, 1e-5);
    EXPECT_NEAR(plane.GetOrigin().DistanceTo(c.through), 0.0, 1e-5);
    // The section plane must be perpendicular to the spine, which runs along y; either sense of
    // the normal is accepted.
    EXPECT_NEAR(std::fabs(plane.GetNormal().GetY()), 1.0, 1e-9);
    unsigned char flag = 0;
    EXPECT_EQ(op.GetFlag(&flag), E_FAIL) << "the result bits stay clear";
  }
}

TEST_F(FilletPlaneOperator, WithoutAViewThePlanesAreTheDimensionsOwn) {
  // First a dimension in the view y = 3, then one in no view whose own plane
  // is y = 5: its planes are its own, not those of the dimension before.
  QORITPSOperatorPlaneOfDimOnFillet_var op = NewOperator();
  // The same operator is used for both dimensions on purpose: a view plane left over from this one
  // would show up as y = 3 in the second result.
  op->SetDimension(TPS(Dimension(FilletSet(QuarterCylinder(), 2.0))).get());
  ASSERT_EQ(op->Compute(), S_OK);
  auto* noView =
      Keep(new QORTPSAnnotation("QORTPSDimension", QORTPSRole::TPS | QORTPSRole::Drawable | QORTPSRole::ZEKDrawable));
  noView->AddTTRS(FilletSet(QuarterCylinder(), 2.0));
  noView->SetPlane(ThroughY(5.0));
  noView->AddIntegerAttribute("DimensionMainType", true, 1);
  noView->AddIntegerAttribute("DimensionSubType", true, 2);
  op->SetDimension(TPS(noView).get());
  ASSERT_EQ(op->Compute(), S_OK);
  QORMathPlane plane;
  ASSERT_EQ(op->GetPlane(&plane), S_OK);
  ExpectPoint(plane.GetOrigin(), 0, 5, 0, "the dimension's own plane");
  double offset = 1.0;
  EXPECT_EQ(op->GetOffset(&offset), S_OK);
  // With no view and no trial plane both planes come from the dimension, so the distance between
  // them is 0.
  EXPECT_NEAR(offset, 0.0, 1e-12) << "plane B is plane A";
  QORMathPoint2D p1, p2, p3;
  ASSERT_EQ(op->GetPoints2D(&p1, &p2, &p3), S_OK);
  ExpectPoint(p2, 9.41421, 9.41421, "second");
}

TEST_F(FilletPlaneOperator, APlaneThatMissesTheSpineTakesACornerOfTheDomain) {
  // The view y = -10 does not cross the spine (y in [0, 10]) and its origin
  // projects outside the box: the low corner (8, 0, 10) carries the section.
  QORITPSOperatorPlaneOfDimOnFillet_var op = NewOperator();
  op->SetDimension(TPS(Dimension(FilletSet(QuarterCylinder(), 2.0), -10.0)).get());
  ASSERT_EQ(op->Compute(), S_OK);
  QORMathPoint2D p1, p2, p3;
  ASSERT_EQ(op->GetPoints2D(&p1, &p2, &p3), S_OK);
  // The corner (8, 0, 10) lies at 90 degrees around the centre (8, 8) and becomes the second
  // point. The others follow at 45 and 135 degrees: 8 + 1.41421 = 9.41421 and 8 - 1.41421 =
  // 6.58579 in x. The third therefore lies outside the quarter that the surface covers.
  ExpectPoint(p1, 9.41421, 9.41421, "first");
  ExpectPoint(p2, 8.0, 10.0, "second");
  ExpectPoint(p3, 6.58579, 9.41421, "third");
}
