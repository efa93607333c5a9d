// Feature types 54 and 72 without a reference frame: fixed kinds and the
// members judged as tori.
#include "AdvisorFixture.h"
#include "QORMathConstants.h"

namespace {

// Runs feature types 54 and 72 on composite sets of torus members and checks which record receives
// which flag. Torus makes a member from radii, coverage and angles, and RunOn gathers members into
// a set and runs the engine on it. Type 72 shows two walks over the members: the minor one through
// flags 191 and 192, the high one through 193 and 194. A covering walk puts the lower number in
// the first record and the higher in the second; a minor walk that does not cover swaps them.
class AdvisorTori : public AdvisorTest {
 protected:
  // A torus member with its coverage values and minor angles (QORdoubleMax: not given).
  QORMmrTTRSObject* Torus(double iMinor, double iA, double iB, double iMinorAngle, double iHighAngle = 0.0,
                          double iMajor = 10.0) {
    QORMmrTTRSObject* set = NewSet(4);
    AddSurface(set, QORSurface::CreateTorus(QORMathPoint(), QORMathVector(0, 0, 1), iMajor, iMinor));
    if (iA != QORdoubleMax) set->SetCoverageValues(iA, iB);
    // The largest minor angle is never below 90, and 90 / 360 = 0.25 misses the limit of 0.51, so
    // iMinorAngle alone can make the member cover.
    set->SetMinorAngles(iMinorAngle, 90, 90, 0);
    set->SetHighAngles(iHighAngle, 10);
    return set;
  }
  QORETPSAdvTolerancingEngine* RunOn(int iType, int iClass, std::initializer_list<QORBaseUnknown*> iMembers,
                                     int iMode = 0) {
    QORMmrTTRSObject* set = NewSet(iClass, true);
    for (QORBaseUnknown* member : iMembers) set->AddComponent(member);
    return Run(set, {iType}, iMode);
  }
};

TEST_F(AdvisorTori, HalfTurnToriDoNotCoverAndTheWalkStopsAtTheFirst) {
  // Coverage 0.5 and minor angle 180 / 360 = 0.5 both miss 0.51, so the minor walk ends here. The
  // high angle, 200 / 360 = 0.556, passes and takes the high walk on to the second torus.
  QORMmrTTRSObject* first = Torus(2, 0.5, 1.0, 180, 200);
  QORMmrTTRSObject* second = Torus(2, 0.5, 1.0, 180);
  QORETPSAdvTolerancingEngine* engine = RunOn(72, 4, {first, second});
  FlagSet a = FlagsOf(engine->FirstRecord()), b = FlagsOf(engine->SecondRecord());
  EXPECT_TRUE(b.count(191) && a.count(192));
  EXPECT_FALSE(a.count(191) || b.count(192));
  EXPECT_EQ(second->CallCount("GetCoverageValues"), 1)
      << "only the high-rule walk, where the first torus covers, reached the second";

  // Type 54 reports its minor walk through 148 and 149, with the same swap when the tori do not
  // cover.
  engine = RunOn(54, 4, {Torus(2, 0.5, 1.0, 180), Torus(2, 0.5, 1.0, 180)});
  a = FlagsOf(engine->FirstRecord());
  b = FlagsOf(engine->SecondRecord());
  EXPECT_TRUE(b.count(148) && a.count(149));
  EXPECT_FALSE(a.count(148) || b.count(149));
}

TEST_F(AdvisorTori, CoveringTheMinorAngleThreshold) {
  struct Case {
    double minorAngle;
    bool covers;
  };
  // The coverage of 0.5 fails and leaves the minor angle to decide: 183.6 / 360 = 0.51 covers,
  // 183.5 / 360 = 0.5097 does not.
  for (const Case& c : {Case{185, true}, Case{183.6, true}, Case{183.5, false}}) {
    QORETPSAdvTolerancingEngine* engine =
        RunOn(72, 4, {Torus(2, 0.5, 1.0, c.minorAngle), Torus(2, 0.5, 1.0, c.minorAngle)});
    FlagSet a = FlagsOf(engine->FirstRecord()), b = FlagsOf(engine->SecondRecord());
    EXPECT_EQ(a.count(191) && b.count(192), c.covers) << c.minorAngle;
    EXPECT_EQ(b.count(191) && a.count(192), !c.covers) << c.minorAngle;
  }
}

TEST_F(AdvisorTori, CoverageValuesDecideFirstAtTheThreshold) {
  struct Case {
    double a;
    bool covers;
  };
  for (const Case& c : {Case{0.51, true}, Case{0.5099, false}, Case{0.52, true}}) {
    // Minor and high angles that never cover: only the coverage can.
    QORETPSAdvTolerancingEngine* engine = RunOn(72, 4, {Torus(2, c.a, 1.0, 10, 10)});
    FlagSet a = FlagsOf(engine->FirstRecord()), b = FlagsOf(engine->SecondRecord());
    EXPECT_EQ(a.count(191) == 1, c.covers) << c.a;
    // The coverage feeds both walks, so the high pair turns at the same value as the minor one.
    EXPECT_EQ(a.count(193) == 1, c.covers) << c.a;
    EXPECT_EQ(b.count(194) == 1, c.covers) << c.a;
  }
}

// Without coverage values each walk falls back on its own angles. 200 / 360 = 0.556 and 190 / 360
// = 0.528 cover for the high walk, while the minor angles reach 90 at most and do not.
TEST_F(AdvisorTori, HighRuleUsesTheHighAngles) {
  QORETPSAdvTolerancingEngine* engine =
      RunOn(72, 4, {Torus(2, QORdoubleMax, 0, 10, 200), Torus(2, QORdoubleMax, 0, 10, 190)});
  FlagSet a = FlagsOf(engine->FirstRecord()), b = FlagsOf(engine->SecondRecord());
  EXPECT_TRUE(a.count(193) && b.count(194));
  EXPECT_TRUE(b.count(191) && a.count(192));
}

// A coverage of 0.6 satisfies both walks, so the diameters decide. The minor ones are 4 and 6,
// which keeps 191 and 192 out of both records; the high ones are 2 * (10 + 2) and 2 * (9 + 3),
// both 24.
TEST_F(AdvisorTori, ToriOfAnotherMinorDiameterSetNeitherMinorPair) {
  QORETPSAdvTolerancingEngine* engine = RunOn(72, 4, {Torus(2, 0.6, 1.0, 0, 0, 10), Torus(3, 0.6, 1.0, 0, 0, 9)});
  FlagSet a = FlagsOf(engine->FirstRecord()), b = FlagsOf(engine->SecondRecord());
  EXPECT_FALSE(a.count(191) || b.count(191) || a.count(192) || b.count(192));
  EXPECT_TRUE(a.count(193) && b.count(194)) << "the high diameters 24 are the same";
}

TEST_F(AdvisorTori, FixedFlagsByTypeModeAndClass) {
  // No members: every walk covers, no torus shares a diameter.
  struct Case {
    int type, cls, mode;
    FlagSet first;
  };
  // For type 72, flag 226 goes with mode 0. For type 54, 153 needs class 4 and mode 0, while 130
  // comes with class 4 in mode 1 and with class 5.
  const Case cases[] = {
      {72, 4, 0, {218, 223, 226, 236, 239, 242}},      {72, 4, 1, {218, 223, 236, 239, 242}},
      {54, 3, 0, {124, 126, 128, 129, 157, 159}},      {54, 4, 0, {124, 126, 128, 129, 153, 157, 159}},
      {54, 4, 1, {124, 126, 128, 129, 130, 157, 159}}, {54, 5, 0, {124, 126, 128, 129, 130, 157, 159}},
  };
  for (const Case& c : cases) {
    QORETPSAdvTolerancingEngine* engine = RunOn(c.type, c.cls, {}, c.mode);
    EXPECT_EQ(FlagsOf(engine->FirstRecord()), c.first) << c.type << " class " << c.cls << " mode " << c.mode;
    EXPECT_EQ(FlagsOf(engine->SecondRecord()), FlagSet());
  }
}

TEST_F(AdvisorTori, MembersWithoutMeasuresCoverAndOthersStopTheWalk) {
  QORMmrTTRSObject* bare = NewSet(4);
  AddSurface(bare, QORSurface::CreateTorus(QORMathPoint(), QORMathVector(0, 0, 1), 10, 2));
  QORETPSAdvTolerancingEngine* engine = RunOn(72, 4, {bare, Torus(2, 1, 1, 0)});
  EXPECT_TRUE(FlagsOf(engine->FirstRecord()).count(191)) << "a member without measures counts as covering";
  QORMmrTTRSObject* failing = Torus(2, QORdoubleMax, 0, 300, 300);
  // Fails the minor angle call alone, although its 300 / 360 = 0.833 would cover, so the two walks
  // part on the same member.
  failing->SetMeasureFail(1, true);
  engine = RunOn(72, 4, {failing});
  EXPECT_TRUE(FlagsOf(engine->SecondRecord()).count(191)) << "a failed angle call does not cover";
  EXPECT_TRUE(FlagsOf(engine->FirstRecord()).count(193)) << "the high angles still cover";
}

}  // namespace
