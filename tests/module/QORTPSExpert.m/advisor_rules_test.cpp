// The rules of the advisor engine without a reference frame: the flags each
// feature type sets by its bits, subtype, class and the standard mode.
#include <cmath>
#include <ostream>

#include "AdvisorFixture.h"
#include "QORMathConstants.h"
#include "QORTTRSSampleModel.h"

namespace {

// Runs the advisor engine on surface sets of a chosen class, bits, subtype and mode, and compares
// the flags of its first and second record with expected sets. The two parameterized suites feed
// one table row to each test: the row configures a set, the engine runs on it, and the records are
// checked. The remaining tests add real surfaces or members for the rules that geometry or members
// decide, such as the chamfer, a shared hole diameter and the kind of the first member. A set has
// to be configured before the run, because the records are read straight after it.
struct RuleCase {
  // Becomes the test name suffix through the lambda of the instantiation, so it has to be unique
  // within the table and made of letters, digits and underscores; gtest rejects other names.
  const char* name;
  int type;
  int cls;
  int bits;
  int subtype;
  int firstCode;
  // Rows that differ in the mode alone show its effect: going from 0 to 1, type 84 loses flag 24
  // and type 86 loses 22 and 27.
  int mode;
  FlagSet first;
  FlagSet second;
};

// Lets gtest print a failing row by its name instead of dumping the bytes of the object. It has to
// stand in the namespace of RuleCase so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const RuleCase& c) { return out << c.name; }

class AdvisorRules : public AdvisorTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(AdvisorRules, SetsTheFlagsOfItsRow) {
  const RuleCase& c = GetParam();
  QORMmrTTRSObject* set = NewSet(c.cls);
  // The argument order is first code, bits, subtype, which is not the order of the fields in
  // RuleCase. The three are plain ints, so a swap would compile and test the wrong rule.
  set->SetCharacteristics(c.firstCode, c.bits, c.subtype);
  ExpectRecords(set, c.type, c.mode, c.first, c.second);
}

// When both bits are set, 0x4000 wins: H | L is 0x4004, and that type 20 row expects 0, 16, 25 and
// so on, not the 1, 17, 26 of 0x4 alone.
constexpr int H = 0x4000, L = 0x4;

// Neighbouring rows isolate one input. Type 29 with subtype 8 instead of 2 drops 75 from the first
// record and 72 from the second, and type 41 with first code 1 instead of 0 expects 100 in place
// of 99. The test adds no surface to the set, so type 32 with subtype 5 gets no chamfer flag 113
// although 0x4000 is set.
INSTANTIATE_TEST_SUITE_P(
    WithoutContext, AdvisorRules,
    ::testing::Values(
        RuleCase{"type20_neither_bit", 20, 0, 0, 0, 0, 0, {}, {}},
        RuleCase{"type20_both_bits_take_0x4000", 20, 0, H | L, 0, 0, 0, {0, 16, 25, 72, 99, 101, 106}, {20, 75}},
        RuleCase{"type20_bit4", 20, 0, L, 0, 0, 0, {1, 17, 26, 73, 100, 102, 107}, {21, 76}},
        RuleCase{"type21", 21, 0, 0, 0, 0, 1, {0, 101, 106}, {}},
        RuleCase{"type23_bit4", 23, 1, L, 0, 0, 0, {1, 11, 21, 26, 73, 100, 102, 107}, {}},
        RuleCase{"type24_0x4000", 24, 1, H, 0, 0, 0, {0, 6, 10, 16, 18, 72, 99, 101, 106}, {20, 25, 75}},
        RuleCase{"type25", 25, 1, 0, 0, 0, 0, {0, 10, 101, 106}, {}},
        RuleCase{"type26_bit4", 26, 4, L, 0, 0, 0, {1, 17, 73, 102, 107}, {21, 76}},
        RuleCase{"type27_0x4000", 27, 4, H, 0, 0, 0, {0, 6, 10, 16, 25, 84, 99, 101, 106}, {20}},
        RuleCase{"type29_subtype2", 29, 4, 0, 2, 0, 0, {0, 20, 25, 75, 99, 101, 106}, {72}},
        RuleCase{"type29_subtype8", 29, 4, 0, 8, 0, 0, {0, 20, 25, 99, 101, 106}, {}},
        RuleCase{"type31_subtype8", 31, 4, 0, 8, 0, 0, {0, 20, 25, 75, 99, 101, 106}, {72}},
        RuleCase{"type32_subtype3", 32, 4, 0, 3, 0, 0, {20, 75, 101, 106}, {72}},
        RuleCase{"type32_subtype4", 32, 4, 0, 4, 0, 0, {0, 20, 25, 93, 97, 99, 101, 106}, {91, 95}},
        RuleCase{"type32_subtype5_not_chamfer", 32, 4, H, 5, 0, 0, {0, 20, 25, 99, 101, 106}, {84}},
        RuleCase{"type32_subtype9", 32, 4, 0, 9, 0, 0, {0, 20, 25, 99, 101, 106}, {}},
        RuleCase{"type34_subtype21", 34, 4, 0, 21, 0, 0, {0, 20, 25, 75, 99, 101, 106}, {72}},
        RuleCase{"type34_subtype18", 34, 4, 0, 18, 0, 0, {0, 20, 25, 75, 99, 101, 106}, {}},
        RuleCase{"type35", 35, 3, 0, 0, 0, 0, {2, 8, 14, 78, 100, 103, 108}, {79}},
        RuleCase{"type41_first_code_0", 41, 5, 0, 0, 0, 0, {4, 23, 28, 99, 104, 109}, {}},
        RuleCase{"type41_first_code_1", 41, 5, 0, 0, 1, 0, {4, 23, 28, 100, 104, 109}, {}},
        RuleCase{"type43", 43, 5, 0, 0, 0, 0, {115, 117}, {}},
        RuleCase{"type47", 47, 0, 0, 0, 0, 0, {124, 126, 129, 130}, {}},
        RuleCase{"type51_class1_iso", 51, 1, 0, 0, 0, 0, {124, 126, 129, 130, 153}, {}},
        RuleCase{"type51_class1_asme", 51, 1, 0, 0, 0, 1, {124, 126, 129, 130}, {}},
        RuleCase{"type62", 62, 2, 0, 0, 0, 0, {245, 246}, {}},
        RuleCase{"type84_iso", 84, 1, 0, 0, 0, 0, {0, 20, 24, 25, 72, 99, 101, 106}, {75}},
        RuleCase{"type84_asme", 84, 1, 0, 0, 0, 1, {0, 20, 25, 72, 99, 101, 106}, {75}},
        RuleCase{"type86_iso", 86, 2, 0, 0, 0, 0, {22, 27, 78, 103, 108}, {}},
        RuleCase{"type86_asme", 86, 2, 0, 0, 0, 1, {78, 103, 108}, {}}, RuleCase{"type87", 87, 2, 0, 0, 0, 0, {}, {79}},
        RuleCase{"type88", 88, 2, 0, 0, 0, 0, {187}, {}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Feature type 28: coverage p / q, minor angles and high angles against the
// fixed 0.51, at, just below and just above it.
struct CoverageCase {
  const char* name;
  int mode;
  double p, q;            // QORdoubleMax: not given
  // In degrees. The limit 0.51 is a share of the full turn, so an angle reaches it at 0.51 * 360 =
  // 183.6.
  double minor, high;     // the largest minor and high angle; QORdoubleMax: not given
  FlagSet first, second;  // with the bit 0x4000
};

std::ostream& operator<<(std::ostream& out, const CoverageCase& c) { return out << c.name; }

class Type28Coverage : public AdvisorTest, public ::testing::WithParamInterface<CoverageCase> {};

// Two decisions are checked apart. When the minor one holds, 91 is in the first record and 93 in
// the second, otherwise they swap; the high one does the same with 95 and 97. A coverage of at
// least 0.51 makes both hold. Below that, or without a coverage, the angles of each kind decide.
TEST_P(Type28Coverage, DecidesTheFlagsByTheCoverage) {
  const CoverageCase& c = GetParam();
  QORMmrTTRSObject* set = NewSet(4);
  set->SetCharacteristics(0, 0x4000, 0);
  if (c.p != QORdoubleMax) set->SetCoverageValues(c.p, c.q);
  // The fixed 10, 0 and 5 stay below the minor angles of the table, the smallest of which is 100,
  // so c.minor is the largest of the four.
  if (c.minor != QORdoubleMax) set->SetMinorAngles(10, c.minor, 0, 5);
  if (c.high != QORdoubleMax) set->SetHighAngles(c.high, 1);
  QORETPSAdvTolerancingEngine* engine = Run(set, {28}, c.mode);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), c.first);
  EXPECT_EQ(FlagsOf(engine->SecondRecord()), c.second);
}

const double kMax = QORdoubleMax;
// Equality counts: 0.51 / 1.0 holds and 0.5099 does not, 183.6 / 360 = 0.51 holds and 183.5 / 360
// = 0.5097 does not. In the row with both angles, 190 / 360 = 0.528 holds for the high one and 100
// / 360 = 0.278 fails for the minor one, so 93 and 95 share the first record. With no measure
// neither decision holds.
INSTANTIATE_TEST_SUITE_P(
    Threshold, Type28Coverage,
    ::testing::Values(
        CoverageCase{
            "coverage_at_051_iso", 0, 0.51, 1.0, kMax, kMax, {0, 16, 24, 25, 91, 95, 99, 101, 106}, {20, 93, 97}},
        CoverageCase{"coverage_above_asme", 1, 0.52, 1.0, kMax, kMax, {0, 16, 25, 91, 95, 99, 101, 106}, {20, 93, 97}},
        CoverageCase{
            "coverage_just_below", 0, 0.5099, 1.0, kMax, kMax, {0, 16, 24, 25, 93, 97, 99, 101, 106}, {20, 91, 95}},
        CoverageCase{"minor_at_183_6", 0, 0.5, 1.0, 183.6, kMax, {0, 16, 24, 25, 91, 97, 99, 101, 106}, {20, 93, 95}},
        CoverageCase{"minor_above", 0, kMax, kMax, 184.0, kMax, {0, 16, 24, 25, 91, 97, 99, 101, 106}, {20, 93, 95}},
        CoverageCase{
            "minor_just_below", 0, kMax, kMax, 183.5, kMax, {0, 16, 24, 25, 93, 97, 99, 101, 106}, {20, 91, 95}},
        CoverageCase{
            "high_above_minor_below", 0, kMax, kMax, 100, 190, {0, 16, 24, 25, 93, 95, 99, 101, 106}, {20, 91, 97}},
        CoverageCase{"no_measures", 0, kMax, kMax, kMax, kMax, {0, 16, 24, 25, 93, 97, 99, 101, 106}, {20, 91, 95}}),
    [](const ::testing::TestParamInfo<CoverageCase>& info) { return std::string(info.param.name); });

// Under the bit 0x4 the flags 91, 95, 93 and 97 become 92, 96, 94 and 98. No coverage is given, so
// a single angle of each kind, 200 / 360 = 0.556, makes both decisions hold while the others are
// 0.
TEST_F(AdvisorTest, Type28WithBit4UsesItsOwnFlagsAndMinorAnglesMustAllBeKnown) {
  QORMmrTTRSObject* set = NewSet(4);
  set->SetCharacteristics(0, 0x4, 0);
  set->SetMinorAngles(200, 0, 0, 0);
  set->SetHighAngles(200, 0);
  QORETPSAdvTolerancingEngine* engine = Run(set, {28});
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), (FlagSet{1, 17, 26, 29, 92, 96, 100, 102, 107}));
  EXPECT_EQ(FlagsOf(engine->SecondRecord()), (FlagSet{21, 94, 98}));

  // A minor angle missing (left at the preset) makes X false.
  QORMmrTTRSObject* partial = NewSet(4);
  partial->SetCharacteristics(0, 0x4000, 0);
  // The known angle would pass, 200 / 360 = 0.556, yet 95 ends in the second record: one unknown
  // value spoils the pair.
  partial->SetHighAngles(kMax, 200);
  partial->SetMeasureFail(1, true);
  engine = Run(partial, {28});
  EXPECT_EQ(FlagsOf(engine->SecondRecord()), (FlagSet{20, 91, 95})) << "a high angle missing makes Y false too";
}

TEST_F(AdvisorTest, ChamferTestOfTheSurfaceSet) {
  QORMmrTTRSObject* chamfer = NewSet(4);
  // This band, a 45 degree cone one unit long on its slant over the full turn, is what brings 113.
  // The table row for type 32 with the same bits and subtype but no surface lacks it.
  QORSurface* band = QORSurface::CreateCone(QORMathPoint(), QORMathVector(0, 0, 1), QORPI / 4.0);
  band->SetParamBox(0, QOR2PI, 10, 11);
  AddSurface(chamfer, band);
  chamfer->SetCharacteristics(0, 0x4000, 5);
  EXPECT_EQ(FlagsOf(Run(chamfer, {32})->FirstRecord()), (FlagSet{0, 20, 25, 99, 101, 106, 113}));
  EXPECT_EQ(FlagsOf(Run(chamfer, {22})->FirstRecord()), (FlagSet{0, 6, 12, 99, 101, 106, 113}));
  EXPECT_EQ(FlagsOf(Run(chamfer, {36})->FirstRecord()), (FlagSet{2, 8, 14, 86, 100, 103, 108, 113}));
  // The same set runs again with new characteristics, so the engine must judge it afresh: type 85
  // still reports 113 under 0x4, while type 32 drops it.
  chamfer->SetCharacteristics(0, 0x4, 5);
  EXPECT_EQ(FlagsOf(Run(chamfer, {85})->FirstRecord()), (FlagSet{1, 11, 17, 21, 26, 100, 102, 107, 113}));
  EXPECT_EQ(FlagsOf(Run(chamfer, {32})->FirstRecord()), (FlagSet{0, 20, 25, 99, 101, 106}))
      << "subtype 5 needs the bit 0x4000 for the chamfer";
}

TEST_F(AdvisorTest, SampleModelPatternOfHolesSharesOneDiameter) {
  QORTTRSSampleModel model;
  QORITPSAdvisorTolerancingEngine_var handle = QORITPSAdvisorTolerancingEngine_var::FromQuery(model.Holes());
  auto* engine = static_cast<QORETPSAdvTolerancingEngine*>(handle.get());
  ASSERT_EQ(engine->SetStandardMode(0), S_OK);
  ASSERT_EQ(engine->ComputeTolerances(nullptr), S_OK);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), (FlagSet{124, 126, 128, 129, 130, 131, 153, 157, 159}));
  EXPECT_EQ(FlagsOf(engine->SecondRecord()), (FlagSet{132}));
  QORMmrTTRSObject* wider = NewSet(1);
  AddSurface(wider, QORSurface::CreateCylinder(QORMathPoint(0, -30, 0), QORMathVector(0, 0, 1), 3.5));
  model.Holes()->AddComponent(wider);
  // The same engine has to read the members again here. If it kept its earlier answer, 132 would
  // still be in the second record.
  ASSERT_EQ(engine->ComputeTolerances(nullptr), S_OK);
  EXPECT_EQ(FlagsOf(engine->SecondRecord()), FlagSet()) << "a wider hole breaks the same diameter";
}

TEST_F(AdvisorTest, Type79ReadsItsFirstMember) {
  QORMmrTTRSObject* composite = NewSet(3, true);
  QORMmrTTRSObject* simple = NewSet(3);
  QORMmrTTRSObject* pattern = NewSet(3, true);
  pattern->AddComponent(composite);
  // A composite first member gives 221, 224, 237 and 240, a simple one gives each of these plus
  // one, and 242 comes with both.
  EXPECT_EQ(FlagsOf(Run(pattern, {79})->FirstRecord()), (FlagSet{221, 224, 237, 240, 242}));
  QORMmrTTRSObject* pattern2 = NewSet(3, true);
  pattern2->AddComponent(simple);
  EXPECT_EQ(FlagsOf(Run(pattern2, {79})->FirstRecord()), (FlagSet{222, 225, 238, 241, 242}));
  QORMmrTTRSObject* lonely = NewSet(3, true);
  EXPECT_EQ(FlagsOf(Run(lonely, {79})->FirstRecord()), FlagSet()) << "no member, nothing";
}

// Two chamfers of one kind whose sizes differ by a multiple of the second
// member's linear precision.
TEST_F(AdvisorTest, CheckSameChamferSizeWithinThePrecision) {
  struct Case {
    double extra;  // added to the second chamfer's slant, in units of the precision (after the cosine)
    bool same;
  };
  const double precision = 0.01;
  for (const Case& c : {Case{0.0, true}, Case{0.999, true}, Case{1.001, false}}) {
    QORMmrTTRSObject* pattern = NewSet(4, true);
    for (int i = 0; i < 2; ++i) {
      QORMmrTTRSObject* member = NewSet(4);
      member->SetModelPrecisions(precision, 1e-6);
      QORSurface* band = QORSurface::CreateCone(QORMathPoint(), QORMathVector(0, 0, 1), QORPI / 6.0);
      // Dividing by the cosine cancels the later projection of the slant. For 0.999 the slant
      // grows by 0.00999 / 0.866 = 0.01154, which projects back to 0.00999, just within 0.01; for
      // 1.001 it projects to 0.01001, just beyond. A factor of exactly 1 would hang on rounding.
      const double slant = 2.0 + (i == 1 ? c.extra * precision / std::cos(QORPI / 6.0) : 0.0);
      band->SetParamBox(0, QOR2PI, 5.0, 5.0 + slant);
      AddSurface(member, band);
      pattern->AddComponent(member);
    }
    EXPECT_EQ(FlagsOf(Run(pattern, {66})->FirstRecord()).count(114), c.same ? 1u : 0u) << c.extra;
  }
  // One chamfer alone is the same as itself; a chamfer and a cylinder are not.
  QORMmrTTRSObject* single = NewSet(4, true);
  QORMmrTTRSObject* chamfer = NewSet(4);
  QORSurface* band = QORSurface::CreateCone(QORMathPoint(), QORMathVector(0, 0, 1), QORPI / 6.0);
  band->SetParamBox(0, QOR2PI, 5.0, 7.0);
  AddSurface(chamfer, band);
  single->AddComponent(chamfer);
  EXPECT_EQ(FlagsOf(Run(single, {66})->FirstRecord()), (FlagSet{114, 215, 217, 236, 239, 242}));
  QORMmrTTRSObject* cylinder = NewSet(1);
  AddSurface(cylinder, QORSurface::CreateCylinder(QORMathPoint(), QORMathVector(0, 0, 1), 3));
  single->AddComponent(cylinder);
  EXPECT_EQ(FlagsOf(Run(single, {66})->FirstRecord()).count(114), 0u);
}

}  // namespace
