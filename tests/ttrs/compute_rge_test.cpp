// The combination of geometric elements: codes per pair of surface sets, the
// class rule otherwise, lists of one and of several elements, and every element
// handed out deleted.
#include <gtest/gtest.h>

#include <memory>

#include "QORITTRS.h"
#include "QORIZEKTTRS.h"
#include "QORMathComputeRGE.h"
#include "QORMathCylindricalRGE.h"
#include "QORMathSphericalRGE.h"
#include "TTRSBuilders.h"

namespace {
// Reaches the geometry through the set's QORITTRS interface, gives that interface back and passes
// the element to a unique_ptr, since the caller has to delete it. The checks are EXPECT because
// ASSERT can only be used in functions returning void.
std::unique_ptr<QORMathRGE> GeometryOf(QORMmrTTRSObject* iSet) {
  QORITTRS* ttrs = nullptr;
  EXPECT_EQ(iSet->QueryInterface(IID_QORITTRS, reinterpret_cast<void**>(&ttrs)), S_OK);
  QORMathRGE* geometry = nullptr;
  EXPECT_EQ(ttrs->GetGeometry(&geometry), S_OK);
  ttrs->Release();
  return std::unique_ptr<QORMathRGE>(geometry);
}

// Pair codes and converted cases live in static state, so they are cleared on both sides of each
// test. The count of live elements is compared with the one at the start, which turns a forgotten
// delete into a failure of the test that caused it.
class ComputeRGE : public ::testing::Test {
 protected:
  void SetUp() override {
    QORMathComputeRGE::Reset();
    QORTPSResetConvertedAssocCases();
    live_ = QORMathRGE::LiveCount();
  }
  void TearDown() override {
    QORMathComputeRGE::Reset();
    QORTPSResetConvertedAssocCases();
    // TearDown runs once the test body has returned, so the unique_ptr locals have already deleted
    // their elements and anything above the starting count was leaked.
    EXPECT_EQ(QORMathRGE::LiveCount(), live_);
  }
  int live_ = 0;
};

TEST_F(ComputeRGE, PairCodeIsTheOneSetForTheSetsElseTheClassRule) {
  TestSet cylinder(1), plane(2);
  // The set is built with class 1 but carries a plane. The code 230 expected below still counts it
  // as cylindrical, so the class of the set decides and not the kind of its face.
  cylinder.With(Plane(0));
  plane.With(Plane(5));
  auto first = GeometryOf(cylinder.get());
  auto second = GeometryOf(plane.get());
  int code = -1, b = -1, c = -1, d = -1, e = -1;
  std::unique_ptr<QORMathRGE> combined(QORMathComputeRGE::ComputeRGE(first.get(), second.get(), &code, &b, &c, &d, &e));
  ASSERT_TRUE(combined);
  // The class rule puts the smaller digit in the hundreds and the larger in the tens: 2 and 3 give
  // 230, although the cylinder is passed first.
  EXPECT_EQ(code, 230);  // planar 2 and cylindrical 3
  // All four start at -1, so a sum of 0 could not come from values left untouched.
  EXPECT_EQ(b + c + d + e, 0);
  EXPECT_EQ(combined->GetTTRSclass(), 5);

  // The code is set as plane then cylinder but asked for as cylinder then plane, so the order of
  // the pair must not matter. 231 differs from the rule's 230, which shows where the answer came
  // from.
  QORMathComputeRGE::SetPairCode(plane.get(), cylinder.get(), 231);
  // The new element is computed before reset deletes the old one. The four outputs after the code
  // may be null.
  combined.reset(QORMathComputeRGE::ComputeRGE(first.get(), second.get(), &code, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(code, 231);
  EXPECT_EQ(QORMathComputeRGE::Calls(), 2);

  EXPECT_EQ(QORMathComputeRGE::ComputeRGE(first.get(), nullptr, &code, &b, &c, &d, &e), nullptr);
  // A missing element does not leave the earlier 231 behind: the code is written as 0.
  EXPECT_EQ(code, 0);
}

TEST_F(ComputeRGE, ListOfOneGivesItBackAndSeveralCombineTheFirstTwo) {
  TestSet sphere(0), plane(2);
  sphere.With(Plane(1));
  plane.With(Plane(2));
  auto first = GeometryOf(sphere.get());
  auto second = GeometryOf(plane.get());
  int code = -1;
  QORRawCollPV list;
  // An empty list has nothing to give back and yields null.
  EXPECT_EQ(QORMathComputeRGE::ComputeRGE(list, &code, nullptr, nullptr, nullptr, nullptr), nullptr);
  list.Append(first.get());
  std::unique_ptr<QORMathRGE> one(QORMathComputeRGE::ComputeRGE(list, &code, nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(one);
  // The single element comes back as a new object. Both pointers are owned by a unique_ptr here,
  // so handing out the same one would delete it twice.
  EXPECT_NE(one.get(), first.get());
  EXPECT_EQ(one->GetTTRSclass(), 0);
  // One element makes no pair, hence code 0.
  EXPECT_EQ(code, 0);
  list.Append(second.get());
  std::unique_ptr<QORMathRGE> two(QORMathComputeRGE::ComputeRGE(list, &code, nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(two);
  // Class 0 counts as digit 1 and class 2 as digit 2, which gives 120.
  EXPECT_EQ(code, 120);
  // A null entry spoils the whole list, even though the two elements before it combined a moment
  // ago.
  list.Append(nullptr);
  EXPECT_EQ(QORMathComputeRGE::ComputeRGE(list, &code, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(ComputeRGE, CombinedElementTakesTheCodeSetWithEverySetItStandsFor) {
  TestSet cylinder(1), first(2), second(2), third(2);
  cylinder.With(Cylinder(5));
  first.With(Plane(0));
  second.With(Plane(1));
  third.With(Plane(2));
  auto axis = GeometryOf(cylinder.get());
  auto a = GeometryOf(first.get());
  auto b = GeometryOf(second.get());
  auto c = GeometryOf(third.get());
  QORRawCollPV datums;
  datums.Append(a.get());
  datums.Append(b.get());
  datums.Append(c.get());
  int code = -1;
  std::unique_ptr<QORMathRGE> combined(
      QORMathComputeRGE::ComputeRGE(datums, &code, nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(combined);
  // The combined element remembers the three sets it came from. The pair codes below are looked up
  // through these sources.
  EXPECT_EQ(combined->GetSources().size(), 3u);

  // Codes set with two of the three sets only: the class rule (cylindrical
  // and complex).
  QORMathComputeRGE::SetPairCode(cylinder.get(), first.get(), 362);
  QORMathComputeRGE::SetPairCode(second.get(), cylinder.get(), 362);
  std::unique_ptr<QORMathRGE> pair(
      QORMathComputeRGE::ComputeRGE(axis.get(), combined.get(), &code, nullptr, nullptr, nullptr, nullptr));
  // Cylindrical is 3 and complex is 7, so the rule gives 370. Two matching codes out of three are
  // not enough.
  EXPECT_EQ(code, 370);
  // With this third entry every source has the code 362 with the cylinder, and only then does it
  // replace the rule. The entries were given in mixed order, which makes no difference.
  QORMathComputeRGE::SetPairCode(cylinder.get(), third.get(), 362);
  pair.reset(QORMathComputeRGE::ComputeRGE(axis.get(), combined.get(), &code, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(code, 362);
  // Codes that disagree: the class rule again.
  QORMathComputeRGE::SetPairCode(cylinder.get(), third.get(), 361);
  // The last SetPairCode replaced the 362 of the third set, so the sources now answer 362, 362 and
  // 361. Without agreement none of them is used.
  pair.reset(QORMathComputeRGE::ComputeRGE(axis.get(), combined.get(), &code, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(code, 370);

  // Makes the list form return null for the very datums that combined at the start of the test, so
  // callers can be tested against that outcome.
  QORMathComputeRGE::SetGivesNoListElement(true);
  EXPECT_EQ(QORMathComputeRGE::ComputeRGE(datums, &code, nullptr, nullptr, nullptr, nullptr), nullptr);
}

// The association case asked of a set directly, without any geometry in hand, reads the same pair
// codes as ComputeRGE. It starts from the class rule, 230, and then follows the code set for the
// pair, again whatever the order.
TEST_F(ComputeRGE, SurfaceSetAssociationCaseTakesTheCodeSetForThePair) {
  TestSet cylinder(1), plane(2);
  cylinder.With(Cylinder(5));
  plane.With(Plane(0));
  QORIZEKTTRS_var ttrs = QORIZEKTTRS_var::FromQuery(cylinder.get());
  ASSERT_TRUE(ttrs);
  int code = 0;
  EXPECT_EQ(ttrs->GetAssociationCase(plane.get(), &code), S_OK);
  EXPECT_EQ(code, 230);
  QORMathComputeRGE::SetPairCode(plane.get(), cylinder.get(), 233);
  EXPECT_EQ(ttrs->GetAssociationCase(plane.get(), &code), S_OK);
  EXPECT_EQ(code, 233);
}

// Conversions are kept per code: 261 passes through unchanged until it is given a converted value,
// and giving it one leaves 230 alone.
TEST_F(ComputeRGE, ConvertedCaseIsTheOneSetElseTheCode) {
  EXPECT_EQ(QORTPSConvertAssocCase(261), 261);
  QORTPSSetConvertedAssocCase(261, 1);
  EXPECT_EQ(QORTPSConvertAssocCase(261), 1);
  EXPECT_EQ(QORTPSConvertAssocCase(230), 230);
}
}  // namespace

// Elements without a surface set of their own find the code set for a pair of
// equal geometries, in either order; a different point set keeps the class rule.
TEST_F(ComputeRGE, GeometryPairCodeMatchesEqualPointSetsInEitherOrder) {
  const QORMathLine zAxis(QORMathPoint(1, 2, 0), QORMathVector(0, 0, 1));
  const QORMathCylindricalRGE axis(zAxis);
  const QORMathSphericalRGE foot(QORMathPoint(1, 2, 0));
  // This plane is a plain element with no set behind it. It needs both the class, for the digit in
  // the class rule, and the plane itself, for the comparison of geometries.
  QORMathRGE plane;
  plane.SetTTRSclass(2);
  plane.SetPlane(QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
  // The codes 333 and 121 differ from the 230 and 120 of the class rule, so each result below
  // tells which way it was found.
  QORMathComputeRGE::SetGeometryPairCode(axis, plane, 333);
  QORMathComputeRGE::SetGeometryPairCode(foot, plane, 121);

  // The same line given by another point and the opposite direction, the
  // same plane by another origin and other directions.
  const QORMathCylindricalRGE sameAxis(QORMathLine(QORMathPoint(1, 2, 7), QORMathVector(0, 0, -2)));
  // The origin (3, 4, 0) lies in z = 0 and both directions have no z part, so this spans the same
  // plane as the first although none of its numbers agree.
  QORMathRGE samePlane;
  samePlane.SetTTRSclass(2);
  samePlane.SetPlane(QORMathPlane(QORMathPoint(3, 4, 0), QORMathVector(1, 1, 0), QORMathVector(-1, 1, 0)));
  // Parallel to the first axis but one unit away in y, so the direction alone must not be enough
  // for a match.
  const QORMathCylindricalRGE shifted(QORMathLine(QORMathPoint(1, 3, 0), QORMathVector(0, 0, 1)));
  const QORMathSphericalRGE elsewhere(QORMathPoint(1, 2, 1));
  struct Case {
    const char* what;
    const QORMathRGE* first;
    const QORMathRGE* second;
    int code;
  };
  const Case cases[] = {
      {"the pair as set", &axis, &plane, 333},
      {"the other order", &plane, &axis, 333},
      {"equal point sets", &samePlane, &sameAxis, 333},
      {"the point", &foot, &samePlane, 121},
      {"another line: the class rule", &shifted, &plane, 230},
      {"another point: the class rule", &elsewhere, &plane, 120},
  };
  for (const Case& c : cases) {
    int code = -1;
    // Only the code matters here, but the element belongs to the caller and has to be deleted, or
    // the count in TearDown would be off.
    delete QORMathComputeRGE::ComputeRGE(c.first, c.second, &code, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(code, c.code) << c.what;
  }
  QORMathComputeRGE::Reset();
  int code = -1;
  // The pair that gave 333 above now falls back to the class rule.
  delete QORMathComputeRGE::ComputeRGE(&axis, &plane, &code, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(code, 230) << "forgotten at reset";
}
