// Feature type 42 without a reference frame: the kinds 79 / 87 (first record)
// and 78 / 86 (second record) by the surface set's own association case and
// its two members.
#include <cmath>

#include "AdvisorFixture.h"
#include "QORMathConstants.h"

namespace {

class AdvisorFeatureType42 : public AdvisorTest {
 protected:
  // A member of a class and advanced class; planar members lie on z = iOffset,
  // the others have their axis along iAxis through (iOffset, 0, 0).
  QORMmrTTRSObject* Member(int iClass, int iAdvancedClass, double iOffset = 0.0,
                           const QORMathVector& iAxis = QORMathVector(0, 0, 1)) {
    QORMmrTTRSObject* set = NewSet(iClass);
    set->SetAdvancedClass(iAdvancedClass);
    if (iClass == 2)
      AddSurface(set, QORSurface::CreatePlane(QORMathPoint(0, 0, iOffset), iAxis));
    else
      AddSurface(set, QORSurface::CreateCylinder(QORMathPoint(iOffset, 0, 0), iAxis, 2.0));
    return set;
  }
  // Runs type 42 on a set of association case k with the members.
  void Expect(int iCase, std::initializer_list<QORBaseUnknown*> iMembers, const FlagSet& iFirst,
              const FlagSet& iSecond = {}) {
    QORMmrTTRSObject* set = NewSet(5, true);
    set->SetAssociationCase(iCase);
    for (QORBaseUnknown* member : iMembers) set->AddComponent(member);
    QORETPSAdvTolerancingEngine* engine = Run(set, {42});
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(FlagsOf(engine->FirstRecord()), iFirst) << "case " << iCase;
    EXPECT_EQ(FlagsOf(engine->SecondRecord()), iSecond) << "case " << iCase;
  }
};

TEST_F(AdvisorFeatureType42, CasesDecidedByTheCodeAlone) {
  struct Case {
    int code;
    FlagSet first, second;
  };
  const Case cases[] = {{110, {79}, {}}, {120, {79}, {}},   {130, {79}, {}},   {232, {79}, {}},   {150, {79}, {}},
                        {151, {79}, {}}, {222, {79}, {78}}, {220, {87}, {86}}, {223, {87}, {86}}, {230, {87}, {}},
                        {233, {87}, {}}, {330, {87}, {}},   {333, {87}, {}},   {334, {87}, {}},   {335, {87}, {}},
                        {351, {87}, {}}, {221, {}, {}},     {231, {}, {}},     {331, {}, {}},     {0, {}, {}}};
  for (const Case& c : cases) Expect(c.code, {}, c.first, c.second);
}

TEST_F(AdvisorFeatureType42, Case332ReadsTheAdvancedClassesOfTwoMembers) {
  Expect(332, {Member(1, 8), Member(1, 8)}, {79}, {78});
  Expect(332, {Member(1, 8), Member(1, 3)}, {79});
  Expect(332, {Member(1, 8)}, {79});
}

TEST_F(AdvisorFeatureType42, Case250SquareRevoluteToThePlane) {
  const double precision = 1e-3;
  // Revolute member of advanced class 5 whose axis makes a right angle with
  // the plane's normal: square. Along the normal: not square.
  const QORMathVector alongPlane(1, 0, 0);
  Expect(250, {Member(2, 0), Member(4, 5, 0.0, alongPlane)}, {79});
  Expect(250, {Member(2, 0), Member(4, 5)}, {87});
  Expect(250, {Member(4, 3, 0.0, alongPlane), Member(2, 0)}, {87});  // advanced class 3 gives 87 even when square
  Expect(250, {Member(2, 0), Member(2, 0)}, {87});                   // no revolute member
  Expect(250, {Member(2, 0), Member(4, 5), Member(2, 0)}, {});       // three members
  // The axis tilted out of the plane: square within the engine's angular precision.
  struct Case {
    double tilt;  // in units of the precision
    FlagSet flags;
  };
  for (const Case& c : {Case{0.999, {79}}, Case{1.001, {87}}}) {
    QORMmrTTRSObject* set = NewSet(5, true);
    set->SetAssociationCase(250);
    set->SetModelPrecisions(0.001, precision);
    const double t = c.tilt * precision;
    set->AddComponent(Member(2, 0));
    set->AddComponent(Member(4, 5, 0.0, QORMathVector(std::cos(t), 0, std::sin(t))));
    EXPECT_EQ(FlagsOf(Run(set, {42})->FirstRecord()), c.flags) << c.tilt;
  }
  QORMmrTTRSObject* notSet = NewSet(5, true);
  notSet->SetAnswers(0);
  Expect(250, {Member(2, 0), notSet}, {});  // a member that is no surface set ends the rule
}

TEST_F(AdvisorFeatureType42, Cases253And352ByTheFirstRevoluteMember) {
  Expect(253, {Member(2, 0), Member(4, 3)}, {79});
  Expect(253, {Member(4, 5), Member(4, 3)}, {87});
  Expect(253, {Member(4, 7), Member(2, 0)}, {});
  Expect(253, {Member(2, 0), Member(2, 0)}, {87});
  Expect(352, {Member(4, 3), Member(1, 0)}, {87});
  Expect(352, {Member(1, 0), Member(4, 6)}, {79});
  Expect(352, {Member(1, 0), Member(1, 0)}, {79});
}

TEST_F(AdvisorFeatureType42, Cases350And550ByLinesAndPlanes) {
  // Two cylinders, skew axes 5 apart: 79; intersecting axes: 87; parallel: 87.
  Expect(350, {Member(1, 0, 0.0), Member(1, 0, 0.0, QORMathVector(0, 1, 0))}, {87});
  {
    QORMmrTTRSObject* first = Member(1, 0, 0.0);
    QORMmrTTRSObject* skew = NewSet(1);
    AddSurface(skew, QORSurface::CreateCylinder(QORMathPoint(5, 0, 0), QORMathVector(0, 1, 0), 2.0));
    Expect(350, {first, skew}, {79});
  }
  Expect(350, {Member(1, 0, 0.0), Member(1, 0, 4.0)}, {87});  // parallel axes
  // A planar member (advanced class 3): its line is its normal line. The
  // other's axis orthogonal to it: 79 when the axis lies off the plane.
  {
    QORMmrTTRSObject* plane = Member(2, 3, 0.0);
    QORMmrTTRSObject* above = NewSet(1);
    AddSurface(above, QORSurface::CreateCylinder(QORMathPoint(0, 0, 6), QORMathVector(1, 0, 0), 2.0));
    Expect(350, {plane, above}, {79});
    QORMmrTTRSObject* inPlane = NewSet(1);
    AddSurface(inPlane, QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), 2.0));
    Expect(550, {Member(2, 3, 0.0), inPlane}, {});  // the line's origin lies in the plane
  }
  Expect(350, {Member(2, 3), Member(1, 0)}, {87});
  // Skew axes at a distance around the engine's linear precision.
  struct Case {
    double distance;  // in units of the precision
    FlagSet flags;
  };
  const double precision = 0.01;
  for (const Case& c : {Case{0.999, {87}}, Case{1.001, {79}}}) {
    QORMmrTTRSObject* set = NewSet(5, true);
    set->SetAssociationCase(350);
    set->SetModelPrecisions(precision, 1e-5);
    QORMmrTTRSObject* skew = NewSet(1);
    AddSurface(skew, QORSurface::CreateCylinder(QORMathPoint(c.distance * precision, 0, 0), QORMathVector(0, 1, 0), 2));
    set->AddComponent(Member(1, 0));
    set->AddComponent(skew);
    EXPECT_EQ(FlagsOf(Run(set, {42})->FirstRecord()), c.flags) << c.distance;
  }                                                      // axis along the normal: not orthogonal
  Expect(550, {Member(2, 3), Member(2, 3, 5.0)}, {87});  // both of advanced class 3
}

TEST_F(AdvisorFeatureType42, Cases551And552ByAdvancedClasses) {
  struct Case {
    int code, a, b;
    FlagSet flags;
  };
  const Case cases[] = {{551, 3, 4, {87}}, {551, 3, 3, {79}}, {551, 3, 7, {}},   {551, 2, 3, {}},
                        {551, 6, 5, {87}}, {552, 3, 3, {79}}, {552, 3, 0, {87}}, {552, 0, 0, {79}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " (" << c.a << ", " << c.b << ")");
    Expect(c.code, {Member(1, c.a), Member(1, c.b)}, c.flags);
  }
}

}  // namespace
