// The advisor engine's rules and handlers of the sphere, revolute, planar,
// prismatic and complex feature types against a reference frame, end to end
// through the engine: the frame's own surface set gives the association
// code, its datums the element lists; and the rules of types 45 and 63
// without a frame, which judge the set by its members.
#include <string>
#include <vector>

#include "FrameFixture.h"

namespace {

// Sets sit on these axes, and datums are shifted from them by 0.0009 or 0.0011. The first still
// counts as coincident and the second does not, so the pair brackets the limit that the engine
// applies.
const QORMathPoint kOrigin(0, 0, 0);
const QORMathVector kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// One run of a single feature type and the flags it must leave in the first and the second record.
// The comparison is exact, so an unexpected extra flag fails as well as a missing one.
struct Expected {
  int type;
  FlagSet first;
  FlagSet second;
};

class FrameHandlersTest : public FrameTest {
 protected:
  // Runs each type on a new engine of a set made by the maker and checks both records.
  template <class Make>
  void ExpectEach(const char* iName, const std::vector<Expected>& iRows, int iMode, Make iMake) {
    // Each row gets its own set, frame and engine. Flags of several types add up in one
    // computation, so running the types together would hide which one set a flag.
    for (const Expected& row : iRows) {
      QORBaseUnknown* frame = nullptr;
      QORMmrTTRSObject* t = iMake(frame);
      QORETPSAdvTolerancingEngine* engine = RunAgainst(t, frame, {row.type}, iMode);
      // A failed ASSERT returns from this helper only; the test that called it goes on with its
      // next configuration.
      ASSERT_NE(engine, nullptr);
      EXPECT_EQ(FlagsOf(engine->FirstRecord()), row.first) << iName << ", type " << row.type;
      EXPECT_EQ(FlagsOf(engine->SecondRecord()), row.second) << iName << ", type " << row.type;
      // The element lists are built for the run and must be gone when it ends, whatever the rule
      // did with them.
      EXPECT_EQ(engine->DRFElements(), nullptr) << iName << ", type " << row.type;
    }
  }
  // A sphere at the origin, of class 0 and bits 0x4000.
  QORMmrTTRSObject* Sphere() {
    QORMmrTTRSObject* t = PointSet(kOrigin, 20);
    t->SetCharacteristics(0, 0x4000, 0);
    return t;
  }
  // A revolute set on the z-axis.
  QORMmrTTRSObject* Revolute() {
    QORMmrTTRSObject* t = LineSet(kOrigin, kZ, 26, 4);
    t->SetCharacteristics(0, 0x4000, 0);
    return t;
  }
  // A composite planar set of two faces on z = 0.
  QORMmrTTRSObject* CoplanarFaces() {
    // The pattern's geometry is set by hand to class 2 on z = 0, with the line along the plane's
    // normal. That the set is composite matters for type 48, where a simple planar set gets fewer
    // flags and no third record.
    QORMmrTTRSObject* t = NewPattern(2, {{Shape::Face, 0.0, 0.0}, {Shape::Face, 5.0, 0.0}});
    QORMathRGE geometry;
    geometry.SetTTRSclass(2);
    geometry.SetPoint(kOrigin);
    geometry.SetLine(QORMathLine(kOrigin, kZ));
    geometry.SetPlane(QORMathPlane(kOrigin, kZ));
    t->SetGeometry(geometry);
    t->SetCharacteristics(0, 0x4000, 0);
    return t;
  }
  // A frame on the own set with a datum on each set, coded against T.
  QORTPSReferenceFrameObject* Frame(QORMmrTTRSObject* iT, int iCode, std::vector<QORMmrTTRSObject*> iDatums,
                                    QORMmrTTRSObject* iOwn = nullptr) {
    // By default the own set is given a default geometry, so the results come from the code and
    // the datums. A test in which the plane of the own set matters passes it as iOwn.
    QORMmrTTRSObject* own = iOwn ? iOwn : SetOf(5, QORMathRGE(), 0);
    // The code is registered for the pair of T and this very own set, so both objects must be the
    // ones the run uses. The datums get no code here; they serve for their elements.
    QORMathComputeRGE::SetPairCode(iT, own, iCode);
    QORTPSReferenceFrameObject* frame = NewFrame(own);
    for (QORMmrTTRSObject* set : iDatums) frame->AddDatum(NewDatum(set));
    return frame;
  }
};

// For type 20 the refined 54 stands in the first record and the plain 45 moves to the second. With
// one line off the centre, 45 returns to the first record and the second is empty. With a datum
// point at the centre, 52 takes the place of 54. Types 46 and 64 follow the same pattern with 172,
// 138 and 165, and with 234, 235 and 205. Without a datum no flag is given.
TEST_F(FrameHandlersTest, SphereCentreOnTheDatumsDecidesTheRefinedFlags) {
  struct Config {
    const char* name;
    bool yLineOff;
    bool point;
    bool datums;
    std::vector<Expected> rows;
  };
  const Config configs[] = {
      {"two lines and a plane through the centre",
       false,
       false,
       true,
       {{20, {54, 57, 62}, {45}},
        {21, {54}, {45}},
        {46, {166, 168, 172}, {138}},
        {47, {172}, {138}},
        {64, {206, 209, 234}, {235}},
        {65, {234}, {235}}}},
      {"the second line off the centre",
       true,
       false,
       true,
       {{20, {45, 57, 62}, {}},
        {21, {45}, {}},
        {46, {138, 166, 168}, {}},
        {47, {138}, {}},
        {64, {206, 209, 235}, {}},
        {65, {235}, {}}}},
      {"and a point within the precision of the centre",
       false,
       true,
       true,
       {{20, {52, 57, 62}, {45}},
        {21, {52}, {45}},
        {46, {165, 166, 168}, {138}},
        {47, {165}, {138}},
        {64, {205, 206, 209}, {235}},
        {65, {205}, {235}}}},
      {"no datum", false, false, false, {{20, {}, {}}, {21, {}, {}}, {46, {}, {}}, {47, {}, {}}, {64, {}, {}},
                                           {65, {}, {}}}},
  };
  for (const Config& c : configs) {
    ExpectEach(c.name, c.rows, 0, [&](QORBaseUnknown*& oFrame) {
      QORMmrTTRSObject* t = Sphere();
      std::vector<QORMmrTTRSObject*> datums;
      if (c.datums) {
        // The shifted y-line passes at z = 0.0011 and misses the centre. What remains is the
        // x-line and the plane z = 0 that contains it, which do not cross in a single point, so no
        // refined flag is left.
        datums = {LineSet(kOrigin, kX), LineSet(c.yLineOff ? QORMathPoint(0, 0, 0.0011) : kOrigin, kY),
                  PlaneSet(kOrigin, kZ)};
        if (c.point) datums.push_back(PointSet(QORMathPoint(0, 0, 0.0009)));
      }
      oFrame = Frame(t, 170, datums);
      return t;
    });
  }
}

TEST_F(FrameHandlersTest, SphereInTheIsoReadingAfterAnAsme2018Reading) {
  // The 2018 cell read in the ASME reading stays with the engine: the
  // refined flags that need the earlier revision are not given in the ISO
  // reading either.
  QORMmrTTRSObject* t = Sphere();
  InDocument(t, "ASME", 2018);
  QORTPSReferenceFrameObject* frame = Frame(t, 170, {LineSet(kOrigin, kX), LineSet(kOrigin, kY), PlaneSet(kOrigin, kZ)});
  QORETPSAdvTolerancingEngine* engine = EngineOf(t);
  ASSERT_EQ(engine->SetStandardMode(1), S_OK);
  ASSERT_NE(engine->Asme2018Cell(), nullptr);
  EXPECT_EQ(*engine->Asme2018Cell(), 1);
  // These are the datums and the code of the first configuration in the sphere test, now after an
  // ASME reading. There type 20 gives 54, 57 and 62; here 54 is missing, and 45 stays in the
  // second record.
  engine = RunAgainst(t, frame, {20}, 0);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), (FlagSet{57, 62}));
  EXPECT_EQ(FlagsOf(engine->SecondRecord()), (FlagSet{45}));
}

// The datum line is parallel to the axis of T, so the distance alone decides. On the axis, type 26
// gives 54 with 45 in the second record; 0.0011 away it gives 45 in the first record and nothing
// in the second. Types 52 and 53 give the same flags in the three tables, so they depend neither
// on the position of the datum nor on its presence.
TEST_F(FrameHandlersTest, RevoluteAxisOnADatumLine) {
  const std::vector<Expected> onLine = {
      {26, {54, 57}, {45}},
      {27, {41, 52, 57, 62}, {45}},
      {85, {41, 52, 57, 62}, {45}},
      {28, {41, 52, 57, 61, 62}, {45}},
      {70, {206, 234}, {235}},
      {71, {205, 206, 209, 231}, {235}},
      {72, {67, 205, 206, 209, 231}, {}},
      {52, {138, 166}, {}},
      {53, {138}, {}},
      {64, {}, {}},
      {65, {}, {}},
  };
  const std::vector<Expected> offLine = {
      {26, {45, 57}, {}},
      {27, {41, 45, 57, 62}, {}},
      {28, {41, 45, 57, 61, 62}, {}},
      {70, {206, 235}, {}},
      {71, {206, 209, 231, 235}, {}},
      {72, {67, 206, 209, 231, 235}, {}},
      {52, {138, 166}, {}},
      {53, {138}, {}},
  };
  // Without a datum element, the types that judge the position set nothing, not even the plain
  // flag that a line off the axis would leave.
  const std::vector<Expected> noDatum = {
      {26, {}, {}}, {27, {}, {}}, {28, {}, {}}, {70, {}, {}}, {71, {}, {}}, {72, {}, {}},
      {52, {138, 166}, {}}, {53, {138}, {}},
  };
  struct Config {
    const char* name;
    const std::vector<Expected>* rows;
    int datum;  // 0 none, 1 on the axis, 2 off by 0.0011
  };
  for (const Config& c : {Config{"line on the axis", &onLine, 1}, Config{"line off the axis", &offLine, 2},
                          Config{"no datum", &noDatum, 0}}) {
    ExpectEach(c.name, *c.rows, 0, [&](QORBaseUnknown*& oFrame) {
      QORMmrTTRSObject* t = Revolute();
      std::vector<QORMmrTTRSObject*> datums;
      if (c.datum) datums.push_back(LineSet(QORMathPoint(c.datum == 2 ? 0.0011 : 0.0, 0, 5), kZ));
      oFrame = Frame(t, 562, datums);
      return t;
    });
  }
}

// The conditions are varied one at a time against the first configuration. A 2018 document drops
// 52 and 205; modifier 2 in the second compartment drops these and also 68, 212 and 213; level 25
// drops 213. If the datums of compartment 1 cannot be read, type 26 loses 52 and 68, while types
// 70 to 72 keep their flags.
TEST_F(FrameHandlersTest, RevoluteCode551InTheAsmeReading) {
  struct Config {
    const char* name;
    int year;
    int level;
    int secondModifier;
    bool compartmentDatumsFail;
    std::vector<Expected> rows;
  };
  const Config configs[] = {
      {"2009, no modifier, level 24",
       2009,
       24,
       0,
       false,
       {{26, {45, 52, 57, 68}, {}},
        {70, {206, 212, 235}, {}},
        {71, {205, 206, 209, 212, 213, 231, 235}, {}},
        {72, {67, 205, 206, 209, 212, 213, 231, 235}, {}}}},
      {"level 25",
       2009,
       25,
       0,
       false,
       {{71, {205, 206, 209, 212, 231, 235}, {}}, {72, {67, 205, 206, 209, 212, 231, 235}, {}}}},
      {"a modifier 2 in the second compartment",
       2009,
       24,
       2,
       false,
       {{26, {45, 57}, {}},
        {70, {206, 235}, {}},
        {71, {206, 209, 231, 235}, {}},
        {72, {67, 206, 209, 231, 235}, {}}}},
      {"revision 2018",
       2018,
       24,
       0,
       false,
       {{26, {45, 57, 68}, {}},
        {70, {206, 212, 235}, {}},
        {71, {206, 209, 212, 213, 231, 235}, {}},
        {72, {67, 206, 209, 212, 213, 231, 235}, {}}}},
      {"the datums of compartment 1 cannot be read",
       2009,
       24,
       0,
       true,
       {{26, {45, 57}, {}},
        {70, {206, 212, 235}, {}},
        {71, {205, 206, 209, 212, 213, 231, 235}, {}},
        {72, {67, 205, 206, 209, 212, 213, 231, 235}, {}}}},
  };
  for (const Config& c : configs) {
    ExpectEach(c.name, c.rows, 1, [&](QORBaseUnknown*& oFrame) {
      QORMmrTTRSObject* t = Revolute();
      InDocument(t, "ASME", c.year)->SetVersioningLevels(1, c.level);
      QORTPSReferenceFrameObject* frame = Frame(t, 551, {LineSet(QORMathPoint(0, 0, 5), kZ)});
      for (int compartment = 1; compartment <= 3; ++compartment)
        frame->SetMaterialCondition(compartment, 1, compartment == 2 ? c.secondModifier : 0);
      if (c.compartmentDatumsFail) frame->Fail("GetCompartmentDatums", 1);
      oFrame = frame;
      return t;
    });
  }
}

// The x-line lies in the set's plane z = 0 and gives the refined flags, 54 for type 22 and 56 for
// type 35; the z-line is square to it and gives 33, 35 and 161. With two datum lines the
// plane-and-axis test turns to the frame's own set, the plane z = 5, and the result equals that of
// the z-line although both datums are parallel to the set's plane.
TEST_F(FrameHandlersTest, PlanarSetOfCoplanarFacesAgainstLinesOfTheFrame) {
  struct Config {
    const char* name;
    int mode;
    int datums;  // 1 the x-line, 2 the z-axis line, 3 the x-line and a parallel line
    bool simple;
    std::vector<Expected> rows;
    // An empty set here means that the engine must return no third record at all, a null pointer,
    // and not a record without flags.
    FlagSet third;  // of type 48; empty: none
  };
  const Config configs[] = {
      {"x-line, ISO",
       0,
       1,
       false,
       {{22, {41, 54}, {45, 57, 62}}, {35, {43, 56}, {47}}, {48, {138, 163, 166, 168, 172}, {}}},
       {58, 63}},
      {"x-line, ASME 2009 without modifier",
       1,
       1,
       false,
       {{22, {41, 57, 62}, {}}, {35, {43, 47, 56}, {}}, {48, {163, 166, 168}, {}}},
       {}},
      {"z-axis line",
       0,
       2,
       false,
       {{22, {33, 45}, {57, 62}},
        {35, {35, 47}, {}},
        {48, {138, 161, 166, 168}, {}},
        {66, {227, 235}, {}},
        {73, {227, 235}, {}}},
       {46, 58, 63}},
      {"two lines: the frame's own set is the datum of the plane-and-axis test",
       0,
       3,
       false,
       {{22, {33, 45}, {57, 62}}, {35, {35, 47}, {}}, {48, {138, 161, 166, 168}, {}}, {66, {227, 235}, {}}},
       {46, 58, 63}},
      {"a simple planar set", 0, 1, true, {{48, {138, 166, 168}, {}}}, {}},
  };
  for (const Config& c : configs) {
    for (const Expected& row : c.rows) {
      QORMmrTTRSObject* t = CoplanarFaces();
      if (c.simple) t = PlaneSet(kOrigin, kZ, 48);
      InDocument(t, "ASME", 2009);
      std::vector<QORMmrTTRSObject*> datums;
      if (c.datums == 1 || c.datums == 3) datums.push_back(LineSet(kOrigin, kX));
      if (c.datums == 2) datums.push_back(LineSet(kOrigin, kZ));
      if (c.datums == 3) datums.push_back(LineSet(QORMathPoint(0, 5, 0), kX));
      QORTPSReferenceFrameObject* frame = Frame(t, 250, datums, PlaneSet(QORMathPoint(0, 0, 5), kZ));
      for (int compartment = 1; compartment <= 3; ++compartment) frame->SetMaterialCondition(compartment, 1, 0);
      QORETPSAdvTolerancingEngine* engine = RunAgainst(t, frame, {row.type}, c.mode);
      EXPECT_EQ(FlagsOf(engine->FirstRecord()), row.first) << c.name << ", type " << row.type;
      EXPECT_EQ(FlagsOf(engine->SecondRecord()), row.second) << c.name << ", type " << row.type;
      if (row.type == 48) {
        if (c.third.empty())
          EXPECT_EQ(engine->ThirdRecord(), nullptr) << c.name;
        else
          EXPECT_EQ(FlagsOf(engine->ThirdRecord()), c.third) << c.name;
      }
    }
  }
}

// The constraints decide the role of a datum: x and y are translations, u is a rotation. When the
// point D2 holds the rotation, a further pass over it restricts the variants, and 33, 35 and 161
// are lost. When the plane D1 holds both x and u, no other datum is left for that pass and these
// flags stay.
TEST_F(FrameHandlersTest, PlanarSetAgainstDatumsSortedByDegreesOfFreedom) {
  struct Config {
    const char* name;
    bool rotationOnThePoint;  // D1 x y, D2 u; else D1 x u
    std::vector<Expected> rows;
  };
  const Config configs[] = {
      {"the point constrains a rotation: the pass over it restricts the variants",
       true,
       {{22, {57}, {57, 62}}, {35, {}, {}}, {48, {166, 168}, {}}}},
      {"the plane constrains both", false, {{22, {33}, {57, 62}}, {35, {35}, {}}, {48, {161, 166, 168}, {}}}},
  };
  for (const Config& c : configs) {
    for (const Expected& row : c.rows) {
      QORMmrTTRSObject* t = CoplanarFaces();
      QORMmrTTRSObject* d1 = PlaneSet(QORMathPoint(0, 0, -5), kZ);
      QORMmrTTRSObject* d2 = PointSet(QORMathPoint(1, 2, 3));
      // T has a code against each datum instead of one against the frame's own set, since here the
      // datums are judged separately by the roles they get.
      QORMathComputeRGE::SetPairCode(t, d1, 220);
      QORMathComputeRGE::SetPairCode(t, d2, 120);
      QORTPSReferenceFrameObject* frame = NewFrame(SetOf(5, QORMathRGE(), 0));
      frame->SetCompartmentValue(1, 1);
      if (c.rotationOnThePoint) {
        frame->AddHashEntry("1", NewDatum(d1), {"degree_of_freedom_constraint_x", "degree_of_freedom_constraint_y"});
        frame->AddHashEntry("2", NewDatum(d2), {"degree_of_freedom_constraint_u"});
      } else {
        frame->AddHashEntry("1", NewDatum(d1), {"degree_of_freedom_constraint_x", "degree_of_freedom_constraint_u"});
      }
      QORETPSAdvTolerancingEngine* engine = RunAgainst(t, frame, {row.type}, 1);
      EXPECT_EQ(FlagsOf(engine->FirstRecord()), row.first) << c.name << ", type " << row.type;
      EXPECT_EQ(FlagsOf(engine->SecondRecord()), row.second) << c.name << ", type " << row.type;
    }
  }
}

TEST_F(FrameHandlersTest, CoplanarFacesOfType48AgainstPlanesAndLines) {
  struct Case {
    const char* name;
    int code;
    int mode;
    std::vector<int> datums;  // 1 plane z=0, 2 plane z=3, 3 plane x=0, 4 line (0,0,5)+t(1,0,0)
    FlagSet first;
    FlagSet second;
    FlagSet third;
  };
  const Case cases[] = {
      {"262, the plane of the set", 262, 0, {1}, {138, 163, 166, 168, 172}, {161}, {58, 63}},
      {"262, a parallel plane", 262, 0, {2}, {138, 163, 166, 168}, {161}, {46, 58, 63}},
      {"270, a perpendicular plane and a line", 270, 0, {3, 4}, {34, 138, 166, 168}, {161}, {46, 58, 63}},
      {"262, a perpendicular plane and a line", 262, 0, {3, 4}, {138, 161, 166, 168}, {161}, {46, 58, 63}},
      {"270, a perpendicular plane", 270, 0, {3}, {138, 162, 166, 168}, {161}, {46, 58, 63}},
      {"262, ASME", 262, 1, {1}, {163, 166, 168}, {161}, {}},
      {"270, ASME", 270, 1, {3, 4}, {34, 166, 168}, {161}, {}},
      {"262, no datum", 262, 0, {}, {166, 168}, {}, {58, 63}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = CoplanarFaces();
    std::vector<QORMmrTTRSObject*> datums;
    for (int datum : c.datums) {
      if (datum == 1) datums.push_back(PlaneSet(kOrigin, kZ));
      if (datum == 2) datums.push_back(PlaneSet(QORMathPoint(0, 0, 3), kZ));
      if (datum == 3) datums.push_back(PlaneSet(kOrigin, kX));
      if (datum == 4) datums.push_back(LineSet(QORMathPoint(0, 0, 5), kX));
    }
    QORETPSAdvTolerancingEngine* engine = RunAgainst(t, Frame(t, c.code, datums), {48}, c.mode);
    EXPECT_EQ(FlagsOf(engine->FirstRecord()), c.first) << c.name;
    EXPECT_EQ(FlagsOf(engine->SecondRecord()), c.second) << c.name;
    if (c.third.empty())
      EXPECT_EQ(engine->ThirdRecord(), nullptr) << c.name;
    else
      EXPECT_EQ(FlagsOf(engine->ThirdRecord()), c.third) << c.name;
  }
}

// The frame has no datums, so the code alone decides. In the ISO reading, 172 comes with 138 in
// the second record and 55 in the third, for codes 121, 221 and 231. Otherwise 138 stays in the
// first record, except for 262, 270 and 110, which get just 166 and 168.
TEST_F(FrameHandlersTest, CoplanarFacesOfType48CodeByCode) {
  struct Row {
    std::vector<int> codes;
    FlagSet isoFirst, isoSecond, isoThird, asmeFirst;
  };
  const FlagSet c{58, 63}, c46{46, 58, 63}, c55{55, 58, 63}, b138{138};
  // The ASME first record of each row is the ISO one without 138 and 172. The codes are run in
  // both modes, so a new row has to state both.
  const Row rows[] = {
      {{120}, {138, 166, 168}, {}, c46, {166, 168}},
      {{121}, {166, 168, 172}, b138, c55, {166, 168}},
      {{220, 230, 260}, {138, 161, 166, 168}, {}, c, {161, 166, 168}},
      {{221, 231}, {163, 166, 168, 172}, b138, c55, {163, 166, 168}},
      {{222, 232}, {138, 163, 166, 168}, {}, c46, {163, 166, 168}},
      {{223, 263}, {138, 162, 166, 168}, {}, c, {162, 166, 168}},
      {{233}, {69, 71, 138, 162, 166, 168}, {}, c, {69, 71, 162, 166, 168}},
      {{253}, {69, 71, 138, 162, 166, 168}, {}, c46, {69, 71, 162, 166, 168}},
      {{250}, {138, 161, 166, 168}, {}, c46, {161, 166, 168}},
      {{262, 270, 110}, {166, 168}, {}, c, {166, 168}},
  };
  for (const Row& row : rows) {
    for (int code : row.codes) {
      for (int mode : {0, 1}) {
        // The set is made anew for every code and mode, so that neither a registered pair code nor
        // a mode set by an earlier run can affect the result.
        QORMmrTTRSObject* t = CoplanarFaces();
        InDocument(t, "ASME", 2009);
        QORTPSReferenceFrameObject* frame = Frame(t, code, {});
        for (int compartment = 1; compartment <= 3; ++compartment) frame->SetMaterialCondition(compartment, 1, 0);
        QORETPSAdvTolerancingEngine* engine = RunAgainst(t, frame, {48}, mode);
        EXPECT_EQ(FlagsOf(engine->FirstRecord()), mode ? row.asmeFirst : row.isoFirst) << code << " mode " << mode;
        EXPECT_EQ(FlagsOf(engine->SecondRecord()), mode ? FlagSet{} : row.isoSecond) << code << " mode " << mode;
        if (mode)
          EXPECT_EQ(engine->ThirdRecord(), nullptr) << code << ": no third record in the ASME reading";
        else
          EXPECT_EQ(FlagsOf(engine->ThirdRecord()), row.isoThird) << code;
      }
    }
  }
}

// The components lie at y = 0 and y = 4, so type 37 is judged against the median plane y = 2, and
// type 36 against the set's own plane z = 0. The x-line is in z = 0 but not in y = 2; the line
// through (0, 2, 5) is in y = 2 but 5 above z = 0. Inside the plane, 56 stands in the first record
// and 47 in the second; outside it, 47 stands in the first.
TEST_F(FrameHandlersTest, PrismaticSetAgainstItsMedianPlane) {
  struct Case {
    const char* name;
    int ownType;
    int code;
    int datum;  // 0 none, 1 the x-line, 2 the line (0,2,5)+t(1,0,0)
    FlagSet first;
    FlagSet second;
  };
  const Case cases[] = {
      {"37, x-line: not in the median plane", 37, 362, 1, {43, 47, 58, 63}, {}},
      {"36, x-line: in the set's plane", 36, 362, 1, {43, 56}, {47}},
      {"37, a line in the median plane", 37, 362, 2, {43, 56, 58, 63}, {47}},
      {"36, a line off the set's plane", 36, 362, 2, {43, 47}, {}},
      {"37, no datum", 37, 362, 0, {43, 47, 58, 63}, {}},
      {"37, no datum, 262", 37, 262, 0, {}, {}},
      {"37, no datum, 360", 37, 360, 0, {}, {}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = NewSet(3, true);
    QORMathRGE geometry;
    geometry.SetTTRSclass(3);
    geometry.SetPoint(kOrigin);
    geometry.SetLine(QORMathLine(kOrigin, kX));
    geometry.SetPlane(QORMathPlane(kOrigin, kZ));
    t->SetGeometry(geometry);
    t->AddComponent(LineSet(kOrigin, kX));
    t->AddComponent(LineSet(QORMathPoint(5, 4, 0), kX));
    // The type is stored on the set itself, because the run below calls ComputeTolerances directly
    // and passes no list of types.
    t->SetFeatureTypes(0, {c.ownType});
    t->SetCharacteristics(0, 0x4000, 0);
    std::vector<QORMmrTTRSObject*> datums;
    if (c.datum == 1) datums.push_back(LineSet(kOrigin, kX));
    if (c.datum == 2) datums.push_back(LineSet(QORMathPoint(0, 2, 5), kX));
    QORTPSReferenceFrameObject* frame = Frame(t, c.code, datums);
    QORETPSAdvTolerancingEngine* engine = EngineOf(t);
    ASSERT_EQ(engine->SetStandardMode(0), S_OK);
    engine->SetContext(frame);
    EXPECT_EQ(engine->ComputeTolerances(nullptr), S_OK) << c.name;
    EXPECT_EQ(FlagsOf(engine->FirstRecord()), c.first) << c.name;
    EXPECT_EQ(FlagsOf(engine->SecondRecord()), c.second) << c.name;
  }
}

// The flags of T come from its members, judged against the same own set. With both members at code
// 330 the grouped types give 227; a second member at 332 is enough to lose it. An object that is
// no surface set ends the rule when it comes first but is passed over in the middle. Types 76 to
// 79 give 208 and 211, or 207 and 210 when the first member is composite.
TEST_F(FrameHandlersTest, ComplexSetThroughItsMembersEngines) {
  struct Case {
    const char* name;
    std::vector<int> types;
    int secondCode;     // of M2 against the frame's own set
    int firstMember;    // 0 a cylinder, 1 not a surface set, 2 a composite cylinder
    bool middleObject;  // an object that is not a surface set between M1 and M2
    FlagSet first;
  };
  const std::vector<int> grouped = {63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75};
  const Case cases[] = {
      {"both at 330", grouped, 330, 0, false, {227, 232, 233, 235}},
      {"M2 at 332", grouped, 332, 0, false, {232, 233, 235}},
      {"first member not a surface set", grouped, 330, 1, false, {}},
      {"a middle object passed over", grouped, 330, 0, true, {227, 232, 233, 235}},
      {"76 to 79", {76, 77, 78, 79}, 330, 0, false, {208, 211}},
      {"76 to 79, M1 composite", {76, 77, 78, 79}, 330, 2, false, {207, 210}},
  };
  for (const Case& c : cases) {
    for (int type : c.types) {
      QORMmrTTRSObject* t = NewSet(5, true);
      t->SetCharacteristics(0, 0x4000, 0);
      QORMmrTTRSObject* own = SetOf(5, QORMathRGE(), 0);
      QORMathComputeRGE::SetPairCode(t, own, 570);
      auto member = [&](bool iComposite, int iCode) {
        QORMmrTTRSObject* m = iComposite ? NewSet(1, true) : LineSet(kOrigin, kZ);
        m->SetFeatureTypes(0, {24});
        m->SetFeatureTypes(1, {24});
        m->SetCharacteristics(0, 0x4000, 0);
        // This code belongs to the member and the frame's own set, separate from the 570
        // registered for T. It is what the cases vary for the second member.
        QORMathComputeRGE::SetPairCode(m, own, iCode);
        return m;
      };
      QORBaseUnknown* notASet = new QORObject("QORTPSText");
      QORListValQORBaseUnknown_var members;
      if (c.firstMember == 1)
        members.Append(QORBaseUnknown_var(notASet));
      else
        members.Append(QORBaseUnknown_var(member(c.firstMember == 2, 330)));
      if (c.middleObject) members.Append(QORBaseUnknown_var(notASet));
      members.Append(QORBaseUnknown_var(member(false, c.secondCode)));
      // Has to follow the Append calls, because the list would otherwise be given an object
      // already released. In the cases that do not append it, this drops the reference that came
      // from new.
      notASet->Release();
      t->SetMembers(members);
      QORETPSAdvTolerancingEngine* engine = RunAgainst(t, NewFrame(own), {type});
      EXPECT_EQ(FlagsOf(engine->FirstRecord()), c.first) << c.name << ", type " << type;
      t->SetMembers(QORListValQORBaseUnknown_var());
    }
  }
}

TEST_F(FrameHandlersTest, SetWhoseMembersLeadBackToItself) {
  // A member list holding the set itself: the nested computation of the
  // set's own engine is refused, so the rule of the members stops and the
  // running computation keeps its records and its frame.
  for (int type : {63, 64, 72}) {
    QORMmrTTRSObject* t = NewSet(5, true);
    t->SetCharacteristics(0, 0x4000, 0);
    t->SetFeatureTypes(0, {type});
    QORMmrTTRSObject* own = SetOf(5, QORMathRGE(), 0);
    QORMathComputeRGE::SetPairCode(t, own, 570);
    QORListValQORBaseUnknown_var members;
    members.Append(QORBaseUnknown_var(t));
    t->SetMembers(members);
    QORTPSReferenceFrameObject* frame = NewFrame(own);
    QORETPSAdvTolerancingEngine* engine = RunAgainst(t, frame, {type});
    EXPECT_EQ(FlagsOf(engine->FirstRecord()), FlagSet{}) << type;
    // After the run the context is back to null, with nothing left in the previous one, and the
    // mode is still 0. A nested computation of T would work on the same engine fields as the outer
    // run, which is why it has to be refused.
    EXPECT_EQ(engine->Context(), nullptr) << type;
    EXPECT_EQ(engine->PreviousContext(), nullptr) << type;
    EXPECT_EQ(*engine->StandardModeCell(), 0) << type;
    // Without a frame, type 63 walks the members itself.
    if (type == 63) {
      // Without a frame the walk meets T as its own member and gains nothing from it, which leaves
      // just 236, 239 and 242.
      engine = Run(t, {63});
      EXPECT_EQ(FlagsOf(engine->FirstRecord()), (FlagSet{236, 239, 242}));
    }
    // The member list holds a handle on T, so T would keep itself alive; emptying the list breaks
    // that cycle.
    t->SetMembers(QORListValQORBaseUnknown_var());
  }
}

// The walk goes from the last member to the first. 220 and 223 need both members to be of type 24;
// 183 needs both to be of advanced class 18 unless T has class 1. The flags 236, 239 and 242 do
// not depend on the members. A last member that fails both tests ends the walk, so the first
// member's engine is not run.
TEST_F(FrameHandlersTest, Type63WithoutAFrameRunsTheMembersEngines) {
  struct Case {
    const char* name;
    int cls;
    int firstClass, secondClass;  // advanced classes
    int firstType, secondType;
    FlagSet first;
    bool firstComputed;
  };
  const Case cases[] = {
      {"fillets of type 24", 5, 18, 18, 24, 24, {183, 220, 223, 236, 239, 242}, true},
      {"M1 not a fillet", 5, 8, 18, 24, 24, {220, 223, 236, 239, 242}, true},
      {"M1 not a fillet, T of class 1", 1, 8, 18, 24, 24, {183, 220, 223, 236, 239, 242}, true},
      {"M1 of type 21", 5, 18, 18, 21, 24, {183, 236, 239, 242}, true},
      {"M2 of type 21 and not a fillet: the walk ends early", 5, 18, 8, 24, 21, {236, 239, 242}, false},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = NewSet(c.cls, true);
    QORMmrTTRSObject* m1 = LineSet(kOrigin, kZ, c.firstType);
    QORMmrTTRSObject* m2 = LineSet(QORMathPoint(5, 0, 0), kZ, c.secondType);
    m1->SetAdvancedClass(c.firstClass);
    m2->SetAdvancedClass(c.secondClass);
    m1->SetCharacteristics(0, 0x4000, 0);
    m2->SetCharacteristics(0, 0x4000, 0);
    t->SetMembers(ListOf({m1, m2}));
    QORETPSAdvTolerancingEngine* engine = Run(t, {63});
    EXPECT_EQ(FlagsOf(engine->FirstRecord()), c.first) << c.name;
    // A call of GetCharacteristics is the sign that a member's engine has run. The last member
    // must have one in every case, the first only if the walk got that far.
    EXPECT_GT(m2->CallCount("GetCharacteristics"), 0) << c.name << ": the last member first";
    EXPECT_EQ(m1->CallCount("GetCharacteristics") > 0, c.firstComputed) << c.name;
    t->SetMembers(QORListValQORBaseUnknown_var());
  }
}

// The bits select the size tests: 0x80 compares the cylinders, 0x1000 the circles. Equal sizes add
// 132 to the first record and 131 to the second. The cylinder test also asks for equal genders and
// the circle test does not, so 0x1080 with different genders still gives 132. 159 is absent
// whenever the 0x1000 bit is set.
TEST_F(FrameHandlersTest, Type45WithoutAFrameComparesTheMembersSizesAndGenders) {
  struct Case {
    const char* name;
    int bits;
    // The first member has radius 5, and diameters are compared. 5.0004 makes 10.0008, within the
    // precision; 5.00055 makes 10.0011, beyond it. The radii differ by just 0.00055, so a
    // comparison of radii would accept the second one too.
    double secondRadius;
    int secondGender;
    FlagSet first;
    FlagSet second;
  };
  const Case cases[] = {
      {"cylinders alike", 0x80, 5.0, 0, {124, 126, 128, 129, 132, 157, 159}, {131}},
      {"genders differ", 0x80, 5.0, 1, {124, 126, 128, 129, 157, 159}, {}},
      {"genders differ, circles alike", 0x1080, 5.0, 1, {124, 126, 128, 129, 132, 157}, {131}},
      {"diameters 10 and 12", 0x1080, 6.0, 0, {124, 126, 128, 129, 157}, {}},
      {"circles within the precision", 0x1000, 5.0004, 0, {124, 126, 128, 129, 132, 157}, {131}},
      {"circles beyond the precision", 0x1000, 5.00055, 0, {124, 126, 128, 129, 157}, {}},
      {"no size bit", 0, 5.0, 0, {124, 126, 128, 129, 157, 159}, {}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = NewSet(4, true);
    QORMmrTTRSObject* m1 = NewMember({Shape::Cylinder, 5.0});
    QORMmrTTRSObject* m2 = NewMember({Shape::Cylinder, c.secondRadius});
    m2->SetGender(c.secondGender);
    t->SetMembers(ListOf({m1, m2}));
    t->SetCharacteristics(0, c.bits, 0);
    QORETPSAdvTolerancingEngine* engine = Run(t, {45});
    EXPECT_EQ(FlagsOf(engine->FirstRecord()), c.first) << c.name;
    EXPECT_EQ(FlagsOf(engine->SecondRecord()), c.second) << c.name;
    t->SetMembers(QORListValQORBaseUnknown_var());
  }
}

}  // namespace

namespace {

// The analysis of a frame never gives the code 0 to the rules (it fails
// instead), so the fallback to the code against the orientation datums is
// shown on the rules themselves.
TEST_F(FrameHandlersTest, RulesTakeTheCodeOfTheOrientationDatumsWhenTheyHaveNone) {
  // T is first run with type 43, and the flags of that run are the baseline. The rule is then
  // called directly with code 0. With an orientation datum it finds T's code against that datum
  // and adds the listed flags; without one there is no code to find and nothing is added.
  struct Case {
    int type;
    int cls;
    int code;  // of T against the orientation datum
    FlagSet added;
  };
  const Case cases[] = {
      {30, 2, 220, {57, 62}},    {55, 2, 220, {139}},          {59, 5, 570, {167, 169}},
      {61, 3, 260, {167, 169}},  {76, 5, 570, {208, 211}},     {79, 3, 160, {208, 211}},
      {48, 3, 160, {138, 166, 168}},
  };
  for (const Case& c : cases) {
    for (bool withOrientation : {true, false}) {
      QORMmrTTRSObject* t = LineSet(kOrigin, kZ, c.type, c.cls);
      t->SetCharacteristics(0, 0x4000, 0);
      QORListValQORBaseUnknown_var members = ListOf({LineSet(QORMathPoint(5, 0, 0), kZ)});
      QORMmrTTRSObject* datum = PlaneSet(QORMathPoint(0, 0, -5), kZ);
      QORMathComputeRGE::SetPairCode(t, datum, c.code);
      QORETPSAdvTolerancingEngine* engine = Run(t, {43});
      const FlagSet before = FlagsOf(engine->FirstRecord());
      QORIZEKTTRS_var zek = QORIZEKTTRS_var::FromQuery(t);
      QORListValQORBaseUnknown_var location, orientation;
      if (withOrientation) orientation = ListOf({datum});
      QORRawCollint variants;
      // The variants 1 to 9 are admitted so that the listed flags are not withheld for their
      // variant; what is missing then is due to the code.
      for (int variant = 1; variant <= 9; ++variant) variants.Append(variant);
      engine->ApplyRuleWithContext(c.type, zek.get(), c.cls, 0x4000, 0, 0, location, orientation, variants, members);
      FlagSet expected = before;
      if (withOrientation) expected.insert(c.added.begin(), c.added.end());
      EXPECT_EQ(FlagsOf(engine->FirstRecord()), expected) << "type " << c.type << (withOrientation ? "" : ", none");
    }
  }
}

}  // namespace

namespace {

// D1 constrains the translations, D2 a rotation: the handlers that make the
// pass over the orientation datums run once more against D2's code, and the
// flags marked for a run without that pass are withheld, except in the
// handler of type 28, which keeps them.
TEST_F(FrameHandlersTest, PassOverTheOrientationDatumsWithholdsTheFlagsOfTheOuterRun) {
  // Each type runs with and without D2, and the codes differ per datum. For type 67 they are 230
  // against D1 and 130 against D2, so a flag of the inner run can be told from one of the outer
  // run: 227 goes and 235 comes.
  struct Case {
    int type;
    int cls;
    int locationCode, orientationCode;
    int withheld;  // flag of the outer row marked for a run without the pass
    bool kept;
  };
  const Case cases[] = {
      {27, 4, 253, 150, 37, false}, {28, 4, 253, 150, 37, true},  {67, 1, 230, 130, 227, false},
      {71, 4, 253, 150, 230, false}, {22, 2, 230, 120, 33, false}, {66, 2, 230, 120, 227, false},
      {37, 3, 260, 160, 35, false},  {48, 2, 220, 120, 161, false},
  };
  for (const Case& c : cases) {
    for (bool withRotation : {true, false}) {
      // Type 48 needs the composite planar set, because a simple one does not get the flag 161
      // that this case watches.
      QORMmrTTRSObject* t = c.type == 48 ? CoplanarFaces() : LineSet(kOrigin, kZ, c.type, c.cls);
      t->SetCharacteristics(0, 0x4000, 0);
      QORMmrTTRSObject* d1 = PlaneSet(QORMathPoint(0, 0, -5), kZ);
      QORMmrTTRSObject* d2 = PointSet(QORMathPoint(1, 2, 3));
      QORMathComputeRGE::SetPairCode(t, d1, c.locationCode);
      QORMathComputeRGE::SetPairCode(t, d2, c.orientationCode);
      QORTPSReferenceFrameObject* frame = NewFrame(SetOf(5, QORMathRGE(), 0));
      frame->SetCompartmentValue(1, 1);
      frame->AddHashEntry("1", NewDatum(d1), {"degree_of_freedom_constraint_x", "degree_of_freedom_constraint_y"});
      if (withRotation) frame->AddHashEntry("2", NewDatum(d2), {"degree_of_freedom_constraint_u"});
      QORETPSAdvTolerancingEngine* engine = RunAgainst(t, frame, {c.type}, 1);
      const bool set = FlagsOf(engine->FirstRecord()).count(c.withheld) == 1;
      // The flag is expected when there was no pass, or when the handler keeps it: for type 27
      // that is true without D2 and false with it, for type 28 true both times.
      EXPECT_EQ(set, !withRotation || c.kept) << "type " << c.type << (withRotation ? ", with the pass" : "");
      if (withRotation && c.type == 67) {
        EXPECT_EQ(FlagsOf(engine->FirstRecord()).count(235), 1u) << "the inner run's code 130";
      }
    }
  }
}

}  // namespace

namespace {

// Code 151 in the ASME reading: a centre on a datum line and a datum plane
// (and on no datum point) is refined only against a frame of the earlier
// revision without material modifier.
TEST_F(FrameHandlersTest, SphereCode151InTheAsmeReadingRefinesOnlyBeforeThe2018Revision) {
  // The line along z crosses the plane z = 0 at the centre. In a 2009 document this adds 54 for
  // types 20 and 21 and 234 for types 64 and 65; a datum point at the centre removes just these. A
  // 2018 document removes 52 and 205 as well, while 68 and 212 remain. Types 46 and 47 get no
  // refined flag here.
  struct Config {
    const char* name;
    int year;
    bool point;
    std::vector<Expected> rows;
  };
  const Config configs[] = {
      {"2009, line and plane",
       2009,
       false,
       {{20, {45, 52, 54, 57, 62, 68}, {}},
        {21, {45, 54}, {}},
        {64, {205, 206, 209, 212, 234, 235}, {}},
        {65, {234, 235}, {}},
        {46, {138, 166, 168}, {}},
        {47, {138}, {}}}},
      {"2009, and a point at the centre",
       2009,
       true,
       {{20, {45, 52, 57, 62, 68}, {}}, {21, {45}, {}}, {64, {205, 206, 209, 212, 235}, {}}, {65, {235}, {}}}},
      {"2018",
       2018,
       false,
       {{20, {45, 57, 62, 68}, {}}, {21, {45}, {}}, {64, {206, 209, 212, 235}, {}}, {65, {235}, {}}}},
  };
  for (const Config& c : configs) {
    ExpectEach(c.name, c.rows, 1, [&](QORBaseUnknown*& oFrame) {
      QORMmrTTRSObject* t = Sphere();
      InDocument(t, "ASME", c.year)->SetVersioningLevels(1, 30);
      std::vector<QORMmrTTRSObject*> datums = {LineSet(kOrigin, kZ), PlaneSet(kOrigin, kZ)};
      if (c.point) datums.push_back(PointSet(kOrigin));
      QORTPSReferenceFrameObject* frame = Frame(t, 151, datums);
      for (int compartment = 1; compartment <= 3; ++compartment) frame->SetMaterialCondition(compartment, 1, 0);
      oFrame = frame;
      return t;
    });
  }
}

}  // namespace

namespace {

// The size tests of types 45 and 63 over tori and cylinders: 63's size test
// overrides what its walk over the members decided for A183.
TEST_F(FrameHandlersTest, SizeTestsOfTypes45And63OverToriAndCylinders) {
  // Bit 0x80000 selects the torus test and 0x80 the cylinder test. For type 63 with T of class 1
  // and no size bit, the walk leaves 183 set; with the bit and radii 5 and 6 it is taken away.
  // Members of different gender do not count as alike in either test.
  struct Case {
    const char* name;
    int type;
    int cls;
    int bits;
    Shape m1, m2;
    int secondGender;
    FlagSet first;
    FlagSet second;
  };
  // The high diameter follows from the sum of the two radii: 10 + 2 and 9 + 3 both give 12, so it
  // is equal although the radii differ, while 12 + 1 gives 13. Tori with both radii equal get 149
  // for type 45 and 192 for type 63 in addition.
  const Shape torus{Shape::Torus, 10.0, 2.0}, otherMinor{Shape::Torus, 9.0, 3.0}, otherBoth{Shape::Torus, 12.0, 1.0};
  const Shape cylinder{Shape::Cylinder, 5.0}, wider{Shape::Cylinder, 6.0};
  const FlagSet base45{124, 126, 128, 129, 157, 159};
  auto with = [](FlagSet iFlags, std::initializer_list<int> iMore) {
    iFlags.insert(iMore);
    return iFlags;
  };
  const Case cases[] = {
      {"45, tori alike", 45, 4, 0x80000, torus, torus, 0, with(base45, {149, 151}), {148, 150}},
      {"45, tori of one high diameter", 45, 4, 0x80000, torus, otherMinor, 0, with(base45, {151}), {150}},
      {"45, tori of other sizes", 45, 4, 0x80000, torus, otherBoth, 0, base45, {}},
      {"45, tori of other genders", 45, 4, 0x80000, torus, torus, 1, base45, {}},
      {"63, tori alike", 63, 5, 0x80000, torus, torus, 0, {192, 194, 236, 239, 242}, {}},
      {"63, tori of one high diameter", 63, 5, 0x80000, torus, otherMinor, 0, {194, 236, 239, 242}, {}},
      {"63, cylinders alike", 63, 5, 0x80, cylinder, cylinder, 0, {183, 236, 239, 242}, {}},
      {"63, cylinders of other genders", 63, 5, 0x80, cylinder, cylinder, 1, {236, 239, 242}, {}},
      {"63 of class 1, cylinders of other sizes", 63, 1, 0x80, cylinder, wider, 0, {236, 239, 242}, {}},
      {"63 of class 1, no size bit", 63, 1, 0, cylinder, wider, 0, {183, 236, 239, 242}, {}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = NewSet(c.cls, true);
    QORMmrTTRSObject* m1 = NewMember(c.m1);
    QORMmrTTRSObject* m2 = NewMember(c.m2);
    m2->SetGender(c.secondGender);
    t->SetMembers(ListOf({m1, m2}));
    t->SetCharacteristics(0, c.bits, 0);
    QORETPSAdvTolerancingEngine* engine = Run(t, {c.type});
    EXPECT_EQ(FlagsOf(engine->FirstRecord()), c.first) << c.name;
    EXPECT_EQ(FlagsOf(engine->SecondRecord()), c.second) << c.name;
    t->SetMembers(QORListValQORBaseUnknown_var());
  }
}

}  // namespace

namespace {

// A frame that admits only some variants: the rules that end with the
// reference-frame tail restrict the first record even when they set nothing,
// so a flag of another variant set by an earlier feature type of the same
// computation goes; the rules without the tail leave it.
TEST_F(FrameHandlersTest, TailRestrictsWhatEarlierFeatureTypesSet) {
  // Type 29 sets 57 and 62. The list handed to the run is worked from its end, so 29 stands last
  // there to be evaluated first. 62 belongs to an admitted variant and must survive in each case,
  // which shows that the tail removes by variant and does not clear the record.
  struct Case {
    int type;  // evaluated after type 29
    bool restricts;
  };
  const Case cases[] = {{66, true}, {21, true}, {47, true}, {70, true}, {43, false}, {59, false}, {30, false}};
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = Sphere();
    QORMmrTTRSObject* d1 = PointSet(QORMathPoint(0, 0, 0));
    QORMathComputeRGE::SetPairCode(t, d1, 110);
    QORTPSReferenceFrameObject* frame = NewFrame(SetOf(5, QORMathRGE(), 0));
    frame->SetCompartmentValue(1, 1);
    frame->AddHashEntry("1", NewDatum(d1), {"degree_of_freedom_constraint_x"});
    // Variants 8, 7, 4, 5, 6, 9: A57 (variant 1) is not admitted, A62 (variant 6) is.
    QORETPSAdvTolerancingEngine* engine = RunAgainst(t, frame, {c.type, 29}, 1);
    const FlagSet flags = FlagsOf(engine->FirstRecord());
    EXPECT_EQ(flags.count(57), c.restricts ? 0u : 1u) << "type " << c.type;
    EXPECT_EQ(flags.count(62), 1u) << "type " << c.type;
  }
}

}  // namespace

namespace {

// Types 22 and 35 of codes 262 and 270: where the datums' elements lie
// against the set's plane decides the refined flag, and their orientation
// the orientation flags.
TEST_F(FrameHandlersTest, PlanarSetOfCodes262And270AgainstTheDatumsElements) {
  // In the ISO reading, elements in the set's plane give 54 or 56 and push 45 or 47 to the second
  // record. For code 270 two lines, or a point and a line, may stand in for the plane. In the ASME
  // reading 54 is not given, and for type 35 a point and a line are not enough for 56. A square
  // plane gives type 22 the flag 37 under 270 but 33 under 262.
  struct Case {
    const char* name;
    int type, code, mode;
    int datums;  // 1 plane z=0, 2 x-line and y-line, 3 point (0,5,0) and x-line, 4 plane x=0
    FlagSet first, second;
  };
  const Case cases[] = {
      {"22, 262, the set's plane", 22, 262, 0, 1, {41, 54}, {33, 45, 57, 62}},
      {"22, 262, the set's plane, ASME", 22, 262, 1, 1, {41, 57, 62}, {33}},
      {"35, 262, the set's plane", 35, 262, 0, 1, {43, 56}, {35, 47}},
      {"35, 262, the set's plane, ASME", 35, 262, 1, 1, {43, 47, 56}, {35}},
      {"22, 270, the set's plane", 22, 270, 0, 1, {41, 54}, {33, 45, 57, 62}},
      {"22, 270, two lines in the plane", 22, 270, 0, 2, {41, 54}, {33, 45, 57, 62}},
      {"22, 270, a point and a line in the plane", 22, 270, 0, 3, {41, 54}, {33, 45, 57, 62}},
      {"35, 270, a point and a line, ISO", 35, 270, 0, 3, {43, 56}, {35, 47}},
      {"35, 270, a point and a line, ASME: the points do not count", 35, 270, 1, 3, {43, 47}, {35}},
      {"22, 270, a perpendicular plane", 22, 270, 0, 4, {37, 45}, {33, 57, 62}},
      {"22, 262, a perpendicular plane", 22, 262, 0, 4, {33, 45}, {57, 62}},
      {"35, 270, a perpendicular plane", 35, 270, 0, 4, {39, 47}, {35}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = CoplanarFaces();
    InDocument(t, "ASME", 2009);
    std::vector<QORMmrTTRSObject*> datums;
    if (c.datums == 1) datums = {PlaneSet(kOrigin, kZ)};
    if (c.datums == 2) datums = {LineSet(kOrigin, kX), LineSet(kOrigin, kY)};
    // The point is in the plane z = 0 but 5 away from the x-line, so the two fix the plane
    // together.
    if (c.datums == 3) datums = {PointSet(QORMathPoint(0, 5, 0)), LineSet(kOrigin, kX)};
    if (c.datums == 4) datums = {PlaneSet(kOrigin, kX)};
    QORTPSReferenceFrameObject* frame = Frame(t, c.code, datums);
    for (int compartment = 1; compartment <= 3; ++compartment) frame->SetMaterialCondition(compartment, 1, 0);
    QORETPSAdvTolerancingEngine* engine = RunAgainst(t, frame, {c.type}, c.mode);
    EXPECT_EQ(FlagsOf(engine->FirstRecord()), c.first) << c.name;
    EXPECT_EQ(FlagsOf(engine->SecondRecord()), c.second) << c.name;
  }
}

}  // namespace

namespace {

// The axis handlers of the grouped kinds against datum planes: where the
// axis lies gives the refined flag, how it is oriented the orientation flag,
// with B227 in both readings.
TEST_F(FrameHandlersTest, AxisGroupAgainstDatumPlanes) {
  // The plane z = 0 is square to the axis and gives 230; the planes x = 0 and y = 0 meet in the
  // axis and give 231 and the refined 234. In the ISO reading 234 moves 235 to the second record,
  // in the ASME reading both stand in the first. Type 70 differs: it gets neither 230 nor 231, and
  // no 227.
  struct Case {
    const char* name;
    int type, cls, code;
    bool twoPlanesThroughTheAxis;  // else the plane z=0, perpendicular to the axis
    FlagSet isoFirst, isoSecond, asmeFirst, asmeSecond;
  };
  const Case cases[] = {
      {"67, 360", 67, 1, 360, false, {206, 209, 230, 235}, {227}, {206, 209, 230, 235}, {227}},
      {"69, 360", 69, 1, 360, false, {230, 235}, {227}, {230, 235}, {227}},
      {"67, 370, a perpendicular plane", 67, 1, 370, false, {206, 209, 230, 235}, {227}, {206, 209, 230, 235}, {227}},
      {"68, 370, two planes through the axis", 68, 1, 370, true, {206, 209, 231, 234}, {227, 235},
       {206, 209, 231, 234, 235}, {227}},
      {"71, 570, two planes through the axis", 71, 4, 570, true, {206, 209, 231, 234}, {227, 235},
       {206, 209, 231, 234, 235}, {227}},
      {"72, 570, two planes through the axis", 72, 4, 570, true, {67, 206, 209, 231, 234}, {227, 235},
       {67, 206, 209, 231, 234, 235}, {227}},
      {"71, 350, a perpendicular plane", 71, 4, 350, false, {206, 209, 230, 235}, {227}, {206, 209, 230, 235}, {227}},
      {"70, 570, two planes through the axis", 70, 4, 570, true, {206, 234}, {235}, {206, 234, 235}, {}},
  };
  for (const Case& c : cases) {
    for (int mode : {0, 1}) {
      QORMmrTTRSObject* t = LineSet(kOrigin, kZ, c.type, c.cls);
      t->SetCharacteristics(0, 0x4000, 0);
      // The document is ASME 2009 in both modes. Mode 0 must still follow the ISO reading, so the
      // mode and not the document chooses it.
      InDocument(t, "ASME", 2009);
      std::vector<QORMmrTTRSObject*> datums;
      if (c.twoPlanesThroughTheAxis)
        datums = {PlaneSet(kOrigin, kX), PlaneSet(kOrigin, kY)};
      else
        datums = {PlaneSet(kOrigin, kZ)};
      QORTPSReferenceFrameObject* frame = Frame(t, c.code, datums);
      for (int compartment = 1; compartment <= 3; ++compartment) frame->SetMaterialCondition(compartment, 1, 0);
      QORETPSAdvTolerancingEngine* engine = RunAgainst(t, frame, {c.type}, mode);
      EXPECT_EQ(FlagsOf(engine->FirstRecord()), mode ? c.asmeFirst : c.isoFirst) << c.name << " mode " << mode;
      EXPECT_EQ(FlagsOf(engine->SecondRecord()), mode ? c.asmeSecond : c.isoSecond) << c.name << " mode " << mode;
    }
  }
}

}  // namespace
