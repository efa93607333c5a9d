// The plane of a dimension on the cylinders or planes of a general surface
// set: the end points and value by advanced class, the 2D check against the
// relative tolerance, the direction check, the elements seen only in the
// second pass, and the end points read back in 3D.
#include <gtest/gtest.h>

#include <cmath>

#include "OperatorFixture.h"
#include "QORComponentFactory.h"
#include "QORGeomSurface.h"
#include "QORExtensionMacros.h"
#include "QORITPSOperatorPlaneOfDimOnGSM.h"
#include "QORIZEKDimOnGSMData.h"
#include "QORMathConstants.h"
#include "QORSurface.h"
#include "QORTPSAnnotation.h"
#include "QORTPSOperatorPlaneOfDimOnGSM.h"
#include "QORZEKViewStandIn.h"

namespace {

// Holds the ratio that GetRelativeTolerance reports. It is returned by reference, so a test that
// assigned to it would change the tolerance for later tests in the same process, since nothing
// here resets it.
double& Ratio() {
  static double ratio = 0.3;
  return ratio;
}

}  // namespace

// The placement data of the test's dimensions on general surface sets.
class QORETestGSMData : public QORBaseUnknown, public QORDelegation<QORIZEKDimOnGSMData, QORETestGSMData> {
  QOR_DECLARE_CLASS(QORETestGSMData)
 public:
  QOR_DELEGATE_TO(static_cast<QORIZEKDimOnGSMData*>(nullptr), E_NOTIMPL)
  HRESULT GetRelativeTolerance(double* ioRatio) {
    *ioRatio = Ratio();
    return S_OK;
  }
};
// The last argument is the late type that ties this data to an object. A dimension built with the
// default late type "QORTPSDimension" does not pick up the 0.3 above; one built as
// "QORTestGSMDimension" does.
QOR_DEFINE_CLASS(QORETestGSMData, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTestGSMDimension")
QOR_DEFINE_TIE(QORIZEKDimOnGSMData, QORETestGSMData, QORTieNew)

class GSMPlaneOperator : public OperatorTest {
 protected:
  void SetUp() override {
    OperatorTest::SetUp();
    // SetUp runs before each test, but a function-local static is initialised once, so the tie is
    // registered a single time per process.
    static const bool registered = [] {
      QORRegister_QORETestGSMData_QORIZEKDimOnGSMData();
      return true;
    }();
    (void)registered;
  }
  static QORMathPlane Plane(const QORMathPoint& iOrigin, const QORMathVector& iFirst, const QORMathVector& iSecond) {
    return QORMathPlane(iOrigin, iFirst, iSecond);
  }
  // Builds a full turn about the z axis, 10 high, with the angle counted from x. The caller owns
  // the returned surface until it hands it to Set.
  static QORSurface* Cylinder(const QORMathPoint& iOrigin, double iRadius) {
    QORSurface* surface = QORSurface::CreateCylinder(iOrigin, QORMathVector(0, 0, 1), iRadius);
    surface->SetFrame(iOrigin, QORMathVector(0, 0, 1), QORMathVector(1, 0, 0));
    surface->SetParamBox(0, 2 * QORPI, 0, 10);
    return surface;
  }
  static QORSurface* PlaneSurface(const QORMathPoint& iOrigin, const QORMathVector& iNormal) {
    QORSurface* surface = QORSurface::CreatePlane(iOrigin, iNormal);
    surface->SetParamBox(-5, 5, -5, 5);
    return surface;
  }
  // A set of the advanced class on the surfaces (taken over), canonicity 0:
  // a simple set on one surface, else a composite of one simple set per surface.
  QORMmrTTRSObject* Set(int iAdvancedClass, std::initializer_list<QORSurface*> iSurfaces) {
    auto* ttrs = Keep(new QORMmrTTRSObject(5));
    ttrs->SetComposite(iSurfaces.size() > 1);
    // The number of surfaces decides the shape of the set: one face goes straight onto it, while
    // two or more each get a member set of their own, added in list order. That order matters to
    // callers, as the first surface supplies the first end point or the first normal.
    for (QORSurface* surface : iSurfaces) {
      if (iSurfaces.size() == 1) {
        ttrs->AddFace(surface);
      } else {
        auto* member = Keep(new QORMmrTTRSObject(1));
        member->AddFace(surface);
        ttrs->AddComponent(member);
      }
      // Ends the caller's reference, so build a new surface for each call and do not use one after
      // passing it here, unless another reference is held.
      surface->Release();
    }
    ttrs->SetAdvancedClass(iAdvancedClass);
    ttrs->SetCanonicity(0, 0, nullptr);
    return ttrs;
  }
  // A dimension on the set whose own plane and view plane is the plane.
  QORTPSAnnotation* Dimension(QORBaseUnknown* iTTRS, const QORMathPlane& iPlane, int iMain = 1, int iSub = 1,
                              const char* iLateType = "QORTPSDimension") {
    auto* dimension =
        Keep(new QORTPSAnnotation(iLateType, QORTPSRole::TPS | QORTPSRole::Drawable | QORTPSRole::ZEKDrawable));
    dimension->AddTTRS(iTTRS);
    dimension->SetPlane(iPlane);
    // The view gets the same plane as the dimension, so the 2D coordinates the tests expect can be
    // read directly in the axes of iPlane.
    auto* view = Keep(new QORZEKViewStandIn(iPlane));
    view->SetSupportElement(Keep(new QORObject("QORTestSupport")));
    dimension->SetView(view);
    dimension->AddIntegerAttribute("DimensionMainType", true, iMain);
    // On a single cylinder the sub type selects what is measured: 1 gives the diameter and 2 the
    // radius.
    dimension->AddIntegerAttribute("DimensionSubType", true, iSub);
    return dimension;
  }
  // Creates a new operator by name, gives it the dimension and runs it. The handle comes back even
  // when iExpected is a failure, so a test can then check what the getters answer.
  static QORITPSOperatorPlaneOfDimOnGSM_var Computed(QORBaseUnknown* iDimension, HRESULT iExpected = S_OK) {
    QORITPSOperatorPlaneOfDimOnGSM* op = nullptr;
    EXPECT_EQ(QORInstantiateComponent("QORTPSOperatorPlaneOfDimOnGSM", IID_QORITPSOperatorPlaneOfDimOnGSM,
                                      reinterpret_cast<void**>(&op)),
              S_OK);
    QORITPSOperatorPlaneOfDimOnGSM_var handle = QORITPSOperatorPlaneOfDimOnGSM_var::Adopt(op);
    EXPECT_EQ(handle->SetDimension(QORQuery<QORITPS>(iDimension).get()), S_OK);
    EXPECT_EQ(handle->Compute(), iExpected);
    return handle;
  }
  // The ends are compared in order, so swapped points fail. A failed ASSERT leaves this helper but
  // not the calling test.
  static void ExpectEnds(QORITPSOperatorPlaneOfDimOnGSM* iOp, double iX1, double iY1, double iX2, double iY2,
                         const char* iWhat) {
    double first[2] = {0, 0}, second[2] = {0, 0};
    ASSERT_EQ(iOp->GetPoint2D(1, first), S_OK) << iWhat;
    ASSERT_EQ(iOp->GetPoint2D(2, second), S_OK) << iWhat;
    // The tolerance is 1e-5 because some expected values, such as -0.61215, are written to five
    // decimals.
    EXPECT_NEAR(first[0], iX1, 1e-5) << iWhat;
    EXPECT_NEAR(first[1], iY1, 1e-5) << iWhat;
    EXPECT_NEAR(second[0], iX2, 1e-5) << iWhat;
    EXPECT_NEAR(second[1], iY2, 1e-5) << iWhat;
  }
};

// The axis passes through x = 2 and the radius is 1.5. Sub type 1 runs from 2 - 1.5 = 0.5 to 2 +
// 1.5 = 3.5, and sub type 2 from the axis at 2.0 to 3.5.
TEST_F(GSMPlaneOperator, ACylinderGivesItsDiameterOrItsRadius) {
  const QORMathPlane view = Plane(QORMathPoint(0, 3, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1));
  struct Case {
    int sub;
    double x1, x2;
  } cases[] = {{1, 0.5, 3.5}, {2, 2.0, 3.5}};
  for (const Case& c : cases) {
    QORMmrTTRSObject* set = Set(8, {Cylinder(QORMathPoint(2, 3, 0), 1.5)});
    QORITPSOperatorPlaneOfDimOnGSM_var op = Computed(Dimension(set, view, 1, c.sub));
    unsigned char flag = 0;
    EXPECT_EQ(op->GetFlag(&flag), S_OK);
    EXPECT_EQ(flag, 1);
    ExpectEnds(op.get(), c.x1, 0.0, c.x2, 0.0, "cylinder");
    QORMathPlane plane;
    ASSERT_EQ(op->GetPlane(&plane), S_OK);
    EXPECT_EQ(plane.GetOrigin(), QORMathPoint(2, 3, 0));
    // Starts away from the expected 0 so that a getter that leaves its output untouched is
    // noticed.
    double offset = 1.0;
    EXPECT_EQ(op->GetOffset(&offset), S_OK);
    EXPECT_NEAR(offset, 0.0, 1e-12);
    // The ends in 3D: in the plane of the dimension over their 2D coordinates.
    double end[3] = {0, 0, 0};
    ASSERT_EQ(op->GetPoint(1, end), S_OK);
    // The plane's origin has moved to (2, 3, 0), yet the 2D abscissa equals the 3D x: 2D
    // coordinates are still counted from the view plane's origin at x = 0.
    EXPECT_NEAR(end[0], c.x1, 1e-9);
    EXPECT_NEAR(end[1], 3.0, 1e-9);
    EXPECT_NEAR(end[2], 0.0, 1e-9);
    // End points are numbered 1 and 2; the neighbours 3 and 0 are refused, as is a null output.
    EXPECT_EQ(op->GetPoint(3, end), E_FAIL);
    EXPECT_EQ(op->GetPoint(1, nullptr), E_FAIL);
    EXPECT_EQ(op->GetPoint2D(0, end), E_FAIL);
  }
}

// Here Compute itself fails and leaves no flag to read, unlike a failed 2D check, where Compute
// succeeds and the flag is still available.
TEST_F(GSMPlaneOperator, ElementsThatDoNotFitTheAdvancedClass) {
  const QORMathPlane view = Plane(QORMathPoint(0, 3, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1));
  struct Case {
    const char* what;
    QORMmrTTRSObject* set;
  } cases[] = {
      {"a plane on class 8", Set(8, {PlaneSurface(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1))})},
      {"a plane and a cylinder on class 10", Set(10, {PlaneSurface(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1)),
                                                      Cylinder(QORMathPoint(2, 3, 0), 1.0)})},
      {"class 9", Set(9, {Cylinder(QORMathPoint(2, 3, 0), 1.0)})},
  };
  for (const Case& c : cases) {
    QORITPSOperatorPlaneOfDimOnGSM_var op = Computed(Dimension(c.set, view), E_FAIL);
    unsigned char flag = 0;
    EXPECT_EQ(op->GetFlag(&flag), E_FAIL) << c.what;
  }
}

// The axes are 6 apart and the radii are 1 and 2, so the outer distance is 6 + 1 + 2 = 9. Each
// accepted row must give ends exactly that far apart, whatever their distance in the view plane
// was.
TEST_F(GSMPlaneOperator, TwoCylindersAndTheTwoDCheck) {
  const QORMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const QORMathPoint origin(0, 0, 0);
  // In the first row the ends start at (-1, 0) and (8, 4), a difference of (9, 4) and a length of
  // sqrt 97, about 9.85. Shortening to 9 about the midpoint (3.5, 2) moves each end to 4.5 from
  // it, which gives (-0.61215, 0.17238) and (7.61215, 3.82762).
  struct Case {
    const char* what;
    QORMathVector first, second;
    const char* lateType;
    bool planeFound;
    double x1, y1, x2, y2, offset;
    QORMathPoint middle;
  } cases[] = {
      // sqrt 97 apart in 2D, made 9.
      {"x, z", x, z, "QORTPSDimension", true, -0.61215, 0.17238, 7.61215, 3.82762, 0.0, QORMathPoint(3, 0, 0)},
      // 4 apart in 2D: beyond the default ratio 0.1 ...
      {"y, z", y, z, "QORTPSDimension", false, 0, 0, 0, 0, 0, QORMathPoint()},
      // ... within the dimension's own ratio 0.3.
      {"y, z, ratio 0.3", y, z, "QORTestGSMDimension", true, 0.0, -2.5, 0.0, 6.5, 3.0, QORMathPoint(3, 0, 0)},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* set = Set(14, {Cylinder(QORMathPoint(0, 0, 0), 1.0), Cylinder(QORMathPoint(6, 0, 4), 2.0)});
    QORITPSOperatorPlaneOfDimOnGSM_var op = Computed(Dimension(set, Plane(origin, c.first, c.second), 1, 1, c.lateType));
    unsigned char flag = 0;
    EXPECT_EQ(op->GetFlag(&flag), S_OK) << c.what;
    EXPECT_EQ(flag, 1) << c.what;
    QORMathPlane plane;
    // A rejected 2D check takes away the plane and the points but not the flag, which was already
    // checked as 1 above.
    EXPECT_EQ(op->GetPlane(&plane), c.planeFound ? S_OK : E_FAIL) << c.what;
    if (!c.planeFound) {
      double point[2];
      EXPECT_EQ(op->GetPoint2D(1, point), E_FAIL) << c.what;
      continue;
    }
    // In the last row the ends 0 and 4 on the z axis are stretched about their midpoint 2, giving
    // 2 - 4.5 = -2.5 and 2 + 4.5 = 6.5.
    ExpectEnds(op.get(), c.x1, c.y1, c.x2, c.y2, c.what);
    EXPECT_NEAR(plane.GetOrigin().DistanceTo(c.middle), 0.0, 1e-9) << c.what;
    double offset = 9.0;
    EXPECT_EQ(op->GetOffset(&offset), S_OK);
    // The offset is the distance from the view plane to the middle point (3, 0, 0): 0 for the
    // plane y = 0, and 3 for the plane x = 0.
    EXPECT_NEAR(offset, c.offset, 1e-9) << c.what;
  }
}

TEST_F(GSMPlaneOperator, ACylinderSeenOnlyInTheSecondPassTakesTheDirectionCheck) {
  // The second cylinder is a free-form surface of the modeler: the first pass
  // (analytic surfaces only) does not see it, the second one does.
  const QORGeomShape spline = QORGeomSurface::MakeFreeFormFace(
      QORGeomShape::Surface::Cylinder, QORMathPoint(6, 0, 4), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0), 2.0, 0.0,
      QORPI, 0.0, 5.0);
  QORSurface* freeForm = QORSurface::CreateOnKernelFace(spline);
  // Must come before Set, which calls Release on each surface it is given.
  ASSERT_NE(freeForm, nullptr);
  QORMmrTTRSObject* set = Set(14, {Cylinder(QORMathPoint(0, 0, 0), 1.0), freeForm});
  QORITPSOperatorPlaneOfDimOnGSM_var op =
      Computed(Dimension(set, Plane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1))));
  unsigned char flag = 0;
  EXPECT_EQ(op->GetFlag(&flag), S_OK);
  EXPECT_EQ(flag, 1);
  // Position, radii and view match the first row of the two-cylinder test, but the ends differ:
  // they lie level, 4.5 either side of the middle x = 3, with no tilt from the height difference
  // of 4.
  ExpectEnds(op.get(), -1.5, 0.0, 7.5, 0.0, "second pass");
}

// The second plane's point is shifted to x = 2 on purpose. The midpoint (1, 0, 2) projects to (0,
// 0, 2) on the first normal's line, so the shift must not show in the ends or in the plane's
// origin.
TEST_F(GSMPlaneOperator, TwoPlanesGiveTheirDistanceAlongTheFirstNormal) {
  // Planes z = 0 and z = 4 (class 10); the view plane y = 0 is square to them.
  QORMmrTTRSObject* set = Set(10, {PlaneSurface(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1)),
                                   PlaneSurface(QORMathPoint(2, 0, 4), QORMathVector(0, 0, 1))});
  QORITPSOperatorPlaneOfDimOnGSM_var op =
      Computed(Dimension(set, Plane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1))));
  // Symmetric about the middle, projected on the line of the first plane's normal.
  ExpectEnds(op.get(), 0.0, 0.0, 0.0, 4.0, "two planes");
  QORMathPlane plane;
  ASSERT_EQ(op->GetPlane(&plane), S_OK);
  EXPECT_NEAR(plane.GetOrigin().DistanceTo(QORMathPoint(0, 0, 2)), 0.0, 1e-9);
}
