// The rule tables of the advisor engine without a reference frame, run whole
// through ComputeTolerances: every row and branch of the characteristic-bit
// rules, the subtype rules, the fixed rules, feature type 28, and the rules
// with size tests over the members, each with members of one size and of
// different sizes. Each case names the whole of the records it expects, so
// that a flag added to, dropped from or moved within any row fails a case.
#include <cmath>
#include <iterator>
#include <ostream>
#include <set>
#include <string>

#include "AdvisorFixture.h"

namespace {

// H and L are the two characteristic bits that the rows hand to the set. The rows that give both,
// as H | L (0x4004), expect the same flags as H alone, so H is the bit that decides when both are
// set.
constexpr int H = 0x4000, L = 0x4;
// These go to the engine as the mode. ISO is 0, which is also the default of FlagCase::mode, so a
// FlagCase row runs as ISO unless it calls Mode(). The rows of the other two tables state their
// mode explicitly.
constexpr int ISO = 0, ASME = 1;

// ---- rules by characteristic bits, subtype code, first code and mode -------

struct FlagCase {
  // The name becomes part of the gtest test name, so it must be unique within its table and use
  // letters, digits and underscores alone. It points to a string literal, so copying a case copies
  // no text.
  const char* name;
  int type;
  // The flags expected in the first and the second record. Where both are empty, the row states
  // that the rule sets nothing, which is a result to be checked like any other.
  FlagSet first;
  FlagSet second;
  // The fields from here on have defaults because a row fills the struct by position and stops
  // after the two flag sets. A new field placed above this line would shift the values of the
  // existing rows.
  int bits = 0;
  int subtype = 0;
  // Type 41 is the one whose rows vary this code: 0 expects flag 99, and 3 expects flag 100 in its
  // place.
  int firstCode = 0;
  int mode = ISO;
  bool chamfer = false;  // the surface set itself is a chamfer

  // The setters return a changed copy, so they can be chained on a temporary inside a table, as in
  // Bits(H).Subtype(5).OnAChamfer(). Their order does not matter, since each writes its own field.
  // A second Bits() would replace the first and not add to it, so two bits must be passed in one
  // call as H | L.
  FlagCase Bits(int iBits) const { return With(&FlagCase::bits, iBits); }
  FlagCase Subtype(int iSubtype) const { return With(&FlagCase::subtype, iSubtype); }
  FlagCase FirstCode(int iCode) const { return With(&FlagCase::firstCode, iCode); }
  FlagCase Mode(int iMode) const { return With(&FlagCase::mode, iMode); }
  // This cannot go through With(), which takes a pointer to an int member, while chamfer is a
  // bool.
  FlagCase OnAChamfer() const {
    FlagCase c = *this;
    c.chamfer = true;
    return c;
  }

 private:
  // The pointer to member picks the int field to change, so the four int setters share this one
  // copy step. A private function leaves the struct an aggregate; a private data member would not,
  // and the brace lists of the tables would then no longer compile.
  FlagCase With(int FlagCase::*iField, int iValue) const {
    FlagCase c = *this;
    c.*iField = iValue;
    return c;
  }
};

// gtest uses this to print the parameter of a failing case by name; without it the output would
// fall back to the raw bytes of the struct. It must stay in the namespace of FlagCase, because
// gtest finds it by the type of its argument.
std::ostream& operator<<(std::ostream& out, const FlagCase& c) { return out << c.name; }

// AdvisorTest already brings the gtest fixture, so the interface class adds the parameter alone.
// One parameter type belongs to one such class, which is why the three kinds of case have three
// fixtures.
class RuleTable : public AdvisorTest, public ::testing::WithParamInterface<FlagCase> {};

// This one body serves three tables: the characteristic bits, the subtypes and the fixed rules. A
// change here therefore affects the rows of all three.
TEST_P(RuleTable, SetsExactlyTheFlagsOfTheRow) {
  const FlagCase& c = GetParam();
  // A chamfer case uses the chamfer member itself as the set under test, with a half angle of 30
  // degrees and a slant length of 2. What it can change is flag 113: types 22 and 27 expect it
  // with H, type 85 with L, type 32 with subtype 5 and H, and type 36 without any bit. The chamfer
  // rows outside these branches expect no 113.
  QORMmrTTRSObject* set = c.chamfer ? NewMember({Shape::Chamfer, QORPI / 6.0, 2.0}) : NewSet(4);
  // The order here is first code, bits, subtype, which differs from the order of the fields in
  // FlagCase. The three are ints, so swapping two of them would still compile and would test
  // another branch. The call must come before ExpectRecords, which needs the finished set.
  set->SetCharacteristics(c.firstCode, c.bits, c.subtype);
  ExpectRecords(set, c.type, c.mode, c.first, c.second);
}

// gtest calls this while registering the tests, to end each test name with the name of the row
// instead of an index.
std::string NameOf(const ::testing::TestParamInfo<FlagCase>& info) { return info.param.name; }

// The bit 0x4000 first, the bit 4 only when 0x4000 is clear, nothing with
// neither; the chamfer test only in the branch that has it.
const FlagCase kBitRows[] = {
    FlagCase{"t20_0x4000", 20, {0, 16, 25, 72, 99, 101, 106}, {20, 75}}.Bits(H),
    FlagCase{"t20_bit4", 20, {1, 17, 26, 73, 100, 102, 107}, {21, 76}}.Bits(L),
    FlagCase{"t20_both", 20, {0, 16, 25, 72, 99, 101, 106}, {20, 75}}.Bits(H | L),
    FlagCase{"t20_neither", 20, {}, {}},
    FlagCase{"t22_0x4000", 22, {0, 6, 12, 99, 101, 106}, {20, 25}}.Bits(H),
    FlagCase{"t22_0x4000_chamfer", 22, {0, 6, 12, 99, 101, 106, 113}, {20, 25}}.Bits(H).OnAChamfer(),
    FlagCase{"t22_bit4", 22, {}, {}}.Bits(L).OnAChamfer(),
    FlagCase{"t22_neither", 22, {}, {}},
    FlagCase{"t23_0x4000", 23, {0, 10, 20, 25, 79, 89, 99, 101, 106}, {}}.Bits(H),
    FlagCase{"t23_bit4", 23, {1, 11, 21, 26, 73, 100, 102, 107}, {}}.Bits(L),
    FlagCase{"t23_both", 23, {0, 10, 20, 25, 79, 89, 99, 101, 106}, {}}.Bits(H | L),
    FlagCase{"t23_neither", 23, {}, {}},
    FlagCase{"t24_0x4000", 24, {0, 6, 10, 16, 18, 72, 99, 101, 106}, {20, 25, 75}}.Bits(H),
    FlagCase{"t24_bit4", 24, {1, 7, 11, 17, 19, 73, 100, 102, 107}, {21, 26, 76}}.Bits(L),
    FlagCase{"t24_neither", 24, {}, {}},
    FlagCase{"t26_0x4000", 26, {0, 16, 72, 101, 106}, {20, 75}}.Bits(H),
    FlagCase{"t26_bit4", 26, {1, 17, 73, 102, 107}, {21, 76}}.Bits(L),
    FlagCase{"t26_neither", 26, {}, {}},
    FlagCase{"t27_0x4000", 27, {0, 6, 10, 16, 25, 84, 99, 101, 106}, {20}}.Bits(H),
    FlagCase{"t27_0x4000_chamfer", 27, {0, 6, 10, 16, 25, 84, 99, 101, 106, 113}, {20}}.Bits(H).OnAChamfer(),
    FlagCase{"t27_bit4_chamfer", 27, {1, 7, 11, 17, 26, 85, 100, 102, 107}, {21}}.Bits(L).OnAChamfer(),
    FlagCase{"t27_neither", 27, {}, {}},
    FlagCase{"t85_0x4000_chamfer", 85, {0, 10, 16, 20, 25, 99, 101, 106}, {}}.Bits(H).OnAChamfer(),
    FlagCase{"t85_bit4", 85, {1, 11, 17, 21, 26, 100, 102, 107}, {}}.Bits(L),
    FlagCase{"t85_bit4_chamfer", 85, {1, 11, 17, 21, 26, 100, 102, 107, 113}, {}}.Bits(L).OnAChamfer(),
    FlagCase{"t85_neither", 85, {}, {}}};

// The prefix comes first in the full test name, for example
// CharacteristicBits/RuleTable.SetsExactlyTheFlagsOfTheRow/t20_0x4000, which is the form a test
// filter has to match.
INSTANTIATE_TEST_SUITE_P(CharacteristicBits, RuleTable, ::testing::ValuesIn(kBitRows), NameOf);

// Here the subtype picks the row. Types 29 and 31 mirror each other: subtype 2 adds 75 and 72 for
// type 29, and subtype 8 adds them for type 31, while the other subtype of each gives the plain
// list. Type 34 has three outcomes: 18 adds 75, 21 adds 75 and 72, and 2 adds neither. Type 84
// depends on the mode instead: flag 24 appears under ISO and is absent under ASME.
const FlagCase kSubtypeRows[] = {
    FlagCase{"t29_subtype2", 29, {0, 20, 25, 75, 99, 101, 106}, {72}}.Subtype(2),
    FlagCase{"t29_subtype8", 29, {0, 20, 25, 99, 101, 106}, {}}.Subtype(8),
    FlagCase{"t30", 30, {0, 20, 25, 99, 101, 106}, {}}.Subtype(2),
    FlagCase{"t31_subtype8", 31, {0, 20, 25, 75, 99, 101, 106}, {72}}.Subtype(8),
    FlagCase{"t31_subtype2", 31, {0, 20, 25, 99, 101, 106}, {}}.Subtype(2),
    FlagCase{"t32_subtype3", 32, {20, 75, 101, 106}, {72}}.Subtype(3),
    FlagCase{"t32_subtype4", 32, {0, 20, 25, 93, 97, 99, 101, 106}, {91, 95}}.Subtype(4),
    FlagCase{"t32_subtype5_0x4000_chamfer", 32, {0, 20, 25, 99, 101, 106, 113}, {84}}.Bits(H).Subtype(5).OnAChamfer(),
    FlagCase{"t32_subtype5_bit4_chamfer", 32, {0, 20, 25, 99, 101, 106}, {84}}.Bits(L).Subtype(5).OnAChamfer(),
    FlagCase{"t32_subtype5_0x4000", 32, {0, 20, 25, 99, 101, 106}, {84}}.Bits(H).Subtype(5),
    FlagCase{"t32_subtype9", 32, {0, 20, 25, 99, 101, 106}, {}}.Bits(H).Subtype(9).OnAChamfer(),
    FlagCase{"t33", 33, {0, 20, 25, 99, 101, 106}, {}}.Subtype(21),
    FlagCase{"t34_subtype18", 34, {0, 20, 25, 75, 99, 101, 106}, {}}.Subtype(18),
    FlagCase{"t34_subtype21", 34, {0, 20, 25, 75, 99, 101, 106}, {72}}.Subtype(21),
    FlagCase{"t34_subtype2", 34, {0, 20, 25, 99, 101, 106}, {}}.Subtype(2),
    FlagCase{"t84_iso", 84, {0, 20, 24, 25, 72, 99, 101, 106}, {75}},
    FlagCase{"t84_asme", 84, {0, 20, 25, 72, 99, 101, 106}, {75}}.Mode(ASME)};

// The suite reuses the RuleTable body, so its prefix must differ from those of the other two
// RuleTable suites.
INSTANTIATE_TEST_SUITE_P(Subtypes, RuleTable, ::testing::ValuesIn(kSubtypeRows), NameOf);

// Most of these types give one fixed list, so one row is enough. The types with two rows are those
// with a condition: 36 adds 113 on a chamfer, 41 chooses between 99 and 100 by the first code, and
// 86 adds 22 and 27 under ISO. Type 87 sets nothing in the first record and 79 in the second.
const FlagCase kFixedRows[] = {FlagCase{"t21", 21, {0, 101, 106}, {}},
                               FlagCase{"t25", 25, {0, 10, 101, 106}, {}},
                               FlagCase{"t35", 35, {2, 8, 14, 78, 100, 103, 108}, {79}},
                               FlagCase{"t36", 36, {2, 8, 14, 86, 100, 103, 108}, {87}},
                               FlagCase{"t36_chamfer", 36, {2, 8, 14, 86, 100, 103, 108, 113}, {87}}.OnAChamfer(),
                               FlagCase{"t37", 37, {2, 8, 21, 26, 80, 100, 103, 108}, {79}},
                               FlagCase{"t38", 38, {4, 23, 28, 80, 82, 100, 104, 109}, {}},
                               FlagCase{"t39", 39, {4, 23, 28, 77, 81, 82, 100, 104, 109}, {}},
                               FlagCase{"t40", 40, {4, 23, 28, 81, 82, 100, 104, 109}, {}},
                               FlagCase{"t41_first_code_0", 41, {4, 23, 28, 99, 104, 109}, {}},
                               FlagCase{"t41_first_code_3", 41, {4, 23, 28, 100, 104, 109}, {}}.FirstCode(3),
                               FlagCase{"t43", 43, {115, 117}, {}},
                               FlagCase{"t44", 44, {115, 117}, {}},
                               FlagCase{"t62", 62, {245, 246}, {}},
                               FlagCase{"t80", 80, {247, 248}, {}},
                               FlagCase{"t81", 81, {247, 248}, {}},
                               FlagCase{"t86_iso", 86, {22, 27, 78, 103, 108}, {}},
                               FlagCase{"t86_asme", 86, {78, 103, 108}, {}}.Mode(ASME),
                               FlagCase{"t87", 87, {}, {79}},
                               FlagCase{"t88", 88, {187}, {}}};

// ValuesIn takes the length from the array, so an added row runs without further change. A row
// with a new feature type must also fit the range checked by the last test of the file.
INSTANTIATE_TEST_SUITE_P(Fixed, RuleTable, ::testing::ValuesIn(kFixedRows), NameOf);

// ---- feature type 28: the branch, the mode and the two coverage values -----

const double kNone = QORdoubleMax;

// The bit chooses the family of flags, the mode adds one flag, and the coverage places two pairs.
// With H the pair 91 and 93 follows the minor angle and the pair 95 and 97 the high angle; with L
// they are 92 and 94, and 96 and 98. The lower flag of a pair goes to the first record when that
// direction is covered and to the second when it is not, and its partner goes to the other record.
struct CoverageCase {
  const char* name;
  int bits;
  // ISO adds flag 24 in the H branch and flag 29 in the L branch; the ASME rows expect neither.
  int mode;
  // The ratio p / q is tried before the angles and, when it covers, settles both pairs at once. In
  // these rows 3 / 4 and 0.6 / 1 cover, while 0.2 / 1 and 0.1 / 1 do not and leave the choice to
  // the angles.
  double p, q;         // the coverage values; kNone: not given
  // Each angle settles its own pair, so the two can disagree: 200 and 10 cover the minor direction
  // but not the high one. In these rows 190 and 200 cover, while 0 and 10 do not.
  double minor, high;  // the largest minor and high angle; kNone: not given
  FlagSet first, second;
};

std::ostream& operator<<(std::ostream& out, const CoverageCase& c) { return out << c.name; }

// Type 28 needs a fixture of its own because its parameter is a CoverageCase.
class Type28Table : public AdvisorTest, public ::testing::WithParamInterface<CoverageCase> {};

TEST_P(Type28Table, SetsTheFlagsOfTheBranchAndTheCoverage) {
  const CoverageCase& c = GetParam();
  QORMmrTTRSObject* set = NewSet(4);
  // First code and subtype stay 0, so that the bits alone select the branch.
  set->SetCharacteristics(0, c.bits, 0);
  // Testing p is enough, because a row leaves out p and q together. The call is skipped, not made
  // with kNone, since the huge number would otherwise count as a real coverage value. The exact
  // comparison is sound because kNone is copied and never computed.
  if (c.p != kNone) set->SetCoverageValues(c.p, c.q);
  // The angle of the row stands second among four values, so 200 has to be found as the largest;
  // reading the first place would give 10. In the row with 0 the largest is the 10 beside it,
  // which still does not cover.
  if (c.minor != kNone) set->SetMinorAngles(10, c.minor, 0, 5);
  // The angle of the row stands first here, with 1 beside it. A row with 0 therefore has 1 as its
  // largest high angle, which is still far from covering.
  if (c.high != kNone) set->SetHighAngles(c.high, 1);
  ExpectRecords(set, 28, c.mode, c.first, c.second);
}

// With q = 0 the ratio is what doubles give: 1 / 0 is infinite and covers,
// 0 / 0 and -1 / 0 do not, and the angles decide then.
const CoverageCase kType28Rows[] = {
    CoverageCase{"x4000_iso_covered", H, ISO, 1, 1, kNone, kNone, {0, 16, 24, 25, 91, 95, 99, 101, 106}, {20, 93, 97}},
    CoverageCase{"x4000_asme_uncovered", H, ASME, 0.2, 1, 10, 10, {0, 16, 25, 93, 97, 99, 101, 106}, {20, 91, 95}},
    CoverageCase{
        "x4000_iso_minor_only", H, ISO, kNone, kNone, 200, 10, {0, 16, 24, 25, 91, 97, 99, 101, 106}, {20, 93, 95}},
    CoverageCase{
        "x4000_iso_high_only", H, ISO, kNone, kNone, 10, 200, {0, 16, 24, 25, 93, 95, 99, 101, 106}, {20, 91, 97}},
    CoverageCase{"bit4_iso_covered", L, ISO, 3, 4, kNone, kNone, {1, 17, 26, 29, 92, 96, 100, 102, 107}, {21, 94, 98}},
    CoverageCase{
        "bit4_asme_uncovered", L, ASME, kNone, kNone, 10, 10, {1, 17, 26, 94, 98, 100, 102, 107}, {21, 92, 96}},
    CoverageCase{"bit4_asme_covered", L, ASME, 0.6, 1, kNone, kNone, {1, 17, 26, 92, 96, 100, 102, 107}, {21, 94, 98}},
    CoverageCase{"bit4_iso_minor_only", L, ISO, 0.1, 1, 190, 0, {1, 17, 26, 29, 92, 98, 100, 102, 107}, {21, 94, 96}},
    CoverageCase{"bit4_iso_high_only", L, ISO, 0.1, 1, 0, 190, {1, 17, 26, 29, 94, 96, 100, 102, 107}, {21, 92, 98}},
    CoverageCase{
        "both_bits_take_0x4000", H | L, ISO, 1, 1, kNone, kNone, {0, 16, 24, 25, 91, 95, 99, 101, 106}, {20, 93, 97}},
    CoverageCase{"neither_bit", 0, ISO, 1, 1, kNone, kNone, {}, {}},
    CoverageCase{"q0_positive_covers", H, ISO, 1, 0, 10, 10, {0, 16, 24, 25, 91, 95, 99, 101, 106}, {20, 93, 97}},
    CoverageCase{"q0_zero_falls_to_angles", H, ISO, 0, 0, 200, 10, {0, 16, 24, 25, 91, 97, 99, 101, 106}, {20, 93, 95}},
    CoverageCase{
        "q0_negative_falls_to_angles", L, ISO, -1, 0, 10, 10, {1, 17, 26, 29, 94, 98, 100, 102, 107}, {21, 92, 96}}};

// NameOf accepts the parameter info of a FlagCase alone, so this suite brings its own naming
// function.
INSTANTIATE_TEST_SUITE_P(Branches, Type28Table, ::testing::ValuesIn(kType28Rows),
                         [](const ::testing::TestParamInfo<CoverageCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- rules with size tests over the members ---------------------------------

Shape Sphere(double r) { return {Shape::Sphere, r}; }
// These helpers fill Shape by position, and the meaning of the numbers depends on the kind. A
// sphere and a cylinder of radius 3 carry equal numbers, and the mixed rows of types 46, 50, 64
// and 68 expect them not to count as one size.
Shape Cylinder(double r) { return {Shape::Cylinder, r}; }
// The two zeros fill the number fields that a thread does not need, so that the designation lands
// in its own field. Types 49 and 67 test designation and diameter separately: M10 with radii 5 and
// 6 keeps the designation flag (135 or 186) and loses 187, and M10 with M12 at radius 5 does the
// reverse.
Shape Thread(const char* designation, double r) { return {Shape::Thread, r, 0, 0, designation}; }
// Different rules compare different sizes of a torus. Type 52 takes (10, 2) and (10, 3) as the
// same, by the major radius. Type 54 also takes (10, 2) and (9, 3) as the same in the high
// diameter, since 10 + 2 and 9 + 3 are both 12, and (10, 2) and (12, 2) in the minor one. A
// coverage of 1 puts 148 or 150 in the first record; 0.5 puts it in the second and 149 or 151 in
// the first.
Shape Torus(double major, double minor, double coverage = 0.0) { return {Shape::Torus, major, minor, coverage}; }
// The half angle is in radians and the slant is measured along the cone, so the axial length is
// slant * cos(halfAngle). The mixed rows of type 66 divide by that cosine to give both chamfers an
// axial length of exactly kChamferAngle.
Shape Chamfer(double halfAngle, double slant) { return {Shape::Chamfer, halfAngle, slant}; }
// Two faces with the same z are coplanar, whatever their x: (0, 0) and (50, 0) are, (0, 0) and
// (50, 5) are not.
Shape Face(double x, double z) { return {Shape::Face, x, z}; }
// z decides whether tabs are coplanar and width whether they are of one size, and type 55 tests
// the two apart. Coplanar tabs of class 2 under ISO expect 9 and 15; the other type 55 rows expect
// 136 instead. Equal widths add 133 in either case.
Shape Tab(double z, double width) { return {Shape::Tab, z, width}; }
Shape AngularSlot(double angle) { return {Shape::AngularSlot, angle}; }
// The size compared is the gap between the radii: (5, 7) and (10, 12) are both 2 wide and count as
// the same, while (5, 7) and (5, 7.5) share a radius but are 2 and 2.5 wide.
Shape CylSlot(double inner, double outer) { return {Shape::CylSlot, inner, outer}; }
Shape ElongHole(double distance, double r) { return {Shape::ElongHole, distance, r}; }
Shape RectHole(double length, double width) { return {Shape::RectHole, length, width}; }
// The corner radius belongs to the size as well: equal sides with radii 1 and 1.5 count as
// different for types 59 and 77.
Shape RectRoundHole(double length, double width, double r) { return {Shape::RectRoundHole, length, width, r}; }

// This is 30 degrees, kept away from 45 because a 45 degree chamfer is compared by two lengths
// instead of a length and an angle. Adding kHalfAngleStep changes the half angle by 0.75e-5 and
// the full cone angle by 1.5e-5, which lie on opposite sides of the 1e-5 precision.
const double kChamferAngle = QORPI / 6.0;
// Three quarters of the default angular precision (1e-5): within it for the
// chamfer test, which compares half angles, beyond it for the cone-angle
// test, which compares full angles.
const double kHalfAngleStep = 0.75e-5;

// A row describes a pattern by its members and states what the rule sets regardless of size
// together with what its size tests add. Comparing the "same" row of a type with its "other" row
// shows which flags hang on the size test: for type 46 they are 131 in the first record and 132 in
// the second.
struct SizeCase {
  const char* name;
  int type;
  // The class can change the flags for the same members. Under ISO, types 52 and 53 expect 153 for
  // class 4, 130 for class 5 and neither for class 3; class 4 under ASME expects 130 instead of
  // 153.
  int cls;
  int mode;
  // The order of the members matters for type 79: a composite member first gives 221, 224, 237 and
  // 240, and a simple one first gives 222, 225, 238 and 241.
  std::vector<Shape> members;
  FlagSet first, second;
  // The default lets a row end after the second set. The two rows that give a third set are the
  // coplanar ones of type 48, under ISO and under ASME.
  FlagSet third = {};  // empty: no third record
};

std::ostream& operator<<(std::ostream& out, const SizeCase& c) { return out << c.name; }

class SizeRuleTable : public AdvisorTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeRuleTable, SetsTheFlagsOfTheRowAndOfItsSizeTests) {
  const SizeCase& c = GetParam();
  // NewPattern builds the members and the set around them in one step, so a case shares no member
  // with another case.
  ExpectRecords(NewPattern(c.cls, c.members), c.type, c.mode, c.first, c.second, c.third);
}

// An empty pattern is a case of its own. Type 51 expects its full list even then, so its flags do
// not depend on members, while type 79 takes its choice from the first member and expects two
// empty records.
const std::vector<Shape> kNoMembers;

// Members of one size, then of different sizes; where two size tests could be
// confused (spheres and circles, cylinders and circles, the pin holes, the
// slots) the members are those that only the row's own test accepts.
const SizeCase kSizeRows[] = {
    SizeCase{"t46_same", 46, 0, ISO, {Sphere(3), Sphere(3)}, {124, 126, 128, 129, 130, 131, 157, 159}, {132}},
    SizeCase{"t46_other_radius", 46, 0, ISO, {Sphere(3), Sphere(3.5)}, {124, 126, 128, 129, 130, 157, 159}, {}},
    SizeCase{"t46_sphere_and_cylinder", 46, 0, ISO, {Sphere(3), Cylinder(3)}, {124, 126, 128, 129, 130, 157, 159}, {}},
    SizeCase{"t47", 47, 1, ISO, {Cylinder(3), Cylinder(4)}, {124, 126, 129, 130}, {}},
    SizeCase{"t48_iso_coplanar",
             48,
             2,
             ISO,
             {Face(0, 0), Face(50, 0)},
             {124, 126, 128, 129, 130, 152, 154},
             {157, 159},
             {1}},
    SizeCase{"t48_iso_apart", 48, 2, ISO, {Face(0, 0), Face(50, 5)}, {124, 126, 128, 129, 130}, {157, 159}},
    SizeCase{"t48_asme_coplanar", 48, 2, ASME, {Face(0, 0), Face(50, 0)}, {124, 126, 128, 129, 157, 159}, {}, {1}},
    SizeCase{"t49_class1_iso_same",
             49,
             1,
             ISO,
             {Thread("M10", 5), Thread("M10", 5)},
             {124, 126, 128, 129, 130, 135, 153, 157, 159, 187},
             {}},
    SizeCase{"t49_class1_asme_same",
             49,
             1,
             ASME,
             {Thread("M10", 5), Thread("M10", 5)},
             {124, 126, 128, 129, 130, 135, 157, 159, 187},
             {}},
    SizeCase{"t49_class4_iso_same",
             49,
             4,
             ISO,
             {Thread("M10", 5), Thread("M10", 5)},
             {124, 126, 128, 129, 130, 135, 157, 159, 187},
             {}},
    SizeCase{"t49_other_diameter",
             49,
             1,
             ISO,
             {Thread("M10", 5), Thread("M10", 6)},
             {124, 126, 128, 129, 130, 135, 153, 157, 159},
             {}},
    SizeCase{"t49_other_designation",
             49,
             1,
             ISO,
             {Thread("M10", 5), Thread("M12", 5)},
             {124, 126, 128, 129, 130, 153, 157, 159, 187},
             {}},
    SizeCase{"t50_class1_iso_same",
             50,
             1,
             ISO,
             {Cylinder(3), Cylinder(3)},
             {124, 126, 128, 129, 130, 131, 153, 157, 159},
             {132}},
    SizeCase{"t50_class1_asme_other_radius",
             50,
             1,
             ASME,
             {Cylinder(3), Cylinder(3.5)},
             {124, 126, 128, 129, 130, 157, 159},
             {}},
    SizeCase{"t50_class0_cylinder_and_sphere",
             50,
             0,
             ISO,
             {Cylinder(3), Sphere(3)},
             {124, 126, 128, 129, 130, 157, 159},
             {}},
    SizeCase{"t51_class1_iso", 51, 1, ISO, kNoMembers, {124, 126, 129, 130, 153}, {}},
    SizeCase{"t51_class1_asme", 51, 1, ASME, kNoMembers, {124, 126, 129, 130}, {}},
    SizeCase{"t51_class2_iso", 51, 2, ISO, kNoMembers, {124, 126, 129, 130}, {}},
    SizeCase{"t52_class4_iso_same", 52, 4, ISO, {Torus(10, 2), Torus(10, 3)}, {124, 126, 129, 131, 153, 157}, {132}},
    SizeCase{"t52_class4_asme_other", 52, 4, ASME, {Torus(10, 2), Torus(12, 2)}, {124, 126, 129, 130, 157}, {}},
    SizeCase{"t52_class5_iso_same", 52, 5, ISO, {Torus(10, 2), Torus(10, 3)}, {124, 126, 129, 130, 131, 157}, {132}},
    SizeCase{"t52_class3_iso_same", 52, 3, ISO, {Torus(10, 2), Torus(10, 3)}, {124, 126, 129, 131, 157}, {132}},
    SizeCase{"t53_class4_iso_same",
             53,
             4,
             ISO,
             {Chamfer(0.4, 1), Chamfer(0.4, 1)},
             {124, 126, 128, 129, 134, 153, 157, 159},
             {}},
    SizeCase{"t53_class4_asme_other",
             53,
             4,
             ASME,
             {Chamfer(0.4, 1), Chamfer(0.5, 1)},
             {124, 126, 128, 129, 130, 157, 159},
             {}},
    SizeCase{"t53_class5_iso_same",
             53,
             5,
             ISO,
             {Chamfer(0.4, 1), Chamfer(0.4, 1)},
             {124, 126, 128, 129, 130, 134, 157, 159},
             {}},
    SizeCase{
        "t53_class3_iso_other", 53, 3, ISO, {Chamfer(0.4, 1), Chamfer(0.5, 1)}, {124, 126, 128, 129, 157, 159}, {}},
    SizeCase{"t54_both_diameters_covering",
             54,
             4,
             ISO,
             {Torus(10, 2, 1), Torus(10, 2, 1)},
             {124, 126, 128, 129, 148, 150, 153, 157, 159},
             {149, 151}},
    SizeCase{"t54_high_diameter_covering",
             54,
             4,
             ISO,
             {Torus(10, 2, 1), Torus(9, 3, 1)},
             {124, 126, 128, 129, 150, 153, 157, 159},
             {151}},
    SizeCase{"t54_high_diameter_not_covering",
             54,
             4,
             ISO,
             {Torus(10, 2, 0.5), Torus(9, 3, 0.5)},
             {124, 126, 128, 129, 151, 153, 157, 159},
             {150}},
    SizeCase{"t54_minor_diameter_not_covering",
             54,
             4,
             ISO,
             {Torus(10, 2, 0.5), Torus(12, 2, 0.5)},
             {124, 126, 128, 129, 149, 153, 157, 159},
             {148}},
    SizeCase{"t55_class2_iso_coplanar_same", 55, 2, ISO, {Tab(0, 4), Tab(0, 4)}, {9, 15, 128, 133, 174, 176, 178}, {}},
    SizeCase{
        "t55_class2_iso_coplanar_other_width", 55, 2, ISO, {Tab(0, 4), Tab(0, 5)}, {9, 15, 128, 174, 176, 178}, {}},
    SizeCase{"t55_class2_iso_apart_same", 55, 2, ISO, {Tab(0, 4), Tab(10, 4)}, {128, 133, 136, 174, 176, 178}, {}},
    SizeCase{"t55_class2_asme_coplanar_same", 55, 2, ASME, {Tab(0, 4), Tab(0, 4)}, {128, 133, 136, 174, 176, 178}, {}},
    SizeCase{"t55_class3_iso_coplanar_other_width", 55, 3, ISO, {Tab(0, 4), Tab(0, 5)}, {128, 136, 174, 176, 178}, {}},
    SizeCase{"t56_same", 56, 3, ISO, {AngularSlot(0.5), AngularSlot(0.5)}, {128, 134, 157, 159, 175, 177, 180}, {}},
    SizeCase{"t56_other", 56, 3, ISO, {AngularSlot(0.5), AngularSlot(0.6)}, {128, 157, 159, 175, 177, 180}, {}},
    SizeCase{"t57_same", 57, 3, ISO, {CylSlot(5, 7), CylSlot(10, 12)}, {128, 133, 136, 157, 159, 174, 176, 178}, {}},
    SizeCase{"t57_other", 57, 3, ISO, {CylSlot(5, 7), CylSlot(5, 7.5)}, {128, 136, 157, 159, 174, 176, 178}, {}},
    SizeCase{
        "t58_same", 58, 3, ISO, {ElongHole(10, 2), ElongHole(10, 2)}, {125, 127, 128, 146, 147, 158, 160, 179}, {}},
    SizeCase{"t58_other", 58, 3, ISO, {ElongHole(10, 2), ElongHole(12, 2)}, {125, 127, 128, 158, 160, 179}, {}},
    SizeCase{"t59_same",
             59,
             3,
             ISO,
             {RectRoundHole(10, 4, 1), RectRoundHole(10, 4, 1)},
             {125, 127, 128, 132, 146, 147, 158, 160, 179},
             {}},
    SizeCase{"t59_other_radius",
             59,
             3,
             ISO,
             {RectRoundHole(10, 4, 1), RectRoundHole(10, 4, 1.5)},
             {125, 127, 128, 158, 160, 179},
             {}},
    SizeCase{"t60_same", 60, 3, ISO, {RectHole(10, 4), RectHole(10, 4)}, {125, 127, 128, 146, 147, 158, 160, 179}, {}},
    SizeCase{"t60_other_width", 60, 3, ISO, {RectHole(10, 4), RectHole(10, 4.5)}, {125, 127, 128, 158, 160, 179}, {}},
    SizeCase{"t61", 61, 3, ISO, {RectHole(10, 4), RectHole(10, 4)}, {125, 127, 128, 158, 160, 179}, {}},
    SizeCase{"t64_same", 64, 0, ISO, {Sphere(3), Sphere(3)}, {182, 218, 223, 236, 239, 242}, {}},
    SizeCase{"t64_other_radius", 64, 0, ISO, {Sphere(3), Sphere(3.5)}, {218, 223, 236, 239, 242}, {}},
    SizeCase{"t64_sphere_and_cylinder", 64, 0, ISO, {Sphere(3), Cylinder(3)}, {218, 223, 236, 239, 242}, {}},
    SizeCase{"t65", 65, 0, ISO, {Sphere(3), Sphere(3)}, {236, 239}, {}},
    SizeCase{"t66_same",
             66,
             4,
             ISO,
             {Chamfer(kChamferAngle, 2), Chamfer(kChamferAngle, 2)},
             {114, 215, 217, 236, 239, 242},
             {}},
    SizeCase{
        "t66_other", 66, 4, ISO, {Chamfer(kChamferAngle, 2), Chamfer(kChamferAngle, 3)}, {215, 217, 236, 239, 242}, {}},
    // A 45 degree chamfer compares its two lengths with the linear precision,
    // any other its length with the linear and its angle with the angular
    // precision. Chamfers of the two kinds whose numbers agree one by one (an
    // axial length equal to the other's angle in radians) are not the same.
    SizeCase{"t66_45_degrees_within_linear",
             66,
             4,
             ISO,
             {Chamfer(QORPI / 4.0, 2), Chamfer(QORPI / 4.0, 2.0007)},
             {114, 215, 217, 236, 239, 242},
             {}},
    SizeCase{"t66_45_degrees_other",
             66,
             4,
             ISO,
             {Chamfer(QORPI / 4.0, 2), Chamfer(QORPI / 4.0, 2.01)},
             {215, 217, 236, 239, 242},
             {}},
    SizeCase{"t66_45_then_30_degrees",
             66,
             4,
             ISO,
             {Chamfer(QORPI / 4.0, kChamferAngle / std::cos(QORPI / 4.0)),
              Chamfer(kChamferAngle, kChamferAngle / std::cos(kChamferAngle))},
             {215, 217, 236, 239, 242},
             {}},
    SizeCase{"t66_30_then_45_degrees",
             66,
             4,
             ISO,
             {Chamfer(kChamferAngle, kChamferAngle / std::cos(kChamferAngle)),
              Chamfer(QORPI / 4.0, kChamferAngle / std::cos(QORPI / 4.0))},
             {215, 217, 236, 239, 242},
             {}},
    SizeCase{
        "t67_same", 67, 1, ISO, {Thread("M10", 5), Thread("M10", 5)}, {186, 187, 216, 220, 223, 236, 239, 242}, {}},
    SizeCase{"t67_other_diameter",
             67,
             1,
             ISO,
             {Thread("M10", 5), Thread("M10", 6)},
             {186, 216, 220, 223, 236, 239, 242},
             {}},
    SizeCase{"t67_other_designation",
             67,
             1,
             ISO,
             {Thread("M10", 5), Thread("M12", 5)},
             {187, 216, 220, 223, 236, 239, 242},
             {}},
    SizeCase{"t68_same", 68, 1, ISO, {Cylinder(3), Cylinder(3)}, {182, 215, 216, 218, 219, 236, 239, 242}, {}},
    SizeCase{"t68_other_radius", 68, 1, ISO, {Cylinder(3), Cylinder(3.5)}, {215, 216, 218, 219, 236, 239, 242}, {}},
    SizeCase{"t68_cylinder_and_sphere", 68, 1, ISO, {Cylinder(3), Sphere(3)}, {215, 216, 218, 219, 236, 239, 242}, {}},
    SizeCase{"t69", 69, 1, ISO, {Cylinder(3), Cylinder(3)}, {216, 236, 239}, {}},
    SizeCase{"t70_same", 70, 4, ISO, {Torus(10, 2), Torus(10, 3)}, {182, 218, 236, 239}, {}},
    SizeCase{"t70_other", 70, 4, ISO, {Torus(10, 2), Torus(12, 2)}, {218, 236, 239}, {}},
    SizeCase{"t71_same",
             71,
             4,
             ISO,
             {Chamfer(kChamferAngle, 2), Chamfer(kChamferAngle, 2)},
             {114, 185, 215, 216, 218, 223, 236, 239, 242},
             {}},
    SizeCase{"t71_same_angle_other_chamfer",
             71,
             4,
             ISO,
             {Chamfer(kChamferAngle, 2), Chamfer(kChamferAngle, 3)},
             {185, 215, 216, 218, 223, 236, 239, 242},
             {}},
    SizeCase{"t71_same_chamfer_other_angle",
             71,
             4,
             ISO,
             {Chamfer(kChamferAngle, 2), Chamfer(kChamferAngle + kHalfAngleStep, 2)},
             {114, 215, 216, 218, 223, 236, 239, 242},
             {}},
    SizeCase{"t72_same_covering",
             72,
             4,
             ISO,
             {Torus(10, 2, 1), Torus(10, 2, 1)},
             {191, 193, 218, 223, 226, 236, 239, 242},
             {192, 194}},
    SizeCase{"t72_other_asme", 72, 4, ASME, {Torus(10, 2, 1), Torus(12, 3, 1)}, {218, 223, 236, 239, 242}, {}},
    SizeCase{"t73_same", 73, 2, ISO, {Tab(0, 4), Tab(10, 4)}, {184, 228, 229, 236, 239, 242}, {}},
    SizeCase{"t73_other", 73, 2, ISO, {Tab(0, 4), Tab(0, 5)}, {228, 229, 236, 239, 242}, {}},
    SizeCase{"t74_same", 74, 3, ISO, {AngularSlot(0.5), AngularSlot(0.5)}, {185, 215, 236, 239, 242, 244}, {}},
    SizeCase{"t74_other", 74, 3, ISO, {AngularSlot(0.5), AngularSlot(0.6)}, {215, 236, 239, 242, 244}, {}},
    SizeCase{"t75_same", 75, 3, ISO, {CylSlot(5, 7), CylSlot(10, 12)}, {184, 220, 223, 228, 236, 239, 242}, {}},
    SizeCase{"t75_other", 75, 3, ISO, {CylSlot(5, 7), CylSlot(5, 7.5)}, {220, 223, 228, 236, 239, 242}, {}},
    SizeCase{"t76_same", 76, 3, ISO, {ElongHole(10, 2), ElongHole(10, 2)}, {189, 190, 221, 224, 237, 240, 242}, {}},
    SizeCase{"t76_other", 76, 3, ISO, {ElongHole(10, 2), ElongHole(12, 2)}, {221, 224, 237, 240, 242}, {}},
    SizeCase{"t77_same",
             77,
             3,
             ISO,
             {RectRoundHole(10, 4, 1), RectRoundHole(10, 4, 1)},
             {183, 189, 190, 221, 224, 237, 240, 242},
             {}},
    SizeCase{"t77_other_radius",
             77,
             3,
             ISO,
             {RectRoundHole(10, 4, 1), RectRoundHole(10, 4, 1.5)},
             {221, 224, 237, 240, 242},
             {}},
    SizeCase{"t78_same", 78, 3, ISO, {RectHole(10, 4), RectHole(10, 4)}, {189, 190, 221, 224, 237, 240, 242}, {}},
    SizeCase{"t78_other_width", 78, 3, ISO, {RectHole(10, 4), RectHole(10, 4.5)}, {221, 224, 237, 240, 242}, {}},
    SizeCase{"t79_composite_first", 79, 3, ISO, {{Shape::Composite}, {Shape::Simple}}, {221, 224, 237, 240, 242}, {}},
    SizeCase{"t79_simple_first", 79, 3, ISO, {{Shape::Simple}, {Shape::Composite}}, {222, 225, 238, 241, 242}, {}},
    SizeCase{"t79_no_member", 79, 3, ISO, kNoMembers, {}, {}}};

INSTANTIATE_TEST_SUITE_P(WithSizeTests, SizeRuleTable, ::testing::ValuesIn(kSizeRows),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// The torus walk divides the coverage values as doubles: a / 0 covers for
// a > 0; 0 / 0 does not, and the angles decide then.
TEST_F(AdvisorTest, ToriCoverageOverZero) {
  // A case is the dividend of the coverage, an angle to fall back on, and whether the minor
  // direction must count as covered.
  struct Case {
    double a, minorAngle;
    bool minorCovers;
  };
  // Traced through doubles: 1 / 0 is plus infinity and covers although the angle is 0. 0 / 0 is
  // not a number, so no comparison with it holds, and the angle decides: 0 does not cover, 200
  // does. -1 / 0 is minus infinity, which is below any limit, and the angle 0 does not cover
  // either.
  for (const Case& c : {Case{1, 0, true}, Case{0, 0, false}, Case{0, 200, true}, Case{-1, 0, false}}) {
    // Each case gets a new torus, so no coverage or angle is carried over from the case before.
    // Torus() itself passes one coverage number and no angles, so the dividend, the zero divisor
    // and the angles are set directly below.
    QORMmrTTRSObject* torus = NewMember(Torus(10, 2));
    torus->SetCoverageValues(c.a, 0);
    torus->SetMinorAngles(c.minorAngle, 0, 0, 0);
    // The high angles stay 0, so the fallback can succeed through the minor angle alone, which is
    // the direction checked here.
    torus->SetHighAngles(0, 0);
    QORMmrTTRSObject* pattern = NewSet(4, true);
    // With one member there is no other size to differ from, so the size tests cannot hide the
    // flag, and what remains is the coverage.
    pattern->AddComponent(torus);
    // Both rules walk the tori of a pattern and must judge the coverage alike, so the same pattern
    // runs through each of them.
    for (int type : {72, 54}) {
      QORETPSAdvTolerancingEngine* engine = Run(pattern, {type});
      // 191 for type 72 and 148 for type 54 are the flags that go to the first record when the
      // minor direction is covered and to the second when it is not.
      const int minorFlag = type == 72 ? 191 : 148;
      // This check and the next are complementary: the flag must be in exactly one of the two
      // records, so losing it or setting it twice fails. The streamed type and dividend tell which
      // pass of the two loops failed.
      EXPECT_EQ(FlagsOf(engine->FirstRecord()).count(minorFlag), c.minorCovers ? 1u : 0u) << type << " " << c.a;
      EXPECT_EQ(FlagsOf(engine->SecondRecord()).count(minorFlag), c.minorCovers ? 0u : 1u) << type << " " << c.a;
    }
  }
}

// The tables above run every feature type that the rules without a frame
// serve (42 has its own rule and tests; 82 and 83 fail the run).
TEST(AdvisorRuleTables, RunEveryFeatureTypeOfTheRules) {
  // A set drops the repeated types of rows that share one, so the number of rows per type has no
  // influence. It is filled from the tables and not from executed tests, so the check also holds
  // when a filter runs this test alone.
  std::set<int> run;
  for (const FlagCase& c : kBitRows) run.insert(c.type);
  for (const FlagCase& c : kSubtypeRows) run.insert(c.type);
  for (const FlagCase& c : kFixedRows) run.insert(c.type);
  for (const SizeCase& c : kSizeRows) run.insert(c.type);
  // CoverageCase has no type field, because its test always runs type 28, so the number is added
  // by hand.
  if (std::size(kType28Rows) > 0) run.insert(28);
  std::set<int> served;
  // The range holds 69 numbers, and leaving out five makes 64 types. Besides the three named
  // above, 45 and 63 are left out, and no table has a row for them.
  for (int type = 20; type <= 88; ++type)
    if (type != 42 && type != 45 && type != 63 && type != 82 && type != 83) served.insert(type);
  // Equality works in both directions: a type that loses its last row fails, and so does a row for
  // a type outside the list. Adding a feature type therefore means changing a table and the loop
  // above together.
  EXPECT_EQ(run, served);
}

}  // namespace
