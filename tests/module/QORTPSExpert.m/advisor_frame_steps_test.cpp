// The advisor engine's steps against a frame, asked directly: the frame's
// analysis and its variants, the association code against datum lists, the
// class sets, the material-modifier test and its forms, the versioning gate
// and the reference-frame tail.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "QORITPSReferenceFrame.h"

namespace {

// Calls single steps of the engine directly and checks their results, codes and lists, where a
// whole run would show only the final flags. EngineAgainst prepares an engine with mode and
// context, which the steps read, and Analyse turns the output lists of the frame's analysis into
// plain values. The tests then cover the analysis, the association code, the class sets, the
// material-modifier test in its forms, and finally the versioning gate and the tail, which work on
// the records of an earlier run. Many cases preset an output to a telltale value to show whether a
// step wrote it.
const QORMathPoint kOrigin(0, 0, 0);
const QORMathVector kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// The collection is indexed from 1. The order is kept, because the analysis is checked for the
// order of its variants as well as for their presence.
std::vector<int> VariantsOf(const QORRawCollint& iVariants) {
  std::vector<int> variants;
  for (int position = 1; position <= iVariants.Size(); ++position) variants.push_back(iVariants[position]);
  return variants;
}

class FrameStepsTest : public FrameTest {
 protected:
  // The engine of a toleranced set of type 24 in the mode, against the frame.
  QORETPSAdvTolerancingEngine* EngineAgainst(QORMmrTTRSObject* iSet, QORBaseUnknown* iFrame, int iMode) {
    QORETPSAdvTolerancingEngine* engine = EngineOf(iSet);
    // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_EQ(engine->SetStandardMode(iMode), S_OK);
    // The frame may be null; the association test passes none because it hands its datum lists
    // over itself.
    engine->SetContext(iFrame);
    return engine;
  }
  struct Analysis {
    HRESULT result;
    int code;
    int location;
    int orientation;
    std::vector<int> variants;
  };
  Analysis Analyse(QORETPSAdvTolerancingEngine* iEngine, QORMmrTTRSObject* iSet) {
    QORIZEKTTRS_var ttrs = QORIZEKTTRS_var::FromQuery(iSet);
    // Zeroing the structure makes the code 0 before the call, so the later check for a code other
    // than 0 shows that the analysis wrote one.
    Analysis analysis{};
    QORListValQORBaseUnknown_var location, orientation;
    QORRawCollint variants;
    analysis.result = iEngine->AnalyseReferenceFrame(ttrs.get(), &analysis.code, location, orientation, variants);
    analysis.location = location.Size();
    analysis.orientation = orientation.Size();
    analysis.variants = VariantsOf(variants);
    return analysis;
  }
};

// A frame takes either the plain path, with its own two datums as location and no orientation
// list, or the path through compartments and table entries, which fills both lists. The expected
// variants tell the paths apart by order only: `all` and `both` each hold 1 to 9, starting with 4
// and with 8. A path that ends without a location datum fails.
TEST_F(FrameStepsTest, AnalysisPathsAndTheirVariants) {
  const std::vector<int> all = {4, 5, 6, 8, 7, 3, 2, 1, 9};
  const std::vector<int> both = {8, 7, 4, 5, 6, 9, 3, 2, 1};
  struct Case {
    const char* name;
    int mode;
    // Changes a frame that already has the planes z=0 and x=0 as its datums; the two datum
    // arguments stand for the same planes, in that order.
    std::function<void(QORTPSReferenceFrameObject*, QORTPSDatumObject*, QORTPSDatumObject*)> configure;
    HRESULT result;
    int location;
    int orientation;
    std::vector<int> variants;
  };
  const Case cases[] = {
      {"plain", 0, [](auto*, auto*, auto*) {}, S_OK, 2, 0, all},
      {"ISO, a compartment with an object that is no datum",
       0,
       [&](QORTPSReferenceFrameObject* f, auto*, auto*) { f->AddCompartmentDatum(1, NewSet(2)); },
       E_FAIL,
       0,
       0,
       {}},
      {"ISO, no situation features interface",
       0,
       [](QORTPSReferenceFrameObject* f, QORTPSDatumObject* d, auto*) {
         f->AddCompartmentDatum(1, d);
         f->SetFrameAnswers(QORTPSReferenceFrameObject::RoleAllFrame &
                            ~QORTPSReferenceFrameObject::RoleSituationFeatures);
       },
       E_FAIL,
       0,
       0,
       {}},
      {"ISO, a qualifying datum", 0,
       [](QORTPSReferenceFrameObject* f, QORTPSDatumObject* d, auto*) {
         // The entry has no modifier, yet the datum ends up in both lists: one location and one
         // orientation datum.
         d->SetQualifying(1);
         f->AddCompartmentDatum(1, d);
         f->AddHashEntry("1", d, {});
       },
       S_OK, 1, 1, both},
      {"ISO, orientation only",
       0,
       [](QORTPSReferenceFrameObject* f, QORTPSDatumObject* d, auto*) {
         // The only entry is restricted to orientation, so no location datum is left and the
         // analysis fails.
         f->SetOrientationConstraintOnly(2, 1);
         f->AddHashEntry("1", d, {"orientation"});
       },
       E_FAIL,
       0,
       1,
       {}},
      {"ISO, a contacting feature", 0,
       [&](QORTPSReferenceFrameObject* f, QORTPSDatumObject* d, auto*) {
         f->SetOrientationConstraintOnly(1, 1);
         // The entry resolves through the datum's parent; the next case shows that without one the
         // reading stops.
         d->SetParentDatum(PlaneSet(kOrigin, kZ));
         f->AddHashEntry("1", d, {"contacting_feature"});
       },
       S_OK, 1, 1, both},
      {"ISO, a contacting feature without parent",
       0,
       [](QORTPSReferenceFrameObject* f, QORTPSDatumObject* d, auto*) {
         f->SetOrientationConstraintOnly(1, 1);
         f->AddHashEntry("1", d, {"contacting_feature"});
         f->AddHashEntry("2", d, {});
       },
       // The entry without parent stops the reading before the second one: no
       // location datum, no code.
       E_FAIL,
       0,
       0,
       {}},
      {"ASME, x and u", 1,
       [](QORTPSReferenceFrameObject* f, QORTPSDatumObject* d, auto*) {
         // One datum with a translation and a rotation enters both lists, hence the counts 1 and
         // 1.
         f->SetCompartmentValue(2, 3);
         f->AddHashEntry("1", d, {"degree_of_freedom_constraint_x", "degree_of_freedom_constraint_u"});
       },
       S_OK, 1, 1, both},
      {"ASME, a group head gives its constraints", 1,
       [](QORTPSReferenceFrameObject* f, QORTPSDatumObject* d, QORTPSDatumObject* e) {
         f->SetCompartmentValue(1, 1);
         // The head has no datum of its own, so its z passes to the members 1a and 1b: d and e
         // both become location datums, which makes 2. The rotations w and v both belong to e,
         // which is listed once, so the orientation count is 1.
         f->AddHashEntry("1", nullptr, {"degree_of_freedom_constraint_z"});
         f->AddHashEntry("1a", d, {});
         f->AddHashEntry("1b", e, {"degree_of_freedom_constraint_w"});
         f->AddHashEntry("2", e, {"degree_of_freedom_constraint_v"});
       },
       S_OK, 2, 1, both},
      {"ASME, the table cannot be read",
       1,
       [](QORTPSReferenceFrameObject* f, auto*, auto*) {
         f->SetCompartmentValue(1, 1);
         // A table that cannot be read ends the analysis with a failure. The next case differs:
         // when the compartment's datums cannot be read, the analysis falls back to the plain path
         // and succeeds with the frame's own two datums.
         f->Fail("GetDRFHashTable");
       },
       E_FAIL,
       0,
       0,
       {}},
      {"ASME, compartment datums fail: plain path", 1,
       [](QORTPSReferenceFrameObject* f, auto*, auto*) {
         f->SetCompartmentValue(1, 1);
         f->Fail("GetCompartmentDatums", 1);
       },
       S_OK, 2, 0, all},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = Toleranced(24);
    QORMmrTTRSObject* planeZ = PlaneSet(kOrigin, kZ);
    QORMmrTTRSObject* planeX = PlaneSet(kOrigin, kX);
    QORTPSReferenceFrameObject* frame = NewFrame(SetOf(5, QORMathRGE(), 0), {planeZ, planeX});
    c.configure(frame, NewDatum(planeZ), NewDatum(planeX));
    QORETPSAdvTolerancingEngine* engine = EngineAgainst(t, frame, c.mode);
    const Analysis analysis = Analyse(engine, t);
    EXPECT_EQ(analysis.result, c.result) << c.name;
    // For a failing case only the result is compared; the counts and variants in its row are not
    // checked.
    if (SUCCEEDED(c.result)) {
      EXPECT_NE(analysis.code, 0) << c.name;
      EXPECT_EQ(analysis.location, c.location) << c.name;
      EXPECT_EQ(analysis.orientation, c.orientation) << c.name;
      EXPECT_EQ(analysis.variants, c.variants) << c.name;
    }
  }
}

// The code comes from the toleranced set and the list's combined element: a coaxial line alone
// gives 330, and adding the plane z=0 gives 370. Conversion comes last, so a table entry from 370
// to 372 changes what the caller receives. A null set is an invalid argument, while an empty list
// or an element that is no surface set is a failure.
TEST_F(FrameStepsTest, AssociationCaseAgainstDatumLists) {
  QORMmrTTRSObject* t = Toleranced(24);
  QORMmrTTRSObject* coaxial = LineSet(QORMathPoint(0, 0, 5), kZ);
  QORMmrTTRSObject* plane = PlaneSet(kOrigin, kZ);
  QORETPSAdvTolerancingEngine* engine = EngineAgainst(t, nullptr, 0);
  // No real code is -1, so the check after the three failing calls proves that they left the
  // output alone.
  int code = -1;
  EXPECT_EQ(engine->ComputeAssociationCase(nullptr, ListOf({coaxial}), &code), E_INVALIDARG);
  EXPECT_EQ(engine->ComputeAssociationCase(t, ListOf({}), &code), E_FAIL);
  EXPECT_EQ(engine->ComputeAssociationCase(t, ListOf({NewDatum(coaxial)}), &code), E_FAIL) << "not a surface set";
  EXPECT_EQ(code, -1);
  EXPECT_EQ(engine->ComputeAssociationCase(t, ListOf({coaxial}), &code), S_OK);
  EXPECT_EQ(code, 330);
  EXPECT_EQ(engine->ComputeAssociationCase(t, ListOf({coaxial, plane}), &code), S_OK);
  EXPECT_EQ(code, 370) << "the datums' combined element is complex";
  QORTPSSetConvertedAssocCase(370, 372);
  EXPECT_EQ(engine->ComputeAssociationCase(t, ListOf({coaxial, plane}), &code), S_OK);
  EXPECT_EQ(code, 372) << "the code is converted";

  // A combination that gives no element gives no code: a failure, not a
  // success that leaves the caller's preset.
  QORMathComputeRGE::SetGivesNoListElement(true);
  // The previous call left 372 here, so the preset has to be renewed before the failing call.
  code = -1;
  EXPECT_EQ(engine->ComputeAssociationCase(t, ListOf({coaxial, plane}), &code), E_FAIL);
  EXPECT_EQ(code, -1);
}

// Each code is tried against each of the six classes, so a code that is wrongly accepted shows up
// as well as one that is missing. Code 370, for example, must be found in classes 1 and 5 and
// refused by 0, 2, 3 and 4.
TEST_F(FrameStepsTest, ClassSetsHoldTheirCodesOnly) {
  const std::vector<int> sets[] = {
      {110, 111, 120, 121, 130, 131, 150, 151, 160, 170},
      {130, 131, 230, 231, 232, 233, 330, 331, 332, 333, 334, 335, 350, 351, 352, 360, 362, 370},
      {120, 121, 220, 221, 222, 223, 230, 231, 232, 233, 250, 253, 260, 262, 263, 270},
      {160, 260, 262, 263, 360, 362, 560, 562, 660, 662, 670},
      {150, 151, 250, 253, 350, 351, 352, 550, 551, 552, 560, 562, 570},
      {170, 270, 370, 570, 670, 770},
  };
  std::vector<int> every;
  for (const auto& set : sets) every.insert(every.end(), set.begin(), set.end());
  // 0 and 140 are in none of the lists, so each class must refuse them.
  every.push_back(0);
  every.push_back(140);
  for (int cls = 0; cls < 6; ++cls)
    for (int code : every) {
      const bool listed = std::find(sets[cls].begin(), sets[cls].end(), code) != sets[cls].end();
      EXPECT_EQ(QORETPSAdvTolerancingEngine::IsInClassSet(code, cls), listed) << "class " << cls << ", code " << code;
    }
  // A class number past the last one gives false, even for a code that other classes hold.
  EXPECT_FALSE(QORETPSAdvTolerancingEngine::IsInClassSet(370, 6));
}

// The mark and the result are separate outcomes, and the test passes only with both a mark and a
// success. ASME marks a modifier 0 but not a 2. ISO marks as soon as a compartment has no datum,
// answers S_FALSE or has an unreadable modifier, and still returns S_OK. In ASME a failure to read
// the compartment's datums leaves the mark set but returns E_FAIL, so the test does not pass.
TEST_F(FrameStepsTest, MaterialModifierTestAndItsForms) {
  struct Case {
    const char* name;
    int mode;
    std::vector<std::pair<int, int>> compartments;  // datum count, first modifier
    // Applies to the second compartment only.
    bool answersFalse;
    const char* failing;
    bool marked;
    HRESULT result;
  };
  const Case cases[] = {
      {"ASME, a modifier 2", 1, {{1, 2}}, false, nullptr, false, S_OK},
      {"ASME, modifier 0", 1, {{1, 0}}, false, nullptr, true, S_OK},
      {"ASME, modifier 0, compartment datums fail", 1, {{1, 0}}, false, "GetCompartmentDatums", true, E_FAIL},
      {"ASME, the first compartment fails", 1, {}, false, nullptr, false, E_INVALIDARG},
      {"ISO, three modified compartments", 0, {{1, 1}, {2, 3}, {1, 2}}, false, nullptr, false, S_OK},
      {"ISO, a compartment without datum", 0, {{1, 1}, {0, 0}, {1, 2}}, false, nullptr, true, S_OK},
      {"ISO, a compartment answering S_FALSE", 0, {{1, 1}, {1, 1}}, true, nullptr, true, S_OK},
      {"ISO, an unreadable modifier", 0, {{1, 1}}, false, "GetDatumMaterialCondition", true, S_OK},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* t = Toleranced(24);
    QORTPSReferenceFrameObject* frame = NewFrame(SetOf(5, QORMathRGE(), 0));
    for (std::size_t index = 0; index < c.compartments.size(); ++index)
      frame->SetMaterialCondition(static_cast<int>(index) + 1, c.compartments[index].first,
                                  c.compartments[index].second, c.answersFalse && index == 1);
    if (c.failing) frame->Fail(c.failing, 1);
    QORETPSAdvTolerancingEngine* engine = EngineAgainst(t, frame, c.mode);
    // Starts from the opposite of the expected value, so a method that left the output untouched
    // would fail the check in either direction.
    bool marked = !c.marked;
    EXPECT_EQ(engine->IsDRFWithoutMaterialModifier(&marked), c.result) << c.name;
    EXPECT_EQ(marked, c.marked) << c.name;
    EXPECT_EQ(engine->PassesMaterialModifierTest(), c.marked && SUCCEEDED(c.result)) << c.name;
    EXPECT_EQ(engine->IsMaterialModifierTestMarked(), c.marked) << c.name;
  }

  // Without a context or without the interface: unmarked, E_FAIL.
  QORMmrTTRSObject* t = Toleranced(24);
  QORTPSReferenceFrameObject* frame = NewFrame(SetOf(5, QORMathRGE(), 0));
  frame->SetFrameAnswers(QORTPSReferenceFrameObject::RoleAllFrame & ~QORTPSReferenceFrameObject::RoleMaterialCondition);
  QORETPSAdvTolerancingEngine* engine = EngineAgainst(t, frame, 0);
  // Set to true so that the check below shows the mark being cleared on failure as well.
  bool marked = true;
  EXPECT_EQ(engine->IsDRFWithoutMaterialModifier(&marked), E_FAIL);
  EXPECT_FALSE(marked);
  engine->SetContext(nullptr);
  EXPECT_EQ(engine->IsDRFWithoutMaterialModifier(&marked), E_FAIL);
}

// The test passes only in the ASME mode with a document whose year is before 2018. Each other case
// fails one of these conditions, and then the frame is not asked about its modifiers at all.
TEST_F(FrameStepsTest, MaterialModifierTest2018AsksOnlyInTheAsmeReadingAgainstAnEarlierRevision) {
  struct Case {
    const char* name;
    int mode;
    int year;  // 0: no document, the cell stays absent
    bool passes;
  };
  for (const Case& c : {Case{"ISO", 0, 2009, false}, Case{"ASME 2009", 1, 2009, true},
                        Case{"ASME 2018", 1, 2018, false}, Case{"ASME, no document", 1, 0, false}}) {
    QORMmrTTRSObject* t = Toleranced(24);
    if (c.year) InDocument(t, "ASME", c.year);
    QORTPSReferenceFrameObject* frame = NewFrame(SetOf(5, QORMathRGE(), 0));
    // One datum with modifier 0 is what the ASME reading marks, so the frame itself never stands
    // in the way and the mode and year decide.
    frame->SetMaterialCondition(1, 1, 0);
    QORETPSAdvTolerancingEngine* engine = EngineAgainst(t, frame, c.mode);
    // Drops what the set-up logged, so the counts below cover this one question alone.
    frame->ClearFrameCalls();
    EXPECT_EQ(engine->PassesMaterialModifierTest2018(), c.passes) << c.name;
    EXPECT_EQ(
        frame->FrameCalls().Count("GetDatumMaterialCondition") + frame->FrameCalls().Count("GetNumberOfDatums") > 0,
        c.passes)
        << c.name << ": asked only when it can pass";
  }
}

// The gate sets flag 213 for a level below 25 or for a set in no document. Levels 24 and 25 stand
// on either side of the limit.
TEST_F(FrameStepsTest, VersioningGateAndReferenceFrameTail) {
  struct Case {
    const char* name;
    int level;  // -1: no document
    bool gated;
  };
  for (const Case& c : {Case{"level 30", 30, false}, Case{"level 25", 25, false}, Case{"level 24", 24, true},
                        Case{"no document", -1, true}}) {
    QORMmrTTRSObject* t = Toleranced(24);
    if (c.level >= 0) InDocument(t, "ISO", 2009)->SetVersioningLevels(1, c.level);
    QORETPSAdvTolerancingEngine* engine = Run(t, {21});
    // Read before the gate is called, to show that 213 comes from the gate and not from the run of
    // type 21.
    const bool before = FlagsOf(engine->FirstRecord()).count(213) != 0;
    engine->VersioningGate();
    EXPECT_FALSE(before) << c.name;
    EXPECT_EQ(FlagsOf(engine->FirstRecord()).count(213) != 0, c.gated) << c.name;
  }

  // The tail frees the lists and keeps the tolerances of the variants left:
  // flag 33 is of variant 4, 45 of variant 7, 57 of variant 1.
  QORMmrTTRSObject* t = Toleranced(24);
  QORETPSAdvTolerancingEngine* engine = Run(t, {21});
  // The record is handed out as const, so the cast is needed to plant one flag for each of the
  // variants 4, 7 and 1. Flags 0, 101 and 106, expected below, come from the run.
  for (int flag : {33, 45, 57}) const_cast<QORTPSExpertTolerances*>(engine->FirstRecord())->Set(flag);
  engine->BuildDRFElementLists(ListOf({PointSet(kOrigin)}));
  // Fatal on purpose: if no lists were built, the null check after the tail would prove nothing.
  ASSERT_NE(engine->DRFElements(), nullptr);
  QORRawCollint all{1, 2, 3, 4, 5, 6, 7, 8, 9};
  engine->ReferenceFrameTail(all);
  EXPECT_EQ(engine->DRFElements(), nullptr);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), (FlagSet{0, 101, 106, 33, 45, 57}));
  // Variant 4 is missing here, so flag 33 has to go, while 45 and 57 stay with variants 7 and 1.
  // Flags 0, 101 and 106 survive the restriction. The lists were already freed by the first call,
  // so this one also runs the tail with none left.
  QORRawCollint pass{8, 7, 3, 2, 1};
  engine->ReferenceFrameTail(pass);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), (FlagSet{0, 101, 106, 45, 57}));
}

}  // namespace
