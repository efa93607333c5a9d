// The surface evaluation and operators that the dimension-plane operators
// use: first derivatives of every kind, the projection of a point (every
// solution, on the modeler), iso curves crossed with a plane surface, a
// free-form face of the modeler, and the element geometry services' types.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "QORCurve.h"
#include "QORFace.h"
#include "QORGeomSurface.h"
#include "QORIntersectionCrvSur.h"
#include "QORPlaneSurface.h"
#include "QORPoint.h"
#include "QORProjectionPtSur.h"
#include "QORRGEGeometryServices.h"
#include "QORRGEObject.h"
#include "QORSoftwareConfiguration.h"
#include "QORSurface.h"
#include "QORWQZContainer.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Compares coordinate by coordinate, so the tolerance bounds each component and not the length of
// the difference. iWhat labels the failing surface kind.
void ExpectNear(const QORMathVector& iActual, const QORMathVector& iExpected, double iTolerance, const char* iWhat) {
  EXPECT_NEAR(iActual.GetX(), iExpected.GetX(), iTolerance) << iWhat;
  EXPECT_NEAR(iActual.GetY(), iExpected.GetY(), iTolerance) << iWhat;
  EXPECT_NEAR(iActual.GetZ(), iExpected.GetZ(), iTolerance) << iWhat;
}

// Pairs a surface with the label printed when a check on it fails. The pointer is raw and nothing
// here releases it; whoever walks the list must.
struct Surfaces {
  const char* name;
  QORSurface* surface;
};

// Builds one surface of each analytic kind away from the origin and on a tilted axis, so that an
// ignored origin or swapped coordinates change the result. Each entry carries a reference that the
// caller has to release.
std::vector<Surfaces> EveryKind() {
  const QORMathPoint origin(1, -2, 3);
  const QORMathVector axis(0.3, 0.4, 0.866), reference(1, 0, 0);
  std::vector<Surfaces> kinds = {
      {"plane", QORSurface::CreatePlane(origin, axis)},
      {"cylinder", QORSurface::CreateCylinder(origin, axis, 2.5)},
      {"cone", QORSurface::CreateCone(origin, axis, 0.4)},
      {"sphere", QORSurface::CreateSphere(origin, 3.0)},
      {"torus", QORSurface::CreateTorus(origin, axis, 5.0, 1.5)},
  };
  // The sphere is created without an axis, so this call is what gives it the same frame as the
  // others. The reference is not square to the axis: their dot product is 0.3.
  for (Surfaces& kind : kinds) kind.surface->SetFrame(origin, axis, reference);
  return kinds;
}

}  // namespace

// Checks each surface's own evaluation against the modeler's surface at the same parameters, to
// 1e-9. A common mistake in both would pass that comparison, so the U derivative is also checked
// against points of the surface itself.
TEST(SurfaceOperators, FirstDerivativesAndNormalsAgreeWithTheModeler) {
  // Every v lies above 0 and below pi/2. That keeps the cone away from its apex at v = 0 and the
  // sphere away from its pole at v = pi/2, where the U derivative vanishes.
  const QORSurParam params[] = {QORSurParam(0.3, 0.7), QORSurParam(2.0, 0.4), QORSurParam(4.5, 1.2)};
  for (Surfaces& kind : EveryKind()) {
    const QORGeomSurface& kernel = kind.surface->GetKernelSurface();
    ASSERT_FALSE(kernel.IsNull()) << kind.name;
    for (const QORSurParam& param : params) {
      QORMathPoint point, kernelPoint;
      QORMathVector du, dv, normal, kernelDu, kernelDv, kernelNormal;
      kind.surface->EvalPoint(param, point);
      kind.surface->EvalFirstDeriv(param, du, dv);
      kind.surface->EvalNormal(param, normal);
      ASSERT_EQ(kernel.Eval(param.GetX(), param.GetY(), &kernelPoint, &kernelDu, &kernelDv, &kernelNormal), S_OK);
      EXPECT_NEAR(point.DistanceTo(kernelPoint), 0.0, 1e-9) << kind.name;
      ExpectNear(du, kernelDu, 1e-9, kind.name);
      ExpectNear(dv, kernelDv, 1e-9, kind.name);
      ExpectNear(normal, kernelNormal, 1e-9, kind.name);
      // And with a difference quotient.
      const double h = 1e-6;
      QORMathPoint moved;
      kind.surface->EvalPoint(QORSurParam(param.GetX() + h, param.GetY()), moved);
      // A forward difference is off by about h/2 times the second derivative. On the torus, whose
      // largest circle has radius 5 + 1.5 = 6.5, that is about 3.3e-6, so the tolerance here is
      // 1e-4 and not 1e-9.
      ExpectNear((moved - point) * (1.0 / h), du, 1e-4, kind.name);
    }
    kind.surface->Release();
  }
}

// Shows that the parameter box sets what GetLimits reports but does not restrict the projection:
// the box covers a quarter turn, yet feet on opposite sides of the axis are both returned.
TEST(SurfaceOperators, TheProjectionGivesEverySolutionAndTheLimitsTheBox) {
  QORGeoFactory* factory = QORCreateWQZContainer(0.001);
  QORSurface* cylinder = QORSurface::CreateCylinder(QORMathPoint(8, 0, 8), QORMathVector(0, 1, 0), 2.0);
  // The last vector is the direction of u = 0, here +Z, with the axis along +Y. The quarter from 0
  // to pi/2 therefore turns from +Z towards +X, the side on which the projected point lies.
  cylinder->SetFrame(QORMathPoint(8, 0, 8), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));
  cylinder->SetParamBox(0.0, kPi / 2.0, 0.0, 10.0);
  QORSurLimits limits;
  cylinder->GetLimits(limits);
  // The preset 9 equals none of the expected limits, so a value left unwritten would show. Mind
  // the order: GetExtremities gives both lows and then both highs, while SetParamBox takes the U
  // pair and then the V pair.
  double lowU = 9, lowV = 9, highU = 9, highV = 9;
  limits.GetExtremities(lowU, lowV, highU, highV);
  EXPECT_EQ(lowU, 0.0);
  EXPECT_EQ(lowV, 0.0);
  EXPECT_EQ(highU, kPi / 2.0);
  EXPECT_EQ(highV, 10.0);

  QORPoint* point = factory->CreatePoint(QORMathPoint(9, 4, 9.5));
  auto* configuration = new QORSoftwareConfiguration();
  // The counter belongs to the class and may already have been raised by other tests, so only its
  // increase is checked.
  const int made = QORProjectionPtSur::CreatedCount();
  QORProjectionPtSur* projection = QORWQZCreateProjection(factory, configuration, point, cylinder, nullptr, 1);
  ASSERT_NE(projection, nullptr);
  EXPECT_EQ(QORProjectionPtSur::CreatedCount(), made + 1);
  ASSERT_EQ(projection->Run(), S_OK);
  // The nearest and the farthest foot, both square to the surface.
  ASSERT_EQ(projection->GetNumberOfSolutions(), 2);
  // The order of the two solutions is left open: it is enough that one of them is the near foot.
  bool near = false;
  for (int index = 0; index < 2; ++index) {
    QORSurParam param;
    ASSERT_EQ(projection->GetParam(index, param), S_OK);
    QORMathPoint foot;
    cylinder->EvalPoint(param, foot);
    // The axis runs along Y, so a foot square to the surface keeps the point's own Y of 4.
    EXPECT_NEAR(foot.GetY(), 4.0, 1e-9);
    // Relative to the axis the point is at (1, 1.5) in X and Z, a distance of 1.80278. Scaled to
    // radius 2 this becomes (1.10940, 1.66410), and adding the axis position (8, 8) gives 9.10940
    // and 9.66410.
    near = near || foot.DistanceTo(QORMathPoint(9.10940, 4, 9.66410)) < 1e-5;
  }
  EXPECT_TRUE(near);
  QORSurParam unused;
  // Indices start at 0, so with two solutions 2 is the first one refused.
  EXPECT_EQ(projection->GetParam(2, unused), E_INVALIDARG);
  projection->Release();
  // Along a direction: not modelled.
  const QORMathVector direction(0, 0, 1);
  // Creation with a direction still returns an object; only Run reports the failure. The object
  // must be released all the same.
  QORProjectionPtSur* along = QORWQZCreateProjection(factory, configuration, point, cylinder, &direction, 1);
  EXPECT_EQ(along->Run(), E_FAIL);
  along->Release();
  EXPECT_EQ(QORWQZCreateProjection(nullptr, configuration, point, cylinder, nullptr, 1), nullptr);
  configuration->Release();
  point->Release();
  cylinder->Release();
  QORCloseWQZContainer(factory);
}

// Cuts iso curves of a quarter torus with planes and compares the crossing points with values
// worked out by hand. Unlike the projection above, the curves do respect the parameter box, as the
// case without a crossing shows.
TEST(SurfaceOperators, AnIsoCurveCrossesAPlaneSurface) {
  QORGeoFactory* factory = QORCreateWQZContainer(0.001);
  QORSurface* torus = QORSurface::CreateTorus(QORMathPoint(0, 0, 9), QORMathVector(0, 0, 1), 4.0, 1.0);
  torus->SetFrame(QORMathPoint(0, 0, 9), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0));
  torus->SetParamBox(0.0, kPi / 2.0, 0.0, kPi / 2.0);
  // Counted after the torus is made, so the same number at the end proves that each pass of the
  // loop took its curve and its plane out of the factory again.
  const int held = factory->GetGeometryCount();
  // Kind 2 runs along U at fixed v, kind 1 along V at fixed u. In the first case the circle has
  // radius 4.7071, so y = 2 gives x = sqrt(22.157 - 4) = 4.261. In the second, z = 9.5 means sin v
  // = 0.5, so the distance from the axis is 4 + cos(pi/6) = 4.866 and x = y = 3.441. In the third,
  // y = -2 would meet the full circle, but only outside u from 0 to pi/2.
  struct Case {
    int kind;
    QORMathPlane plane;
    int crossings;
    QORMathPoint point;
  } cases[] = {
      // Along U at v = pi/4: the circle of radius 4 + cos(pi/4) at z = 9 + sin(pi/4), met by y = 2.
      {2, QORMathPlane(QORMathPoint(0, 2, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1)), 1,
       QORMathPoint(std::sqrt(std::pow(4 + std::sqrt(0.5), 2) - 4), 2, 9 + std::sqrt(0.5))},
      // Along V at u = pi/4, met by the plane z = 9.5.
      {1, QORMathPlane(QORMathPoint(0, 0, 9.5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)), 1,
       QORMathPoint((4 + std::sqrt(0.75)) * std::sqrt(0.5), (4 + std::sqrt(0.75)) * std::sqrt(0.5), 9.5)},
      // Along U, a plane beyond the quarter: no crossing.
      {2, QORMathPlane(QORMathPoint(0, -2, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1)), 0, QORMathPoint()},
  };
  for (const Case& c : cases) {
    // One parameter pair serves every case, because only the coordinate that the curve holds fixed
    // selects it: v for kind 2, u for kind 1.
    QORCurve* curve = torus->CreateIsoCurve(factory, c.kind, QORSurParam(kPi / 4.0, kPi / 4.0));
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(factory->Holds(curve));
    QORPlaneSurface* plane = QORWQZCreatePlane(factory, c.plane);
    QORIntersectionCrvSur* intersection = QORPGMCreateIntersection(factory, curve, plane, 1);
    // Finding no crossing is a success with zero solutions, not a failure of Run.
    ASSERT_EQ(intersection->Run(), S_OK);
    ASSERT_EQ(intersection->GetNumberOfSolutions(), c.crossings) << c.kind;
    if (c.crossings) {
      QORMathPoint2D param;
      ASSERT_EQ(intersection->GetSurfaceParam(0, param), S_OK);
      // The intersection gives the parameters on the plane, not a point in space. They are
      // evaluated on the plane that the surface itself holds, so they are read in the frame they
      // belong to.
      EXPECT_NEAR(plane->GetPlane().EvalPoint(param.GetX(), param.GetY()).DistanceTo(c.point), 0.0, 1e-6) << c.kind;
    }
    intersection->Release();
    // Remove takes the object out of the factory, while Release gives up the test's own reference.
    // Remove comes first, while the pointer is certain to be valid.
    factory->Remove(plane);
    plane->Release();
    factory->Remove(curve);
    curve->Release();
  }
  EXPECT_EQ(factory->GetGeometryCount(), held);
  // A kind other than 1 or 2, or a missing factory, gives null instead of a curve.
  EXPECT_EQ(torus->CreateIsoCurve(factory, 3, QORSurParam(0, 0)), nullptr);
  EXPECT_EQ(torus->CreateIsoCurve(nullptr, 1, QORSurParam(0, 0)), nullptr);
  torus->Release();
  QORCloseWQZContainer(factory);
}

// Rounds the vertical edge of a block at x = 10, y = 10 with radius 2 and evaluates the new face
// through the modeler. The axis of the rounding lies 2 inside both sides, at x = 8, y = 8.
TEST(SurfaceOperators, AKernelRoundedEdgeAndAFreeFormFace) {
  QORGeomShape rounded, fillet;
  const QORGeomShape block = QORGeomShape::MakeBoxWithHole(QORMathPoint(-10, -10, 0), 20, 20, 10, 0, 0, 2);
  ASSERT_EQ(QORGeomShape::RoundEdge(block, QORMathPoint(10, 10, 5), 2.0, rounded, fillet), S_OK);
  // Rounding one edge adds exactly one face, and none of the block's own faces disappears.
  EXPECT_EQ(rounded.Faces().size(), block.Faces().size() + 1);
  // The modeler's surface of the rounded face, whatever its kind: every
  // point 2 from the edge's axis x = 8, y = 8.
  QORSurface* surface = QORSurface::CreateOnKernelFace(fillet);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->GetKind(), QORSurface::Kind::Kernel);
  double u0, u1, v0, v1;
  surface->GetParamBox(u0, u1, v0, v1);
  // The range of the parameters depends on the modeler, so the samples are fractions of the box.
  // They stay off its borders and vary u and v together.
  for (double s : {0.1, 0.5, 0.9}) {
    QORMathPoint point;
    QORMathVector normal;
    surface->EvalPoint(QORSurParam(u0 + s * (u1 - u0), v0 + s * (v1 - v0)), point);
    surface->EvalNormal(QORSurParam(u0 + s * (u1 - u0), v0 + s * (v1 - v0)), normal);
    EXPECT_NEAR(std::hypot(point.GetX() - 8, point.GetY() - 8), 2.0, 1e-6) << s;
    // The rounded edge is vertical, so the normal must be horizontal wherever it is taken.
    EXPECT_NEAR(std::fabs(normal.GetZ()), 0.0, 1e-6) << s;
  }
  surface->Release();
  QORGeomShape none;
  EXPECT_EQ(QORSurface::CreateOnKernelFace(none), nullptr);
}

// Runs one services object through a series of searches, so each search must replace the result of
// the one before. What the getters answer depends on the type last found, and that in turn on the
// searched type and on the mode, 0 or 1.
TEST(SurfaceOperators, ElementGeometryServicesByType) {
  QORSurface* cylinder = QORSurface::CreateCylinder(QORMathPoint(2, 3, 0), QORMathVector(0, 0, 1), 1.5);
  cylinder->SetFrame(QORMathPoint(2, 3, 0), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0));
  QORRGEObject* onCylinder = QORRGEObject::CreateOnSurface(cylinder);
  QORSurface* plane = QORSurface::CreatePlane(QORMathPoint(0, 0, 4), QORMathVector(0, 0, 1));
  QORRGEObject* onPlane = QORRGEObject::CreateOnSurface(plane);
  QORRGEGeometryServices services;
  double radius = 0.0;
  QORMathAxis axis;

  ASSERT_EQ(services.SearchGeometry(onCylinder, 1), S_OK);
  EXPECT_EQ(services.GetFoundType(), QORRGEGeometryServices::Cylinder);
  EXPECT_EQ(services.GetFoundType() % 2, 1) << "a cylinder's type is odd";
  EXPECT_EQ(services.GetCylinderRadius(radius), S_OK);
  EXPECT_EQ(radius, 1.5);
  ASSERT_EQ(services.GetSurfaceAxis(axis), S_OK);
  EXPECT_EQ(axis.GetOrigin(), QORMathPoint(2, 3, 0));
  ExpectNear(axis.GetThirdDirection(), QORMathVector(0, 0, 1), 1e-12, "cylinder axis");
  // The element was found as a cylinder, so the plane getter refuses although a search has
  // succeeded.
  EXPECT_EQ(services.GetPlaneAxis(axis), E_FAIL);
  EXPECT_EQ(services.GetRadiusOfFillet(radius), E_FAIL) << "not searched as a fillet";

  ASSERT_EQ(services.SearchGeometry(onPlane, 0), S_OK);
  EXPECT_EQ(services.GetFoundType(), QORRGEGeometryServices::Plane);
  // Pins the number behind the enumerator, so renumbering the types would be noticed.
  EXPECT_EQ(services.GetFoundType(), 16);
  ASSERT_EQ(services.GetPlaneAxis(axis), S_OK);
  EXPECT_EQ(axis.GetOrigin(), QORMathPoint(0, 0, 4));
  ExpectNear(axis.GetThirdDirection(), QORMathVector(0, 0, 1), 1e-12, "plane normal");
  EXPECT_EQ(services.GetCylinderRadius(radius), E_FAIL);

  // A fillet is found only when searched, on a marked face.
  ASSERT_EQ(services.SetSearchedType(QORRGEGeometryServices::Fillet), S_OK);
  EXPECT_EQ(services.SearchGeometry(onCylinder, 0), E_FAIL);
  // The cylinder alone was refused by the search just before. Marking its face is the only change,
  // and the same search now succeeds.
  onCylinder->Face()->SetFilletRadius(1.5);
  ASSERT_EQ(services.SearchGeometry(onCylinder, 0), S_OK);
  EXPECT_EQ(services.GetFoundType(), 8192);
  EXPECT_EQ(services.GetRadiusOfFillet(radius), S_OK);
  EXPECT_EQ(radius, 1.5);
  QORSurface* found = nullptr;
  ASSERT_EQ(services.GetSurface(&found), S_OK);
  EXPECT_EQ(found, cylinder);
  // GetSurface hands out a reference of its own, even though the pointer is the very surface the
  // test made, so it is released separately.
  found->Release();
  // The searched type stays set from one search to the next. Without this call the searches below
  // would still look for fillets only.
  ASSERT_EQ(services.SetSearchedType(QORRGEGeometryServices::Any), S_OK);
  ASSERT_EQ(services.SearchGeometry(onCylinder, 1), S_OK);
  EXPECT_EQ(services.GetFoundType(), QORRGEGeometryServices::Cylinder) << "any type: the surface's";
  // A refused type leaves the earlier one in force: the searches after this still accept any type.
  EXPECT_EQ(services.SetSearchedType(3), E_INVALIDARG);
  EXPECT_EQ(services.SearchGeometry(onCylinder, 2), E_INVALIDARG);

  // A free-form face: mode 1 sees nothing, mode 0 sees the plane it lies in.
  QORGeomShape rectangle =
      QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 7), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), 0, 4, 0, 4);
  QORSurface* kernel = QORSurface::CreateOnKernelFace(rectangle.Faces().front());
  QORRGEObject* onKernel = QORRGEObject::CreateOnSurface(kernel);
  EXPECT_EQ(services.SearchGeometry(onKernel, 1), E_FAIL);
  ASSERT_EQ(services.SearchGeometry(onKernel, 0), S_OK);
  EXPECT_EQ(services.GetFoundType(), QORRGEGeometryServices::Plane);
  ASSERT_EQ(services.GetPlaneAxis(axis), S_OK);
  // Only Z is checked, since every point of the plane has Z = 7 and the place of the origin within
  // the plane is left open.
  EXPECT_NEAR(axis.GetOrigin().GetZ(), 7.0, 1e-9);

  // A B-spline cylinder: mode 0 sees the cylinder it lies on.
  const QORGeomShape spline = QORGeomSurface::MakeFreeFormFace(
      QORGeomShape::Surface::Cylinder, QORMathPoint(6, 0, 4), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0), 2.0, 0.0,
      kPi, 0.0, 5.0);
  // Makes sure the face is not already labelled a cylinder; otherwise finding one in mode 0 would
  // prove nothing about recognising its shape.
  ASSERT_EQ(spline.GetSurface(), QORGeomShape::Surface::Other);
  QORSurface* freeForm = QORSurface::CreateOnKernelFace(spline);
  QORRGEObject* onFreeForm = QORRGEObject::CreateOnSurface(freeForm);
  EXPECT_EQ(services.SearchGeometry(onFreeForm, 1), E_FAIL);
  ASSERT_EQ(services.SearchGeometry(onFreeForm, 0), S_OK);
  EXPECT_EQ(services.GetFoundType(), QORRGEGeometryServices::Cylinder);
  EXPECT_EQ(services.GetCylinderRadius(radius), S_OK);
  EXPECT_NEAR(radius, 2.0, 1e-6);
  ASSERT_EQ(services.GetSurfaceAxis(axis), S_OK);
  // The origin may lie anywhere along the axis, so only X and Y are checked, and the direction may
  // point either way, hence the absolute value below.
  EXPECT_NEAR(axis.GetOrigin().GetX(), 6.0, 1e-6);
  EXPECT_NEAR(axis.GetOrigin().GetY(), 0.0, 1e-6);
  EXPECT_NEAR(std::fabs(axis.GetThirdDirection().GetZ()), 1.0, 1e-9);
  // The plane is no cylinder.
  EXPECT_EQ(services.SetSearchedType(QORRGEGeometryServices::Cylinder), S_OK);
  // The same element and mode found a plane earlier, so the failure comes from the searched type
  // alone.
  EXPECT_EQ(services.SearchGeometry(onKernel, 0), E_FAIL);

  onFreeForm->Release();
  freeForm->Release();
  onKernel->Release();
  kernel->Release();
  onPlane->Release();
  plane->Release();
  onCylinder->Release();
  cylinder->Release();
}
