// The advisor engine's rule tables against a reference frame, row by row:
// every class and association code of the class-set rules and of the
// handlers that judge patterns, members and planar groups, in both readings.
// The frames have no datum and pass the material-modifier test (no modifier
// in any compartment, the set in a document of the 2009 revision), so the
// rows that build element lists find none and the plane-and-axis test has no
// plane to read.
#include <vector>

#include "FrameFixture.h"

namespace {

// Runs the advisor engine over tables of expected results and compares the flags of its first and
// second records with the sets each row names. Each test builds a vector of rows, some written out
// and some generated in loops from shared endings, and passes it to RunRows as its last step.
// RunRows expands a row into one engine run per type, code and reading, with newly made sets and a
// new frame for each run. The tests share nothing but the constant code lists, which stand in for
// long runs of codes that expect the same outcome.
const std::vector<int> kSphericalSet = {110, 111, 120, 121, 130, 131, 150, 151, 160, 170};
// Each list gathers the codes that have one given digit among their first two: 1 for the spherical
// list, 2 here, then 3, 5, 6 and 7 for the lists below. A code with two different leading digits
// therefore stands in two lists: 230 is both here and in the cylindrical list, while 220 is only
// here. A code added to one list usually has to be added to its partner too, and it then joins
// every row that uses either list.
const std::vector<int> kPlanarSet = {120, 121, 220, 221, 222, 223, 230, 231, 232, 233, 250, 253, 260, 262, 263, 270};
const std::vector<int> kCylindricalSet = {130, 131, 230, 231, 232, 233, 330, 331, 332, 333,
                                          334, 335, 350, 351, 352, 360, 362, 370};
const std::vector<int> kRevoluteSet = {150, 151, 250, 253, 350, 351, 352, 550, 551, 552, 560, 562, 570};
const std::vector<int> kPrismaticSet = {160, 260, 262, 263, 360, 362, 560, 562, 660, 662, 670};
const std::vector<int> kComplexSet = {170, 270, 370, 570, 670, 770};

// One expectation for the full product of types and codes. A row with four types and the eleven
// prismatic codes, for instance, makes 4 x 11 x 2 = 88 engine runs. The rows are filled by
// position, so the order of the fields must stay as it is.
struct TableRow {
  std::vector<int> types;
  // Class given to the toleranced set. It is independent of the codes, so a row can pair a class
  // with a code that does not belong to it and expect no flags.
  int cls;
  int subtype;
  std::vector<int> codes;
  // Expected flags by reading, then by record: the iso pair is used for mode 0 and the asme pair
  // for mode 1. An empty set is a real expectation, namely that the record carries no flag.
  FlagSet isoFirst, isoSecond, asmeFirst, asmeSecond;
};

class FrameRuleTablesTest : public FrameTest {
 protected:
  // Builds everything anew inside the innermost loop, so a run does not reuse the target set, the
  // reference set or the frame of the run before it.
  void RunRows(const std::vector<TableRow>& iRows) {
    for (const TableRow& row : iRows) {
      for (int type : row.types) {
        for (int code : row.codes) {
          for (int mode : {0, 1}) {
            // The geometry is the same line through the origin along Z for every row. Rows differ
            // in type, class, subtype and code, not in shape.
            QORMmrTTRSObject* t = LineSet(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), type, row.cls);
            t->SetCharacteristics(0, 0x4000, row.subtype);
            // The document stays ASME 2009 in both readings. Where the iso and asme expectations
            // of a row differ, the difference comes from the mode passed to RunAgainst and not
            // from the document.
            InDocument(t, "ASME", 2009)->SetVersioningLevels(1, 30);
            t->SetMembers(QORListValQORBaseUnknown_var());
            QORMmrTTRSObject* own = SetOf(5, QORMathRGE(), 0);
            // Hands over the association code for this pair of sets directly, so a row can ask for
            // any code without geometry that would produce it. It needs both sets to exist and has
            // to be in place before the engine runs.
            QORMathComputeRGE::SetPairCode(t, own, code);
            QORTPSReferenceFrameObject* frame = NewFrame(own);
            for (int compartment = 1; compartment <= 3; ++compartment) frame->SetMaterialCondition(compartment, 1, 0);
            QORETPSAdvTolerancingEngine* engine = RunAgainst(t, frame, {type}, mode);
            // A null engine ends RunRows at once, because a fatal assertion returns from the
            // function it stands in, and the remaining rows of that test are not run. The
            // comparisons below are non-fatal, so a wrong flag is reported and the table goes on.
            ASSERT_NE(engine, nullptr);
            // Whole sets are compared, so an unexpected extra flag fails just as a missing one
            // does.
            EXPECT_EQ(FlagsOf(engine->FirstRecord()), mode ? row.asmeFirst : row.isoFirst)
                << "type " << type << ", class " << row.cls << ", code " << code << (mode ? ", ASME" : ", ISO");
            EXPECT_EQ(FlagsOf(engine->SecondRecord()), mode ? row.asmeSecond : row.isoSecond)
                << "type " << type << ", class " << row.cls << ", code " << code << (mode ? ", ASME" : ", ISO");
          }
        }
      }
    }
  }
};

// Rows that expect flags are accompanied by rows with a code or class that must set none. Class
// and code have to agree: type 56 with code 160 gives 166 and 168 for class 3 but nothing for
// class 5, while 670, being in both lists, gives them for either class.
TEST_F(FrameRuleTablesTest, ClassSetRules) {
  // The name refers to the two flags, not to the two readings. Type 32 with subtype 3 loses 62
  // from this pair, and type 84 adds 61 to it in the ISO reading only.
  const FlagSet both{57, 62};
  const std::vector<TableRow> rows = {
      {{29}, 0, 0, kSphericalSet, both, {}, both, {}},
      {{29}, 0, 0, {220}, {}, {}, {}, {}},
      {{30}, 2, 0, kPlanarSet, both, {}, both, {}},
      {{30}, 2, 0, {110}, {}, {}, {}, {}},
      {{31}, 1, 0, kCylindricalSet, both, {}, both, {}},
      {{31}, 1, 0, {120}, {}, {}, {}, {}},
      {{32}, 4, 3, kRevoluteSet, {57}, {}, {57}, {}},
      {{32}, 4, 0, kRevoluteSet, both, {}, both, {}},
      {{32}, 4, 0, {130}, {}, {}, {}, {}},
      {{33}, 3, 0, kPrismaticSet, both, {}, both, {}},
      {{34}, 5, 0, kComplexSet, both, {}, both, {}},
      {{33, 34}, 3, 0, {110}, {}, {}, {}, {}},
      {{38, 39, 40, 41}, 3, 0, kPrismaticSet, {59, 65}, {}, {59, 65}, {}},
      {{38, 39, 40, 41}, 3, 0, {170}, {}, {}, {}, {}},
      {{45}, 3, 0, kPrismaticSet, {166, 168}, {}, {166, 168}, {}},
      {{45}, 1, 0, kCylindricalSet, {166, 168}, {}, {166, 168}, {}},
      {{45}, 3, 0, {170}, {}, {}, {}, {}},
      {{45}, 6, 0, {170}, {}, {}, {}, {}},
      {{56}, 3, 0, kPrismaticSet, {166, 168}, {}, {166, 168}, {}},
      {{56}, 5, 0, kComplexSet, {166, 168}, {}, {166, 168}, {}},
      {{57}, 3, 0, kPrismaticSet, {139, 166, 168}, {}, {139, 166, 168}, {}},
      {{57}, 5, 0, kComplexSet, {139, 166, 168}, {}, {139, 166, 168}, {}},
      {{58, 60}, 3, 0, kPrismaticSet, {167, 169}, {}, {167, 169}, {}},
      {{58, 60}, 5, 0, kComplexSet, {167, 169}, {}, {167, 169}, {}},
      {{56, 57, 58, 60}, 3, 0, {170}, {}, {}, {}, {}},
      {{56, 57, 58, 60}, 5, 0, {160}, {}, {}, {}, {}},
      {{56, 57, 58, 60}, 1, 0, {130}, {}, {}, {}, {}},
      {{84}, 5, 0, kComplexSet, {57, 61, 62}, {}, both, {}},
      {{84}, 5, 0, {160}, {}, {}, {}, {}},
      {{86}, 1, 0, kCylindricalSet, {60, 64}, {}, {}, {}},
      {{86}, 2, 0, kPlanarSet, {}, {}, {}, {}},
      {{86}, 1, 0, {120}, {}, {}, {}, {}},
      // Type 48 of a set that is not made of coplanar faces.
      {{48}, 2, 0, {120, 220, 222, 223, 230, 232, 233, 250, 253, 260, 262, 263, 270}, {138, 166, 168}, {},
       {166, 168}, {}},
      {{48}, 2, 0, {121, 221, 231}, {166, 168, 172}, {138}, {166, 168}, {}},
      {{48}, 3, 0, kPrismaticSet, {138, 166, 168}, {}, {166, 168}, {}},
      {{48}, 5, 0, kComplexSet, {138, 166, 168}, {}, {166, 168}, {}},
      {{48}, 2, 0, {110}, {}, {}, {}, {}},
      {{48}, 1, 0, {130}, {}, {}, {}, {}},
      // Types 74 and 75: codes of their own, the others through the members (none here).
      {{74}, 3, 0, {260}, {250}, {}, {250}, {}},
      {{74}, 3, 0, {263}, {251}, {}, {251}, {}},
      {{75}, 3, 0, {260}, {206, 209, 250}, {}, {206, 209, 250}, {}},
      {{75}, 3, 0, {263}, {206, 209, 251}, {}, {206, 209, 251}, {}},
      {{74, 75}, 3, 0, {160, 262, 360, 362, 560, 562, 660, 662, 670}, {}, {}, {}, {}},
      {{63, 74, 75}, 5, 0, kComplexSet, {}, {}, {}, {}},
  };
  RunRows(rows);
}

// Many codes ending in 1 separate the readings. For type 52 and code 151, ISO puts 166 and 172 in
// the first record and moves 138 to the second, while ASME keeps 138 with 166 in the first and
// leaves the second empty. Type 55 has a variation: codes 221 and 231 keep 173 beside 139 under
// ASME, whereas 121 drops it.
TEST_F(FrameRuleTablesTest, PatternHandlers) {
  const FlagSet a138{138};
  // Types differ in how they treat codes outside the revolute list when the class is 4: type 52
  // still expects 138 and 166 for code 170, but types 53 and 54 expect nothing for it.
  const std::vector<TableRow> rows = {
      // 47, a sphere: the rows whose centre tests find no lists.
      {{47}, 0, 0, {110, 120, 130, 150}, a138, {}, a138, {}},
      {{47}, 0, 0, {111}, {165}, a138, a138, {}},
      {{47}, 0, 0, {121, 131}, {172}, a138, a138, {}},
      {{47}, 0, 0, {151, 170}, {}, {}, a138, {}},
      {{47}, 0, 0, {160}, a138, {}, a138, {}},
      {{47}, 4, 0, kRevoluteSet, a138, {}, a138, {}},
      {{47}, 5, 0, kComplexSet, a138, {}, a138, {}},
      {{47}, 1, 0, {130}, {}, {}, {}, {}},
      // 51, a cylinder.
      {{51}, 1, 0, {130, 230, 232, 233, 330, 332, 333, 334, 335, 350, 352, 360}, a138, {}, a138, {}},
      {{51}, 1, 0, {131, 231}, {172}, a138, a138, {}},
      {{51}, 1, 0, {331, 351}, {165}, a138, a138, {}},
      {{51}, 1, 0, {362, 370}, {}, {}, a138, {}},
      {{51}, 3, 0, kPrismaticSet, a138, {}, a138, {}},
      {{51}, 5, 0, kComplexSet, a138, {}, a138, {}},
      {{51}, 0, 0, {110}, {}, {}, {}, {}},
      // 52, a revolute set.
      {{52}, 4, 0, {150, 253, 350, 352, 550, 552, 560, 562, 570, 170, 270, 370, 670, 770}, {138, 166}, {},
       {138, 166}, {}},
      {{52}, 4, 0, {151, 351, 551}, {166, 172}, a138, {138, 166}, {}},
      {{52}, 4, 0, {250}, {138, 166}, {}, {138, 166}, {}},
      {{52}, 5, 0, kComplexSet, {138, 166}, {}, {138, 166}, {}},
      {{52}, 4, 0, {130}, {}, {}, {}, {}},
      // 53 and 54.
      {{53, 54}, 4, 0, {150, 253, 350, 352, 550, 552, 560, 562, 570, 250}, a138, {}, a138, {}},
      {{53, 54}, 4, 0, {151}, {172}, a138, a138, {}},
      {{53, 54}, 4, 0, {351, 551}, {165, 166, 168}, a138, {138, 166, 168}, {}},
      {{53, 54}, 5, 0, kComplexSet, {138, 166, 168}, {}, {138, 166, 168}, {}},
      {{53, 54}, 4, 0, {110, 170}, {}, {}, {}, {}},
      // 59 and 61.
      {{59, 61}, 3, 0, kPrismaticSet, {167, 169}, {}, {167, 169}, {}},
      {{59, 61}, 5, 0, kComplexSet, {167, 169}, {}, {167, 169}, {}},
      {{59, 61}, 2, 0, {220}, {}, {}, {}, {}},
      // 55.
      {{55}, 2, 0, {120, 220, 222, 223, 230, 232, 233, 250, 253, 260, 262, 263, 270}, {139}, {}, {139}, {}},
      {{55}, 2, 0, {121}, {173}, {139}, {139}, {}},
      {{55}, 2, 0, {221, 231}, {173}, {139}, {139, 173}, {}},
      {{55}, 3, 0, kPrismaticSet, {139}, {}, {139}, {}},
      {{55}, 5, 0, kComplexSet, {50}, {}, {50}, {}},
      {{55}, 2, 0, {110}, {}, {}, {}, {}},
  };
  RunRows(rows);
}

// Both readings agree in every row here and the second record stays empty. Types 66 and 73 differ
// only at codes 233 and 253, where 66 adds 212 and 213: code 253 gives 230 and 235 for type 73,
// and 212, 213, 230 and 235 for type 66.
TEST_F(FrameRuleTablesTest, PlanarGroupHandlers) {
  const std::vector<TableRow> rows = {
      {{66, 73}, 2, 0, {120, 121, 221, 222, 231, 232, 262, 270}, {}, {}, {}, {}},
      {{66, 73}, 2, 0, {220, 230, 260}, {227}, {}, {227}, {}},
      {{66, 73}, 2, 0, {223, 263}, {230}, {}, {230}, {}},
      {{66}, 2, 0, {233}, {212, 213, 230}, {}, {212, 213, 230}, {}},
      {{73}, 2, 0, {233}, {230}, {}, {230}, {}},
      {{66, 73}, 2, 0, {250}, {227, 235}, {}, {227, 235}, {}},
      {{66}, 2, 0, {253}, {212, 213, 230, 235}, {}, {212, 213, 230, 235}, {}},
      {{73}, 2, 0, {253}, {230, 235}, {}, {230, 235}, {}},
      {{66, 73}, 3, 0, {260}, {227}, {}, {227}, {}},
      {{66, 73}, 3, 0, {263}, {230}, {}, {230}, {}},
      {{66, 73}, 3, 0, {160, 262, 360}, {}, {}, {}, {}},
      {{66, 73}, 2, 0, {110, 330}, {}, {}, {}, {}},
  };
  RunRows(rows);
}

TEST_F(FrameRuleTablesTest, AxisGroupHandlers) {
  const FlagSet b235{235};
  // Takes the base set by value, so adding flags for one row leaves the group's shared ending
  // unchanged for the next.
  auto with = [](FlagSet iFlags, std::initializer_list<int> iMore) {
    iFlags.insert(iMore);
    return iFlags;
  };
  struct Group {
    std::vector<int> types;
    // Flags that follow any code the handler lists. Rows for unlisted codes expect an empty set
    // rather than this ending, which shows that it is tied to a matching code.
    FlagSet after;
  };
  std::vector<TableRow> rows;
  // The cylindrical handlers; 69 sets no A209, A206 after the codes.
  for (const Group& g : {Group{{67}, {206, 209}}, Group{{68}, {206, 209}}, Group{{69}, {}}}) {
    const FlagSet& x = g.after;
    // Type 68 departs from the other two only at codes 331 and 351 in the ISO reading, where it
    // adds 212 and 213. For code 331 its first record is 205, 206, 209, 212, 213 and 231 with 235
    // in the second; under ASME it is 205, 206, 209, 231 and 235 with an empty second. Each group
    // holds a single type, so looking at the first entry is enough.
    const bool t68 = g.types[0] == 68;
    const std::vector<TableRow> cylindrical = {
        {g.types, 1, 0, {130}, with(x, {235}), {}, with(x, {235}), {}},
        {g.types, 1, 0, {131}, with(x, {234}), b235, with(x, {235}), {}},
        {g.types, 1, 0, {230}, with(x, {227}), {}, with(x, {227}), {}},
        {g.types, 1, 0, {231}, with(x, {231, 234}), b235, with(x, {231, 234, 235}), {}},
        {g.types, 1, 0, {232, 332, 352}, with(x, {231, 235}), {}, with(x, {231, 235}), {}},
        {g.types, 1, 0, {233}, with(x, {230}), {}, with(x, {230}), {}},
        {g.types, 1, 0, {330, 334, 350, 360}, with(x, {227, 235}), {}, with(x, {227, 235}), {}},
        {g.types, 1, 0, {331, 351}, t68 ? with(x, {205, 212, 213, 231}) : with(x, {205, 231}), b235,
         with(x, {205, 231, 235}), {}},
        {g.types, 1, 0, {333, 335}, with(x, {230, 235}), {}, with(x, {230, 235}), {}},
        {g.types, 1, 0, {362, 370, 110, 550}, {}, {}, {}, {}},
        {g.types, 3, 0, {260}, with(x, {227}), {}, with(x, {227}), {}},
        {g.types, 3, 0, {263}, with(x, {230}), {}, with(x, {230}), {}},
        {g.types, 3, 0, {160, 362, 670}, {}, {}, {}, {}},
        {g.types, 5, 0, kComplexSet, {}, {}, {}, {}},
    };
    // The rows are copied into the common list, so they outlive the loop's local table and group
    // and can be run together at the end.
    rows.insert(rows.end(), cylindrical.begin(), cylindrical.end());
  }
  // The revolute handlers 71 and 72 (72 adds A67 after the codes).
  for (const Group& g : {Group{{71}, {206, 209}}, Group{{72}, {67, 206, 209}}}) {
    const FlagSet& x = g.after;
    // Unlike the cylindrical table, this one expects nothing for class 3 with codes 260 and 263.
    // At 351 and 551 flag 212 holds in both readings, and only 235 moves: second record under ISO,
    // first under ASME.
    const std::vector<TableRow> revolute = {
        {g.types, 4, 0, {150}, with(x, {235}), {}, with(x, {235}), {}},
        {g.types, 4, 0, {151}, with(x, {234}), b235, with(x, {235}), {}},
        {g.types, 4, 0, {250}, with(x, {227}), {}, with(x, {227}), {}},
        {g.types, 4, 0, {253}, with(x, {230}), {}, with(x, {230}), {}},
        {g.types, 4, 0, {350, 550, 560}, with(x, {227, 235}), {}, with(x, {227, 235}), {}},
        {g.types, 4, 0, {351, 551}, with(x, {205, 212, 231}), b235, with(x, {205, 212, 231, 235}), {}},
        {g.types, 4, 0, {352, 552}, with(x, {231, 235}), {}, with(x, {231, 235}), {}},
        {g.types, 4, 0, {562, 570, 130, 331}, {}, {}, {}, {}},
        {g.types, 3, 0, {260, 263}, {}, {}, {}, {}},
        {g.types, 5, 0, kComplexSet, {}, {}, {}, {}},
    };
    rows.insert(rows.end(), revolute.begin(), revolute.end());
  }
  // 70: A206 after every code it lists, even those that set nothing else.
  const std::vector<TableRow> type70 = {
      {{70}, 4, 0, {150, 350, 352, 550, 552, 560}, {206, 235}, {}, {206, 235}, {}},
      {{70}, 4, 0, {151}, {206, 234}, b235, {206, 235}, {}},
      {{70}, 4, 0, {250, 253}, {206}, {}, {206}, {}},
      {{70}, 4, 0, {351, 551}, {205, 206, 212}, b235, {206, 212, 235}, {}},
      {{70}, 4, 0, {562, 570, 130}, {}, {}, {}, {}},
      {{70}, 3, 0, {260, 263}, {}, {}, {}, {}},
  };
  rows.insert(rows.end(), type70.begin(), type70.end());
  RunRows(rows);
}

TEST_F(FrameRuleTablesTest, CentreGroupHandlers) {
  const FlagSet b235{235};
  const FlagSet x{206, 209};
  // Types 64 and 65 treat the ASME reading differently. At code 111 type 65 replaces 205 with 235,
  // while type 64 keeps 205 and adds 235, so its first record becomes the union of the two ISO
  // records. Type 20 at the same code goes further and expects 45 in both ASME records.
  const std::vector<TableRow> rows = {
      {{65}, 0, 0, {110, 120, 130, 150}, {235}, {}, {235}, {}},
      {{65}, 0, 0, {111}, {205}, b235, {235}, {}},
      {{65}, 0, 0, {121, 131}, {234}, b235, {235}, {}},
      {{65}, 0, 0, {151}, {}, {}, {}, {}},
      {{65}, 0, 0, {160}, {235}, {}, {235}, {}},
      {{65}, 0, 0, {170}, {}, {}, {235}, {}},
      {{65}, 4, 0, {150, 352, 552}, {235}, {}, {235}, {}},
      {{65}, 4, 0, {151, 253, 350, 550, 551, 560, 570, 250}, {}, {}, {}, {}},
      {{65}, 4, 0, {351}, {234}, b235, {235}, {}},
      {{64}, 0, 0, {110, 120, 130, 150}, {206, 209, 235}, {}, {206, 209, 235}, {}},
      {{64}, 0, 0, {111}, {205, 206, 209}, b235, {205, 206, 209, 235}, {}},
      {{64}, 0, 0, {121}, {206, 209, 234}, b235, {206, 209, 234, 235}, {}},
      {{64}, 0, 0, {131}, {206, 209, 212, 234}, b235, {206, 209, 212, 234, 235}, {}},
      {{64}, 0, 0, {151, 160, 170}, {}, {}, {}, {}},
      {{64}, 4, 0, {150, 352, 552}, {206, 209, 235}, {}, {206, 209, 235}, {}},
      {{64}, 4, 0, {351}, {206, 209, 212, 234}, b235, {206, 209, 212, 234, 235}, {}},
      {{64}, 4, 0, {151, 253, 350, 550, 551, 560, 570, 250}, {}, {}, {}, {}},
      {{64, 65}, 5, 0, kComplexSet, {}, {}, {}, {}},
      {{64, 65}, 1, 0, {130}, {}, {}, {}, {}},
      // 20, a sphere of bits 0x4000; the 2009 revision counts in both readings.
      {{20}, 0, 0, {110, 120, 130, 150, 160}, {45, 57, 62}, {}, {45, 57, 62}, {}},
      {{20}, 0, 0, {111}, {52, 57, 62}, {45}, {45, 52, 57, 62}, {45}},
      {{20}, 0, 0, {121}, {54, 57, 62}, {45}, {45, 54, 57, 62}, {45}},
      {{20}, 0, 0, {131}, {54, 57, 62, 68}, {}, {45, 54, 57, 62, 68}, {}},
      {{20}, 0, 0, {151, 170, 220}, {}, {}, {}, {}},
  };
  RunRows(rows);
}

TEST_F(FrameRuleTablesTest, RevoluteAxisHandlers) {
  const FlagSet b45{45};
  std::vector<TableRow> rows;
  struct Group {
    int type;
    // Endings kept apart by reading because type 28 adds 61 under ISO only; types 27 and 85 have
    // the same ending in both.
    FlagSet isoEnd, asmeEnd;
  };
  for (const Group& g : {Group{27, {57, 62}, {57, 62}}, Group{85, {57, 62}, {57, 62}}, Group{28, {57, 61, 62}, {57, 62}}}) {
    // Copies the ISO ending of the current group and adds the flags of the row. For type 28 and
    // code 351 this gives 41, 52, 57, 61, 62 and 68, with 45 expected in the second record; the
    // ASME counterpart gives 41, 45, 52, 57, 62 and 68 with nothing in the second.
    auto iso = [&](std::initializer_list<int> iFlags) {
      FlagSet flags = g.isoEnd;
      flags.insert(iFlags);
      return flags;
    };
    auto asme = [&](std::initializer_list<int> iFlags) {
      FlagSet flags = g.asmeEnd;
      flags.insert(iFlags);
      return flags;
    };
    const std::vector<TableRow> table = {
        {{g.type}, 4, 0, {150}, iso({45}), {}, asme({45}), {}},
        {{g.type}, 4, 0, {151}, iso({54}), b45, asme({45}), {}},
        {{g.type}, 4, 0, {250}, iso({33}), {}, asme({33}), {}},
        {{g.type}, 4, 0, {253}, iso({37}), {}, asme({37}), {}},
        {{g.type}, 4, 0, {350, 550, 560}, iso({33, 45}), {}, asme({33, 45}), {}},
        {{g.type}, 4, 0, {351, 551}, iso({41, 52, 68}), b45, asme({41, 45, 52, 68}), {}},
        {{g.type}, 4, 0, {352, 552}, iso({41, 45}), {}, asme({41, 45}), {}},
        {{g.type}, 4, 0, {562, 570, 130}, {}, {}, {}, {}},
    };
    rows.insert(rows.end(), table.begin(), table.end());
  }
  // Type 26 ends with 57 alone. At 351 and 551 the readings also differ in a flag besides 45: ISO
  // expects 54 where ASME expects 52.
  const std::vector<TableRow> type26 = {
      {{26}, 4, 0, {150, 350, 352, 550, 552, 560}, {45, 57}, {}, {45, 57}, {}},
      {{26}, 4, 0, {151}, {54, 57}, b45, {45, 57}, {}},
      {{26}, 4, 0, {250, 253}, {57}, {}, {57}, {}},
      {{26}, 4, 0, {351, 551}, {54, 57, 68}, b45, {45, 52, 57, 68}, {}},
      {{26}, 4, 0, {562, 570, 130}, {}, {}, {}, {}},
  };
  rows.insert(rows.end(), type26.begin(), type26.end());
  RunRows(rows);
}

TEST_F(FrameRuleTablesTest, PlaneHandlers) {
  // For type 22 the place of this pair depends on the reading. ISO puts it in the second record
  // for every listed code. ASME moves it to the first record, in place of 45, wherever ISO expects
  // 45 in either record: code 250 goes from 33 and 45 to 33, 57 and 62. Codes without 45, such as
  // 220, keep the pair in the second record under both.
  const FlagSet ending{57, 62};
  // Code 233 has a row of its own for type 22, with 68 and 70 added to 37, but shares the row of
  // 223 and 263 for type 35.
  const std::vector<TableRow> rows = {
      {{22}, 2, 0, {120}, {45}, ending, ending, {}},
      {{22}, 2, 0, {121}, {54}, {45, 57, 62}, ending, {}},
      {{22}, 2, 0, {220, 230, 260}, {33}, ending, {33}, ending},
      {{22}, 2, 0, {221, 231}, {41, 54}, {45, 57, 62}, {41, 57, 62}, {}},
      {{22}, 2, 0, {222, 232}, {41, 45}, ending, {41, 57, 62}, {}},
      {{22}, 2, 0, {223, 263}, {37}, ending, {37}, ending},
      {{22}, 2, 0, {233}, {37, 68, 70}, ending, {37, 68, 70}, ending},
      {{22}, 2, 0, {250}, {33, 45}, ending, {33, 57, 62}, {}},
      {{22}, 2, 0, {253}, {37, 45, 68, 70}, ending, {37, 57, 62, 68, 70}, {}},
      {{22}, 2, 0, {262, 270, 110}, {}, {}, {}, {}},
      {{35}, 2, 0, {120}, {47}, {}, {47}, {}},
      {{35}, 2, 0, {121}, {56}, {47}, {47}, {}},
      {{35}, 2, 0, {220, 230, 260}, {35}, {}, {35}, {}},
      {{35}, 2, 0, {221, 231}, {43, 56}, {47}, {43, 47, 56}, {}},
      {{35}, 2, 0, {222, 232}, {43, 47}, {}, {43, 47}, {}},
      {{35}, 2, 0, {223, 233, 263}, {39}, {}, {39}, {}},
      {{35}, 2, 0, {250}, {35, 47}, {}, {35, 47}, {}},
      {{35}, 2, 0, {253}, {39, 47}, {}, {39, 47}, {}},
      {{35}, 2, 0, {262, 270, 110}, {}, {}, {}, {}},
      // 36 and 37 (37 adds A63, A58 after the codes).
      {{36}, 3, 0, {160}, {47}, {}, {47}, {}},
      {{37}, 3, 0, {160}, {47, 58, 63}, {}, {47, 58, 63}, {}},
      {{36}, 3, 0, {260}, {35}, {}, {35}, {}},
      {{37}, 3, 0, {260}, {35, 58, 63}, {}, {35, 58, 63}, {}},
      {{36}, 3, 0, {263}, {39}, {}, {39}, {}},
      {{37}, 3, 0, {263}, {39, 58, 63}, {}, {39, 58, 63}, {}},
      {{36}, 3, 0, {362, 562}, {43, 47}, {}, {43, 47}, {}},
      {{37}, 3, 0, {362, 562}, {43, 47, 58, 63}, {}, {43, 47, 58, 63}, {}},
      {{36, 37}, 3, 0, {262, 360, 560, 660, 662, 670, 170}, {}, {}, {}, {}},
  };
  RunRows(rows);
}

TEST_F(FrameRuleTablesTest, CentreRulesOfTypes21And46) {
  // The prefix tells which record a set is expected in, a for the first and b for the second; a45
  // and b45 hold the same flag.
  const FlagSet a45{45}, b45{45}, b138{138};
  const FlagSet plain{138, 166, 168};
  // The class decides the outcome for type 46 even at the same code: 151 with class 0 gives
  // nothing under ISO and the plain set under ASME, while with class 4 it gives the plain set in
  // both. At code 111 ISO replaces 138 with 165 in the first record and moves 138 to the second.
  const std::vector<TableRow> rows = {
      {{21}, 0, 0, {110, 120, 130, 150, 160}, a45, {}, a45, {}},
      {{21}, 0, 0, {111}, {52}, b45, a45, {}},
      {{21}, 0, 0, {121, 131}, {54}, b45, a45, {}},
      {{21}, 0, 0, {151, 170, 220}, {}, {}, {}, {}},
      {{46}, 0, 0, {110, 120, 130, 150, 160}, plain, {}, plain, {}},
      {{46}, 0, 0, {111}, {165, 166, 168}, b138, plain, {}},
      {{46}, 0, 0, {121, 131}, {166, 168, 172}, b138, plain, {}},
      {{46}, 0, 0, {151, 170}, {}, {}, plain, {}},
      {{46}, 4, 0, kRevoluteSet, plain, {}, plain, {}},
      {{46}, 5, 0, kComplexSet, plain, {}, plain, {}},
      {{46}, 1, 0, {130}, {}, {}, {}, {}},
      {{46}, 0, 0, {220}, {}, {}, {}, {}},
  };
  RunRows(rows);
}

}  // namespace
