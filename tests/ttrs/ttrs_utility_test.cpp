// The surface-set utilities: same-size queries over lists of sets, the
// chamfer and the thread characteristics of a set.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "QORMathConstants.h"
#include "QORObject.h"
#include "QORTTRSUtility.h"
#include "TTRSBuilders.h"

namespace {

// Two cylinders whose diameters differ by a multiple of the first set's
// linear precision: at, just below and just above it.
struct SameSizeCase {
  double difference;  // in units of the precision
  bool same;
};

class CylinderDiameters : public ::testing::TestWithParam<SameSizeCase> {};

// The precision is set on the first set only, since that one decides. The limit itself still
// counts as the same size, while 1.001 times the precision does not.
TEST_P(CylinderDiameters, SameWithinTheLinearPrecision) {
  const double precision = 0.01;
  TestSet first(1), second(1);
  first->SetModelPrecisions(precision, 1e-5);
  first.With(Cylinder(5.0));
  // The difference is meant for the diameter but the builder takes a radius, hence the division by
  // 2. For 1.001 the radius is 5.005005, so the diameters are 10 and 10.01001, which is 0.01001
  // apart against a limit of 0.01.
  second.With(Cylinder(5.0 + GetParam().difference * precision / 2.0));
  QORListValQORBaseUnknown_var members{QORBaseUnknown_var(first.get()), QORBaseUnknown_var(second.get())};
  EXPECT_EQ(QORTTRSUtility::AreCylindersWithSameDiameter(members, 1), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(Threshold, CylinderDiameters,
                         ::testing::Values(SameSizeCase{0.0, true}, SameSizeCase{0.999, true}, SameSizeCase{1.0, true},
                                           SameSizeCase{1.001, false}));

// Each query looks only at its own kind of size. A sphere and a cylinder of radius 3 fail as
// spheres but pass as circles, and two tori can agree in one diameter and differ in the other.
TEST(TTRSUtility, SameSizeQueriesNeedTheirKindOfFace) {
  TestSet cylinder(1), sphere(0), sphere2(0), torus(4), torus2(4), torus3(4);
  cylinder.With(Cylinder(3));
  sphere.With(Sphere(3));
  sphere2.With(Sphere(3));
  // The high diameter is twice the sum of the radii: 2 * (10 + 2) = 24 here and 2 * (9 + 3) = 24
  // for torus3. Their minor diameters are 4 and 6.
  torus.With(Torus(10, 2));
  torus2.With(Torus(10, 2));
  torus3.With(Torus(9, 3));  // same high diameter 24, another minor diameter
  auto list = [](std::initializer_list<QORMmrTTRSObject*> iSets) {
    QORListValQORBaseUnknown_var members;
    for (QORMmrTTRSObject* set : iSets) members.Append(QORBaseUnknown_var(set));
    return members;
  };
  QORListValQORBaseUnknown_var empty;
  // An empty list is not taken as trivially equal: the answer is false.
  EXPECT_FALSE(QORTTRSUtility::AreCylindersWithSameDiameter(empty, 1));
  auto spheres = list({sphere.get(), sphere2.get()});
  EXPECT_TRUE(QORTTRSUtility::AreSpheresWithSameRadius(spheres, 1));
  auto mixed = list({sphere.get(), cylinder.get()});
  EXPECT_FALSE(QORTTRSUtility::AreSpheresWithSameRadius(mixed, 1));
  EXPECT_TRUE(QORTTRSUtility::AreCirclesWithSameDiameter(mixed, 1)) << "both have circles of diameter 6";
  auto tori = list({torus.get(), torus2.get()});
  EXPECT_TRUE(QORTTRSUtility::AreToriWithSameMinorDiameter(tori, 1));
  auto otherTori = list({torus.get(), torus3.get()});
  EXPECT_FALSE(QORTTRSUtility::AreToriWithSameMinorDiameter(otherTori, 1));
  EXPECT_TRUE(QORTTRSUtility::AreToriWithSameHighDiameter(otherTori, 1));
}

// A chamfer is recognised from a cone limited to a band on one side of its apex. At 45 degrees the
// kind is 0 and the sizes are two lengths; at 30 degrees the kind is 1 and the second size is the
// angle in radians.
TEST(TTRSUtility, ChamferOfAConicalBand) {
  TestSet chamfer45(4), chamfer30(4), cone(4), cylinder(1);
  QORSurface* band = Cone(QORPI / 4.0);
  band->SetParamBox(0, QOR2PI, 10.0, 12.0);
  chamfer45.With(band);
  QORSurface* band30 = Cone(QORPI / 6.0);
  band30->SetParamBox(0, QOR2PI, 4.0, 6.0);
  chamfer30.With(band30);
  QORSurface* infinite = Cone(QORPI / 6.0);
  // This range runs through the apex at v = 0, and the cone is not accepted as a chamfer.
  infinite->SetParamBox(0, QOR2PI, -1.0, 1.0);
  cone.With(infinite);
  cylinder.With(Cylinder(4));

  bool isChamfer = false;
  int kind = -1;
  QORListVal<double> sizes;
  ASSERT_EQ(QORTTRSUtility::GetChamferDimUsingSelectionTTRS(chamfer45.get(), isChamfer, &kind, &sizes), S_OK);
  EXPECT_TRUE(isChamfer);
  EXPECT_EQ(kind, 0);
  ASSERT_EQ(sizes.Size(), 2);
  // The band is 12 - 10 = 2 long on the slope, so both legs are 2 * 0.7071 = 1.4142.
  EXPECT_NEAR(sizes[1], 2.0 * std::cos(QORPI / 4.0), 1e-12);
  EXPECT_NEAR(sizes[2], 2.0 * std::sin(QORPI / 4.0), 1e-12);

  ASSERT_EQ(QORTTRSUtility::GetChamferDimUsingSelectionTTRS(chamfer30.get(), isChamfer, &kind, &sizes), S_OK);
  EXPECT_TRUE(isChamfer);
  EXPECT_EQ(kind, 1);
  // sizes still held the two legs of the first chamfer, so finding the angle in second place shows
  // that the list is refilled and not appended to.
  EXPECT_NEAR(sizes[2], QORPI / 6.0, 1e-12);

  for (QORMmrTTRSObject* notChamfer : {cone.get(), cylinder.get()}) {
    // Set to true so that the call has to write false. Not being a chamfer is an answer and
    // returns S_OK; the kind and the sizes may be null when they are not wanted.
    isChamfer = true;
    EXPECT_EQ(QORTTRSUtility::GetChamferDimUsingSelectionTTRS(notChamfer, isChamfer, nullptr, nullptr), S_OK);
    EXPECT_FALSE(isChamfer);
  }
  EXPECT_EQ(QORTTRSUtility::GetChamferDimUsingSelectionTTRS(nullptr, isChamfer, nullptr, nullptr), E_INVALIDARG);
}

// Both parts are needed: bare has the cylinder without a thread, flat the thread without a
// cylinder, and each fails.
TEST(TTRSUtility, ThreadCharacteristicsTakeTheDiameterFromTheCylinder) {
  TestSet threaded(1), bare(1), flat(2);
  threaded.With(Cylinder(5));
  QORMmrTTRSObject::Thread thread;
  thread.designation = "M10";
  thread.standard = "ISO metric";
  thread.pitch = 1.5;
  thread.depth = 12;
  threaded->SetThread(thread);
  flat->SetThread(thread);
  bare.With(Cylinder(5));

  ThreadCGInfo info;
  ASSERT_EQ(QORTTRSUtility::GetThreadDimCharacteristics(threaded.get(), info), S_OK);
  EXPECT_EQ(info.numbers[0], 1.5);
  // The thread was given no diameter. The 10 is twice the cylinder's radius of 5, and it sits
  // between the pitch and the depth.
  EXPECT_EQ(info.numbers[1], 10.0);
  EXPECT_EQ(info.numbers[2], 12.0);
  EXPECT_EQ(info.designation, QORUnicodeString("M10"));
  EXPECT_EQ(QORTTRSUtility::GetThreadDimCharacteristics(bare.get(), info), E_FAIL);
  EXPECT_EQ(QORTTRSUtility::GetThreadDimCharacteristics(flat.get(), info), E_FAIL) << "no cylinder, no diameter";
  double diameter = 0;
  // This overload takes one pointer for each value, and null skips a value that is not wanted.
  EXPECT_EQ(QORTTRSUtility::GetThreadDimCharacteristics(threaded.get(), nullptr, nullptr, &diameter, nullptr, nullptr,
                                                        nullptr, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(diameter, 10.0);
}

}  // namespace

// Members are compared with the first one. A single member therefore agrees with itself, while an
// empty list gives false.
TEST(TTRSUtility, SameGenderNeedsAMemberAndTheFirstMembersGender) {
  TestSet a(1), b(1), c(1);
  a->SetGender(2);
  b->SetGender(2);
  c->SetGender(3);
  // Takes the base interface and not the set class, so that an object that is no surface set can
  // be put in the list as well.
  auto list = [](std::initializer_list<QORBaseUnknown*> iSets) {
    QORListValQORBaseUnknown_var members;
    for (QORBaseUnknown* set : iSets) members.Append(QORBaseUnknown_var(set));
    return members;
  };
  QORListValQORBaseUnknown_var empty;
  EXPECT_FALSE(QORTTRSUtility::AreSameGender(empty));
  auto one = list({c.get()});
  EXPECT_TRUE(QORTTRSUtility::AreSameGender(one));
  auto same = list({a.get(), b.get()});
  EXPECT_TRUE(QORTTRSUtility::AreSameGender(same));
  // The odd one comes last, so a comparison that stopped after the first pair would miss it.
  auto lastDiffers = list({a.get(), b.get(), c.get()});
  EXPECT_FALSE(QORTTRSUtility::AreSameGender(lastDiffers));
  QORObject* other = new QORObject("QORTPSText");
  auto notASet = list({a.get(), other});
  EXPECT_FALSE(QORTTRSUtility::AreSameGender(notASet));
  // Drops the list's reference to other before the test gives up its own.
  notASet.RemoveAll();
  other->Release();
}
