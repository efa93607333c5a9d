// The same-size tests of the advisor engine over the members of a surface set.
#include "AdvisorFixture.h"
#include "QORMathConstants.h"

namespace {

// Calls the engine's same-size and coplanarity tests directly on hand-made member lists and checks
// for the answer 1 or 0. The helpers build one member each, with its precisions where a test
// depends on them. The engine comes from a composite set without members, and the members to judge
// are handed over in the list. The tests pin where a walk stops, whose precision counts and what
// happens right at the limit. The order inside a list is part of the test, so reordering it can
// change the expected answer.
class AdvisorSameSize : public AdvisorTest {
 protected:
  // NewSet and EngineOf come from the base fixture, so its SetUp has to run before they are used.
  void SetUp() override {
    AdvisorTest::SetUp();
    owner_ = NewSet(4, true);
    engine_ = EngineOf(owner_);
  }
  QORMmrTTRSObject* Cone(double iHalfAngle, double iAngularPrecision = 1e-5) {
    QORMmrTTRSObject* set = NewSet(4);
    set->SetModelPrecisions(0.001, iAngularPrecision);
    AddSurface(set, QORSurface::CreateCone(QORMathPoint(), QORMathVector(0, 0, 1), iHalfAngle));
    return set;
  }
  QORMmrTTRSObject* Cylinder(double iRadius) {
    QORMmrTTRSObject* set = NewSet(1);
    AddSurface(set, QORSurface::CreateCylinder(QORMathPoint(), QORMathVector(0, 0, 1), iRadius));
    return set;
  }
  // A composite planar set of one face on the plane z = iZ.
  QORMmrTTRSObject* CompositePlane(double iZ, double iLinearPrecision = 0.01,
                                   const QORMathVector& iNormal = QORMathVector(0, 0, 1)) {
    // The face sits off the origin at (3, 4, iZ). With the default normal, the distance between
    // two such planes is the difference of their iZ alone.
    QORMmrTTRSObject* face = NewSet(2);
    AddSurface(face, QORSurface::CreatePlane(QORMathPoint(3, 4, iZ), iNormal));
    QORMmrTTRSObject* set = NewSet(2, true);
    // The precisions go on the composite set, which is the member placed in the lists, not on the
    // face inside it.
    set->SetModelPrecisions(iLinearPrecision, 1e-5);
    set->AddComponent(face);
    return set;
  }
  QORMmrTTRSObject* Thread(const char* iDesignation, double iRadius) {
    QORMmrTTRSObject* set = Cylinder(iRadius);
    QORMmrTTRSObject::Thread thread;
    thread.designation = iDesignation;
    thread.standard = "ISO metric";
    thread.pitch = 1.5;
    set->SetThread(thread);
    return set;
  }
  QORMmrTTRSObject* owner_ = nullptr;
  QORETPSAdvTolerancingEngine* engine_ = nullptr;
};

// The walk reads backwards and ends at a member that is not a cone, keeping the answer so far.
// {cone, cylinder} meets the cylinder before any cone and gives 0; {cylinder, cone} reads one
// cone, which sets 1, and then stops. An answer of 1 therefore does not mean that the whole list
// was compared.
TEST_F(AdvisorSameSize, ConeAngleWalksFromTheLastMember) {
  QORMmrTTRSObject* cone = Cone(0.4);
  QORMmrTTRSObject* cylinder = Cylinder(3);
  QORListValQORBaseUnknown_var coneLast = ListOf({cylinder, cone});
  QORListValQORBaseUnknown_var cylinderLast = ListOf({cone, cylinder});
  QORListValQORBaseUnknown_var one = ListOf({cone});
  QORListValQORBaseUnknown_var empty;
  EXPECT_EQ(engine_->HaveSameConeAngle(cylinderLast), 0) << "the walk stops at the first member it reads";
  EXPECT_EQ(engine_->HaveSameConeAngle(coneLast), 1) << "the cone is read, then the walk stops";
  EXPECT_EQ(engine_->HaveSameConeAngle(one), 1);
  EXPECT_EQ(engine_->HaveSameConeAngle(empty), 0);
}

TEST_F(AdvisorSameSize, ConeAnglesCompareWithinTheAngularPrecision) {
  // The full angle is twice the half angle: a half-angle step of p/2 is a
  // difference of p. The precision is the one of the member read second.
  struct Case {
    double difference;  // in units of the precision
    int same;
  };
  const double precision = 1e-3;
  for (const Case& c : {Case{0.0, 1}, Case{0.999, 1}, Case{1.0, 1}, Case{1.001, 0}}) {
    QORMmrTTRSObject* last = Cone(0.5);
    // Listed first, so read second: its 1e-3 is the precision that counts. The 1e-5 of the other
    // cone would turn the 0.999 case into 0. For 1.001 the full angles are 1.001001 and 1.0, which
    // is 0.001001 apart and just over the limit.
    QORMmrTTRSObject* first = Cone(0.5 + c.difference * precision / 2.0, precision);
    QORListValQORBaseUnknown_var members = ListOf({first, last});
    EXPECT_EQ(engine_->HaveSameConeAngle(members), c.same) << c.difference;
  }
  QORMmrTTRSObject* noPrecision = Cone(0.5, QORdoubleMax);
  QORListValQORBaseUnknown_var members = ListOf({noPrecision, Cone(0.5)});
  EXPECT_EQ(engine_->HaveSameConeAngle(members), 0) << "a model without precision answers 0";
}

TEST_F(AdvisorSameSize, PrismaticSizesNeedTheirClassAndCompareEachValue) {
  // Two coaxial cylinders whose radii differ by the slot's width. 5 and 7 give 2, and so do 10 and
  // 12, so slots of different radii still count as the same; 10 and 12.5 give 2.5.
  auto slot = [&](double iInner, double iOuter) {
    QORMmrTTRSObject* set = NewSet(3);
    AddSurface(set, QORSurface::CreateCylinder(QORMathPoint(), QORMathVector(0, 0, 1), iInner));
    AddSurface(set, QORSurface::CreateCylinder(QORMathPoint(), QORMathVector(0, 0, 1), iOuter));
    return set;
  };
  QORListValQORBaseUnknown_var same = ListOf({slot(5, 7), slot(10, 12)});
  QORListValQORBaseUnknown_var different = ListOf({slot(5, 7), slot(10, 12.5)});
  EXPECT_EQ(engine_->HaveSameCylTabSlotDistance(same), 1);
  EXPECT_EQ(engine_->HaveSameCylTabSlotDistance(different), 0);
  QORListValQORBaseUnknown_var wrongClass = ListOf({Cylinder(5)});
  EXPECT_EQ(engine_->HaveSameCylTabSlotDistance(wrongClass), 0);

  // Two pairs of planes with opposed normals, iLength apart along x and iWidth apart along y. Both
  // distances have to agree.
  auto rectangle = [&](double iLength, double iWidth) {
    QORMmrTTRSObject* set = NewSet(3);
    AddSurface(set, QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0)));
    AddSurface(set, QORSurface::CreatePlane(QORMathPoint(iLength, 0, 0), QORMathVector(-1, 0, 0)));
    AddSurface(set, QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(0, 1, 0)));
    AddSurface(set, QORSurface::CreatePlane(QORMathPoint(0, iWidth, 0), QORMathVector(0, -1, 0)));
    return set;
  };
  QORListValQORBaseUnknown_var rectangles = ListOf({rectangle(10, 4), rectangle(10, 4)});
  QORListValQORBaseUnknown_var otherWidth = ListOf({rectangle(10, 4), rectangle(10, 4.5)});
  EXPECT_EQ(engine_->HaveSameRectPinHoleSize(rectangles), 1);
  EXPECT_EQ(engine_->HaveSameRectPinHoleSize(otherWidth), 0) << "the second value differs";
  EXPECT_EQ(engine_->HaveSameRectRoundPinHoleSize(rectangles), 0) << "no corner radius to read";
}

TEST_F(AdvisorSameSize, TabSlotDistanceNeedsCompositePlanarMembers) {
  // The width lies between two child faces at z = 0 and z = iWidth. The simple set has the same
  // class and children, so the missing composite mark alone makes its answer 0.
  auto tab = [&](double iWidth, bool iComposite) {
    QORMmrTTRSObject* set = NewSet(2, iComposite);
    for (double z : {0.0, iWidth}) {
      QORMmrTTRSObject* face = NewSet(2);
      AddSurface(face, QORSurface::CreatePlane(QORMathPoint(0, 0, z), QORMathVector(0, 0, 1)));
      set->AddComponent(face);
    }
    return set;
  };
  QORListValQORBaseUnknown_var same = ListOf({tab(4, true), tab(4, true)});
  QORListValQORBaseUnknown_var simple = ListOf({tab(4, false)});
  EXPECT_EQ(engine_->HaveSameTabSlotDistance(same), 1);
  EXPECT_EQ(engine_->HaveSameTabSlotDistance(simple), 0);
}

TEST_F(AdvisorSameSize, ThreadsWithUnreadableCharacteristicsAnswer0WhereverTheyStand) {
  QORMmrTTRSObject* m10 = Thread("M10", 5);
  QORMmrTTRSObject* m10b = Thread("M10", 5);
  QORMmrTTRSObject* m12 = Thread("M12", 6);
  // Has the radius of the M10 members but no thread, so only the missing thread can bring the
  // answers below to 0.
  QORMmrTTRSObject* bare = Cylinder(5);
  QORListValQORBaseUnknown_var same = ListOf({m10, m10b});
  QORListValQORBaseUnknown_var different = ListOf({m10, m12});
  EXPECT_EQ(engine_->HaveSameThreadSize(same), 1);
  EXPECT_EQ(engine_->HaveSameThreadDesignation(same), 1);
  EXPECT_EQ(engine_->HaveSameThreadSize(different), 0);
  EXPECT_EQ(engine_->HaveSameThreadDesignation(different), 0);
  // The cone walk keeps its answer when it meets a foreign member, but here one unreadable thread
  // gives 0 even after two equal ones. Trying it in front, between and behind makes the check
  // independent of the reading direction.
  for (auto members : {ListOf({bare, m10, m10b}), ListOf({m10, bare, m10b}), ListOf({m10, m10b, bare})}) {
    EXPECT_EQ(engine_->HaveSameThreadSize(members), 0);
    EXPECT_EQ(engine_->HaveSameThreadDesignation(members), 0);
  }
  // An empty designation leaves the next member to set the references.
  QORMmrTTRSObject* unnamed = Thread("", 5);
  QORListValQORBaseUnknown_var unnamedLast = ListOf({m10, m12, unnamed});
  EXPECT_EQ(engine_->HaveSameThreadDesignation(unnamedLast), 0);
  QORListValQORBaseUnknown_var unnamedThenSame = ListOf({m10b, m10, unnamed});
  EXPECT_EQ(engine_->HaveSameThreadDesignation(unnamedThenSame), 1);
}

TEST_F(AdvisorSameSize, CoplanarPlanesWithinTheLinearPrecision) {
  QORMmrTTRSObject* plane = CompositePlane(0);
  QORListValQORBaseUnknown_var one = ListOf({plane});
  EXPECT_EQ(engine_->AreCoplanar(one), 0) << "one plane is not coplanar with anything";
  QORMmrTTRSObject* cylinder = Cylinder(3);
  // This walk starts at the front, unlike the cone walk: the two planes are compared before the
  // cylinder ends it. Read from the back, the cylinder would come first and no pair would be
  // compared.
  QORListValQORBaseUnknown_var withOther = ListOf({plane, CompositePlane(0), cylinder});
  EXPECT_EQ(engine_->AreCoplanar(withOther), 1) << "the walk ends at the cylinder with the answer so far";

  struct Case {
    double offset;  // in units of the second member's precision
    int coplanar;
  };
  const double precision = 0.01;
  for (const Case& c : {Case{0.0, 1}, Case{0.999, 1}, Case{1.0, 1}, Case{1.001, 0}}) {
    // The offset runs along the normal. 1.001 puts the second plane at z = 0.01001 against a
    // precision of 0.01 and fails, while an offset equal to the precision still counts as
    // coplanar.
    QORListValQORBaseUnknown_var members = ListOf({plane, CompositePlane(c.offset * precision, precision)});
    EXPECT_EQ(engine_->AreCoplanar(members), c.coplanar) << c.offset;
  }
  // The tilted plane passes through the same point (3, 4, 0), so a distance taken there is 0 and
  // the direction of the normal has to rule it out.
  QORListValQORBaseUnknown_var tilted = ListOf({plane, CompositePlane(0, precision, QORMathVector(0, 1, 1))});
  EXPECT_EQ(engine_->AreCoplanar(tilted), 0);
  QORListValQORBaseUnknown_var flipped = ListOf({plane, CompositePlane(0, precision, QORMathVector(0, 0, -1))});
  EXPECT_EQ(engine_->AreCoplanar(flipped), 1) << "opposite normals are parallel";
  // QORdoubleMax means that no precision is known, not a very wide tolerance, so even two
  // identical planes give 0.
  QORListValQORBaseUnknown_var noPrecision = ListOf({plane, CompositePlane(0, QORdoubleMax)});
  EXPECT_EQ(engine_->AreCoplanar(noPrecision), 0);
}

}  // namespace
