// The same-size tests of the elongated pin hole and of the angular tab or
// slot at and beyond the model precision: each of the numbers they compare,
// the class they need, and the precision they compare with.
#include <cmath>

#include "AdvisorFixture.h"

namespace {

class AdvisorSizePrecision : public AdvisorTest {
 protected:
  void SetUp() override {
    AdvisorTest::SetUp();
    engine_ = EngineOf(NewSet(3, true));
  }
  // A member made as the shape says, with its model precisions.
  QORMmrTTRSObject* Member(const Shape& iShape, double iLinear, double iAngular) {
    QORMmrTTRSObject* member = NewMember(iShape);
    member->SetModelPrecisions(iLinear, iAngular);
    return member;
  }
  QORETPSAdvTolerancingEngine* engine_ = nullptr;
};

// An elongated hole of radius r with axes d apart gives the length d + 2r,
// the width 2r and the radius r. Each case moves the second hole's numbers
// by a multiple of the linear precision (a power of two, so that the
// differences are exact).
TEST_F(AdvisorSizePrecision, ElongatedPinHolesCompareLengthWidthAndRadius) {
  const double p = 0.125;
  const double d = 10.0, r = 2.0;
  struct Case {
    const char* what;
    double distance, radius;
    int same;
  };
  const Case cases[] = {
      {"equal", d, r, 1},
      {"length at the precision", d + p, r, 1},
      {"length beyond the precision", d + 1.5 * p, r, 0},
      // The length kept: the width moves by twice the radius.
      {"width at the precision, radius within", d - p, r + p / 2.0, 1},
      {"width beyond the precision, radius and length within", d - 1.5 * p, r + 0.75 * p, 0},
      // The width beyond as well: no hole of this shape moves its radius alone.
      {"radius at the precision", d - 2.0 * p, r + p, 0},
  };
  for (const Case& c : cases) {
    QORListValQORBaseUnknown_var members =
        ListOf({Member({Shape::ElongHole, d, r}, p, 1e-5), Member({Shape::ElongHole, c.distance, c.radius}, p, 1e-5)});
    EXPECT_EQ(engine_->HaveSameElongPinHoleSize(members), c.same) << c.what;
  }
  // The precision is the model's: without one, no answer of 1 beyond the first member.
  QORListValQORBaseUnknown_var noPrecision = ListOf(
      {Member({Shape::ElongHole, d, r}, QORdoubleMax, 1e-5), Member({Shape::ElongHole, d, r}, QORdoubleMax, 1e-5)});
  EXPECT_EQ(engine_->HaveSameElongPinHoleSize(noPrecision), 0);
  // The holes are prismatic sets: the same holes of another class are not read.
  QORMmrTTRSObject* revolute = Member({Shape::ElongHole, d, r}, p, 1e-5);
  revolute->SetClassCode(4);
  QORListValQORBaseUnknown_var wrongClass = ListOf({revolute});
  EXPECT_EQ(engine_->HaveSameElongPinHoleSize(wrongClass), 0);
}

// The angle between the two faces, against the angular precision (here ten
// times smaller than the linear one, so that the wrong precision shows).
TEST_F(AdvisorSizePrecision, AngularTabSlotsCompareTheAngleWithTheAngularPrecision) {
  const double linear = 1e-2, angular = 1e-3;
  const double angle = 0.5;
  struct Case {
    double difference;  // in units of the angular precision
    int same;
  };
  for (const Case& c : {Case{0.0, 1}, Case{0.9999, 1}, Case{1.0001, 0}, Case{5.0, 0}}) {
    QORListValQORBaseUnknown_var members =
        ListOf({Member({Shape::AngularSlot, angle}, linear, angular),
                Member({Shape::AngularSlot, angle + c.difference * angular}, linear, angular)});
    EXPECT_EQ(engine_->HaveSameAngularTabSlotAngle(members), c.same) << c.difference;
  }
  // Only prismatic sets are read: a planar set of the same faces stops the walk
  // before any member is read.
  QORMmrTTRSObject* planar = Member({Shape::AngularSlot, angle}, linear, angular);
  planar->SetClassCode(2);
  QORListValQORBaseUnknown_var planarLast = ListOf({Member({Shape::AngularSlot, angle}, linear, angular), planar});
  EXPECT_EQ(engine_->HaveSameAngularTabSlotAngle(planarLast), 0);
  QORListValQORBaseUnknown_var planarFirst = ListOf({planar, Member({Shape::AngularSlot, angle}, linear, angular)});
  EXPECT_EQ(engine_->HaveSameAngularTabSlotAngle(planarFirst), 1)
      << "the prismatic member is read, then the walk stops";
  QORListValQORBaseUnknown_var noPrecision = ListOf({Member({Shape::AngularSlot, angle}, linear, QORdoubleMax),
                                                     Member({Shape::AngularSlot, angle}, linear, QORdoubleMax)});
  EXPECT_EQ(engine_->HaveSameAngularTabSlotAngle(noPrecision), 0) << "no angular precision, no answer of 1";
}

// The chamfer test reads both precisions at its second member: without either
// it sets nothing, however alike the chamfers are.
TEST_F(AdvisorSizePrecision, ChamfersNeedBothModelPrecisionsOfTheSecondMember) {
  struct Case {
    double linear, angular;
    bool same;
  };
  for (const Case& c : {Case{1e-3, 1e-5, true}, Case{QORdoubleMax, 1e-5, false}, Case{1e-3, QORdoubleMax, false}}) {
    QORMmrTTRSObject* second = Member({Shape::Chamfer, QORPI / 4.0, 2}, c.linear, c.angular);
    QORMmrTTRSObject* pattern = NewPattern(4, {{Shape::Chamfer, QORPI / 4.0, 2}});
    pattern->AddComponent(second);
    EXPECT_EQ(FlagsOf(Run(pattern, {66})->FirstRecord()).count(114), c.same ? 1u : 0u) << c.linear << " " << c.angular;
  }
}

}  // namespace
