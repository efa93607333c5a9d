// The geometry services of a surface set: its model precisions and the sizes
// of its features, computed from its faces.
#include <gtest/gtest.h>

#include <cmath>

#include "QORMathConstants.h"
#include "QORTTRSGeometryServices.h"
#include "TTRSBuilders.h"

namespace {

TEST(GeometryServices, ModelPrecisionOfTheSetOrOfTheContext) {
  // The two sets get four different values, so each result shows both which set was read and which
  // of its precisions.
  TestSet set(2), context(2);
  set->SetModelPrecisions(0.01, 0.002);
  context->SetModelPrecisions(0.5, 0.25);
  QORTTRSGeometryServices services;
  double value = QORdoubleMax;
  EXPECT_EQ(services.GetModelPrecision(value, 0), E_FAIL) << "no set yet";
  ASSERT_EQ(services.SetTTRS(set.get()), S_OK);
  // The second argument selects the precision: 0 reads the first value given to the set, 1 the
  // second, and 2 is refused below.
  ASSERT_EQ(services.GetModelPrecision(value, 0), S_OK);
  EXPECT_EQ(value, 0.01);
  ASSERT_EQ(services.GetModelPrecision(value, 1), S_OK);
  EXPECT_EQ(value, 0.002);
  // A context passed in the call goes before the set chosen with SetTTRS: 0.5 is returned, not
  // 0.01.
  ASSERT_EQ(services.GetModelPrecision(value, 0, context.get()), S_OK);
  EXPECT_EQ(value, 0.5);
  EXPECT_EQ(services.GetModelPrecision(value, 2), E_INVALIDARG);

  set->SetModelPrecisions(QORdoubleMax, 0.002);
  // QORdoubleMax stands for no precision. The call still returns S_OK, so a caller has to preset
  // the value and compare it afterwards; the status does not tell.
  value = QORdoubleMax;
  EXPECT_EQ(services.GetModelPrecision(value, 0), S_OK);
  EXPECT_EQ(value, QORdoubleMax) << "a model without precision leaves the preset";
  // Here reading the precision itself fails, which unlike a missing precision is reported as
  // E_FAIL.
  set->SetPrecisionFail(true);
  EXPECT_EQ(services.GetModelPrecision(value, 1), E_FAIL);
  EXPECT_EQ(services.SetTTRS(nullptr), E_INVALIDARG);
}

// Each set is built so that its sizes can be read off its coordinates. One service object goes
// through all of them, and SetTTRS before each question decides whose faces are measured.
TEST(GeometryServices, SizesComputedFromTheFaces) {
  TestSet cone(4), slot(3), elongated(3), rectangle(3), roundRectangle(3), tabs(2, true), angular(3), plane(2);
  cone.With(Cone(0.3));
  // Two cylinders of radius 10 and 7.5: the distance is the difference of the radii, 2.5.
  slot.With(Cylinder(10)).With(Cylinder(7.5));
  // The axes are 6 apart and each end adds the radius 2, so the length is 6 + 2 + 2 = 10. The
  // planes at y = 2 and y = -2 give the width 4.
  elongated.With(Cylinder(2, QORMathPoint(0, 0, 0)))
      .With(Cylinder(2, QORMathPoint(6, 0, 0)))
      .With(PlaneAt(QORMathPoint(0, 2, 0), QORMathVector(0, 1, 0)))
      .With(PlaneAt(QORMathPoint(0, -2, 0), QORMathVector(0, -1, 0)));
  // Two pairs of planes with opposite normals, 12 apart in x and 5 apart in y; the larger distance
  // is the length.
  rectangle.With(PlaneAt(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0)))
      .With(PlaneAt(QORMathPoint(12, 0, 0), QORMathVector(-1, 0, 0)))
      .With(PlaneAt(QORMathPoint(0, 0, 0), QORMathVector(0, 1, 0)))
      .With(PlaneAt(QORMathPoint(0, 5, 0), QORMathVector(0, -1, 0)));
  // Here the planes of a pair have the same normal, unlike in the rectangle above, so pairing must
  // accept parallel planes whichever way they face. The cylinder gives the corner radius 0.5.
  roundRectangle.With(PlaneAt(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0)))
      .With(PlaneAt(QORMathPoint(0, 0, 0), QORMathVector(0, 1, 0)))
      .With(PlaneAt(QORMathPoint(8, 0, 0), QORMathVector(1, 0, 0)))
      .With(PlaneAt(QORMathPoint(0, 3, 0), QORMathVector(0, 1, 0)))
      .With(Cylinder(0.5));
  // The two planes, 4 apart, lie in separate sets under the composite, so neither component could
  // give the distance alone.
  TestSet tab1(2), tab2(2);
  tab1.With(Plane(0));
  tab2.With(Plane(4, QORMathVector(0, 0, -1)));
  tabs->AddComponent(tab1.get());
  tabs->AddComponent(tab2.get());
  // The normals (1, 0, 0) and (1, 1, 0) enclose 45 degrees. The second is not given at unit
  // length, which must not affect the angle.
  angular.With(PlaneAt(QORMathPoint(), QORMathVector(1, 0, 0))).With(PlaneAt(QORMathPoint(), QORMathVector(1, 1, 0)));
  plane.With(Plane(0));

  QORTTRSGeometryServices services;
  double a = 0, b = 0, c = 0;
  // Starts away from the origin, so the apex found at the origin must have been written by the
  // call.
  QORMathPoint apex(9, 9, 9);
  services.SetTTRS(cone.get());
  ASSERT_EQ(services.GetConeAngleAndApex(a, apex, c), S_OK);
  EXPECT_DOUBLE_EQ(a, 0.6);
  EXPECT_EQ(apex, QORMathPoint());
  services.SetTTRS(slot.get());
  ASSERT_EQ(services.GetCylTabSlotDistance(a), S_OK);
  EXPECT_DOUBLE_EQ(a, 2.5);
  services.SetTTRS(elongated.get());
  ASSERT_EQ(services.GetLengthWidthForElongPinHole(a, b, c), S_OK);
  EXPECT_DOUBLE_EQ(a, 10.0);
  EXPECT_DOUBLE_EQ(b, 4.0);
  EXPECT_DOUBLE_EQ(c, 2.0);
  services.SetTTRS(rectangle.get());
  ASSERT_EQ(services.GetLengthWidthForRectPinHole(a, b), S_OK);
  EXPECT_DOUBLE_EQ(a, 12.0);
  EXPECT_DOUBLE_EQ(b, 5.0);
  services.SetTTRS(roundRectangle.get());
  ASSERT_EQ(services.GetLengthWidthRadiusForRectRoundPinHole(a, b, c), S_OK);
  EXPECT_DOUBLE_EQ(a, 8.0);
  EXPECT_DOUBLE_EQ(b, 3.0);
  EXPECT_DOUBLE_EQ(c, 0.5);
  services.SetTTRS(tabs.get());
  ASSERT_EQ(services.GetTabSlotDistance(a), S_OK) << "the faces of the component sets are read";
  EXPECT_DOUBLE_EQ(a, 4.0);
  services.SetTTRS(angular.get());
  ASSERT_EQ(services.GetAngleForPrismaticAngTabSlot(a), S_OK);
  EXPECT_NEAR(a, QORPI / 4.0, 1e-12);

  // A set without the feature asked about fails and leaves the outputs.
  services.SetTTRS(plane.get());
  // A single plane offers no cone, no second cylinder and no opposite face. The 42 has to survive
  // all three failures, since callers may rely on their presets.
  a = 42.0;
  EXPECT_EQ(services.GetConeAngleAndApex(a, apex, c), E_FAIL);
  EXPECT_EQ(services.GetCylTabSlotDistance(a), E_FAIL);
  EXPECT_EQ(services.GetTabSlotDistance(a), E_FAIL);
  EXPECT_EQ(a, 42.0);
}

}  // namespace
