// The tolerancing expert's rules with a reference frame: the reference
// association case, the material modifier, an axis against a frame plane, and
// the second expert run on the components.
#include <algorithm>
#include <string>
#include <vector>

#include "ExpertFixture.h"

namespace {
// Puts a toleranced set against a reference frame and compares the numbered flags the expert sets.
// The builders fix the advanced classes that the rules look at, 2 for the sphere and 7 for the
// frame plane, so a test that adds no more than a pair code can already reach the flags that
// depend on the material modifier.
class ExpertFrameRules : public ExpertTest {
 protected:
  QORMmrTTRSObject* Sphere() { return NewSimpleSet(0, QORSurface::CreateSphere(QORMathPoint(0, 0, 0), 5.0), 2); }
  // The plane passes through z = -10 with its normal along z unless a test gives another. Advanced
  // class 7 is a starting value: the row tests overwrite it with SetAdvancedClass before they
  // compute.
  QORMmrTTRSObject* FramePlane(const QORMathVector& iNormal = QORMathVector(0, 0, 1)) {
    return NewSimpleSet(2, QORSurface::CreatePlane(QORMathPoint(0, 0, -10), iNormal), 7);
  }
  // Called without arguments it gives advanced class 0 and no bits, for which pair code 231 leads
  // to flags 41, 45, 54, 57 and 62. Its axis runs along z, parallel to the default normal of
  // FramePlane.
  QORMmrTTRSObject* Cylinder(int iAdvancedClass = 0, int iBits = 0) {
    return NewSimpleSet(1, QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 4.0),
                        iAdvancedClass, iBits);
  }
  // The level is passed by address, so it has to be a variable and not a literal. The text stays
  // with the expert until another one is set: a later Compute on new sets still takes it into
  // account, which is why the row tests can set it before they hand over their sets.
  void SetText(const char* iText, int iLevel) {
    EXPECT_EQ(Expert().SetToleranceText(QORUnicodeString(iText), &iLevel), S_OK);
  }
};
}  // namespace

TEST_F(ExpertFrameRules, TheMaterialModifierTakesAwayTheModifierFlags) {
  QORMmrTTRSObject* sphere = Sphere();
  QORMmrTTRSObject* frame = FramePlane();
  // The association code comes from this table of pairs and not from the shapes of the sphere and
  // the plane. It has to be in place before Compute, which hands both sets to the expert and has
  // the pair looked up.
  QORMathComputeRGE::SetPairCode(sphere, frame, 151);
  // The five flags fall into two groups. 45, 57 and 62 come from the class, the advanced class and
  // the pair code and stay whatever the text says; 68 and 70 also need a text without a material
  // modifier.
  const ExpertFlags all = {45, 57, 62, 68, 70};
  EXPECT_EQ(Compute(sphere, frame), all);
  EXPECT_EQ(Expert().ReferenceAssociationCase(), 151);
  EXPECT_EQ(Expert().ReferenceAdvancedClass(), 7);
  // The text does hold a modifier, so what keeps 68 and 70 here is the level of 1 and not the
  // wording.
  SetText("A(L)", 1);
  EXPECT_EQ(Recompute(), all) << "below level 2 the text does not count";
  // At level 2 the modifier counts and 68 and 70 go. The row tests use "(M)" for the same purpose,
  // so both modifiers act alike on these flags. Recompute is enough to see the change, since
  // neither the sets nor their association have to be read again.
  SetText("(L)", 2);
  EXPECT_EQ(Recompute(), (ExpertFlags{45, 57, 62}));
  SetText("", 2);
  EXPECT_EQ(Recompute(), all);
}

TEST_F(ExpertFrameRules, WithoutAnAssociationCaseNoRuleApplies) {
  QORMmrTTRSObject* sphere = Sphere();
  QORMmrTTRSObject* frame = FramePlane();
  // The pair has a usable code from the start. Had the expert looked it up, the sphere would get
  // 45, 57, 62, 68 and 70 as in the test before, so the empty result below comes from the order of
  // the calls.
  QORMathComputeRGE::SetPairCode(sphere, frame, 151);
  // The frame set first: no toleranced set to associate it with.
  ASSERT_EQ(Expert().SetReferenceFrameTTRS(TTRS(frame)), S_OK);
  // Giving the toleranced set second does not make up for the association that was skipped when
  // the frame came in. Both calls succeed, so the wrong order shows in the missing flags and not
  // in a return code. The toleranced set has to come first, as it does for the separate expert of
  // a later test.
  ASSERT_EQ(Expert().SetTolerancedFeature(TTRS(sphere)), S_OK);
  EXPECT_EQ(Expert().ReferenceAssociationCase(), 0);
  EXPECT_TRUE(Recompute().empty());
  // The count tells a pair that was never looked up from one that was looked up and gave no code.
  // Both would leave the association case at 0 or without rules, but here no question was asked at
  // all.
  EXPECT_EQ(QORMathComputeRGE::Calls(), 0);

  // A frame set without its advanced codes.
  QORMmrTTRSObject* bare = FramePlane();
  // The same two roles are taken away as for a toleranced set without codes: the set keeps its
  // class and geometry and refuses the interfaces that carry the advanced class, the bits and the
  // other codes.
  bare->SetAnswers(QORMmrTTRSObject::RoleAll & ~QORMmrTTRSObject::RoleAdvanced & ~QORMmrTTRSObject::RoleRespec);
  // The pair gets a code that would set flags, so the case of 0 below has one cause, the missing
  // advanced codes of the frame.
  QORMathComputeRGE::SetPairCode(sphere, bare, 151);
  EXPECT_TRUE(Compute(sphere, bare).empty());
  EXPECT_EQ(Expert().ReferenceAssociationCase(), 0);
  EXPECT_EQ(Expert().ReferenceClass(), 2) << "the class is read all the same";
}

TEST_F(ExpertFrameRules, AnUnlistedAssociationCodeReadsAsOne) {
  QORMmrTTRSObject* sphere = Sphere();
  QORMmrTTRSObject* frame = FramePlane();
  // 261 lies between the codes 260 and 262 that the class tables do use, and still is not
  // accepted: the expert goes by a list of codes and not by a range. 770 is on the list and passes
  // unchanged. 999 is off it and becomes 1, the value the row tests use for a code that matches no
  // rule.
  for (const auto& [code, expected] : {std::pair{261, 1}, std::pair{770, 770}, std::pair{999, 1}}) {
    // Setting the pair again replaces its earlier code, so the same two sets serve for the three
    // rounds.
    QORMathComputeRGE::SetPairCode(sphere, frame, code);
    Compute(sphere, frame);
    // A case of 1 differs from the 0 of the test before: 0 means that no association was made, 1
    // that one was made and its code is not on the list.
    EXPECT_EQ(Expert().ReferenceAssociationCase(), expected) << code;
  }
}

TEST_F(ExpertFrameRules, AnAxisAgainstAFramePlane) {
  struct AxisCase {
    // Direction of the revolute set's axis, compared with the normal (0, 0, 1) of the frame plane.
    QORMathVector axis;
    ExpertFlags flags;
  };
  // An axis at right angles to the normal, so lying along the plane, gets 41; another one gets 33.
  // The rest of the flags stay the same. With the normal along z the test comes down to the z part
  // of the axis: 0.00005 still counts as zero, 0.0002 does not. The reversed axis (-1, 0, 0) shows
  // that the sense of the direction has no effect, and (0, 0, 1), parallel to the normal, is the
  // plain case for 33.
  const AxisCase cases[] = {{QORMathVector(1, 0, 0.00005), {41, 45, 57, 62}},
                            {QORMathVector(1, 0, 0.0002), {33, 45, 57, 62}},
                            {QORMathVector(-1, 0, 0), {41, 45, 57, 62}},
                            {QORMathVector(0, 0, 1), {33, 45, 57, 62}}};
  QORMmrTTRSObject* frame = FramePlane(QORMathVector(0, 0, 1));
  for (const AxisCase& c : cases) {
    // A new set for each axis, so each needs its own pair code on the next line; a code set for
    // the former revolute set would not apply.
    QORMmrTTRSObject* revolute = NewAxisSet(4, QORMathPoint(0, 0, 0), c.axis);
    // The code is 250 for the four axes, so the change between 33 and 41 can come from the
    // geometry alone. The row tests use the same code with an axis along z and accordingly expect
    // 33.
    QORMathComputeRGE::SetPairCode(revolute, frame, 250);
    EXPECT_EQ(Compute(revolute, frame), c.flags);
  }
  // Without the toleranced set's geometry only the first three remain.
  QORMmrTTRSObject* bare = NewSet(4);
  Expert().SetTolerancedFeature(TTRS(bare));
  Expert().SetReferenceFrameTTRS(TTRS(frame));
  EXPECT_EQ(Expert().ReferenceAssociationCase(), 0);
}

TEST_F(ExpertFrameRules, TheSecondExpertAnswersForTheFirstComponent) {
  QORMmrTTRSObject* frame = FramePlane();
  QORMmrTTRSObject* component = Cylinder();
  // Class 1 with bit 0x10 and no bit 0x4: of its own, the composite set gets 232 and 233 under the
  // option and nothing without it. Whatever else appears in the result has to come from the
  // component.
  QORMmrTTRSObject* composite = NewSet(1, true, 0, 0x10);
  composite->AddComponent(component);
  // Version 4 turns the ISO 1101 option on, and the second pass depends on it. The end of the test
  // sets version 2 on the same set and gets no flags.
  SetStandard(composite, 0, 4);
  // The code belongs to the component and the frame. The composite set gets none of its own
  // against this frame, so the flags copied further down show that the second expert is run on the
  // component and not on the composite set.
  QORMathComputeRGE::SetPairCode(component, frame, 231);

  // What the second expert answers alone.
  QORETPSTolerancingExpert alone;
  // The toleranced set goes in before the frame, because the association is made when the frame
  // arrives. The second expert of the pass is driven in the same order, as the recorded calls at
  // the end of the file show.
  alone.SetTolerancedFeature(TTRS(component));
  alone.SetReferenceFrameTTRS(TTRS(frame));
  ASSERT_EQ(alone.ComputeTolerances(), S_OK);
  QORTPSExpertTolerances record;
  ASSERT_EQ(alone.GetTolerances(&record), S_OK);
  // This is the input of the copying step. 57 and 62 have no counterpart in the composite set's
  // result, so they are lost on the way.
  EXPECT_EQ(FlagsIn(record), (ExpertFlags{41, 45, 54, 57, 62}));

  // 41 is copied to 231, 54 to 234 and 45 to 235. The other two, 232 and 233, are the composite
  // set's own and would be there without a component.
  EXPECT_EQ(Compute(composite, frame), (ExpertFlags{231, 232, 233, 234, 235}));
  // One component, one second expert. The separate expert above was built directly as a local
  // object and does not count here.
  EXPECT_EQ(QORComponentFactory::Creations(QORFactory::TPS, 18), 1);

  // Without a maker in this slot the second expert cannot be created. The pass then adds nothing
  // and the computation still succeeds with the composite set's own flags, so a missing component
  // is not treated as an error.
  QORComponentFactory::Unbind(QORFactory::TPS, 18);
  EXPECT_EQ(Recompute(), (ExpertFlags{232, 233}));

  // Without the option the pass does nothing.
  QORComponentFactory::ResetBindings();
  // The bindings are back at this point, so the empty result is due to version 2 and not to the
  // missing expert. It also takes away 232 and 233, which are set under the option alone.
  SetStandard(composite, 0, 2);
  EXPECT_TRUE(Compute(composite, frame).empty());
}

TEST_F(ExpertFrameRules, EveryComponentNarrowsTheFlagsOfTheSecondPass) {
  QORMmrTTRSObject* frame = FramePlane();
  // Planar components of advanced class 10 with bits 0x2000: 262 gives 33, 47;
  // 270 gives 35, 47, 249, 250.
  QORMmrTTRSObject* first =
      NewSimpleSet(2, QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0)), 10, 0x2000);
  // Same advanced class and bits as the first plane, set apart by 5 along x; what separates the
  // two in the first round is their pair code.
  QORMmrTTRSObject* second =
      NewSimpleSet(2, QORSurface::CreatePlane(QORMathPoint(5, 0, 0), QORMathVector(1, 0, 0)), 10, 0x2000);
  // Bit 0x40 asks for the pass that goes through every component, unlike bit 0x10 of the test
  // before, which looks at the first one. For class 2 under the option it also brings 139 and 173.
  QORMmrTTRSObject* composite = NewSet(2, true, 0, 0x40);
  composite->AddComponent(first);
  composite->AddComponent(second);
  SetStandard(composite, 0, 4);
  // Under code 270 this component answers with 35 and 47 among its flags, which start 250 and 249
  // for the composite set.
  QORMathComputeRGE::SetPairCode(first, frame, 270);
  // Under code 262 the second component has 47 but 33 in place of 35. So 249 is confirmed and 250
  // is taken away again, although the first component had asked for it.
  QORMathComputeRGE::SetPairCode(second, frame, 262);
  // Class 2 with bit 64 (N = 1): 139, 173; then 249 .. 253 from the components:
  // 249 (47) stays, 250 (35) goes with the second.
  EXPECT_EQ(Compute(composite, frame), (ExpertFlags{139, 173, 249}));
  // With 35 and 47 now present in both answers, both copies survive. The new code takes effect
  // because Compute hands the sets over again and the components are associated anew.
  QORMathComputeRGE::SetPairCode(second, frame, 270);
  EXPECT_EQ(Compute(composite, frame), (ExpertFlags{139, 173, 249, 250}));
}

// Rows of the class tables, each on its own surface set.
struct FrameRuleCase {
  // Used as the test name, so it has to be unique and may hold letters and digits. In the long
  // part of the table it spells out the row: C1T8SetB4D351IsoE2Mmc is class 1, advanced class 8, a
  // composite set, bits 0x4, pair code 351, version 4, frame advanced class 2 and the "(M)" text.
  // Simple replaces Set when the set is not composite, B is followed by hexadecimal digits, and
  // Planar marks the extra planar component. A part that has its usual value is left out.
  const char* name;
  // Chooses the table of rules, so the same pair code can mean different things. A simple set of
  // advanced class 0 on code 150 gets 57 and 62 in class 0, gets 45 as well in class 4, and gets
  // nothing in class 5. Class 6 appears in two rows that rest on the feature bits: bit 0x20000
  // gives it 119 just as it does for classes 0 to 5.
  int ttrsClass;
  // A simple set gets the surface flags without any bit. A composite one needs bit 0x4, which
  // gives the partner flags, or bit 0x4000, which gives the surface flags again. Class 1 on code
  // 231 shows the three: 41, 45, 54, 57, 62 when simple; 42, 46, 55, 58, 63 with 0x4; and the
  // first five once more with 0x4000. Without either bit a composite set can end with nothing, as
  // in C4T0SetD253.
  bool composite;
  // Opens or closes single flags inside a row of the class table. For class 0 on code 110, value 2
  // gives 45, 57, 62, value 0 gives 57, 62 and value 19 gives 45 alone. For class 3 on code 160,
  // value 11 gives 47, value 9 gives 48, 59, 65, and value 14 gives both groups together with 57
  // and 62. Values 15, 16 and 17 behave like 9 in the rows that have them.
  int advancedClass;
  // Bit 0x4 works together with the pair code; on a simple set it adds its flags to the surface
  // ones, so Sphere19Bit4 gets 45 and 46. Bit 0x2000 lets advanced class 10 of class 2 have its
  // flags: on code 260 with 0x2004 there are 35, 47, 249 and 250, with 0x4 none of them. Bits such
  // as 0x8 or 0x80 need no code and depend on the class: 0x80 gives 49 in class 1 and nothing in
  // class 0. Bits add up: 0xC on code 150 gives 46, 58, 63 from 0x4 and 49 from 0x8.
  int bits;
  // The code set for the pair of this set and its frame. With 0 or 1 no rule of the class table
  // applies, so such a row shows what the feature bits do by themselves. A code can also be in use
  // for one class and mean nothing to another: 150 gives no flag in class 5.
  int referenceCase;
  // 4 turns the ISO 1101 option on, 0 leaves it off. The option swaps the flags of bit 0x4 for
  // others and leaves the surface flags alone: 42 becomes 163 and 204, 46 becomes 164, 58 becomes
  // 166 and 206, 63 becomes 168 and 209. C4T0SimpleD253Iso shows both at once, keeping 37, 45, 57,
  // 62 beside the new ones. Flags tied to an advanced class, such as 47 and 48, stay as well.
  // Among the bit flags, 49 mostly turns into 138 and 119 turns into 141.
  int version;
  // The complete result, not a selection: a flag too many fails the row just as a missing one
  // does. An empty list is therefore a real expectation, that no rule of the class applies.
  ExpertFlags flags;
  // Matters for class 1 on code 351. With advanced class 0 on the toleranced side, 68 and 70 are
  // set against a frame of 7 or 2 and are left out against 3 or 6. With advanced class 8 on the
  // toleranced side they are set against all four. It comes after the flags so that the many rows
  // with the usual frame plane can leave it out.
  int frameAdvancedClass = 7;
  // Takes away the flags that need a text without a modifier: 68 and 70 of a surface, 69 and 71
  // under bit 0x4, and 170, 171, 212 and 213 under bit 0x4 with the option. The other flags of the
  // row stay. C0T2SetB4D131 goes from 53, 58, 63, 69, 71 to 53, 58, 63.
  bool maximumMaterial = false;  // the tolerance text "(M)" at level 2
  // Has the same effect as the text, but for class 4 and depending on the advanced class. On code
  // 351 a simple set of advanced class 0 loses 68 and 70 once a planar component is there, while
  // one of advanced class 4 keeps them. The text still takes them away from the latter, as
  // C4T4SimpleD351MmcPlanar shows.
  bool planarElement = false;    // a planar component beside the set's own geometry
};

// Derives from the fixture above as well as from the parameter interface, so a row has the frame
// plane, the text helper and a fresh expert of its own.
class ExpertFrameRuleRows : public ExpertFrameRules, public ::testing::WithParamInterface<FrameRuleCase> {};

TEST_P(ExpertFrameRuleRows, SetTheFlagsOfTheRow) {
  const FrameRuleCase& c = GetParam();
  // The set gets an axis whatever its class, because some rules look at geometry and not at codes
  // alone. The axis runs along z, like the normal of the frame plane, so class 4 on code 250 falls
  // on the side of 33; an axis lying in the plane would give 41 instead and the expected flags of
  // that row would not fit.
  QORMmrTTRSObject* set = NewAxisSet(c.ttrsClass, QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), c.advancedClass);
  // Set afterwards because the builder for a set with an axis takes no composite flag and no bits.
  // This has to happen before Compute, which is where the expert reads the codes of the set.
  set->SetComposite(c.composite);
  set->SetFeatureBits(c.bits);
  // Called for version 0 too, so that each row states its standard and does not depend on what a
  // new set starts with.
  SetStandard(set, 0, c.version);
  // The plane goes in as a component even when the row calls the set simple, since the search for
  // a planar element goes through the components. The composite flag is not touched by this, so a
  // row such as C4T0SimpleD351Planar is still judged as a surface.
  if (c.planarElement)
    set->AddComponent(NewSimpleSet(2, QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1))));
  QORMmrTTRSObject* frame = FramePlane();
  // Replaces the 7 that FramePlane gives. It comes before Compute because the advanced class of
  // the frame is read when the frame is handed to the expert.
  frame->SetAdvancedClass(c.frameAdvancedClass);
  // Gives the row its association case directly. The shapes stay the same for the whole table, an
  // axis along z against a plane across it, so the codes of a row need not be ones that these
  // shapes would really produce.
  QORMathComputeRGE::SetPairCode(set, frame, c.referenceCase);
  // Level 2 is needed for the text to count. The call comes before the sets are handed over, which
  // works because the expert keeps the text when it gets a new toleranced set.
  if (c.maximumMaterial) SetText("(M)", 2);
  // One comparison covers the whole row. When it fails, the test name gives the class, advanced
  // class, bits and code, and the flags that differ point to the rule.
  EXPECT_EQ(Compute(set, frame), c.flags);
}

// The rows: each isolates a rule of its class (a simple set for the rules
// of a surface, a composite one with bit 4 for the others).
const FrameRuleCase FrameRuleRows[] = {
    {"Sphere19Surface", 0, false, 19, 0, 150, 0, {45}},
    {"Sphere19Bit4", 0, false, 19, 4, 150, 0, {45, 46}},
    {"Sphere19Bit4Iso", 0, false, 19, 4, 150, 4, {45, 164}},
    {"SphereMaximumMaterial131", 0, false, 2, 0, 131, 0, {52, 57, 62, 68, 70}},
    {"SphereBit4On121", 0, true, 2, 4, 121, 0, {55, 58, 63}},
    {"SphereBit4On111", 0, true, 2, 4, 111, 4, {165, 166, 168, 205, 206, 209}},
    {"Plane5On221", 2, false, 5, 0, 221, 0, {20, 62}},
    {"Plane7Bit4On253", 2, true, 7, 4, 253, 0, {38, 46, 58, 63, 69, 71}},
    {"Plane10Bits2000On260", 2, true, 10, 0x2000, 260, 0, {35, 47, 249, 250}},
    {"Prism14On260", 3, true, 14, 0, 260, 0, {35, 36}},
    {"Prism11On263", 3, false, 11, 0, 263, 0, {39}},
    {"Prism9On362", 3, false, 9, 0, 362, 0, {44, 48, 59, 65}},
    {"PrismBit800", 3, true, 0, 0x800, 0, 0, {49}},
    {"PrismBit800Iso", 3, true, 0, 0x800, 0, 4, {139}},
    {"Revolute5On351", 4, false, 5, 0, 351, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"Complex9On770", 5, false, 9, 0, 770, 0, {48, 57, 62}},
    {"CylinderOn351WithoutFrameClass",
     1,
     false,
     0,
     4,
     351,
     0,
     {41, 42, 45, 46, 52, 53, 57, 58, 62, 63, 68, 69, 70, 71}},
    {"UnreadClassBit20000", 6, true, 0, 0x20000, 150, 0, {119}},
    {"UnreadClassBit10Iso", 6, true, 0, 0x10, 150, 4, {232, 233}},
    {"Cyl131", 1, false, 0, 0x0, 131, 0, {45, 52, 57, 62}},
    {"Cyl130", 1, false, 0, 0x0, 130, 0, {45, 57, 62}},
    {"Cyl231", 1, false, 0, 0x0, 231, 0, {41, 45, 54, 57, 62}},
    {"Cyl232", 1, false, 0, 0x0, 232, 0, {41, 45, 57, 62}},
    {"Cyl332", 1, false, 0, 0x0, 332, 0, {41, 45, 57, 62}},
    {"Cyl230", 1, false, 0, 0x0, 230, 0, {33, 57, 62}},
    {"Cyl233", 1, false, 0, 0x0, 233, 0, {37, 57, 62}},
    {"Cyl8On331", 1, false, 8, 0x0, 331, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"Cyl0On331", 1, false, 0, 0x0, 331, 0, {41, 45, 52, 57, 62}},
    {"Cyl334", 1, false, 0, 0x0, 334, 0, {33, 45, 54, 57, 62}},
    {"Cyl333", 1, false, 0, 0x0, 333, 0, {37, 45, 57, 62}},
    {"Cyl335", 1, false, 0, 0x0, 335, 0, {37, 45, 54, 57, 62}},
    {"Cyl360", 1, false, 0, 0x0, 360, 0, {33, 45, 57, 62}},
    {"Cyl370", 1, false, 0, 0x0, 370, 0, {33, 45, 57, 62}},
    {"Cyl362", 1, false, 0, 0x0, 362, 0, {41, 45, 57, 62}},
    {"CylBit4On130", 1, true, 0, 0x4, 130, 0, {46, 58, 63}},
    {"CylBit4On231", 1, true, 0, 0x4, 231, 0, {42, 46, 55, 58, 63}},
    {"CylBit4On352", 1, true, 0, 0x4, 352, 0, {42, 46, 58, 63}},
    {"CylBit4On230", 1, true, 0, 0x4, 230, 0, {34, 58, 63}},
    {"CylBit4On131", 1, true, 0, 0x4, 131, 0, {46, 53, 58, 63}},
    {"CylBit4On233", 1, true, 0, 0x4, 233, 0, {38, 58, 63}},
    {"Cyl0Bit4On331", 1, true, 0, 0x4, 331, 0, {42, 46, 53, 58, 63}},
    {"Cyl8Bit4On331", 1, true, 8, 0x4, 331, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"CylBit4On334", 1, true, 0, 0x4, 334, 0, {34, 46, 55, 58, 63}},
    {"CylBit4On333", 1, true, 0, 0x4, 333, 0, {38, 46, 58, 63}},
    {"CylBit4On335", 1, true, 0, 0x4, 335, 0, {38, 46, 55, 58, 63}},
    {"CylBit4On330", 1, true, 0, 0x4, 330, 0, {34, 46, 58, 63}},
    {"CylBit4On231Iso", 1, true, 0, 0x4, 231, 4, {163, 164, 166, 168, 172, 204, 206, 209, 214}},
    {"CylBit80", 1, true, 0, 0x80, 0, 0, {49}},
    {"Plane7On121", 2, false, 7, 0x0, 121, 0, {54, 57, 62}},
    {"Plane7On120", 2, false, 7, 0x0, 120, 0, {45, 57, 62}},
    {"Plane7On221", 2, false, 7, 0x0, 221, 0, {41, 45, 54, 57, 62}},
    {"Plane7On222", 2, false, 7, 0x0, 222, 0, {41, 45, 57, 62}},
    {"Plane7On263", 2, false, 7, 0x0, 263, 0, {37, 57, 62}},
    {"Plane7On220", 2, false, 7, 0x0, 220, 0, {33, 57, 62}},
    {"Plane7On233", 2, false, 7, 0x0, 233, 0, {37, 57, 62, 68, 70}},
    {"Plane7On253", 2, false, 7, 0x0, 253, 0, {37, 45, 57, 62, 68, 70}},
    {"Plane7On250", 2, false, 7, 0x0, 250, 0, {33, 45, 57, 62}},
    {"Plane0On120", 2, false, 0, 0x0, 120, 0, {57, 62}},
    {"Plane0On231", 2, false, 0, 0x0, 231, 0, {20, 62}},
    {"Plane7Bit4On121", 2, true, 7, 0x4, 121, 0, {55, 58, 63}},
    {"Plane7Bit4On120", 2, true, 7, 0x4, 120, 0, {46, 58, 63}},
    {"Plane7Bit4On231", 2, true, 7, 0x4, 231, 0, {42, 46, 55, 58, 63}},
    {"Plane7Bit4On232", 2, true, 7, 0x4, 232, 0, {42, 46, 58, 63}},
    {"Plane7Bit4On223", 2, true, 7, 0x4, 223, 0, {38, 58, 63}},
    {"Plane7Bit4On230", 2, true, 7, 0x4, 230, 0, {34, 58, 63}},
    {"Plane7Bit4On233", 2, true, 7, 0x4, 233, 0, {38, 58, 63, 69, 71}},
    {"Plane7Bit4On270", 2, true, 7, 0x4, 270, 0, {34, 46, 58, 63}},
    {"Plane7Bit4On262", 2, true, 7, 0x4, 262, 0, {33, 46, 58, 63}},
    {"Plane0Bit4On221", 2, true, 0, 0x4, 221, 0, {21, 63}},
    {"Plane0Bit4On120", 2, true, 0, 0x4, 120, 0, {58, 63}},
    {"Plane0Bit4On221Iso", 2, true, 0, 0x4, 221, 4, {157, 168, 200, 209}},
    {"Plane10On121", 2, true, 10, 0x2000, 121, 0, {56}},
    {"Plane10On120", 2, true, 10, 0x2000, 120, 0, {47}},
    {"Plane10On231", 2, true, 10, 0x2000, 231, 0, {43, 47, 56}},
    {"Plane10On222", 2, true, 10, 0x2000, 222, 0, {43, 47}},
    {"Plane10On233", 2, true, 10, 0x2000, 233, 0, {39}},
    {"Plane10On220", 2, true, 10, 0x2000, 220, 0, {35}},
    {"Plane10On253", 2, true, 10, 0x2000, 253, 0, {39, 47}},
    {"Plane10On250", 2, true, 10, 0x2000, 250, 0, {35, 47}},
    {"Plane10On262", 2, true, 10, 0x2000, 262, 0, {33, 47}},
    {"PlaneBit16", 2, true, 0, 0x10, 0, 0, {49}},
    {"PlaneBit64Iso", 2, true, 0, 0x40, 0, 4, {139, 173}},
    {"Sphere2On111", 0, false, 2, 0x0, 111, 0, {52, 57, 62}},
    {"Sphere2On121", 0, false, 2, 0x0, 121, 0, {54, 57, 62}},
    {"Sphere2On120", 0, false, 2, 0x0, 120, 0, {45, 57, 62}},
    {"Sphere0On111", 0, false, 0, 0x0, 111, 0, {54, 57, 62}},
    {"Sphere19On121", 0, false, 19, 0x0, 121, 0, {54}},
    {"Sphere0On131", 0, false, 0, 0x0, 131, 0, {57, 62}},
    {"Sphere19On131", 0, false, 19, 0x0, 131, 0, {}},
    {"Sphere0Bit4On121", 0, true, 0, 0x4, 121, 0, {55, 58, 63}},
    {"Sphere19Bit4On121", 0, true, 19, 0x4, 121, 0, {55}},
    {"Sphere2Bit4On131", 0, true, 2, 0x4, 131, 0, {53, 58, 63, 69, 71}},
    {"Sphere0Bit4On131", 0, true, 0, 0x4, 131, 0, {58, 63}},
    {"Sphere19Bit4On131", 0, true, 19, 0x4, 131, 0, {}},
    {"Sphere2Bit4On150", 0, true, 2, 0x4, 150, 0, {46, 58, 63}},
    {"Sphere0Bit4On150", 0, true, 0, 0x4, 150, 0, {58, 63}},
    {"Sphere2Bit4On151", 0, true, 2, 0x4, 151, 0, {46, 58, 63, 69, 71}},
    {"SphereBit8", 0, true, 0, 0x8, 0, 0, {49}},
    {"Prism0On160", 3, false, 0, 0x0, 160, 0, {57, 62}},
    {"Prism0On263", 3, false, 0, 0x0, 263, 0, {57, 59, 62, 65}},
    {"Prism9On160", 3, false, 9, 0x0, 160, 0, {48, 59, 65}},
    {"Prism14On160", 3, false, 14, 0x0, 160, 0, {47, 48, 57, 59, 62, 65}},
    {"Prism11On362", 3, false, 11, 0x0, 362, 0, {43, 47}},
    {"Prism16On562", 3, false, 16, 0x0, 562, 0, {44, 48, 59, 65}},
    {"Prism14On360", 3, true, 14, 0x0, 360, 0, {35, 36, 47, 48, 59, 65}},
    {"Prism15On260", 3, true, 15, 0x0, 260, 0, {36, 48, 59, 65}},
    {"Prism0Bit4On263", 3, true, 0, 0x4, 263, 0, {58, 63}},
    {"Prism11Bit4On263", 3, true, 11, 0x4, 263, 0, {39, 58, 63}},
    {"Prism0Bit4On160", 3, true, 0, 0x4, 160, 0, {58, 63}},
    {"Prism9Bit4On160", 3, true, 9, 0x4, 160, 0, {48, 59, 65}},
    {"PrismBit64", 3, true, 0, 0x40, 0, 0, {50}},
    {"PrismBit100", 3, true, 0, 0x100, 0, 0, {51}},
    {"PrismBit80", 3, true, 0, 0x80, 0, 0, {49}},
    {"Revolute0On150", 4, false, 0, 0x0, 150, 0, {45, 57, 62}},
    {"Revolute0On351", 4, false, 0, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"Revolute0On352", 4, false, 0, 0x0, 352, 0, {41, 45, 57, 62}},
    {"Revolute0On350", 4, false, 0, 0x0, 350, 0, {33, 45, 57, 62}},
    {"RevoluteBit4On150", 4, true, 0, 0x4, 150, 0, {46, 58, 63}},
    {"RevoluteBit4On253", 4, true, 0, 0x4, 253, 0, {38, 46, 58, 63}},
    {"RevoluteBit4On250", 4, true, 0, 0x4, 250, 0, {34, 46, 58, 63}},
    {"Revolute0Bit4On351", 4, true, 0, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"Revolute0Bit4On351Iso",
     4,
     true,
     0,
     0x4,
     351,
     4,
     {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"Revolute4Bit4On551", 4, true, 4, 0x4, 551, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"RevoluteBit4On562", 4, true, 0, 0x4, 562, 0, {42, 46, 58, 63}},
    {"RevoluteBit1000", 4, true, 0, 0x1000, 0, 0, {49}},
    {"Complex0On770", 5, false, 0, 0x0, 770, 0, {57, 62}},
    {"ComplexBit4On570", 5, true, 0, 0x4, 570, 0, {58, 63}},
    {"ComplexBit8", 5, true, 0, 0x8, 0, 0, {49}},
    {"ComplexBit800Iso", 5, true, 0, 0x800, 0, 4, {139}},
    {"ComplexBit100", 5, true, 0, 0x100, 0, 0, {50}},
    // Every row of every class table: each case of each row's set, on a simple
    // set (the surface condition) and on a composite set with bit 4, each with
    // and without the ISO 1101:2012 option where it matters, with the
    // maximum-material text where a row keeps flags from it. Case 1 stands
    // for a code no table lists.
    {"C0T2SimpleD111", 0, false, 2, 0x0, 111, 0, {52, 57, 62}},
    {"C0T2SetB4D111", 0, true, 2, 0x4, 111, 0, {53, 58, 63}},
    {"C0T2SetB4D111Iso", 0, true, 2, 0x4, 111, 4, {165, 166, 168, 205, 206, 209}},
    {"C0T0SimpleD111", 0, false, 0, 0x0, 111, 0, {54, 57, 62}},
    {"C0T0SetB4D111", 0, true, 0, 0x4, 111, 0, {55, 58, 63}},
    {"C0T0SetB4D111Iso", 0, true, 0, 0x4, 111, 4, {166, 168, 172, 206, 209, 214}},
    {"C0T19SimpleD111", 0, false, 19, 0x0, 111, 0, {54}},
    {"C0T19SetB4D111", 0, true, 19, 0x4, 111, 0, {55}},
    {"C0T19SetB4D111Iso", 0, true, 19, 0x4, 111, 4, {172, 214}},
    {"C0T2SimpleD121", 0, false, 2, 0x0, 121, 0, {54, 57, 62}},
    {"C0T2SetB4D121", 0, true, 2, 0x4, 121, 0, {55, 58, 63}},
    {"C0T2SetB4D121Iso", 0, true, 2, 0x4, 121, 4, {166, 168, 172, 206, 209, 214}},
    {"C0T0SimpleD121", 0, false, 0, 0x0, 121, 0, {54, 57, 62}},
    {"C0T0SetB4D121", 0, true, 0, 0x4, 121, 0, {55, 58, 63}},
    {"C0T0SetB4D121Iso", 0, true, 0, 0x4, 121, 4, {166, 168, 172, 206, 209, 214}},
    {"C0T19SimpleD121", 0, false, 19, 0x0, 121, 0, {54}},
    {"C0T19SetB4D121", 0, true, 19, 0x4, 121, 0, {55}},
    {"C0T19SetB4D121Iso", 0, true, 19, 0x4, 121, 4, {172, 214}},
    {"C0T2SimpleD131", 0, false, 2, 0x0, 131, 0, {52, 57, 62, 68, 70}},
    {"C0T2SimpleD131Mmc", 0, false, 2, 0x0, 131, 0, {52, 57, 62}, 7, true, false},
    {"C0T2SetB4D131", 0, true, 2, 0x4, 131, 0, {53, 58, 63, 69, 71}},
    {"C0T2SetB4D131Iso", 0, true, 2, 0x4, 131, 4, {165, 166, 168, 170, 171, 205, 206, 209, 212, 213}},
    {"C0T2SetB4D131Mmc", 0, true, 2, 0x4, 131, 0, {53, 58, 63}, 7, true, false},
    {"C0T2SetB4D131IsoMmc", 0, true, 2, 0x4, 131, 4, {165, 166, 168, 205, 206, 209}, 7, true, false},
    {"C0T0SimpleD131", 0, false, 0, 0x0, 131, 0, {57, 62}},
    {"C0T0SetB4D131", 0, true, 0, 0x4, 131, 0, {58, 63}},
    {"C0T0SetB4D131Iso", 0, true, 0, 0x4, 131, 4, {166, 168, 206, 209}},
    {"C0T19SimpleD131", 0, false, 19, 0x0, 131, 0, {}},
    {"C0T19SetB4D131", 0, true, 19, 0x4, 131, 0, {}},
    {"C0T2SimpleD110", 0, false, 2, 0x0, 110, 0, {45, 57, 62}},
    {"C0T2SetB4D110", 0, true, 2, 0x4, 110, 0, {46, 58, 63}},
    {"C0T2SetB4D110Iso", 0, true, 2, 0x4, 110, 4, {164, 166, 168, 206, 209}},
    {"C0T0SimpleD110", 0, false, 0, 0x0, 110, 0, {57, 62}},
    {"C0T0SetB4D110", 0, true, 0, 0x4, 110, 0, {58, 63}},
    {"C0T0SetB4D110Iso", 0, true, 0, 0x4, 110, 4, {166, 168, 206, 209}},
    {"C0T19SimpleD110", 0, false, 19, 0x0, 110, 0, {45}},
    {"C0T19SetB4D110", 0, true, 19, 0x4, 110, 0, {46}},
    {"C0T19SetB4D110Iso", 0, true, 19, 0x4, 110, 4, {164}},
    {"C0T2SimpleD120", 0, false, 2, 0x0, 120, 0, {45, 57, 62}},
    {"C0T2SetB4D120", 0, true, 2, 0x4, 120, 0, {46, 58, 63}},
    {"C0T2SetB4D120Iso", 0, true, 2, 0x4, 120, 4, {164, 166, 168, 206, 209}},
    {"C0T0SimpleD120", 0, false, 0, 0x0, 120, 0, {57, 62}},
    {"C0T0SetB4D120", 0, true, 0, 0x4, 120, 0, {58, 63}},
    {"C0T0SetB4D120Iso", 0, true, 0, 0x4, 120, 4, {166, 168, 206, 209}},
    {"C0T19SimpleD120", 0, false, 19, 0x0, 120, 0, {45}},
    {"C0T19SetB4D120", 0, true, 19, 0x4, 120, 0, {46}},
    {"C0T19SetB4D120Iso", 0, true, 19, 0x4, 120, 4, {164}},
    {"C0T2SimpleD130", 0, false, 2, 0x0, 130, 0, {45, 57, 62}},
    {"C0T2SetB4D130", 0, true, 2, 0x4, 130, 0, {46, 58, 63}},
    {"C0T2SetB4D130Iso", 0, true, 2, 0x4, 130, 4, {164, 166, 168, 206, 209}},
    {"C0T0SimpleD130", 0, false, 0, 0x0, 130, 0, {57, 62}},
    {"C0T0SetB4D130", 0, true, 0, 0x4, 130, 0, {58, 63}},
    {"C0T0SetB4D130Iso", 0, true, 0, 0x4, 130, 4, {166, 168, 206, 209}},
    {"C0T19SimpleD130", 0, false, 19, 0x0, 130, 0, {45}},
    {"C0T19SetB4D130", 0, true, 19, 0x4, 130, 0, {46}},
    {"C0T19SetB4D130Iso", 0, true, 19, 0x4, 130, 4, {164}},
    {"C0T2SimpleD150", 0, false, 2, 0x0, 150, 0, {45, 57, 62}},
    {"C0T2SetB4D150", 0, true, 2, 0x4, 150, 0, {46, 58, 63}},
    {"C0T2SetB4D150Iso", 0, true, 2, 0x4, 150, 4, {164, 166, 168, 206, 209}},
    {"C0T0SimpleD150", 0, false, 0, 0x0, 150, 0, {57, 62}},
    {"C0T0SetB4D150", 0, true, 0, 0x4, 150, 0, {58, 63}},
    {"C0T0SetB4D150Iso", 0, true, 0, 0x4, 150, 4, {166, 168, 206, 209}},
    {"C0T19SimpleD150", 0, false, 19, 0x0, 150, 0, {45}},
    {"C0T19SetB4D150", 0, true, 19, 0x4, 150, 0, {46}},
    {"C0T19SetB4D150Iso", 0, true, 19, 0x4, 150, 4, {164}},
    {"C0T2SimpleD160", 0, false, 2, 0x0, 160, 0, {45, 57, 62}},
    {"C0T2SetB4D160", 0, true, 2, 0x4, 160, 0, {46, 58, 63}},
    {"C0T2SetB4D160Iso", 0, true, 2, 0x4, 160, 4, {164, 166, 168, 206, 209}},
    {"C0T0SimpleD160", 0, false, 0, 0x0, 160, 0, {57, 62}},
    {"C0T0SetB4D160", 0, true, 0, 0x4, 160, 0, {58, 63}},
    {"C0T0SetB4D160Iso", 0, true, 0, 0x4, 160, 4, {166, 168, 206, 209}},
    {"C0T19SimpleD160", 0, false, 19, 0x0, 160, 0, {45}},
    {"C0T19SetB4D160", 0, true, 19, 0x4, 160, 0, {46}},
    {"C0T19SetB4D160Iso", 0, true, 19, 0x4, 160, 4, {164}},
    {"C0T2SimpleD170", 0, false, 2, 0x0, 170, 0, {45, 57, 62}},
    {"C0T2SetB4D170", 0, true, 2, 0x4, 170, 0, {46, 58, 63}},
    {"C0T2SetB4D170Iso", 0, true, 2, 0x4, 170, 4, {164, 166, 168, 206, 209}},
    {"C0T0SimpleD170", 0, false, 0, 0x0, 170, 0, {57, 62}},
    {"C0T0SetB4D170", 0, true, 0, 0x4, 170, 0, {58, 63}},
    {"C0T0SetB4D170Iso", 0, true, 0, 0x4, 170, 4, {166, 168, 206, 209}},
    {"C0T19SimpleD170", 0, false, 19, 0x0, 170, 0, {45}},
    {"C0T19SetB4D170", 0, true, 19, 0x4, 170, 0, {46}},
    {"C0T19SetB4D170Iso", 0, true, 19, 0x4, 170, 4, {164}},
    {"C0T2SimpleD151", 0, false, 2, 0x0, 151, 0, {45, 57, 62, 68, 70}},
    {"C0T2SimpleD151Mmc", 0, false, 2, 0x0, 151, 0, {45, 57, 62}, 7, true, false},
    {"C0T2SetB4D151", 0, true, 2, 0x4, 151, 0, {46, 58, 63, 69, 71}},
    {"C0T2SetB4D151Iso", 0, true, 2, 0x4, 151, 4, {164, 166, 168, 170, 171, 206, 209, 212, 213}},
    {"C0T2SetB4D151Mmc", 0, true, 2, 0x4, 151, 0, {46, 58, 63}, 7, true, false},
    {"C0T2SetB4D151IsoMmc", 0, true, 2, 0x4, 151, 4, {164, 166, 168, 206, 209}, 7, true, false},
    {"C0T0SimpleD151", 0, false, 0, 0x0, 151, 0, {57, 62}},
    {"C0T0SetB4D151", 0, true, 0, 0x4, 151, 0, {58, 63}},
    {"C0T0SetB4D151Iso", 0, true, 0, 0x4, 151, 4, {166, 168, 206, 209}},
    {"C0T19SimpleD151", 0, false, 19, 0x0, 151, 0, {45}},
    {"C0T19SetB4D151", 0, true, 19, 0x4, 151, 0, {46}},
    {"C0T19SetB4D151Iso", 0, true, 19, 0x4, 151, 4, {164}},
    {"C0T2SimpleD1", 0, false, 2, 0x0, 1, 0, {}},
    {"C0T2SetB4D1", 0, true, 2, 0x4, 1, 0, {}},
    {"C0T0SimpleD1", 0, false, 0, 0x0, 1, 0, {}},
    {"C0T0SetB4D1", 0, true, 0, 0x4, 1, 0, {}},
    {"C0T19SimpleD1", 0, false, 19, 0x0, 1, 0, {}},
    {"C0T19SetB4D1", 0, true, 19, 0x4, 1, 0, {}},
    {"C1T8SimpleD131", 1, false, 8, 0x0, 131, 0, {45, 52, 57, 62}},
    {"C1T8SetB4D131", 1, true, 8, 0x4, 131, 0, {46, 53, 58, 63}},
    {"C1T8SetB4D131Iso", 1, true, 8, 0x4, 131, 4, {164, 165, 166, 168, 205, 206, 209}},
    {"C1T0SimpleD131", 1, false, 0, 0x0, 131, 0, {45, 52, 57, 62}},
    {"C1T0SetB4D131", 1, true, 0, 0x4, 131, 0, {46, 53, 58, 63}},
    {"C1T0SetB4D131Iso", 1, true, 0, 0x4, 131, 4, {164, 165, 166, 168, 205, 206, 209}},
    {"C1T8SimpleD130", 1, false, 8, 0x0, 130, 0, {45, 57, 62}},
    {"C1T8SetB4D130", 1, true, 8, 0x4, 130, 0, {46, 58, 63}},
    {"C1T8SetB4D130Iso", 1, true, 8, 0x4, 130, 4, {164, 166, 168, 206, 209}},
    {"C1T0SimpleD130", 1, false, 0, 0x0, 130, 0, {45, 57, 62}},
    {"C1T0SetB4D130", 1, true, 0, 0x4, 130, 0, {46, 58, 63}},
    {"C1T0SetB4D130Iso", 1, true, 0, 0x4, 130, 4, {164, 166, 168, 206, 209}},
    {"C1T8SimpleD231", 1, false, 8, 0x0, 231, 0, {41, 45, 54, 57, 62}},
    {"C1T8SetB4D231", 1, true, 8, 0x4, 231, 0, {42, 46, 55, 58, 63}},
    {"C1T8SetB4D231Iso", 1, true, 8, 0x4, 231, 4, {163, 164, 166, 168, 172, 204, 206, 209, 214}},
    {"C1T0SimpleD231", 1, false, 0, 0x0, 231, 0, {41, 45, 54, 57, 62}},
    {"C1T0SetB4D231", 1, true, 0, 0x4, 231, 0, {42, 46, 55, 58, 63}},
    {"C1T0SetB4D231Iso", 1, true, 0, 0x4, 231, 4, {163, 164, 166, 168, 172, 204, 206, 209, 214}},
    {"C1T8SimpleD232", 1, false, 8, 0x0, 232, 0, {41, 45, 57, 62}},
    {"C1T8SetB4D232", 1, true, 8, 0x4, 232, 0, {42, 46, 58, 63}},
    {"C1T8SetB4D232Iso", 1, true, 8, 0x4, 232, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C1T0SimpleD232", 1, false, 0, 0x0, 232, 0, {41, 45, 57, 62}},
    {"C1T0SetB4D232", 1, true, 0, 0x4, 232, 0, {42, 46, 58, 63}},
    {"C1T0SetB4D232Iso", 1, true, 0, 0x4, 232, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C1T8SimpleD332", 1, false, 8, 0x0, 332, 0, {41, 45, 57, 62}},
    {"C1T8SetB4D332", 1, true, 8, 0x4, 332, 0, {42, 46, 58, 63}},
    {"C1T8SetB4D332Iso", 1, true, 8, 0x4, 332, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C1T0SimpleD332", 1, false, 0, 0x0, 332, 0, {41, 45, 57, 62}},
    {"C1T0SetB4D332", 1, true, 0, 0x4, 332, 0, {42, 46, 58, 63}},
    {"C1T0SetB4D332Iso", 1, true, 0, 0x4, 332, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C1T8SimpleD230", 1, false, 8, 0x0, 230, 0, {33, 57, 62}},
    {"C1T8SetB4D230", 1, true, 8, 0x4, 230, 0, {34, 58, 63}},
    {"C1T8SetB4D230Iso", 1, true, 8, 0x4, 230, 4, {161, 166, 168, 202, 206, 209}},
    {"C1T0SimpleD230", 1, false, 0, 0x0, 230, 0, {33, 57, 62}},
    {"C1T0SetB4D230", 1, true, 0, 0x4, 230, 0, {34, 58, 63}},
    {"C1T0SetB4D230Iso", 1, true, 0, 0x4, 230, 4, {161, 166, 168, 202, 206, 209}},
    {"C1T8SimpleD233", 1, false, 8, 0x0, 233, 0, {37, 57, 62}},
    {"C1T8SetB4D233", 1, true, 8, 0x4, 233, 0, {38, 58, 63}},
    {"C1T8SetB4D233Iso", 1, true, 8, 0x4, 233, 4, {162, 166, 168, 203, 206, 209}},
    {"C1T0SimpleD233", 1, false, 0, 0x0, 233, 0, {37, 57, 62}},
    {"C1T0SetB4D233", 1, true, 0, 0x4, 233, 0, {38, 58, 63}},
    {"C1T0SetB4D233Iso", 1, true, 0, 0x4, 233, 4, {162, 166, 168, 203, 206, 209}},
    {"C1T8SimpleD331", 1, false, 8, 0x0, 331, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C1T8SimpleD331Mmc", 1, false, 8, 0x0, 331, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C1T8SetB4D331", 1, true, 8, 0x4, 331, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C1T8SetB4D331Iso", 1, true, 8, 0x4, 331, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C1T8SetB4D331Mmc", 1, true, 8, 0x4, 331, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C1T8SetB4D331IsoMmc", 1, true, 8, 0x4, 331, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C1T0SimpleD331", 1, false, 0, 0x0, 331, 0, {41, 45, 52, 57, 62}},
    {"C1T0SetB4D331", 1, true, 0, 0x4, 331, 0, {42, 46, 53, 58, 63}},
    {"C1T0SetB4D331Iso", 1, true, 0, 0x4, 331, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}},
    {"C1T8SimpleD351", 1, false, 8, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C1T8SimpleD351Mmc", 1, false, 8, 0x0, 351, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C1T8SetB4D351", 1, true, 8, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C1T8SetB4D351Iso", 1, true, 8, 0x4, 351, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C1T8SetB4D351Mmc", 1, true, 8, 0x4, 351, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C1T8SetB4D351IsoMmc", 1, true, 8, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C1T0SimpleD351", 1, false, 0, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C1T0SimpleD351Mmc", 1, false, 0, 0x0, 351, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C1T0SetB4D351", 1, true, 0, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C1T0SetB4D351Iso", 1, true, 0, 0x4, 351, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C1T0SetB4D351Mmc", 1, true, 0, 0x4, 351, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C1T0SetB4D351IsoMmc", 1, true, 0, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C1T8SimpleD334", 1, false, 8, 0x0, 334, 0, {33, 45, 54, 57, 62}},
    {"C1T8SetB4D334", 1, true, 8, 0x4, 334, 0, {34, 46, 55, 58, 63}},
    {"C1T8SetB4D334Iso", 1, true, 8, 0x4, 334, 4, {161, 164, 166, 168, 172, 202, 206, 209, 214}},
    {"C1T0SimpleD334", 1, false, 0, 0x0, 334, 0, {33, 45, 54, 57, 62}},
    {"C1T0SetB4D334", 1, true, 0, 0x4, 334, 0, {34, 46, 55, 58, 63}},
    {"C1T0SetB4D334Iso", 1, true, 0, 0x4, 334, 4, {161, 164, 166, 168, 172, 202, 206, 209, 214}},
    {"C1T8SimpleD333", 1, false, 8, 0x0, 333, 0, {37, 45, 57, 62}},
    {"C1T8SetB4D333", 1, true, 8, 0x4, 333, 0, {38, 46, 58, 63}},
    {"C1T8SetB4D333Iso", 1, true, 8, 0x4, 333, 4, {162, 164, 166, 168, 203, 206, 209}},
    {"C1T0SimpleD333", 1, false, 0, 0x0, 333, 0, {37, 45, 57, 62}},
    {"C1T0SetB4D333", 1, true, 0, 0x4, 333, 0, {38, 46, 58, 63}},
    {"C1T0SetB4D333Iso", 1, true, 0, 0x4, 333, 4, {162, 164, 166, 168, 203, 206, 209}},
    {"C1T8SimpleD335", 1, false, 8, 0x0, 335, 0, {37, 45, 54, 57, 62}},
    {"C1T8SetB4D335", 1, true, 8, 0x4, 335, 0, {38, 46, 55, 58, 63}},
    {"C1T8SetB4D335Iso", 1, true, 8, 0x4, 335, 4, {162, 164, 166, 168, 172, 203, 206, 209, 214}},
    {"C1T0SimpleD335", 1, false, 0, 0x0, 335, 0, {37, 45, 54, 57, 62}},
    {"C1T0SetB4D335", 1, true, 0, 0x4, 335, 0, {38, 46, 55, 58, 63}},
    {"C1T0SetB4D335Iso", 1, true, 0, 0x4, 335, 4, {162, 164, 166, 168, 172, 203, 206, 209, 214}},
    {"C1T8SimpleD330", 1, false, 8, 0x0, 330, 0, {33, 45, 57, 62}},
    {"C1T8SetB4D330", 1, true, 8, 0x4, 330, 0, {34, 46, 58, 63}},
    {"C1T8SetB4D330Iso", 1, true, 8, 0x4, 330, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C1T0SimpleD330", 1, false, 0, 0x0, 330, 0, {33, 45, 57, 62}},
    {"C1T0SetB4D330", 1, true, 0, 0x4, 330, 0, {34, 46, 58, 63}},
    {"C1T0SetB4D330Iso", 1, true, 0, 0x4, 330, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C1T8SimpleD350", 1, false, 8, 0x0, 350, 0, {33, 45, 57, 62}},
    {"C1T8SetB4D350", 1, true, 8, 0x4, 350, 0, {34, 46, 58, 63}},
    {"C1T8SetB4D350Iso", 1, true, 8, 0x4, 350, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C1T0SimpleD350", 1, false, 0, 0x0, 350, 0, {33, 45, 57, 62}},
    {"C1T0SetB4D350", 1, true, 0, 0x4, 350, 0, {34, 46, 58, 63}},
    {"C1T0SetB4D350Iso", 1, true, 0, 0x4, 350, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C1T8SimpleD360", 1, false, 8, 0x0, 360, 0, {33, 45, 57, 62}},
    {"C1T8SetB4D360", 1, true, 8, 0x4, 360, 0, {34, 46, 58, 63}},
    {"C1T8SetB4D360Iso", 1, true, 8, 0x4, 360, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C1T0SimpleD360", 1, false, 0, 0x0, 360, 0, {33, 45, 57, 62}},
    {"C1T0SetB4D360", 1, true, 0, 0x4, 360, 0, {34, 46, 58, 63}},
    {"C1T0SetB4D360Iso", 1, true, 0, 0x4, 360, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C1T8SimpleD370", 1, false, 8, 0x0, 370, 0, {33, 45, 57, 62}},
    {"C1T8SetB4D370", 1, true, 8, 0x4, 370, 0, {34, 46, 58, 63}},
    {"C1T8SetB4D370Iso", 1, true, 8, 0x4, 370, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C1T0SimpleD370", 1, false, 0, 0x0, 370, 0, {33, 45, 57, 62}},
    {"C1T0SetB4D370", 1, true, 0, 0x4, 370, 0, {34, 46, 58, 63}},
    {"C1T0SetB4D370Iso", 1, true, 0, 0x4, 370, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C1T8SimpleD352", 1, false, 8, 0x0, 352, 0, {41, 45, 57, 62}},
    {"C1T8SetB4D352", 1, true, 8, 0x4, 352, 0, {42, 46, 58, 63}},
    {"C1T8SetB4D352Iso", 1, true, 8, 0x4, 352, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C1T0SimpleD352", 1, false, 0, 0x0, 352, 0, {41, 45, 57, 62}},
    {"C1T0SetB4D352", 1, true, 0, 0x4, 352, 0, {42, 46, 58, 63}},
    {"C1T0SetB4D352Iso", 1, true, 0, 0x4, 352, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C1T8SimpleD362", 1, false, 8, 0x0, 362, 0, {41, 45, 57, 62}},
    {"C1T8SetB4D362", 1, true, 8, 0x4, 362, 0, {42, 46, 58, 63}},
    {"C1T8SetB4D362Iso", 1, true, 8, 0x4, 362, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C1T0SimpleD362", 1, false, 0, 0x0, 362, 0, {41, 45, 57, 62}},
    {"C1T0SetB4D362", 1, true, 0, 0x4, 362, 0, {42, 46, 58, 63}},
    {"C1T0SetB4D362Iso", 1, true, 0, 0x4, 362, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C1T8SimpleD1", 1, false, 8, 0x0, 1, 0, {}},
    {"C1T8SetB4D1", 1, true, 8, 0x4, 1, 0, {}},
    {"C1T0SimpleD1", 1, false, 0, 0x0, 1, 0, {}},
    {"C1T0SetB4D1", 1, true, 0, 0x4, 1, 0, {}},
    {"C1T8SimpleD351E2", 1, false, 8, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}, 2, false, false},
    {"C1T8SimpleD351E2Mmc", 1, false, 8, 0x0, 351, 0, {41, 45, 52, 57, 62}, 2, true, false},
    {"C1T8SetB4D351E2", 1, true, 8, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}, 2, false, false},
    {"C1T8SetB4D351IsoE2",
     1,
     true,
     8,
     0x4,
     351,
     4,
     {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213},
     2,
     false,
     false},
    {"C1T8SetB4D351E2Mmc", 1, true, 8, 0x4, 351, 0, {42, 46, 53, 58, 63}, 2, true, false},
    {"C1T8SetB4D351IsoE2Mmc", 1, true, 8, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 2, true, false},
    {"C1T0SimpleD351E2", 1, false, 0, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}, 2, false, false},
    {"C1T0SimpleD351E2Mmc", 1, false, 0, 0x0, 351, 0, {41, 45, 52, 57, 62}, 2, true, false},
    {"C1T0SetB4D351E2", 1, true, 0, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}, 2, false, false},
    {"C1T0SetB4D351IsoE2",
     1,
     true,
     0,
     0x4,
     351,
     4,
     {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213},
     2,
     false,
     false},
    {"C1T0SetB4D351E2Mmc", 1, true, 0, 0x4, 351, 0, {42, 46, 53, 58, 63}, 2, true, false},
    {"C1T0SetB4D351IsoE2Mmc", 1, true, 0, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 2, true, false},
    {"C1T8SimpleD351E3", 1, false, 8, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}, 3, false, false},
    {"C1T8SimpleD351E3Mmc", 1, false, 8, 0x0, 351, 0, {41, 45, 52, 57, 62}, 3, true, false},
    {"C1T8SetB4D351E3", 1, true, 8, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}, 3, false, false},
    {"C1T8SetB4D351IsoE3",
     1,
     true,
     8,
     0x4,
     351,
     4,
     {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213},
     3,
     false,
     false},
    {"C1T8SetB4D351E3Mmc", 1, true, 8, 0x4, 351, 0, {42, 46, 53, 58, 63}, 3, true, false},
    {"C1T8SetB4D351IsoE3Mmc", 1, true, 8, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 3, true, false},
    {"C1T0SimpleD351E3", 1, false, 0, 0x0, 351, 0, {41, 45, 52, 57, 62}, 3, false, false},
    {"C1T0SetB4D351E3", 1, true, 0, 0x4, 351, 0, {42, 46, 53, 58, 63}, 3, false, false},
    {"C1T0SetB4D351IsoE3", 1, true, 0, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 3, false, false},
    {"C1T8SimpleD351E6", 1, false, 8, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}, 6, false, false},
    {"C1T8SimpleD351E6Mmc", 1, false, 8, 0x0, 351, 0, {41, 45, 52, 57, 62}, 6, true, false},
    {"C1T8SetB4D351E6", 1, true, 8, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}, 6, false, false},
    {"C1T8SetB4D351IsoE6",
     1,
     true,
     8,
     0x4,
     351,
     4,
     {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213},
     6,
     false,
     false},
    {"C1T8SetB4D351E6Mmc", 1, true, 8, 0x4, 351, 0, {42, 46, 53, 58, 63}, 6, true, false},
    {"C1T8SetB4D351IsoE6Mmc", 1, true, 8, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 6, true, false},
    {"C1T0SimpleD351E6", 1, false, 0, 0x0, 351, 0, {41, 45, 52, 57, 62}, 6, false, false},
    {"C1T0SetB4D351E6", 1, true, 0, 0x4, 351, 0, {42, 46, 53, 58, 63}, 6, false, false},
    {"C1T0SetB4D351IsoE6", 1, true, 0, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 6, false, false},
    {"C2T7SimpleD120", 2, false, 7, 0x0, 120, 0, {45, 57, 62}},
    {"C2T7SetB4D120", 2, true, 7, 0x4, 120, 0, {46, 58, 63}},
    {"C2T7SetB4D120Iso", 2, true, 7, 0x4, 120, 4, {164, 166, 168, 206, 209}},
    {"C2T0SimpleD120", 2, false, 0, 0x0, 120, 0, {57, 62}},
    {"C2T0SetB4D120", 2, true, 0, 0x4, 120, 0, {58, 63}},
    {"C2T0SetB4D120Iso", 2, true, 0, 0x4, 120, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D120", 2, false, 10, 0x2000, 120, 0, {47, 57, 62}},
    {"C2T10SetB2004D120", 2, true, 10, 0x2004, 120, 0, {47, 58, 63}},
    {"C2T10SetB2004D120Iso", 2, true, 10, 0x2004, 120, 4, {47, 166, 168, 206, 209}},
    {"C2T7SimpleD121", 2, false, 7, 0x0, 121, 0, {54, 57, 62}},
    {"C2T7SetB4D121", 2, true, 7, 0x4, 121, 0, {55, 58, 63}},
    {"C2T7SetB4D121Iso", 2, true, 7, 0x4, 121, 4, {166, 168, 172, 206, 209, 214}},
    {"C2T0SimpleD121", 2, false, 0, 0x0, 121, 0, {57, 62}},
    {"C2T0SetB4D121", 2, true, 0, 0x4, 121, 0, {58, 63}},
    {"C2T0SetB4D121Iso", 2, true, 0, 0x4, 121, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D121", 2, false, 10, 0x2000, 121, 0, {56, 57, 62}},
    {"C2T10SetB2004D121", 2, true, 10, 0x2004, 121, 0, {56, 58, 63}},
    {"C2T10SetB2004D121Iso", 2, true, 10, 0x2004, 121, 4, {56, 166, 168, 206, 209}},
    {"C2T7SimpleD220", 2, false, 7, 0x0, 220, 0, {33, 57, 62}},
    {"C2T7SetB4D220", 2, true, 7, 0x4, 220, 0, {34, 58, 63}},
    {"C2T7SetB4D220Iso", 2, true, 7, 0x4, 220, 4, {161, 166, 168, 202, 206, 209}},
    {"C2T0SimpleD220", 2, false, 0, 0x0, 220, 0, {57, 62}},
    {"C2T0SetB4D220", 2, true, 0, 0x4, 220, 0, {58, 63}},
    {"C2T0SetB4D220Iso", 2, true, 0, 0x4, 220, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D220", 2, false, 10, 0x2000, 220, 0, {35, 57, 62}},
    {"C2T10SetB2004D220", 2, true, 10, 0x2004, 220, 0, {35, 58, 63}},
    {"C2T10SetB2004D220Iso", 2, true, 10, 0x2004, 220, 4, {35, 166, 168, 206, 209}},
    {"C2T7SimpleD222", 2, false, 7, 0x0, 222, 0, {41, 45, 57, 62}},
    {"C2T7SetB4D222", 2, true, 7, 0x4, 222, 0, {42, 46, 58, 63}},
    {"C2T7SetB4D222Iso", 2, true, 7, 0x4, 222, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C2T0SimpleD222", 2, false, 0, 0x0, 222, 0, {57, 62}},
    {"C2T0SetB4D222", 2, true, 0, 0x4, 222, 0, {58, 63}},
    {"C2T0SetB4D222Iso", 2, true, 0, 0x4, 222, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D222", 2, false, 10, 0x2000, 222, 0, {43, 47, 57, 62}},
    {"C2T10SetB2004D222", 2, true, 10, 0x2004, 222, 0, {43, 47, 58, 63}},
    {"C2T10SetB2004D222Iso", 2, true, 10, 0x2004, 222, 4, {43, 47, 166, 168, 206, 209}},
    {"C2T7SimpleD223", 2, false, 7, 0x0, 223, 0, {37, 57, 62}},
    {"C2T7SetB4D223", 2, true, 7, 0x4, 223, 0, {38, 58, 63}},
    {"C2T7SetB4D223Iso", 2, true, 7, 0x4, 223, 4, {162, 166, 168, 203, 206, 209}},
    {"C2T0SimpleD223", 2, false, 0, 0x0, 223, 0, {57, 62}},
    {"C2T0SetB4D223", 2, true, 0, 0x4, 223, 0, {58, 63}},
    {"C2T0SetB4D223Iso", 2, true, 0, 0x4, 223, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D223", 2, false, 10, 0x2000, 223, 0, {39, 57, 62}},
    {"C2T10SetB2004D223", 2, true, 10, 0x2004, 223, 0, {39, 58, 63}},
    {"C2T10SetB2004D223Iso", 2, true, 10, 0x2004, 223, 4, {39, 166, 168, 206, 209}},
    {"C2T7SimpleD230", 2, false, 7, 0x0, 230, 0, {33, 57, 62}},
    {"C2T7SetB4D230", 2, true, 7, 0x4, 230, 0, {34, 58, 63}},
    {"C2T7SetB4D230Iso", 2, true, 7, 0x4, 230, 4, {161, 166, 168, 202, 206, 209}},
    {"C2T0SimpleD230", 2, false, 0, 0x0, 230, 0, {57, 62}},
    {"C2T0SetB4D230", 2, true, 0, 0x4, 230, 0, {58, 63}},
    {"C2T0SetB4D230Iso", 2, true, 0, 0x4, 230, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D230", 2, false, 10, 0x2000, 230, 0, {35, 57, 62}},
    {"C2T10SetB2004D230", 2, true, 10, 0x2004, 230, 0, {35, 58, 63}},
    {"C2T10SetB2004D230Iso", 2, true, 10, 0x2004, 230, 4, {35, 166, 168, 206, 209}},
    {"C2T7SimpleD232", 2, false, 7, 0x0, 232, 0, {41, 45, 57, 62}},
    {"C2T7SetB4D232", 2, true, 7, 0x4, 232, 0, {42, 46, 58, 63}},
    {"C2T7SetB4D232Iso", 2, true, 7, 0x4, 232, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C2T0SimpleD232", 2, false, 0, 0x0, 232, 0, {57, 62}},
    {"C2T0SetB4D232", 2, true, 0, 0x4, 232, 0, {58, 63}},
    {"C2T0SetB4D232Iso", 2, true, 0, 0x4, 232, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D232", 2, false, 10, 0x2000, 232, 0, {43, 47, 57, 62}},
    {"C2T10SetB2004D232", 2, true, 10, 0x2004, 232, 0, {43, 47, 58, 63}},
    {"C2T10SetB2004D232Iso", 2, true, 10, 0x2004, 232, 4, {43, 47, 166, 168, 206, 209}},
    {"C2T7SimpleD233", 2, false, 7, 0x0, 233, 0, {37, 57, 62, 68, 70}},
    {"C2T7SimpleD233Mmc", 2, false, 7, 0x0, 233, 0, {37, 57, 62}, 7, true, false},
    {"C2T7SetB4D233", 2, true, 7, 0x4, 233, 0, {38, 58, 63, 69, 71}},
    {"C2T7SetB4D233Iso", 2, true, 7, 0x4, 233, 4, {162, 166, 168, 170, 171, 203, 206, 209, 212, 213}},
    {"C2T7SetB4D233Mmc", 2, true, 7, 0x4, 233, 0, {38, 58, 63}, 7, true, false},
    {"C2T7SetB4D233IsoMmc", 2, true, 7, 0x4, 233, 4, {162, 166, 168, 203, 206, 209}, 7, true, false},
    {"C2T0SimpleD233", 2, false, 0, 0x0, 233, 0, {57, 62}},
    {"C2T0SetB4D233", 2, true, 0, 0x4, 233, 0, {58, 63}},
    {"C2T0SetB4D233Iso", 2, true, 0, 0x4, 233, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D233", 2, false, 10, 0x2000, 233, 0, {39, 57, 62}},
    {"C2T10SetB2004D233", 2, true, 10, 0x2004, 233, 0, {39, 58, 63}},
    {"C2T10SetB2004D233Iso", 2, true, 10, 0x2004, 233, 4, {39, 166, 168, 206, 209}},
    {"C2T7SimpleD250", 2, false, 7, 0x0, 250, 0, {33, 45, 57, 62}},
    {"C2T7SetB4D250", 2, true, 7, 0x4, 250, 0, {34, 46, 58, 63}},
    {"C2T7SetB4D250Iso", 2, true, 7, 0x4, 250, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C2T0SimpleD250", 2, false, 0, 0x0, 250, 0, {57, 62}},
    {"C2T0SetB4D250", 2, true, 0, 0x4, 250, 0, {58, 63}},
    {"C2T0SetB4D250Iso", 2, true, 0, 0x4, 250, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D250", 2, false, 10, 0x2000, 250, 0, {35, 47, 57, 62}},
    {"C2T10SetB2004D250", 2, true, 10, 0x2004, 250, 0, {35, 47, 58, 63}},
    {"C2T10SetB2004D250Iso", 2, true, 10, 0x2004, 250, 4, {35, 47, 166, 168, 206, 209}},
    {"C2T7SimpleD253", 2, false, 7, 0x0, 253, 0, {37, 45, 57, 62, 68, 70}},
    {"C2T7SimpleD253Mmc", 2, false, 7, 0x0, 253, 0, {37, 45, 57, 62}, 7, true, false},
    {"C2T7SetB4D253", 2, true, 7, 0x4, 253, 0, {38, 46, 58, 63, 69, 71}},
    {"C2T7SetB4D253Iso", 2, true, 7, 0x4, 253, 4, {162, 164, 166, 168, 170, 171, 203, 206, 209, 212, 213}},
    {"C2T7SetB4D253Mmc", 2, true, 7, 0x4, 253, 0, {38, 46, 58, 63}, 7, true, false},
    {"C2T7SetB4D253IsoMmc", 2, true, 7, 0x4, 253, 4, {162, 164, 166, 168, 203, 206, 209}, 7, true, false},
    {"C2T0SimpleD253", 2, false, 0, 0x0, 253, 0, {57, 62}},
    {"C2T0SetB4D253", 2, true, 0, 0x4, 253, 0, {58, 63}},
    {"C2T0SetB4D253Iso", 2, true, 0, 0x4, 253, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D253", 2, false, 10, 0x2000, 253, 0, {39, 47, 57, 62}},
    {"C2T10SetB2004D253", 2, true, 10, 0x2004, 253, 0, {39, 47, 58, 63}},
    {"C2T10SetB2004D253Iso", 2, true, 10, 0x2004, 253, 4, {39, 47, 166, 168, 206, 209}},
    {"C2T7SimpleD260", 2, false, 7, 0x0, 260, 0, {33, 45, 57, 62}},
    {"C2T7SetB4D260", 2, true, 7, 0x4, 260, 0, {34, 46, 58, 63}},
    {"C2T7SetB4D260Iso", 2, true, 7, 0x4, 260, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C2T0SimpleD260", 2, false, 0, 0x0, 260, 0, {57, 62}},
    {"C2T0SetB4D260", 2, true, 0, 0x4, 260, 0, {58, 63}},
    {"C2T0SetB4D260Iso", 2, true, 0, 0x4, 260, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D260", 2, false, 10, 0x2000, 260, 0, {35, 47, 57, 62, 249, 250}},
    {"C2T10SetB2004D260", 2, true, 10, 0x2004, 260, 0, {35, 47, 58, 63, 249, 250}},
    {"C2T10SetB2004D260Iso", 2, true, 10, 0x2004, 260, 4, {35, 47, 166, 168, 206, 209, 249, 250}},
    {"C2T7SimpleD262", 2, false, 7, 0x0, 262, 0, {33, 45, 57, 62}},
    {"C2T7SetB4D262", 2, true, 7, 0x4, 262, 0, {33, 46, 58, 63}},
    {"C2T7SetB4D262Iso", 2, true, 7, 0x4, 262, 4, {33, 164, 166, 168, 206, 209}},
    {"C2T0SimpleD262", 2, false, 0, 0x0, 262, 0, {57, 62}},
    {"C2T0SetB4D262", 2, true, 0, 0x4, 262, 0, {58, 63}},
    {"C2T0SetB4D262Iso", 2, true, 0, 0x4, 262, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D262", 2, false, 10, 0x2000, 262, 0, {33, 47, 57, 62}},
    {"C2T10SetB2004D262", 2, true, 10, 0x2004, 262, 0, {33, 47, 58, 63}},
    {"C2T10SetB2004D262Iso", 2, true, 10, 0x2004, 262, 4, {33, 47, 166, 168, 206, 209}},
    {"C2T7SimpleD263", 2, false, 7, 0x0, 263, 0, {37, 57, 62}},
    {"C2T7SetB4D263", 2, true, 7, 0x4, 263, 0, {38, 58, 63}},
    {"C2T7SetB4D263Iso", 2, true, 7, 0x4, 263, 4, {162, 166, 168, 203, 206, 209}},
    {"C2T0SimpleD263", 2, false, 0, 0x0, 263, 0, {57, 62}},
    {"C2T0SetB4D263", 2, true, 0, 0x4, 263, 0, {58, 63}},
    {"C2T0SetB4D263Iso", 2, true, 0, 0x4, 263, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D263", 2, false, 10, 0x2000, 263, 0, {39, 57, 62}},
    {"C2T10SetB2004D263", 2, true, 10, 0x2004, 263, 0, {39, 58, 63}},
    {"C2T10SetB2004D263Iso", 2, true, 10, 0x2004, 263, 4, {39, 166, 168, 206, 209}},
    {"C2T7SimpleD270", 2, false, 7, 0x0, 270, 0, {33, 45, 57, 62}},
    {"C2T7SetB4D270", 2, true, 7, 0x4, 270, 0, {34, 46, 58, 63}},
    {"C2T7SetB4D270Iso", 2, true, 7, 0x4, 270, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C2T0SimpleD270", 2, false, 0, 0x0, 270, 0, {57, 62}},
    {"C2T0SetB4D270", 2, true, 0, 0x4, 270, 0, {58, 63}},
    {"C2T0SetB4D270Iso", 2, true, 0, 0x4, 270, 4, {166, 168, 206, 209}},
    {"C2T10SimpleB2000D270", 2, false, 10, 0x2000, 270, 0, {35, 47, 57, 62, 249, 250}},
    {"C2T10SetB2004D270", 2, true, 10, 0x2004, 270, 0, {35, 47, 58, 63, 249, 250}},
    {"C2T10SetB2004D270Iso", 2, true, 10, 0x2004, 270, 4, {35, 47, 166, 168, 206, 209, 249, 250}},
    {"C2T7SimpleD221", 2, false, 7, 0x0, 221, 0, {41, 45, 54, 57, 62}},
    {"C2T7SetB4D221", 2, true, 7, 0x4, 221, 0, {42, 46, 55, 58, 63}},
    {"C2T7SetB4D221Iso", 2, true, 7, 0x4, 221, 4, {163, 164, 166, 168, 172, 204, 206, 209, 214}},
    {"C2T0SimpleD221", 2, false, 0, 0x0, 221, 0, {20, 62}},
    {"C2T0SetB4D221", 2, true, 0, 0x4, 221, 0, {21, 63}},
    {"C2T0SetB4D221Iso", 2, true, 0, 0x4, 221, 4, {157, 168, 200, 209}},
    {"C2T10SimpleB2000D221", 2, false, 10, 0x2000, 221, 0, {20, 43, 47, 56, 62}},
    {"C2T10SetB2004D221", 2, true, 10, 0x2004, 221, 0, {21, 43, 47, 56, 63}},
    {"C2T10SetB2004D221Iso", 2, true, 10, 0x2004, 221, 4, {43, 47, 56, 157, 168, 200, 209}},
    {"C2T7SimpleD231", 2, false, 7, 0x0, 231, 0, {41, 45, 54, 57, 62}},
    {"C2T7SetB4D231", 2, true, 7, 0x4, 231, 0, {42, 46, 55, 58, 63}},
    {"C2T7SetB4D231Iso", 2, true, 7, 0x4, 231, 4, {163, 164, 166, 168, 172, 204, 206, 209, 214}},
    {"C2T0SimpleD231", 2, false, 0, 0x0, 231, 0, {20, 62}},
    {"C2T0SetB4D231", 2, true, 0, 0x4, 231, 0, {21, 63}},
    {"C2T0SetB4D231Iso", 2, true, 0, 0x4, 231, 4, {157, 168, 200, 209}},
    {"C2T10SimpleB2000D231", 2, false, 10, 0x2000, 231, 0, {20, 43, 47, 56, 62}},
    {"C2T10SetB2004D231", 2, true, 10, 0x2004, 231, 0, {21, 43, 47, 56, 63}},
    {"C2T10SetB2004D231Iso", 2, true, 10, 0x2004, 231, 4, {43, 47, 56, 157, 168, 200, 209}},
    {"C2T7SimpleD1", 2, false, 7, 0x0, 1, 0, {}},
    {"C2T7SetB4D1", 2, true, 7, 0x4, 1, 0, {}},
    {"C2T0SimpleD1", 2, false, 0, 0x0, 1, 0, {}},
    {"C2T0SetB4D1", 2, true, 0, 0x4, 1, 0, {}},
    {"C2T10SimpleB2000D1", 2, false, 10, 0x2000, 1, 0, {}},
    {"C2T10SetB2004D1", 2, true, 10, 0x2004, 1, 0, {}},
    {"C2T10SetD260", 2, true, 10, 0x0, 260, 0, {}},
    {"C2T10SetB4D260", 2, true, 10, 0x4, 260, 0, {58, 63}},
    {"C2T10SetB4D260Iso", 2, true, 10, 0x4, 260, 4, {166, 168, 206, 209}},
    {"C3T11SimpleD160", 3, false, 11, 0x0, 160, 0, {47}},
    {"C3T11SetB4D160", 3, true, 11, 0x4, 160, 0, {47}},
    {"C3T0SimpleD160", 3, false, 0, 0x0, 160, 0, {57, 62}},
    {"C3T0SetB4D160", 3, true, 0, 0x4, 160, 0, {58, 63}},
    {"C3T0SetB4D160Iso", 3, true, 0, 0x4, 160, 4, {166, 168, 206, 209}},
    {"C3T9SimpleD160", 3, false, 9, 0x0, 160, 0, {48, 59, 65}},
    {"C3T9SetB4D160", 3, true, 9, 0x4, 160, 0, {48, 59, 65}},
    {"C3T14SimpleD160", 3, false, 14, 0x0, 160, 0, {47, 48, 57, 59, 62, 65}},
    {"C3T14SetB4D160", 3, true, 14, 0x4, 160, 0, {47, 48, 58, 59, 63, 65}},
    {"C3T14SetB4D160Iso", 3, true, 14, 0x4, 160, 4, {47, 48, 59, 65, 166, 168, 206, 209}},
    {"C3T11SimpleD263", 3, false, 11, 0x0, 263, 0, {39}},
    {"C3T11SetB4D263", 3, true, 11, 0x4, 263, 0, {39, 58, 63}},
    {"C3T11SetB4D263Iso", 3, true, 11, 0x4, 263, 4, {39, 166, 168, 206, 209}},
    {"C3T0SimpleD263", 3, false, 0, 0x0, 263, 0, {57, 59, 62, 65}},
    {"C3T0SetB4D263", 3, true, 0, 0x4, 263, 0, {58, 63}},
    {"C3T0SetB4D263Iso", 3, true, 0, 0x4, 263, 4, {166, 168, 206, 209}},
    {"C3T9SimpleD263", 3, false, 9, 0x0, 263, 0, {40, 59, 65}},
    {"C3T9SetB4D263", 3, true, 9, 0x4, 263, 0, {40, 58, 59, 63, 65}},
    {"C3T9SetB4D263Iso", 3, true, 9, 0x4, 263, 4, {40, 59, 65, 166, 168, 206, 209}},
    {"C3T14SimpleD263", 3, false, 14, 0x0, 263, 0, {39, 40, 57, 59, 62, 65}},
    {"C3T14SetB4D263", 3, true, 14, 0x4, 263, 0, {39, 40, 58, 59, 63, 65}},
    {"C3T14SetB4D263Iso", 3, true, 14, 0x4, 263, 4, {39, 40, 59, 65, 166, 168, 206, 209}},
    {"C3T11SimpleD262", 3, false, 11, 0x0, 262, 0, {47}},
    {"C3T11SetB4D262", 3, true, 11, 0x4, 262, 0, {47}},
    {"C3T0SimpleD262", 3, false, 0, 0x0, 262, 0, {57, 62}},
    {"C3T0SetB4D262", 3, true, 0, 0x4, 262, 0, {58, 63}},
    {"C3T0SetB4D262Iso", 3, true, 0, 0x4, 262, 4, {166, 168, 206, 209}},
    {"C3T9SimpleD262", 3, false, 9, 0x0, 262, 0, {36, 48, 59, 65}},
    {"C3T9SetB4D262", 3, true, 9, 0x4, 262, 0, {36, 48, 59, 65}},
    {"C3T14SimpleD262", 3, false, 14, 0x0, 262, 0, {35, 36, 47, 48, 57, 59, 62, 65}},
    {"C3T14SetB4D262", 3, true, 14, 0x4, 262, 0, {35, 36, 47, 48, 58, 59, 63, 65}},
    {"C3T14SetB4D262Iso", 3, true, 14, 0x4, 262, 4, {35, 36, 47, 48, 59, 65, 166, 168, 206, 209}},
    {"C3T11SimpleD260", 3, false, 11, 0x0, 260, 0, {47}},
    {"C3T11SetB4D260", 3, true, 11, 0x4, 260, 0, {47}},
    {"C3T0SimpleD260", 3, false, 0, 0x0, 260, 0, {57, 62}},
    {"C3T0SetB4D260", 3, true, 0, 0x4, 260, 0, {58, 63}},
    {"C3T0SetB4D260Iso", 3, true, 0, 0x4, 260, 4, {166, 168, 206, 209}},
    {"C3T9SimpleD260", 3, false, 9, 0x0, 260, 0, {36, 48, 59, 65}},
    {"C3T9SetB4D260", 3, true, 9, 0x4, 260, 0, {36, 48, 59, 65}},
    {"C3T14SimpleD260", 3, false, 14, 0x0, 260, 0, {35, 36, 57, 62}},
    {"C3T14SetB4D260", 3, true, 14, 0x4, 260, 0, {35, 36, 58, 63}},
    {"C3T14SetB4D260Iso", 3, true, 14, 0x4, 260, 4, {35, 36, 166, 168, 206, 209}},
    {"C3T11SimpleD362", 3, false, 11, 0x0, 362, 0, {43, 47}},
    {"C3T11SetB4D362", 3, true, 11, 0x4, 362, 0, {43, 47}},
    {"C3T0SimpleD362", 3, false, 0, 0x0, 362, 0, {57, 62}},
    {"C3T0SetB4D362", 3, true, 0, 0x4, 362, 0, {58, 63}},
    {"C3T0SetB4D362Iso", 3, true, 0, 0x4, 362, 4, {166, 168, 206, 209}},
    {"C3T9SimpleD362", 3, false, 9, 0x0, 362, 0, {44, 48, 59, 65}},
    {"C3T9SetB4D362", 3, true, 9, 0x4, 362, 0, {44, 48, 59, 65}},
    {"C3T14SimpleD362", 3, false, 14, 0x0, 362, 0, {43, 44, 47, 48, 57, 59, 62, 65}},
    {"C3T14SetB4D362", 3, true, 14, 0x4, 362, 0, {43, 44, 47, 48, 58, 59, 63, 65}},
    {"C3T14SetB4D362Iso", 3, true, 14, 0x4, 362, 4, {43, 44, 47, 48, 59, 65, 166, 168, 206, 209}},
    {"C3T11SimpleD360", 3, false, 11, 0x0, 360, 0, {47}},
    {"C3T11SetB4D360", 3, true, 11, 0x4, 360, 0, {47}},
    {"C3T0SimpleD360", 3, false, 0, 0x0, 360, 0, {57, 62}},
    {"C3T0SetB4D360", 3, true, 0, 0x4, 360, 0, {58, 63}},
    {"C3T0SetB4D360Iso", 3, true, 0, 0x4, 360, 4, {166, 168, 206, 209}},
    {"C3T9SimpleD360", 3, false, 9, 0x0, 360, 0, {36, 48, 59, 65}},
    {"C3T9SetB4D360", 3, true, 9, 0x4, 360, 0, {36, 48, 59, 65}},
    {"C3T14SimpleD360", 3, false, 14, 0x0, 360, 0, {35, 36, 47, 48, 57, 59, 62, 65}},
    {"C3T14SetB4D360", 3, true, 14, 0x4, 360, 0, {35, 36, 47, 48, 58, 59, 63, 65}},
    {"C3T14SetB4D360Iso", 3, true, 14, 0x4, 360, 4, {35, 36, 47, 48, 59, 65, 166, 168, 206, 209}},
    {"C3T11SimpleD562", 3, false, 11, 0x0, 562, 0, {43, 47}},
    {"C3T11SetB4D562", 3, true, 11, 0x4, 562, 0, {43, 47, 58, 63}},
    {"C3T11SetB4D562Iso", 3, true, 11, 0x4, 562, 4, {43, 47, 166, 168, 206, 209}},
    {"C3T0SimpleD562", 3, false, 0, 0x0, 562, 0, {57, 62}},
    {"C3T0SetB4D562", 3, true, 0, 0x4, 562, 0, {58, 63}},
    {"C3T0SetB4D562Iso", 3, true, 0, 0x4, 562, 4, {166, 168, 206, 209}},
    {"C3T9SimpleD562", 3, false, 9, 0x0, 562, 0, {44, 48, 59, 65}},
    {"C3T9SetB4D562", 3, true, 9, 0x4, 562, 0, {44, 48, 58, 59, 63, 65}},
    {"C3T9SetB4D562Iso", 3, true, 9, 0x4, 562, 4, {44, 48, 59, 65, 166, 168, 206, 209}},
    {"C3T14SimpleD562", 3, false, 14, 0x0, 562, 0, {43, 44, 47, 48, 57, 59, 62, 65}},
    {"C3T14SetB4D562", 3, true, 14, 0x4, 562, 0, {43, 44, 47, 48, 58, 59, 63, 65}},
    {"C3T14SetB4D562Iso", 3, true, 14, 0x4, 562, 4, {43, 44, 47, 48, 59, 65, 166, 168, 206, 209}},
    {"C3T11SimpleD560", 3, false, 11, 0x0, 560, 0, {47}},
    {"C3T11SetB4D560", 3, true, 11, 0x4, 560, 0, {47}},
    {"C3T0SimpleD560", 3, false, 0, 0x0, 560, 0, {57, 62}},
    {"C3T0SetB4D560", 3, true, 0, 0x4, 560, 0, {58, 63}},
    {"C3T0SetB4D560Iso", 3, true, 0, 0x4, 560, 4, {166, 168, 206, 209}},
    {"C3T9SimpleD560", 3, false, 9, 0x0, 560, 0, {36, 48, 59, 65}},
    {"C3T9SetB4D560", 3, true, 9, 0x4, 560, 0, {36, 48, 59, 65}},
    {"C3T14SimpleD560", 3, false, 14, 0x0, 560, 0, {35, 36, 47, 48, 57, 59, 62, 65}},
    {"C3T14SetB4D560", 3, true, 14, 0x4, 560, 0, {35, 36, 47, 48, 58, 59, 63, 65}},
    {"C3T14SetB4D560Iso", 3, true, 14, 0x4, 560, 4, {35, 36, 47, 48, 59, 65, 166, 168, 206, 209}},
    {"C3T11SimpleD660", 3, false, 11, 0x0, 660, 0, {47}},
    {"C3T11SetB4D660", 3, true, 11, 0x4, 660, 0, {47}},
    {"C3T0SimpleD660", 3, false, 0, 0x0, 660, 0, {57, 62}},
    {"C3T0SetB4D660", 3, true, 0, 0x4, 660, 0, {58, 63}},
    {"C3T0SetB4D660Iso", 3, true, 0, 0x4, 660, 4, {166, 168, 206, 209}},
    {"C3T9SimpleD660", 3, false, 9, 0x0, 660, 0, {36, 48, 59, 65}},
    {"C3T9SetB4D660", 3, true, 9, 0x4, 660, 0, {36, 48, 59, 65}},
    {"C3T14SimpleD660", 3, false, 14, 0x0, 660, 0, {35, 36, 47, 48, 57, 59, 62, 65}},
    {"C3T14SetB4D660", 3, true, 14, 0x4, 660, 0, {35, 36, 47, 48, 58, 59, 63, 65}},
    {"C3T14SetB4D660Iso", 3, true, 14, 0x4, 660, 4, {35, 36, 47, 48, 59, 65, 166, 168, 206, 209}},
    {"C3T11SimpleD662", 3, false, 11, 0x0, 662, 0, {47}},
    {"C3T11SetB4D662", 3, true, 11, 0x4, 662, 0, {47}},
    {"C3T0SimpleD662", 3, false, 0, 0x0, 662, 0, {57, 62}},
    {"C3T0SetB4D662", 3, true, 0, 0x4, 662, 0, {58, 63}},
    {"C3T0SetB4D662Iso", 3, true, 0, 0x4, 662, 4, {166, 168, 206, 209}},
    {"C3T9SimpleD662", 3, false, 9, 0x0, 662, 0, {36, 48, 59, 65}},
    {"C3T9SetB4D662", 3, true, 9, 0x4, 662, 0, {36, 48, 59, 65}},
    {"C3T14SimpleD662", 3, false, 14, 0x0, 662, 0, {35, 36, 47, 48, 57, 59, 62, 65}},
    {"C3T14SetB4D662", 3, true, 14, 0x4, 662, 0, {35, 36, 47, 48, 58, 59, 63, 65}},
    {"C3T14SetB4D662Iso", 3, true, 14, 0x4, 662, 4, {35, 36, 47, 48, 59, 65, 166, 168, 206, 209}},
    {"C3T11SimpleD670", 3, false, 11, 0x0, 670, 0, {47}},
    {"C3T11SetB4D670", 3, true, 11, 0x4, 670, 0, {47}},
    {"C3T0SimpleD670", 3, false, 0, 0x0, 670, 0, {57, 62}},
    {"C3T0SetB4D670", 3, true, 0, 0x4, 670, 0, {58, 63}},
    {"C3T0SetB4D670Iso", 3, true, 0, 0x4, 670, 4, {166, 168, 206, 209}},
    {"C3T9SimpleD670", 3, false, 9, 0x0, 670, 0, {36, 48, 59, 65}},
    {"C3T9SetB4D670", 3, true, 9, 0x4, 670, 0, {36, 48, 59, 65}},
    {"C3T14SimpleD670", 3, false, 14, 0x0, 670, 0, {35, 36, 47, 48, 57, 59, 62, 65}},
    {"C3T14SetB4D670", 3, true, 14, 0x4, 670, 0, {35, 36, 47, 48, 58, 59, 63, 65}},
    {"C3T14SetB4D670Iso", 3, true, 14, 0x4, 670, 4, {35, 36, 47, 48, 59, 65, 166, 168, 206, 209}},
    {"C3T11SimpleD1", 3, false, 11, 0x0, 1, 0, {}},
    {"C3T11SetB4D1", 3, true, 11, 0x4, 1, 0, {}},
    {"C3T0SimpleD1", 3, false, 0, 0x0, 1, 0, {}},
    {"C3T0SetB4D1", 3, true, 0, 0x4, 1, 0, {}},
    {"C3T9SimpleD1", 3, false, 9, 0x0, 1, 0, {}},
    {"C3T9SetB4D1", 3, true, 9, 0x4, 1, 0, {}},
    {"C3T14SimpleD1", 3, false, 14, 0x0, 1, 0, {}},
    {"C3T14SetB4D1", 3, true, 14, 0x4, 1, 0, {}},
    {"C3T15SimpleD160", 3, false, 15, 0x0, 160, 0, {48, 59, 65}},
    {"C3T15SetB4D160", 3, true, 15, 0x4, 160, 0, {48, 59, 65}},
    {"C3T15SimpleD260", 3, false, 15, 0x0, 260, 0, {36, 48, 59, 65}},
    {"C3T15SetB4D260", 3, true, 15, 0x4, 260, 0, {36, 48, 59, 65}},
    {"C3T15SimpleD362", 3, false, 15, 0x0, 362, 0, {44, 48, 59, 65}},
    {"C3T15SetB4D362", 3, true, 15, 0x4, 362, 0, {44, 48, 59, 65}},
    {"C3T15SimpleD263", 3, false, 15, 0x0, 263, 0, {40, 59, 65}},
    {"C3T15SetB4D263", 3, true, 15, 0x4, 263, 0, {40, 58, 59, 63, 65}},
    {"C3T15SetB4D263Iso", 3, true, 15, 0x4, 263, 4, {40, 59, 65, 166, 168, 206, 209}},
    {"C3T16SimpleD160", 3, false, 16, 0x0, 160, 0, {48, 59, 65}},
    {"C3T16SetB4D160", 3, true, 16, 0x4, 160, 0, {48, 59, 65}},
    {"C3T16SimpleD260", 3, false, 16, 0x0, 260, 0, {36, 48, 59, 65}},
    {"C3T16SetB4D260", 3, true, 16, 0x4, 260, 0, {36, 48, 59, 65}},
    {"C3T16SimpleD362", 3, false, 16, 0x0, 362, 0, {44, 48, 59, 65}},
    {"C3T16SetB4D362", 3, true, 16, 0x4, 362, 0, {44, 48, 59, 65}},
    {"C3T16SimpleD263", 3, false, 16, 0x0, 263, 0, {40, 59, 65}},
    {"C3T16SetB4D263", 3, true, 16, 0x4, 263, 0, {40, 58, 59, 63, 65}},
    {"C3T16SetB4D263Iso", 3, true, 16, 0x4, 263, 4, {40, 59, 65, 166, 168, 206, 209}},
    {"C3T17SimpleD160", 3, false, 17, 0x0, 160, 0, {48, 59, 65}},
    {"C3T17SetB4D160", 3, true, 17, 0x4, 160, 0, {48, 59, 65}},
    {"C3T17SimpleD260", 3, false, 17, 0x0, 260, 0, {36, 48, 59, 65}},
    {"C3T17SetB4D260", 3, true, 17, 0x4, 260, 0, {36, 48, 59, 65}},
    {"C3T17SimpleD362", 3, false, 17, 0x0, 362, 0, {44, 48, 59, 65}},
    {"C3T17SetB4D362", 3, true, 17, 0x4, 362, 0, {44, 48, 59, 65}},
    {"C3T17SimpleD263", 3, false, 17, 0x0, 263, 0, {40, 59, 65}},
    {"C3T17SetB4D263", 3, true, 17, 0x4, 263, 0, {40, 58, 59, 63, 65}},
    {"C3T17SetB4D263Iso", 3, true, 17, 0x4, 263, 4, {40, 59, 65, 166, 168, 206, 209}},
    {"C4T0SimpleD150", 4, false, 0, 0x0, 150, 0, {45, 57, 62}},
    {"C4T0SetB4D150", 4, true, 0, 0x4, 150, 0, {46, 58, 63}},
    {"C4T0SetB4D150Iso", 4, true, 0, 0x4, 150, 4, {164, 166, 168, 206, 209}},
    {"C4T0SimpleD151", 4, false, 0, 0x0, 151, 0, {45, 57, 62}},
    {"C4T0SetB4D151", 4, true, 0, 0x4, 151, 0, {46, 58, 63}},
    {"C4T0SetB4D151Iso", 4, true, 0, 0x4, 151, 4, {164, 166, 168, 206, 209}},
    {"C4T0SimpleD253", 4, false, 0, 0x0, 253, 0, {37, 38, 45, 46, 57, 58, 62, 63}},
    {"C4T0SimpleD253Iso", 4, false, 0, 0x0, 253, 4, {37, 45, 57, 62, 162, 164, 166, 168, 203, 206, 209}},
    {"C4T0SetB4D253", 4, true, 0, 0x4, 253, 0, {38, 46, 58, 63}},
    {"C4T0SetB4D253Iso", 4, true, 0, 0x4, 253, 4, {162, 164, 166, 168, 203, 206, 209}},
    {"C4T0SimpleD250", 4, false, 0, 0x0, 250, 0, {33, 45, 57, 62}},
    {"C4T0SetB4D250", 4, true, 0, 0x4, 250, 0, {34, 46, 58, 63}},
    {"C4T0SetB4D250Iso", 4, true, 0, 0x4, 250, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C4T0SimpleD351", 4, false, 0, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C4T0SimpleD351Mmc", 4, false, 0, 0x0, 351, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C4T0SetB4D351", 4, true, 0, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C4T0SetB4D351Iso", 4, true, 0, 0x4, 351, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C4T0SetB4D351Mmc", 4, true, 0, 0x4, 351, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C4T0SetB4D351IsoMmc", 4, true, 0, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C4T0SimpleD551", 4, false, 0, 0x0, 551, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C4T0SimpleD551Mmc", 4, false, 0, 0x0, 551, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C4T0SetB4D551", 4, true, 0, 0x4, 551, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C4T0SetB4D551Iso", 4, true, 0, 0x4, 551, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C4T0SetB4D551Mmc", 4, true, 0, 0x4, 551, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C4T0SetB4D551IsoMmc", 4, true, 0, 0x4, 551, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C4T0SimpleD352", 4, false, 0, 0x0, 352, 0, {41, 45, 57, 62}},
    {"C4T0SetB4D352", 4, true, 0, 0x4, 352, 0, {42, 46, 58, 63}},
    {"C4T0SetB4D352Iso", 4, true, 0, 0x4, 352, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C4T0SimpleD552", 4, false, 0, 0x0, 552, 0, {41, 45, 57, 62}},
    {"C4T0SetB4D552", 4, true, 0, 0x4, 552, 0, {42, 46, 58, 63}},
    {"C4T0SetB4D552Iso", 4, true, 0, 0x4, 552, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C4T0SimpleD562", 4, false, 0, 0x0, 562, 0, {41, 45, 57, 62}},
    {"C4T0SetB4D562", 4, true, 0, 0x4, 562, 0, {42, 46, 58, 63}},
    {"C4T0SetB4D562Iso", 4, true, 0, 0x4, 562, 4, {163, 164, 166, 168, 204, 206, 209}},
    {"C4T0SimpleD350", 4, false, 0, 0x0, 350, 0, {33, 45, 57, 62}},
    {"C4T0SetB4D350", 4, true, 0, 0x4, 350, 0, {34, 46, 58, 63}},
    {"C4T0SetB4D350Iso", 4, true, 0, 0x4, 350, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C4T0SimpleD550", 4, false, 0, 0x0, 550, 0, {33, 45, 57, 62}},
    {"C4T0SetB4D550", 4, true, 0, 0x4, 550, 0, {34, 46, 58, 63}},
    {"C4T0SetB4D550Iso", 4, true, 0, 0x4, 550, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C4T0SimpleD560", 4, false, 0, 0x0, 560, 0, {33, 45, 57, 62}},
    {"C4T0SetB4D560", 4, true, 0, 0x4, 560, 0, {34, 46, 58, 63}},
    {"C4T0SetB4D560Iso", 4, true, 0, 0x4, 560, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C4T0SimpleD570", 4, false, 0, 0x0, 570, 0, {33, 45, 57, 62}},
    {"C4T0SetB4D570", 4, true, 0, 0x4, 570, 0, {34, 46, 58, 63}},
    {"C4T0SetB4D570Iso", 4, true, 0, 0x4, 570, 4, {161, 164, 166, 168, 202, 206, 209}},
    {"C4T0SimpleD1", 4, false, 0, 0x0, 1, 0, {}},
    {"C4T0SetB4D1", 4, true, 0, 0x4, 1, 0, {}},
    {"C4T2SimpleD351", 4, false, 2, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C4T2SimpleD351Mmc", 4, false, 2, 0x0, 351, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C4T2SetB4D351", 4, true, 2, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C4T2SetB4D351Iso", 4, true, 2, 0x4, 351, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C4T2SetB4D351Mmc", 4, true, 2, 0x4, 351, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C4T2SetB4D351IsoMmc", 4, true, 2, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C4T2SimpleD551", 4, false, 2, 0x0, 551, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C4T2SimpleD551Mmc", 4, false, 2, 0x0, 551, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C4T2SetB4D551", 4, true, 2, 0x4, 551, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C4T2SetB4D551Iso", 4, true, 2, 0x4, 551, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C4T2SetB4D551Mmc", 4, true, 2, 0x4, 551, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C4T2SetB4D551IsoMmc", 4, true, 2, 0x4, 551, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C4T3SimpleD351", 4, false, 3, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C4T3SimpleD351Mmc", 4, false, 3, 0x0, 351, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C4T3SetB4D351", 4, true, 3, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C4T3SetB4D351Iso", 4, true, 3, 0x4, 351, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C4T3SetB4D351Mmc", 4, true, 3, 0x4, 351, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C4T3SetB4D351IsoMmc", 4, true, 3, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C4T3SimpleD551", 4, false, 3, 0x0, 551, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C4T3SimpleD551Mmc", 4, false, 3, 0x0, 551, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C4T3SetB4D551", 4, true, 3, 0x4, 551, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C4T3SetB4D551Iso", 4, true, 3, 0x4, 551, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C4T3SetB4D551Mmc", 4, true, 3, 0x4, 551, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C4T3SetB4D551IsoMmc", 4, true, 3, 0x4, 551, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C4T6SimpleD351", 4, false, 6, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C4T6SimpleD351Mmc", 4, false, 6, 0x0, 351, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C4T6SetB4D351", 4, true, 6, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C4T6SetB4D351Iso", 4, true, 6, 0x4, 351, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C4T6SetB4D351Mmc", 4, true, 6, 0x4, 351, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C4T6SetB4D351IsoMmc", 4, true, 6, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C4T6SimpleD551", 4, false, 6, 0x0, 551, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C4T6SimpleD551Mmc", 4, false, 6, 0x0, 551, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C4T6SetB4D551", 4, true, 6, 0x4, 551, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C4T6SetB4D551Iso", 4, true, 6, 0x4, 551, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C4T6SetB4D551Mmc", 4, true, 6, 0x4, 551, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C4T6SetB4D551IsoMmc", 4, true, 6, 0x4, 551, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C4T7SimpleD351", 4, false, 7, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C4T7SimpleD351Mmc", 4, false, 7, 0x0, 351, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C4T7SetB4D351", 4, true, 7, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C4T7SetB4D351Iso", 4, true, 7, 0x4, 351, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C4T7SetB4D351Mmc", 4, true, 7, 0x4, 351, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C4T7SetB4D351IsoMmc", 4, true, 7, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C4T7SimpleD551", 4, false, 7, 0x0, 551, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C4T7SimpleD551Mmc", 4, false, 7, 0x0, 551, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C4T7SetB4D551", 4, true, 7, 0x4, 551, 0, {42, 46, 53, 58, 63, 69, 71}},
    {"C4T7SetB4D551Iso", 4, true, 7, 0x4, 551, 4, {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213}},
    {"C4T7SetB4D551Mmc", 4, true, 7, 0x4, 551, 0, {42, 46, 53, 58, 63}, 7, true, false},
    {"C4T7SetB4D551IsoMmc", 4, true, 7, 0x4, 551, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, true, false},
    {"C4T0SimpleD351Planar", 4, false, 0, 0x0, 351, 0, {41, 45, 52, 57, 62}, 7, false, true},
    {"C4T0SetB4D351Planar", 4, true, 0, 0x4, 351, 0, {42, 46, 53, 58, 63}, 7, false, true},
    {"C4T0SetB4D351IsoPlanar", 4, true, 0, 0x4, 351, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, false, true},
    {"C4T0SimpleD551Planar", 4, false, 0, 0x0, 551, 0, {41, 45, 52, 57, 62}, 7, false, true},
    {"C4T0SetB4D551Planar", 4, true, 0, 0x4, 551, 0, {42, 46, 53, 58, 63}, 7, false, true},
    {"C4T0SetB4D551IsoPlanar", 4, true, 0, 0x4, 551, 4, {163, 164, 165, 166, 168, 204, 205, 206, 209}, 7, false, true},
    {"C4T4SimpleD351Planar", 4, false, 4, 0x0, 351, 0, {41, 45, 52, 57, 62, 68, 70}, 7, false, true},
    {"C4T4SimpleD351MmcPlanar", 4, false, 4, 0x0, 351, 0, {41, 45, 52, 57, 62}, 7, true, true},
    {"C4T4SetB4D351Planar", 4, true, 4, 0x4, 351, 0, {42, 46, 53, 58, 63, 69, 71}, 7, false, true},
    {"C4T4SetB4D351IsoPlanar",
     4,
     true,
     4,
     0x4,
     351,
     4,
     {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213},
     7,
     false,
     true},
    {"C4T4SetB4D351MmcPlanar", 4, true, 4, 0x4, 351, 0, {42, 46, 53, 58, 63}, 7, true, true},
    {"C4T4SetB4D351IsoMmcPlanar",
     4,
     true,
     4,
     0x4,
     351,
     4,
     {163, 164, 165, 166, 168, 204, 205, 206, 209},
     7,
     true,
     true},
    {"C4T4SimpleD551Planar", 4, false, 4, 0x0, 551, 0, {41, 45, 52, 57, 62, 68, 70}, 7, false, true},
    {"C4T4SimpleD551MmcPlanar", 4, false, 4, 0x0, 551, 0, {41, 45, 52, 57, 62}, 7, true, true},
    {"C4T4SetB4D551Planar", 4, true, 4, 0x4, 551, 0, {42, 46, 53, 58, 63, 69, 71}, 7, false, true},
    {"C4T4SetB4D551IsoPlanar",
     4,
     true,
     4,
     0x4,
     551,
     4,
     {163, 164, 165, 166, 168, 170, 171, 204, 205, 206, 209, 212, 213},
     7,
     false,
     true},
    {"C4T4SetB4D551MmcPlanar", 4, true, 4, 0x4, 551, 0, {42, 46, 53, 58, 63}, 7, true, true},
    {"C4T4SetB4D551IsoMmcPlanar",
     4,
     true,
     4,
     0x4,
     551,
     4,
     {163, 164, 165, 166, 168, 204, 205, 206, 209},
     7,
     true,
     true},
    {"C4T0SetD253", 4, true, 0, 0x0, 253, 0, {}},
    {"C5T0SimpleD170", 5, false, 0, 0x0, 170, 0, {57, 62}},
    {"C5T0SetB4D170", 5, true, 0, 0x4, 170, 0, {58, 63}},
    {"C5T0SetB4D170Iso", 5, true, 0, 0x4, 170, 4, {166, 168, 206, 209}},
    {"C5T9SimpleD170", 5, false, 9, 0x0, 170, 0, {48, 57, 62}},
    {"C5T9SetB4D170", 5, true, 9, 0x4, 170, 0, {48, 58, 63}},
    {"C5T9SetB4D170Iso", 5, true, 9, 0x4, 170, 4, {48, 166, 168, 206, 209}},
    {"C5T0SimpleD270", 5, false, 0, 0x0, 270, 0, {57, 62}},
    {"C5T0SetB4D270", 5, true, 0, 0x4, 270, 0, {58, 63}},
    {"C5T0SetB4D270Iso", 5, true, 0, 0x4, 270, 4, {166, 168, 206, 209}},
    {"C5T9SimpleD270", 5, false, 9, 0x0, 270, 0, {48, 57, 62}},
    {"C5T9SetB4D270", 5, true, 9, 0x4, 270, 0, {48, 58, 63}},
    {"C5T9SetB4D270Iso", 5, true, 9, 0x4, 270, 4, {48, 166, 168, 206, 209}},
    {"C5T0SimpleD370", 5, false, 0, 0x0, 370, 0, {57, 62}},
    {"C5T0SetB4D370", 5, true, 0, 0x4, 370, 0, {58, 63}},
    {"C5T0SetB4D370Iso", 5, true, 0, 0x4, 370, 4, {166, 168, 206, 209}},
    {"C5T9SimpleD370", 5, false, 9, 0x0, 370, 0, {48, 57, 62}},
    {"C5T9SetB4D370", 5, true, 9, 0x4, 370, 0, {48, 58, 63}},
    {"C5T9SetB4D370Iso", 5, true, 9, 0x4, 370, 4, {48, 166, 168, 206, 209}},
    {"C5T0SimpleD570", 5, false, 0, 0x0, 570, 0, {57, 62}},
    {"C5T0SetB4D570", 5, true, 0, 0x4, 570, 0, {58, 63}},
    {"C5T0SetB4D570Iso", 5, true, 0, 0x4, 570, 4, {166, 168, 206, 209}},
    {"C5T9SimpleD570", 5, false, 9, 0x0, 570, 0, {48, 57, 62}},
    {"C5T9SetB4D570", 5, true, 9, 0x4, 570, 0, {48, 58, 63}},
    {"C5T9SetB4D570Iso", 5, true, 9, 0x4, 570, 4, {48, 166, 168, 206, 209}},
    {"C5T0SimpleD670", 5, false, 0, 0x0, 670, 0, {57, 62}},
    {"C5T0SetB4D670", 5, true, 0, 0x4, 670, 0, {58, 63}},
    {"C5T0SetB4D670Iso", 5, true, 0, 0x4, 670, 4, {166, 168, 206, 209}},
    {"C5T9SimpleD670", 5, false, 9, 0x0, 670, 0, {48, 57, 62}},
    {"C5T9SetB4D670", 5, true, 9, 0x4, 670, 0, {48, 58, 63}},
    {"C5T9SetB4D670Iso", 5, true, 9, 0x4, 670, 4, {48, 166, 168, 206, 209}},
    {"C5T0SimpleD770", 5, false, 0, 0x0, 770, 0, {57, 62}},
    {"C5T0SetB4D770", 5, true, 0, 0x4, 770, 0, {58, 63}},
    {"C5T0SetB4D770Iso", 5, true, 0, 0x4, 770, 4, {166, 168, 206, 209}},
    {"C5T9SimpleD770", 5, false, 9, 0x0, 770, 0, {48, 57, 62}},
    {"C5T9SetB4D770", 5, true, 9, 0x4, 770, 0, {48, 58, 63}},
    {"C5T9SetB4D770Iso", 5, true, 9, 0x4, 770, 4, {48, 166, 168, 206, 209}},
    {"C5T0SimpleD150", 5, false, 0, 0x0, 150, 0, {}},
    {"C5T0SetB4D150", 5, true, 0, 0x4, 150, 0, {}},
    {"C5T9SimpleD150", 5, false, 9, 0x0, 150, 0, {}},
    {"C5T9SetB4D150", 5, true, 9, 0x4, 150, 0, {}},
    {"C5T0SimpleD1", 5, false, 0, 0x0, 1, 0, {}},
    {"C5T0SetB4D1", 5, true, 0, 0x4, 1, 0, {}},
    {"C5T9SimpleD1", 5, false, 9, 0x0, 1, 0, {}},
    {"C5T9SetB4D1", 5, true, 9, 0x4, 1, 0, {}},
    {"C0T2SetB4000D131", 0, true, 2, 0x4000, 131, 0, {52, 57, 62, 68, 70}},
    {"C0T2SetB4000D131Mmc", 0, true, 2, 0x4000, 131, 0, {52, 57, 62}, 7, true, false},
    {"C1T0SetB4000D231", 1, true, 0, 0x4000, 231, 0, {41, 45, 54, 57, 62}},
    {"C2T7SetB4000D253", 2, true, 7, 0x4000, 253, 0, {37, 45, 57, 62, 68, 70}},
    {"C2T7SetB4000D253Mmc", 2, true, 7, 0x4000, 253, 0, {37, 45, 57, 62}, 7, true, false},
    {"C3T0SetB4000D263", 3, true, 0, 0x4000, 263, 0, {57, 59, 62, 65}},
    {"C4T0SetB4000D351", 4, true, 0, 0x4000, 351, 0, {41, 45, 52, 57, 62, 68, 70}},
    {"C4T0SetB4000D351Mmc", 4, true, 0, 0x4000, 351, 0, {41, 45, 52, 57, 62}, 7, true, false},
    {"C5T0SetB4000D770", 5, true, 0, 0x4000, 770, 0, {57, 62}},
    {"C0T0SetB8D1", 0, true, 0, 0x8, 1, 0, {49}},
    {"C0T0SetB8D1Iso", 0, true, 0, 0x8, 1, 4, {138, 232, 233}},
    {"C0T0SetB10D1", 0, true, 0, 0x10, 1, 0, {}},
    {"C0T0SetB10D1Iso", 0, true, 0, 0x10, 1, 4, {232, 233}},
    {"C0T0SetB40D1", 0, true, 0, 0x40, 1, 0, {}},
    {"C0T0SetB80D1", 0, true, 0, 0x80, 1, 0, {}},
    {"C0T0SetB80D1Iso", 0, true, 0, 0x80, 1, 4, {232, 233}},
    {"C0T0SetB200D1", 0, true, 0, 0x200, 1, 0, {}},
    {"C0T0SetB200D1Iso", 0, true, 0, 0x200, 1, 4, {232, 233}},
    {"C0T0SetB400D1", 0, true, 0, 0x400, 1, 0, {}},
    {"C0T0SetB400D1Iso", 0, true, 0, 0x400, 1, 4, {232, 233}},
    {"C0T0SetB800D1", 0, true, 0, 0x800, 1, 0, {}},
    {"C0T0SetB100D1", 0, true, 0, 0x100, 1, 0, {}},
    {"C0T0SetB1000D1", 0, true, 0, 0x1000, 1, 0, {}},
    {"C0T0SetB1000D1Iso", 0, true, 0, 0x1000, 1, 4, {232, 233}},
    {"C0T0SetB10000D1", 0, true, 0, 0x10000, 1, 0, {}},
    {"C0T0SetB20000D1", 0, true, 0, 0x20000, 1, 0, {119}},
    {"C0T0SetB20000D1Iso", 0, true, 0, 0x20000, 1, 4, {141}},
    {"C0T0SetB40000D1", 0, true, 0, 0x40000, 1, 0, {}},
    {"C0T0SetB40000D1Iso", 0, true, 0, 0x40000, 1, 4, {232, 233}},
    {"C0T0SetB80000D1", 0, true, 0, 0x80000, 1, 0, {}},
    {"C0T0SetB80000D1Iso", 0, true, 0, 0x80000, 1, 4, {232, 233}},
    {"C1T0SetB8D1", 1, true, 0, 0x8, 1, 0, {}},
    {"C1T0SetB8D1Iso", 1, true, 0, 0x8, 1, 4, {232, 233}},
    {"C1T0SetB10D1", 1, true, 0, 0x10, 1, 0, {}},
    {"C1T0SetB10D1Iso", 1, true, 0, 0x10, 1, 4, {232, 233}},
    {"C1T0SetB40D1", 1, true, 0, 0x40, 1, 0, {}},
    {"C1T0SetB80D1", 1, true, 0, 0x80, 1, 0, {49}},
    {"C1T0SetB80D1Iso", 1, true, 0, 0x80, 1, 4, {138, 232, 233}},
    {"C1T0SetB200D1", 1, true, 0, 0x200, 1, 0, {49}},
    {"C1T0SetB200D1Iso", 1, true, 0, 0x200, 1, 4, {138, 232, 233}},
    {"C1T0SetB400D1", 1, true, 0, 0x400, 1, 0, {49}},
    {"C1T0SetB400D1Iso", 1, true, 0, 0x400, 1, 4, {138, 232, 233}},
    {"C1T0SetB800D1", 1, true, 0, 0x800, 1, 0, {}},
    {"C1T0SetB100D1", 1, true, 0, 0x100, 1, 0, {}},
    {"C1T0SetB1000D1", 1, true, 0, 0x1000, 1, 0, {}},
    {"C1T0SetB1000D1Iso", 1, true, 0, 0x1000, 1, 4, {232, 233}},
    {"C1T0SetB10000D1", 1, true, 0, 0x10000, 1, 0, {}},
    {"C1T0SetB20000D1", 1, true, 0, 0x20000, 1, 0, {119}},
    {"C1T0SetB20000D1Iso", 1, true, 0, 0x20000, 1, 4, {141}},
    {"C1T0SetB40000D1", 1, true, 0, 0x40000, 1, 0, {}},
    {"C1T0SetB40000D1Iso", 1, true, 0, 0x40000, 1, 4, {232, 233}},
    {"C1T0SetB80000D1", 1, true, 0, 0x80000, 1, 0, {}},
    {"C1T0SetB80000D1Iso", 1, true, 0, 0x80000, 1, 4, {232, 233}},
    {"C2T0SetB8D1", 2, true, 0, 0x8, 1, 0, {}},
    {"C2T0SetB8D1Iso", 2, true, 0, 0x8, 1, 4, {232, 233}},
    {"C2T0SetB10D1", 2, true, 0, 0x10, 1, 0, {49}},
    {"C2T0SetB10D1Iso", 2, true, 0, 0x10, 1, 4, {138, 232, 233}},
    {"C2T0SetB40D1", 2, true, 0, 0x40, 1, 0, {50}},
    {"C2T0SetB40D1Iso", 2, true, 0, 0x40, 1, 4, {139, 173}},
    {"C2T0SetB80D1", 2, true, 0, 0x80, 1, 0, {}},
    {"C2T0SetB80D1Iso", 2, true, 0, 0x80, 1, 4, {232, 233}},
    {"C2T0SetB200D1", 2, true, 0, 0x200, 1, 0, {}},
    {"C2T0SetB200D1Iso", 2, true, 0, 0x200, 1, 4, {232, 233}},
    {"C2T0SetB400D1", 2, true, 0, 0x400, 1, 0, {}},
    {"C2T0SetB400D1Iso", 2, true, 0, 0x400, 1, 4, {232, 233}},
    {"C2T0SetB800D1", 2, true, 0, 0x800, 1, 0, {}},
    {"C2T0SetB100D1", 2, true, 0, 0x100, 1, 0, {}},
    {"C2T0SetB1000D1", 2, true, 0, 0x1000, 1, 0, {}},
    {"C2T0SetB1000D1Iso", 2, true, 0, 0x1000, 1, 4, {232, 233}},
    {"C2T0SetB10000D1", 2, true, 0, 0x10000, 1, 0, {}},
    {"C2T0SetB20000D1", 2, true, 0, 0x20000, 1, 0, {119}},
    {"C2T0SetB20000D1Iso", 2, true, 0, 0x20000, 1, 4, {141}},
    {"C2T0SetB40000D1", 2, true, 0, 0x40000, 1, 0, {}},
    {"C2T0SetB40000D1Iso", 2, true, 0, 0x40000, 1, 4, {232, 233}},
    {"C2T0SetB80000D1", 2, true, 0, 0x80000, 1, 0, {}},
    {"C2T0SetB80000D1Iso", 2, true, 0, 0x80000, 1, 4, {232, 233}},
    {"C3T0SetB8D1", 3, true, 0, 0x8, 1, 0, {}},
    {"C3T0SetB8D1Iso", 3, true, 0, 0x8, 1, 4, {232, 233}},
    {"C3T0SetB10D1", 3, true, 0, 0x10, 1, 0, {49}},
    {"C3T0SetB10D1Iso", 3, true, 0, 0x10, 1, 4, {138, 232, 233}},
    {"C3T0SetB40D1", 3, true, 0, 0x40, 1, 0, {50}},
    {"C3T0SetB40D1Iso", 3, true, 0, 0x40, 1, 4, {139}},
    {"C3T0SetB80D1", 3, true, 0, 0x80, 1, 0, {49}},
    {"C3T0SetB80D1Iso", 3, true, 0, 0x80, 1, 4, {138, 232, 233}},
    {"C3T0SetB200D1", 3, true, 0, 0x200, 1, 0, {49}},
    {"C3T0SetB200D1Iso", 3, true, 0, 0x200, 1, 4, {138, 232, 233}},
    {"C3T0SetB400D1", 3, true, 0, 0x400, 1, 0, {49}},
    {"C3T0SetB400D1Iso", 3, true, 0, 0x400, 1, 4, {138, 232, 233}},
    {"C3T0SetB800D1", 3, true, 0, 0x800, 1, 0, {49}},
    {"C3T0SetB800D1Iso", 3, true, 0, 0x800, 1, 4, {139}},
    {"C3T0SetB100D1", 3, true, 0, 0x100, 1, 0, {51}},
    {"C3T0SetB100D1Iso", 3, true, 0, 0x100, 1, 4, {140}},
    {"C3T0SetB1000D1", 3, true, 0, 0x1000, 1, 0, {}},
    {"C3T0SetB1000D1Iso", 3, true, 0, 0x1000, 1, 4, {232, 233}},
    {"C3T0SetB10000D1", 3, true, 0, 0x10000, 1, 0, {}},
    {"C3T0SetB20000D1", 3, true, 0, 0x20000, 1, 0, {119}},
    {"C3T0SetB20000D1Iso", 3, true, 0, 0x20000, 1, 4, {141}},
    {"C3T0SetB40000D1", 3, true, 0, 0x40000, 1, 0, {}},
    {"C3T0SetB40000D1Iso", 3, true, 0, 0x40000, 1, 4, {232, 233}},
    {"C3T0SetB80000D1", 3, true, 0, 0x80000, 1, 0, {}},
    {"C3T0SetB80000D1Iso", 3, true, 0, 0x80000, 1, 4, {232, 233}},
    {"C4T0SetB8D1", 4, true, 0, 0x8, 1, 0, {49}},
    {"C4T0SetB8D1Iso", 4, true, 0, 0x8, 1, 4, {138, 232, 233}},
    {"C4T0SetB10D1", 4, true, 0, 0x10, 1, 0, {}},
    {"C4T0SetB10D1Iso", 4, true, 0, 0x10, 1, 4, {232, 233}},
    {"C4T0SetB40D1", 4, true, 0, 0x40, 1, 0, {}},
    {"C4T0SetB80D1", 4, true, 0, 0x80, 1, 0, {}},
    {"C4T0SetB80D1Iso", 4, true, 0, 0x80, 1, 4, {232, 233}},
    {"C4T0SetB200D1", 4, true, 0, 0x200, 1, 0, {}},
    {"C4T0SetB200D1Iso", 4, true, 0, 0x200, 1, 4, {232, 233}},
    {"C4T0SetB400D1", 4, true, 0, 0x400, 1, 0, {}},
    {"C4T0SetB400D1Iso", 4, true, 0, 0x400, 1, 4, {232, 233}},
    {"C4T0SetB800D1", 4, true, 0, 0x800, 1, 0, {}},
    {"C4T0SetB100D1", 4, true, 0, 0x100, 1, 0, {}},
    {"C4T0SetB1000D1", 4, true, 0, 0x1000, 1, 0, {49}},
    {"C4T0SetB1000D1Iso", 4, true, 0, 0x1000, 1, 4, {138, 232, 233}},
    {"C4T0SetB10000D1", 4, true, 0, 0x10000, 1, 0, {}},
    {"C4T0SetB20000D1", 4, true, 0, 0x20000, 1, 0, {119}},
    {"C4T0SetB20000D1Iso", 4, true, 0, 0x20000, 1, 4, {141}},
    {"C4T0SetB40000D1", 4, true, 0, 0x40000, 1, 0, {}},
    {"C4T0SetB40000D1Iso", 4, true, 0, 0x40000, 1, 4, {232, 233}},
    {"C4T0SetB80000D1", 4, true, 0, 0x80000, 1, 0, {}},
    {"C4T0SetB80000D1Iso", 4, true, 0, 0x80000, 1, 4, {232, 233}},
    {"C5T0SetB8D1", 5, true, 0, 0x8, 1, 0, {49}},
    {"C5T0SetB8D1Iso", 5, true, 0, 0x8, 1, 4, {138, 232, 233}},
    {"C5T0SetB10D1", 5, true, 0, 0x10, 1, 0, {49}},
    {"C5T0SetB10D1Iso", 5, true, 0, 0x10, 1, 4, {138, 232, 233}},
    {"C5T0SetB40D1", 5, true, 0, 0x40, 1, 0, {50}},
    {"C5T0SetB40D1Iso", 5, true, 0, 0x40, 1, 4, {139}},
    {"C5T0SetB80D1", 5, true, 0, 0x80, 1, 0, {49}},
    {"C5T0SetB80D1Iso", 5, true, 0, 0x80, 1, 4, {138, 232, 233}},
    {"C5T0SetB200D1", 5, true, 0, 0x200, 1, 0, {49}},
    {"C5T0SetB200D1Iso", 5, true, 0, 0x200, 1, 4, {138, 232, 233}},
    {"C5T0SetB400D1", 5, true, 0, 0x400, 1, 0, {49}},
    {"C5T0SetB400D1Iso", 5, true, 0, 0x400, 1, 4, {138, 232, 233}},
    {"C5T0SetB800D1", 5, true, 0, 0x800, 1, 0, {50}},
    {"C5T0SetB800D1Iso", 5, true, 0, 0x800, 1, 4, {139}},
    {"C5T0SetB100D1", 5, true, 0, 0x100, 1, 0, {50}},
    {"C5T0SetB100D1Iso", 5, true, 0, 0x100, 1, 4, {139}},
    {"C5T0SetB1000D1", 5, true, 0, 0x1000, 1, 0, {49}},
    {"C5T0SetB1000D1Iso", 5, true, 0, 0x1000, 1, 4, {138, 232, 233}},
    {"C5T0SetB10000D1", 5, true, 0, 0x10000, 1, 0, {}},
    {"C5T0SetB20000D1", 5, true, 0, 0x20000, 1, 0, {119}},
    {"C5T0SetB20000D1Iso", 5, true, 0, 0x20000, 1, 4, {141}},
    {"C5T0SetB40000D1", 5, true, 0, 0x40000, 1, 0, {}},
    {"C5T0SetB40000D1Iso", 5, true, 0, 0x40000, 1, 4, {232, 233}},
    {"C5T0SetB80000D1", 5, true, 0, 0x80000, 1, 0, {}},
    {"C5T0SetB80000D1Iso", 5, true, 0, 0x80000, 1, 4, {232, 233}},
    {"C0T2SetBCD150", 0, true, 2, 0xC, 150, 0, {46, 49, 58, 63}},
    {"C0T2SetBCD150Iso", 0, true, 2, 0xC, 150, 4, {138, 164, 166, 168, 206, 209}},
    {"C5T0SetBCD770", 5, true, 0, 0xC, 770, 0, {49, 58, 63}},
    {"C5T0SetBCD770Iso", 5, true, 0, 0xC, 770, 4, {138, 166, 168, 206, 209}},
};

// Makes one test for each row, named after it:
// Rows/ExpertFrameRuleRows.SetTheFlagsOfTheRow/Cyl131, for example, can be run alone with a
// filter. GoogleTest refuses two parameters with the same name in one suite, so a new row needs a
// name that neither the short part nor the long part of the table has used.
INSTANTIATE_TEST_SUITE_P(Rows, ExpertFrameRuleRows, ::testing::ValuesIn(FrameRuleRows),
                         [](const ::testing::TestParamInfo<FrameRuleCase>& info) { return info.param.name; });

namespace {
// A second expert of the annotation model's factory that answers the records
// a test gives, one per GetTolerances (the last one again once they run out),
// and records the operations called on it.
class QORTestSecondExpert : public QORObject {
 public:
  QORTestSecondExpert() : QORObject("QORTestSecondExpert") {}
  // Static and without arguments because the factory is given a plain function to call. The object
  // is therefore made inside the expert under test, and the test has no pointer to it; this is why
  // the answers and the records below are static too.
  static QORBaseUnknown* Create() { return new QORTestSecondExpert(); }
  // The answers a test prepares, in the order in which the components ask. One entry is the full
  // list of flags for one GetTolerances. The variable is made on first use and shared by all
  // objects of the class, so it serves equally whether the pass makes one expert for all
  // components or one for each.
  static std::vector<ExpertFlags>& Answers() {
    static std::vector<ExpertFlags> answers;
    return answers;
  }
  // Names of the operations in the order they were called, over all objects since the last Reset.
  // Both the order and the number are checked: four names in a fixed order for one component,
  // twelve for three.
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
  // Number of answers given so far, which is also the index of the next one. It counts over all
  // objects and not for each, so a newly made expert goes on with the next answer and does not
  // start again from the first.
  static std::size_t& Served() {
    static std::size_t served = 0;
    return served;
  }
  // Puts the three shared values back together. If the count stayed while the answers changed, the
  // next pass would begin in the middle of its list or at its last entry; if the names stayed, a
  // check on the calls would also see those of an earlier pass.
  static void Reset(std::vector<ExpertFlags> iAnswers) {
    Answers() = std::move(iAnswers);
    Calls().clear();
    Served() = 0;
  }

 protected:
  // Answers for the expert's interface and leaves any other request to the base class. Without
  // this branch the pass could create the object but would not get the interface it works with.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITPSTolerancingExpert) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  // Carries the interface on behalf of the object. Six of its seven operations do no more than
  // note their name and succeed, ignoring what they are given, so the outcome of a pass depends on
  // the prepared answers and not on the components or the frame.
  class Facet : public QORFacet<QORITPSTolerancingExpert, QORTestSecondExpert> {
   public:
    using QORFacet::QORFacet;
    HRESULT SetTolerancedFeature(QORITTRS*) override { return Called("SetTolerancedFeature"); }
    HRESULT SetReferenceFrameTTRS(QORITTRS*) override { return Called("SetReferenceFrameTTRS"); }
    HRESULT ComputeTolerances() override { return Called("ComputeTolerances"); }
    // The one operation with an effect beyond its record. It notes the call before it checks
    // anything, so a call that ends in failure is still in the list.
    HRESULT GetTolerances(QORTPSExpertTolerances* oTolerances) override {
      Called("GetTolerances");
      // The check for an empty list has to come before the next line: the size is unsigned, so
      // taking 1 from 0 there would wrap round to a huge index. With no answers prepared the
      // second expert thus fails cleanly instead of reading outside the list.
      if (!oTolerances || Answers().empty()) return E_FAIL;
      // The count goes up with each call and the index stops at the last entry. With answers {47},
      // {}, {47, 35} the first three calls use entries 0, 1 and 2, and a fourth would use min(3,
      // 2) = 2 again. A test with one answer can therefore serve any number of components.
      const ExpertFlags& answer = Answers()[std::min(Served()++, Answers().size() - 1)];
      // Flags are added to the record handed in and none is cleared. An empty answer leaves the
      // record as the caller passed it, so it stands for a component without flags as long as the
      // caller starts from a cleared record.
      for (int flag : answer) oTolerances->Set(flag);
      return S_OK;
    }
    // This operation and the two after it are not expected in the second pass. They are recorded
    // all the same, so that a pass which began to use them would show in the comparison of the
    // call list.
    HRESULT SetTolerancedFeatureComponents(QORITTRS*) override { return Called("SetTolerancedFeatureComponents"); }
    HRESULT ComputeInclinationTolerance() override { return Called("ComputeInclinationTolerance"); }
    HRESULT SetToleranceText(const QORUnicodeString&, const int*) override { return Called("SetToleranceText"); }

   private:
    // Static because it touches nothing but the shared list. Its return value lets each operation
    // record itself and report success in one line; GetTolerances ignores it and decides on its
    // own result.
    static HRESULT Called(const char* iOperation) {
      Calls().emplace_back(iOperation);
      return S_OK;
    }
  };
};

// Runs the second pass with prepared answers in place of a real second expert. This makes it
// possible to test each copied flag alone, including combinations that no real component would
// give, and to see which operations the pass calls and how often.
class ExpertSecondPass : public ExpertFrameRules {
 protected:
  // The base class sets up first and the binding is made afterwards, so nothing the base does to
  // the factory can replace it.
  void SetUp() override {
    ExpertFrameRules::SetUp();
    // The same slot that the test with the real second expert unbinds. From here on the expert
    // under test gets the prepared one whenever it asks the factory for a second expert.
    QORComponentFactory::BindFunction(QORFactory::TPS, 18, &QORTestSecondExpert::Create);
  }
  void TearDown() override {
    // The answers, names and count are static and would outlive the test, so they are emptied
    // before the base class takes its part down.
    QORTestSecondExpert::Reset({});
    ExpertFrameRules::TearDown();
  }
  // A composite set of the class and bits with the option, of the given
  // number of cylindrical components, against a frame plane with no case
  // that a class rule names.
  ExpertFlags Pass(int iClass, int iBits, int iComponents, std::vector<ExpertFlags> iAnswers) {
    // Each pass starts with its own answers and an empty call list, so a test can run many passes
    // in a loop and check the calls of the latest one.
    QORTestSecondExpert::Reset(std::move(iAnswers));
    QORMmrTTRSObject* frame = FramePlane();
    // A new composite set of advanced class 0 for each pass. Its bits decide which pass is made:
    // 0x10 looks at the first component, while 0x40, 0x800 and 0x10000 go through all of them.
    QORMmrTTRSObject* composite = NewSet(iClass, true, 0, iBits);
    // The components are cylinders even when the composite set is of class 2 or 3. That does no
    // harm, since the prepared expert ignores the set it is given; what matters is how many there
    // are.
    for (int i = 0; i < iComponents; ++i) composite->AddComponent(Cylinder());
    // Version 4 is needed for the pass to take place at all. It also brings the set's own flags
    // under the option, such as 232 and 233 for bit 0x10, which the expected results therefore
    // contain.
    SetStandard(composite, 0, 4);
    // Code 1 matches no row of a class table, so the result holds the flags of the bits and the
    // copied ones and nothing from the association.
    QORMathComputeRGE::SetPairCode(composite, frame, 1);
    return Compute(composite, frame);
  }
};
}  // namespace

TEST_F(ExpertSecondPass, TheFirstComponentsFlagsAreCopied) {
  struct Copy {
    // The flag as the component's expert reports it, and the flag it becomes in the result of the
    // composite set.
    int from, to;
  };
  // The ten flags that are passed on under bit 0x10. They do not follow one formula: 6 goes up to
  // 215 and 10 to 216, while 45 goes to 235 and 54 to 234, so each pair has to be tested by
  // itself.
  const Copy copies[] = {{6, 215},  {10, 216}, {12, 217}, {16, 218}, {18, 219},
                         {33, 227}, {37, 230}, {41, 231}, {54, 234}, {45, 235}};
  for (const Copy& c : copies) {
    // Two components, one answer with one flag. 232 and 233 belong to the composite set of class 1
    // with bit 0x10 and are there in each round, so the third flag is the copy under test.
    EXPECT_EQ(Pass(1, 0x10, 2, {{c.from}}), (ExpertFlags{232, 233, c.to})) << c.from;
    // A second component was given, yet four names are recorded and not eight. The order matters
    // as well: the frame after the toleranced set, the computation after both, and the result
    // last.
    EXPECT_EQ(QORTestSecondExpert::Calls(), (std::vector<std::string>{"SetTolerancedFeature", "SetReferenceFrameTTRS",
                                                                      "ComputeTolerances", "GetTolerances"}))
        << "the first component only";
  }
  // All ten flags at once, with 99 added, which has no counterpart and leaves no trace. The result
  // has twelve flags, ten copies beside 232 and 233, so the copies do not get in each other's way.
  EXPECT_EQ(Pass(1, 0x10, 1, {{6, 10, 12, 16, 18, 33, 37, 41, 45, 54, 99}}),
            (ExpertFlags{215, 216, 217, 218, 219, 227, 230, 231, 232, 233, 234, 235}));
  // 6 and 10 would become 215 and 216 if they were asked for. Class 5 does have flags of its own
  // for bit 0x10, 138 beside 232 and 233, so it is the class and not a missing bit that keeps the
  // pass from running.
  EXPECT_EQ(Pass(5, 0x10, 1, {{6, 10}}), (ExpertFlags{138, 232, 233})) << "a complex set asks no second expert";
  // The list was emptied at the start of this pass, so the names of the passes before cannot hide
  // in it; not even the creation was followed by a call.
  EXPECT_TRUE(QORTestSecondExpert::Calls().empty());
}

TEST_F(ExpertSecondPass, EveryComponentNarrowsTheCopiedFlags) {
  struct Copy {
    // As in the test before, the flag of the component and its copy in the composite set; here a
    // copy has to be backed by every component to stay.
    int from, to;
  };
  // The five flags that are passed on under bit 0x40, with 249 to 253 as their copies. None of
  // them is in the list for bit 0x10, so the two passes use separate tables.
  const Copy copies[] = {{47, 249}, {35, 250}, {39, 251}, {43, 252}, {56, 253}};
  // Class 2 with bit 64 under the option: 139 and 173 of its own.
  for (const Copy& c : copies) {
    // With a single component nothing can narrow the result, so the copy has to stay. This shows
    // that the pass of the next line really had a flag to take away.
    EXPECT_EQ(Pass(2, 0x40, 1, {{c.from}}), (ExpertFlags{139, 173, c.to})) << c.from;
    // The second component answers with no flags, and the copy made for the first is withdrawn.
    // 139 and 173 stay, because they come from the class and the bit and are not subject to the
    // components.
    EXPECT_EQ(Pass(2, 0x40, 2, {{c.from}, {}}), (ExpertFlags{139, 173})) << c.from << " not kept by the second";
  }
  // The first answer starts all five copies. The second lacks 43, so 252 goes; its different order
  // has no effect. The third lacks 35 and 39, so 250 and 251 go, and its 43 does not bring 252
  // back. 47 and 56 are in all three answers, which leaves 249 and 253.
  EXPECT_EQ(Pass(2, 0x40, 3, {{47, 35, 39, 43, 56}, {47, 39, 56, 35}, {47, 43, 56}}),
            (ExpertFlags{139, 173, 249, 253}));
  // Three components with four operations each. The pass does not stop early, and it does not ask
  // a component twice.
  EXPECT_EQ(QORTestSecondExpert::Calls().size(), 12u) << "four operations for each component";
  // A later component does not bring back what an earlier one took away.
  EXPECT_EQ(Pass(2, 0x40, 3, {{47}, {}, {47, 35}}), (ExpertFlags{139, 173}));
  // Bits 0x800 and 0x10000 ask for the pass too.
  EXPECT_EQ(Pass(3, 0x800, 1, {{56}}), (ExpertFlags{139, 253}));
  // Class 3 has no flag of its own for bit 0x10000, so the copy stands alone here. With bit 0x800
  // on the line before, 139 comes from the class and 253 from the component.
  EXPECT_EQ(Pass(3, 0x10000, 1, {{56}}), (ExpertFlags{253}));
}
