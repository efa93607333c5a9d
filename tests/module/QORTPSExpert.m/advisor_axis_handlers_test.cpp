// The advisor engine's handlers of the axis feature types against a frame,
// row by row: every association code of types 23, 24 and 25 in both
// readings with a frame that passes the material-modifier test, and every
// class and code of types 49 and 50. The frames have no datum, so the rows
// that build element lists find none.
#include <vector>

#include "FrameFixture.h"

namespace {

// One association code with its expected flags in both records. The two arrays share an index:
// column / 2 picks the type, column % 2 the reading, so column 3 is type 23 in ASME.
struct HandlerRow {
  int code;
  FlagSet first[6];  // 24 ISO, 24 ASME, 23 ISO, 23 ASME, 25 ISO, 25 ASME
  FlagSet second[6];
};

// Runs 19 codes by 6 columns, 114 computations in all. Types 23 and 24 expect the same flags
// except at 331 and 351, where 68 and 70 belong to type 24 alone; type 25 never expects 57 or 62.
TEST_F(FrameTest, CylindricalHandlersByCodeReadingAndType) {
  const FlagSet none;
  const FlagSet b45{45};
  // Code 231 as an example: type 24 expects 45 in the second record under ISO but in the first
  // under ASME. Type 25 has it the other way round in the second record, empty under ISO and 45
  // under ASME, so its columns can't be copied from the others.
  const HandlerRow rows[] = {
      {130, {{45, 57, 62}, {45, 57, 62}, {45, 57, 62}, {45, 57, 62}, {45}, {45}}, {none, none, none, none, none, none}},
      {131, {{54, 57, 62}, {45, 57, 62}, {54, 57, 62}, {45, 57, 62}, {54}, {45}}, {b45, none, b45, none, b45, none}},
      {230, {{33, 57, 62}, {33, 57, 62}, {33, 57, 62}, {33, 57, 62}, {33}, {33}}, {none, none, none, none, none, none}},
      {231,
       {{41, 54, 57, 62}, {41, 45, 54, 57, 62}, {41, 54, 57, 62}, {41, 45, 54, 57, 62}, {41, 54}, {41, 45}},
       {b45, none, b45, none, none, b45}},
      {232,
       {{41, 45, 57, 62}, {41, 45, 57, 62}, {41, 45, 57, 62}, {41, 45, 57, 62}, {41, 45}, {41, 45}},
       {none, none, none, none, none, none}},
      {332,
       {{41, 45, 57, 62}, {41, 45, 57, 62}, {41, 45, 57, 62}, {41, 45, 57, 62}, {41, 45}, {41, 45}},
       {none, none, none, none, none, none}},
      {352,
       {{41, 45, 57, 62}, {41, 45, 57, 62}, {41, 45, 57, 62}, {41, 45, 57, 62}, {41, 45}, {41, 45}},
       {none, none, none, none, none, none}},
      {233, {{37, 57, 62}, {37, 57, 62}, {37, 57, 62}, {37, 57, 62}, {37}, {37}}, {none, none, none, none, none, none}},
      {330,
       {{33, 45, 57, 62}, {33, 45, 57, 62}, {33, 45, 57, 62}, {33, 45, 57, 62}, {33, 45}, {33, 45}},
       {none, none, none, none, none, none}},
      {334,
       {{33, 45, 57, 62}, {33, 45, 57, 62}, {33, 45, 57, 62}, {33, 45, 57, 62}, {33, 45}, {33, 45}},
       {none, none, none, none, none, none}},
      {350,
       {{33, 45, 57, 62}, {33, 45, 57, 62}, {33, 45, 57, 62}, {33, 45, 57, 62}, {33, 45}, {33, 45}},
       {none, none, none, none, none, none}},
      {331,
       {{41, 52, 57, 62, 68, 70},
        {41, 45, 52, 57, 62, 68, 70},
        {41, 52, 57, 62},
        {41, 45, 52, 57, 62},
        {41, 52},
        {41, 45}},
       {b45, none, b45, none, none, b45}},
      {351,
       {{41, 52, 57, 62, 68, 70},
        {41, 45, 52, 57, 62, 68, 70},
        {41, 52, 57, 62},
        {41, 45, 52, 57, 62},
        {41, 52},
        {41, 45}},
       {b45, none, b45, none, none, b45}},
      {333,
       {{37, 45, 57, 62}, {37, 45, 57, 62}, {37, 45, 57, 62}, {37, 45, 57, 62}, {37, 45}, {37, 45}},
       {none, none, none, none, none, none}},
      {335,
       {{37, 45, 57, 62}, {37, 45, 57, 62}, {37, 45, 57, 62}, {37, 45, 57, 62}, {37, 45}, {37, 45}},
       {none, none, none, none, none, none}},
      {360,
       {{33, 45, 57, 62}, {33, 45, 57, 62}, {33, 45, 57, 62}, {33, 45, 57, 62}, {33, 45}, {33, 45}},
       {none, none, none, none, none, none}},
      {362, {none, none, none, none, none, {41, 45}}, {none, none, none, none, none, none}},
      {370, {none, none, none, none, none, none}, {none, none, none, none, none, none}},
      {999, {none, none, none, none, none, none}, {none, none, none, none, none, none}},
  };
  // Must stay in the column order of HandlerRow, with ISO at even positions, because the mode is
  // taken from the column's parity.
  const int types[] = {24, 24, 23, 23, 25, 25};
  for (const HandlerRow& row : rows) {
    for (int column = 0; column < 6; ++column) {
      const int mode = column % 2;
      QORMmrTTRSObject* t = Toleranced(types[column]);
      // The document is ASME 2009 in the ISO columns too, so the two columns of a type differ only
      // in the mode given to the engine.
      InDocument(t, "ASME", 2009);
      QORMmrTTRSObject* own = SetOf(5, QORMathRGE(), 0);
      // The code is set directly for this pair instead of following from geometry. It has to name
      // the same own set the frame is built on, and be in place before RunAgainst, which computes
      // at once.
      QORMathComputeRGE::SetPairCode(t, own, row.code);
      QORTPSReferenceFrameObject* frame = NewFrame(own);
      for (int compartment = 1; compartment <= 3; ++compartment) frame->SetMaterialCondition(compartment, 1, 0);
      QORETPSAdvTolerancingEngine* engine = RunAgainst(t, frame, {types[column]}, mode);
      EXPECT_EQ(FlagsOf(engine->FirstRecord()), row.first[column])
          << "code " << row.code << ", type " << types[column] << (mode ? " ASME" : " ISO");
      EXPECT_EQ(FlagsOf(engine->SecondRecord()), row.second[column])
          << "code " << row.code << ", type " << types[column] << (mode ? " ASME" : " ISO");
    }
  }
}

// The result depends on class and code together: 160 gives the plain flags for class 3 but nothing
// for classes 1 and 5. Types 49 and 50 share each expectation.
TEST_F(FrameTest, PatternHandlerByClassCodeAndReading) {
  struct Row {
    int cls;
    std::vector<int> codes;
    // There is no field for the second record under ASME, which is expected empty in every row.
    FlagSet iso;
    FlagSet isoSecond;
    FlagSet asme;
  };
  const FlagSet plain{138, 166, 168};
  // Where ISO departs from the plain flags with codes 131, 231, 331 and 351, 138 moves to the
  // second record and the first gains 172 or 165.
  const Row rows[] = {
      {1, {130, 230, 232, 233, 330, 332, 333, 334, 335, 350, 352, 360}, plain, {}, plain},
      {1, {131, 231}, {166, 168, 172}, {138}, plain},
      {1, {331, 351}, {165, 166, 168}, {138}, plain},
      {1, {362, 370}, {}, {}, plain},  // ISO builds the lists: no datum, no lists
      {1, {160, 770}, {}, {}, {}},
      {3, {160, 260, 262, 263, 360, 362, 560, 562, 660, 662, 670}, plain, {}, plain},
      {3, {330, 770}, {}, {}, {}},
      {5, {170, 270, 370, 570, 670, 770}, plain, {}, plain},
      {5, {330, 160}, {}, {}, {}},
      {0, {130, 110}, {}, {}, {}},
  };
  for (const Row& row : rows) {
    for (int code : row.codes) {
      for (int type : {49, 50}) {
        for (int mode : {0, 1}) {
          QORMmrTTRSObject* t = Toleranced(type);
          // Toleranced builds a class 1 set, so the row's class is put over it while the axis
          // geometry stays as it was.
          t->SetClassCode(row.cls);
          QORMmrTTRSObject* own = SetOf(5, QORMathRGE(), 0);
          QORMathComputeRGE::SetPairCode(t, own, code);
          QORETPSAdvTolerancingEngine* engine = RunAgainst(t, NewFrame(own), {type}, mode);
          EXPECT_EQ(FlagsOf(engine->FirstRecord()), mode ? row.asme : row.iso)
              << "class " << row.cls << ", code " << code << ", type " << type << ", mode " << mode;
          EXPECT_EQ(FlagsOf(engine->SecondRecord()), mode ? FlagSet{} : row.isoSecond)
              << "class " << row.cls << ", code " << code << ", type " << type << ", mode " << mode;
        }
      }
    }
  }
}

}  // namespace
