// The advisor engine against a reference frame, end to end: the frame's
// analysis (plain path, degrees of freedom, datum modifiers), the handlers of
// the axis feature types with their material-modifier test and their pass
// over the orientation datums, and the restriction to the frame's variants.
#include <string>
#include <vector>

#include "FrameFixture.h"

namespace {

// Runs the engine on a toleranced set against a reference frame and compares the flags left in its
// two records with fixed expected sets. Each test walks a table of cases: it builds the toleranced
// set, then the frame with its own set, datums and modifiers, runs the engine and reads the
// records. The set-up has to come before the run, which works from it. Which record holds a flag
// is part of the result, so a flag that moves from the second record to the first counts as a
// change. Call logs on the frame and on QORTPSDRFServices show what the engine asked for.
const QORMathPoint kOrigin(0, 0, 0);
const QORMathVector kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// The records of a computation against a frame.
struct Records {
  FlagSet first;
  FlagSet second;
};

Records RecordsOf(const QORETPSAdvTolerancingEngine* iEngine) {
  return {FlagsOf(iEngine->FirstRecord()), FlagsOf(iEngine->SecondRecord())};
}

// The first point is the origin and the second lies at z=10, so secondPointY alone decides whether
// both are on the z axis. At 0.0009 the flags equal those for 0; at 0.0011 flag 45 moves from the
// second record to the first and 54 disappears. The limit therefore lies between these two values.
// Type 49 behaves alike, with 138 moving and 172 disappearing.
TEST_F(FrameTest, PlainFrameOfTwoDatumPointsOnTheAxis) {
  struct Case {
    const char* name;
    int type;
    // For type 24, 0x4000 wins when 0x4 is set too. With 0x4 alone the flags are each one higher
    // (33 becomes 34, 45 becomes 46), and with neither bit both records stay empty. Type 25 gives
    // flags even with no bit set.
    int bits;
    double secondPointY;
    FlagSet first;
    FlagSet second;
  };
  const Case cases[] = {
      {"type 24", 24, 0x4000, 0.0, {33, 54, 57, 62}, {45}},
      {"type 24, bit 4 alone", 24, 0x4, 0.0, {34, 55, 58, 63}, {46}},
      {"type 24, both bits", 24, 0x4004, 0.0, {33, 54, 57, 62}, {45}},
      {"type 24, no bit", 24, 0, 0.0, {}, {}},
      {"type 23", 23, 0x4000, 0.0, {33, 54}, {45}},
      {"type 25", 25, 0, 0.0, {33, 54}, {45}},
      {"type 49", 49, 0x4000, 0.0, {166, 168, 172}, {138}},
      {"type 24, second point off the axis", 24, 0x4000, 0.0011, {33, 45, 57, 62}, {}},
      {"type 49, second point off the axis", 49, 0x4000, 0.0011, {138, 166, 168}, {}},
      {"type 24, second point within the precision", 24, 0x4000, 0.0009, {33, 54, 57, 62}, {45}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = Toleranced(c.type, c.bits);
    QORMmrTTRSObject* own = SetOf(5, QORMathRGE(), 0);  // complex: code 370 with T
    QORTPSReferenceFrameObject* frame =
        NewFrame(own, {PointSet(kOrigin), PointSet(QORMathPoint(0, c.secondPointY, 10))});
    QORETPSAdvTolerancingEngine* engine = RunAgainst(t, frame, {c.type});
    const Records records = RecordsOf(engine);
    EXPECT_EQ(records.first, c.first) << c.name;
    EXPECT_EQ(records.second, c.second) << c.name;
    EXPECT_EQ(engine->DRFElements(), nullptr) << c.name << ": the tail frees the element lists";
    EXPECT_EQ(engine->Context(), nullptr) << c.name;
  }
}

TEST_F(FrameTest, PlainFrameOfDatumPlanesWithCode362) {
  struct Case {
    const char* name;
    int mode;
    int year;  // of T's annotation set, 0: T in no document
    bool secondPlaneAtY5;
    bool withLine;
    bool withDatums;
    FlagSet first;
    FlagSet second;
  };
  const Case cases[] = {
      {"ISO, planes x=0 and y=0", 0, 0, false, false, true, {41, 54, 57, 62}, {45}},
      {"ISO, planes x=0 and y=5", 0, 0, true, false, true, {41, 45, 57, 62}, {}},
      {"ISO, with a line on the axis", 0, 0, false, true, true, {41, 52, 57, 62}, {45}},
      {"ISO, no datum", 0, 0, false, false, false, {}, {}},
      {"ASME 2009", 1, 2009, false, false, true, {41, 45, 54, 57, 62}, {}},
      {"ASME 2018", 1, 2018, false, false, true, {41, 45, 57, 62}, {}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = Toleranced(24);
    if (c.year) InDocument(t, "ASME", c.year);
    QORMmrTTRSObject* own = SetOf(5, QORMathRGE(), 0);
    // The code is forced because this kind of own set otherwise pairs with T as 370, the case of
    // the plain frame test. It has to be in place before the run.
    QORMathComputeRGE::SetPairCode(t, own, 362);
    QORTPSReferenceFrameObject* frame = NewFrame(own);
    if (c.withDatums) {
      frame->AddDatum(NewDatum(PlaneSet(kOrigin, kX)));
      frame->AddDatum(NewDatum(c.secondPlaneAtY5 ? PlaneSet(QORMathPoint(0, 5, 0), kY) : PlaneSet(kOrigin, kY)));
      // The line runs along -z from z=3, so the case also shows that neither its sense nor its
      // base point keeps it from counting as on the axis.
      if (c.withLine) frame->AddDatum(NewDatum(LineSet(QORMathPoint(0, 0, 3), QORMathVector(0, 0, -1))));
    }
    // Gives compartments 1 to 3 one datum with modifier 0 in all six cases, so the differences
    // between the expected flags come from the geometry, the mode and the year alone.
    for (int compartment = 1; compartment <= 3; ++compartment) frame->SetMaterialCondition(compartment, 1, 0);
    const Records records = RecordsOf(RunAgainst(t, frame, {24}, c.mode));
    EXPECT_EQ(records.first, c.first) << c.name;
    EXPECT_EQ(records.second, c.second) << c.name;
  }
}

// Two groups of flags depend on the modifiers. Flags 68 and 70 need the material-modifier test to
// pass and type 24; type 23 with the same compartments lacks them. Flag 52 in the ASME cases also
// needs a year before 2018: with modifiers 0, 2009 gives 52, 68 and 70, while 2018 gives only 68
// and 70. A failed read or a missing interface withholds these flags instead of failing the run.
TEST_F(FrameTest, Code331FollowsTheMaterialModifiersOfTheFrame) {
  struct Modifier {
    // The number of datums in the compartment, then the modifier of its first one. In the ISO
    // cases a count of 0 is what brings in flags 68 and 70; in the ASME cases the modifier
    // decides, and a single 2 among zeros removes 52, 68 and 70.
    int count;
    int first;
  };
  struct Case {
    const char* name;
    int mode;
    int year;
    int type;
    std::vector<Modifier> compartments;
    const char* failing;  // an operation made to fail for compartment 1
    bool withoutMaterialCondition;
    FlagSet first;
    FlagSet second;
  };
  const Case cases[] = {
      {"ISO, modifiers everywhere", 0, 0, 24, {{1, 1}, {1, 2}, {1, 1}}, nullptr, false, {41, 52, 57, 62}, {45}},
      {"ISO, second without datum", 0, 0, 24, {{1, 1}, {0, 0}, {1, 1}}, nullptr, false, {41, 52, 57, 62, 68, 70}, {45}},
      {"ISO, first count fails",
       0,
       0,
       24,
       {{1, 1}, {0, 0}, {1, 1}},
       "GetNumberOfDatums",
       false,
       {41, 52, 57, 62},
       {45}},
      {"ISO, no material condition", 0, 0, 24, {{1, 1}, {0, 0}, {1, 1}}, nullptr, true, {41, 52, 57, 62}, {45}},
      {"ISO, type 23", 0, 0, 23, {{1, 1}, {0, 0}, {1, 1}}, nullptr, false, {41, 52, 57, 62}, {45}},
      {"ASME 2009, modifiers 0",
       1,
       2009,
       24,
       {{1, 0}, {1, 0}, {1, 0}},
       nullptr,
       false,
       {41, 45, 52, 57, 62, 68, 70},
       {}},
      {"ASME 2009, a modifier 2", 1, 2009, 24, {{1, 0}, {1, 2}, {1, 0}}, nullptr, false, {41, 45, 57, 62}, {}},
      {"ASME 2009, compartment datums fail",
       1,
       2009,
       24,
       {{1, 0}, {1, 0}, {1, 0}},
       "GetCompartmentDatums",
       false,
       {41, 45, 57, 62},
       {}},
      {"ASME 2018, modifiers 0", 1, 2018, 24, {{1, 0}, {1, 0}, {1, 0}}, nullptr, false, {41, 45, 57, 62, 68, 70}, {}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = Toleranced(c.type);
    if (c.year) InDocument(t, "ASME", c.year);
    QORMmrTTRSObject* own = SetOf(5, QORMathRGE(), 0);
    QORMathComputeRGE::SetPairCode(t, own, 331);
    QORTPSReferenceFrameObject* frame = NewFrame(own, {PlaneSet(kOrigin, kZ)});
    // The table counts from 0 but the frame numbers its compartments from 1, hence the shift.
    for (std::size_t index = 0; index < c.compartments.size(); ++index)
      frame->SetMaterialCondition(static_cast<int>(index) + 1, c.compartments[index].count,
                                  c.compartments[index].first);
    if (c.failing) frame->Fail(c.failing, 1);
    // Masks one role out of the full set, so the frame stops answering for material conditions but
    // keeps its other interfaces. The conditions set above stay stored but out of reach.
    if (c.withoutMaterialCondition)
      frame->SetFrameAnswers(QORTPSReferenceFrameObject::RoleAllFrame &
                             ~QORTPSReferenceFrameObject::RoleMaterialCondition);
    const Records records = RecordsOf(RunAgainst(t, frame, {c.type}, c.mode));
    EXPECT_EQ(records.first, c.first) << c.name;
    EXPECT_EQ(records.second, c.second) << c.name;
  }
}

// Modifiers x and y make a datum a location datum, u and v an orientation datum, and one datum can
// be both. With D1 holding x and y and D2 holding u, flag 33 is lost compared with x and u on D1
// alone. Rotations only leave no location datum, so no flag is set. The order of the types matters
// as well: 24 then 25 keeps flag 62, 25 then 24 does not.
TEST_F(FrameTest, DegreesOfFreedomSortTheDatumsAndTheOrientationPassRestrictsTheVariants) {
  struct Entry {
    const char* key;
    int datum;  // 1 D1, 2 D2
    std::vector<const char*> modifiers;
  };
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    std::vector<int> types;
    FlagSet first;
  };
  const char* x = "degree_of_freedom_constraint_x";
  const char* y = "degree_of_freedom_constraint_y";
  const char* u = "degree_of_freedom_constraint_u";
  const char* v = "degree_of_freedom_constraint_v";
  const std::vector<Entry> third = {{"1", 1, {x, y}}, {"2", 2, {u}}};
  const Case cases[] = {
      {"translations only", {{"1", 1, {x, y}}}, {24}, {33, 45, 62}},
      {"a translation and a rotation", {{"1", 1, {x, u}}}, {24}, {33, 45, 57, 62}},
      {"a rotation on a second datum", third, {24}, {45, 57, 62}},
      {"rotations only", {{"1", 1, {u, v}}}, {24}, {}},
      {"types 25 then 24 in the list", third, {25, 24}, {45, 57}},
      {"types 24 then 25 in the list", third, {24, 25}, {45, 57, 62}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = Toleranced(24);
    QORMmrTTRSObject* d1 = LineSet(QORMathPoint(0, 0, 5), kZ);  // coaxial cylinder: 330 with T
    QORMmrTTRSObject* d2 = PlaneSet(kOrigin, kZ);               // 230 with T
    // The null at index 0 lets Entry::datum, which counts from 1, index the array directly.
    QORTPSDatumObject* datums[] = {nullptr, NewDatum(d1), NewDatum(d2)};
    QORTPSReferenceFrameObject* frame = NewFrame(SetOf(5, QORMathRGE(), 0));
    frame->SetCompartmentValue(1, 1);
    for (const Entry& entry : c.entries) {
      QORListValQORUnicodeString modifiers;
      for (const char* modifier : entry.modifiers) modifiers.Append(modifier);
      frame->AddHashEntry(entry.key, datums[entry.datum], modifiers);
    }
    // The engine is driven by hand here because RunAgainst returns only the engine, and the
    // results of SetStandardMode and ComputeTolerances are checked too. Mode and context must be
    // set before the computation.
    QORETPSAdvTolerancingEngine* engine = EngineOf(t);
    ASSERT_EQ(engine->SetStandardMode(1), S_OK);
    engine->SetContext(frame);
    QORRawCollint types;
    for (int type : c.types) types.Append(type);
    EXPECT_EQ(engine->ComputeTolerances(&types), S_OK) << c.name;
    EXPECT_EQ(FlagsOf(engine->FirstRecord()), c.first) << c.name;
    EXPECT_EQ(FlagsOf(engine->SecondRecord()), FlagSet{}) << c.name;
    // The degrees of freedom are read once per type in the list: a list of 24 and 25 reads the
    // table twice.
    EXPECT_EQ(QORTPSDRFServices::Calls().Count("GetDRFHashTable"), static_cast<int>(c.types.size())) << c.name;
    // The log is static and outlives the case. Without this the second case would count 2 reads
    // where 1 is expected.
    QORTPSDRFServices::ClearCalls();
  }
}

// Both datums pair with T by the same code 330, so the code cannot tell the two lists apart and
// their sizes decide. With D2 holding only y, the location list has two datums and the orientation
// list one: the pass runs and removes flag 33. With v added to D2 both lists hold two, and 33
// stays.
TEST_F(FrameTest, OrientationPassRunsForFewerOrientationDatumsEvenWithTheSameCode) {
  struct Case {
    const char* name;
    bool secondDatumRotates;  // D2 constrains rotations too: both lists hold D1 and D2
    FlagSet first;
  };
  for (const Case& c : {Case{"fewer orientation datums: the pass runs", false, {45, 57, 62}},
                        Case{"the same datums and code: no pass", true, {33, 45, 57, 62}}}) {
    QORMmrTTRSObject* t = Toleranced(24);
    QORMmrTTRSObject* d1 = LineSet(QORMathPoint(0, 0, 5), kZ);
    QORMmrTTRSObject* d2 = LineSet(QORMathPoint(0, 0, 9), kZ);
    QORMathComputeRGE::SetPairCode(t, d1, 330);
    QORMathComputeRGE::SetPairCode(t, d2, 330);
    QORTPSReferenceFrameObject* frame = NewFrame(SetOf(5, QORMathRGE(), 0));
    frame->SetCompartmentValue(1, 1);
    frame->AddHashEntry("1", NewDatum(d1), {"degree_of_freedom_constraint_x", "degree_of_freedom_constraint_u"});
    if (c.secondDatumRotates)
      frame->AddHashEntry("2", NewDatum(d2), {"degree_of_freedom_constraint_y", "degree_of_freedom_constraint_v"});
    else
      frame->AddHashEntry("2", NewDatum(d2), {"degree_of_freedom_constraint_y"});
    const Records records = RecordsOf(RunAgainst(t, frame, {24}, 1));
    EXPECT_EQ(records.first, c.first) << c.name;
    EXPECT_EQ(records.second, FlagSet{}) << c.name;
  }
}

// The nth "plane" entry of a compartment takes its nth plane feature: 1a asks for index 1 and 1b
// for index 2. A third entry finds only two features and asks for nothing. The flags equal those
// of the datum planes x=0 and y=0 under code 362, so the features count here and not the
// compartment's own datum at z=0.
TEST_F(FrameTest, DatumModifiersNameTheSituationFeaturesOfTheCompartment) {
  struct Case {
    const char* name;
    bool withFourthEntry;
    bool noPlaneFeature;
    FlagSet first;
    FlagSet second;
    std::vector<std::string> asked;  // GetSituationFeatureTTRS(kind, compartment, index)
  };
  const Case cases[] = {
      {"two plane entries", false, false, {41, 54, 57, 62}, {45}, {"3 1 1", "3 1 2"}},
      {"a third plane entry beyond the features", true, false, {41, 54, 57, 62}, {45}, {"3 1 1", "3 1 2"}},
      {"no plane feature", false, true, {}, {}, {}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = Toleranced(24);
    QORMmrTTRSObject* planeX = PlaneSet(kOrigin, kX);
    QORMmrTTRSObject* planeY = PlaneSet(kOrigin, kY);
    QORMathComputeRGE::SetPairCode(t, planeX, 362);
    QORMathComputeRGE::SetPairCode(t, planeY, 362);
    QORMmrTTRSObject* own = SetOf(5, QORMathRGE(), 0);
    QORTPSReferenceFrameObject* frame = NewFrame(own);
    frame->AddCompartmentDatum(1, NewDatum(PlaneSet(kOrigin, kZ)));
    frame->AddSituationFeature(3, 1, planeX);
    frame->AddSituationFeature(3, 1, planeY);
    // Overrides the count although two features were added above, so the engine sees none and must
    // not ask for one.
    if (c.noPlaneFeature) frame->SetSituationFeatureCount(3, 1, 0);
    // The head entry of the group carries neither datum nor modifier; the lettered entries below
    // it name the features.
    frame->AddHashEntry("1", nullptr, {});
    frame->AddHashEntry("1a", nullptr, {"plane"});
    frame->AddHashEntry("1b", nullptr, {"plane"});
    if (c.withFourthEntry) frame->AddHashEntry("1c", nullptr, {"plane"});
    // Taken after the set-up, which itself holds references, so that only references kept by the
    // run can make a difference below.
    const long frameRefs = frame->RefCount(), planeRefs = planeX->RefCount(), tRefs = t->RefCount();

    const Records records = RecordsOf(RunAgainst(t, frame, {24}));
    EXPECT_EQ(records.first, c.first) << c.name;
    EXPECT_EQ(records.second, c.second) << c.name;
    std::vector<std::string> asked;
    for (const QORStandInCall& call : frame->FrameCalls().All())
      if (call.operation == "GetSituationFeatureTTRS")
        asked.push_back(call.arguments[0] + " " + call.arguments[1] + " " + call.arguments[2]);
    EXPECT_EQ(asked, c.asked) << c.name;
    // The engines have to go before the counts are compared, because a living engine may still
    // hold the frame and the sets. The engine pointer must not be used after this.
    engines_.clear();
    EXPECT_EQ(frame->RefCount(), frameRefs) << c.name;
    EXPECT_EQ(planeX->RefCount(), planeRefs) << c.name;
    EXPECT_EQ(t->RefCount(), tRefs) << c.name;
  }
}

}  // namespace
