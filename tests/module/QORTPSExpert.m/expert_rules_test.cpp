// The tolerancing expert's rules without a reference frame: component lines
// that meet, torus radii, the inclination rule, rows of the phase tables and
// the tolerancing-schema rule.
#include "ExpertFixture.h"
#include "QORITTRSAdvanced.h"
#include "QORTPSTolerancingSchemaObject.h"

namespace {
class ExpertRules : public ExpertTest {
 protected:
  // A composite complex set (bits 0x2000, own case 150) of a cylinder along x
  // through the origin and a sphere.
  QORMmrTTRSObject* CylinderAndSphere(int iCylinderClass, const QORMathPoint& iCentre) {
    // The axis is the x axis, so for a centre with z at 0 the distance from the sphere to the axis
    // is simply its y coordinate.
    QORMmrTTRSObject* cylinder =
        NewSimpleSet(1, QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), 2.0), iCylinderClass);
    QORMmrTTRSObject* sphere = NewSimpleSet(0, QORSurface::CreateSphere(iCentre, 1.0), 2);
    QORMmrTTRSObject* set = NewSet(5, true, 0, 0x2000);
    // The own case and the bits together lead to the rule under test; the components only supply
    // the geometry.
    set->SetAssociationCase(150);
    set->AddComponent(cylinder);
    set->AddComponent(sphere);
    return set;
  }
  // Centre and axis are the same for every torus, so two of them can differ only in their radii.
  QORMmrTTRSObject* TorusSet(double iMajor, double iMinor) {
    return NewSimpleSet(4, QORSurface::CreateTorus(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), iMajor, iMinor));
  }
  // The order of the arguments matters: the first component gives the radii that the second is
  // compared with. Version 4 turns the ISO option on, which the torus rule needs.
  QORMmrTTRSObject* Tori(QORMmrTTRSObject* iFirst, QORMmrTTRSObject* iSecond) {
    QORMmrTTRSObject* set = NewSet(4, true, 0, 0x80000);
    set->AddComponent(iFirst);
    set->AddComponent(iSecond);
    SetStandard(set, 0, 4);
    return set;
  }
  QORMmrTTRSObject* Prism(std::initializer_list<QORMathVector> iNormals) {
    QORMmrTTRSObject* set = NewSet(3, true);
    set->SetAssociationCase(262);
    // All planes pass through the origin, so a test varies nothing but the normals and their
    // number.
    for (const QORMathVector& normal : iNormals)
      set->AddComponent(NewSimpleSet(2, QORSurface::CreatePlane(QORMathPoint(0, 0, 0), normal), 7));
    return set;
  }
  // The inclination rule works on the set given through SetTolerancedFeatureComponents, not
  // SetTolerancedFeature. The frame is set on every call, with null when there is none, so that a
  // frame from an earlier call in the same test cannot linger.
  ExpertFlags Inclination(QORBaseUnknown* iSet, QORBaseUnknown* iFrame = nullptr) {
    EXPECT_EQ(Expert().SetTolerancedFeatureComponents(TTRS(iSet)), S_OK);
    EXPECT_EQ(Expert().SetReferenceFrameTTRS(iFrame ? TTRS(iFrame) : nullptr), S_OK);
    EXPECT_EQ(Expert().ComputeInclinationTolerance(), S_OK);
    QORTPSExpertTolerances record;
    EXPECT_EQ(Expert().GetTolerances(&record), S_OK);
    return FlagsIn(record);
  }
};
}  // namespace

TEST_F(ExpertRules, LinesThatMeetTakeNoFlag) {
  // The centre lies 0.0008 from the axis, which still counts as meeting, so no flag is set. At
  // 0.002 in the next check the lines are apart and 79 appears.
  EXPECT_TRUE(Compute(CylinderAndSphere(3, QORMathPoint(5, 0.0008, 0))).empty());
  EXPECT_EQ(Compute(CylinderAndSphere(3, QORMathPoint(5, 0.002, 0))), ExpertFlags{79});
  // Without a component of advanced class 3 the question has no answer: 79.
  EXPECT_EQ(Compute(CylinderAndSphere(8, QORMathPoint(5, 0.0008, 0))), ExpertFlags{79});
}

TEST_F(ExpertRules, ToriOfOneRadius) {
  // These are the flags of the row ComplexBit80000Iso: what the bits give before any radius is
  // compared.
  const ExpertFlags common = {124, 126, 129, 130, 216, 218, 220, 223, 236, 239};
  // Works on a copy of the common flags, so each expectation starts from the same base.
  auto with = [&](std::initializer_list<int> iFlags) {
    ExpertFlags flags = common;
    flags.insert(iFlags);
    return flags;
  };
  // The major radii 10 and 10.0008 count as equal and give 148, 149, 191 and 192, while the minor
  // radii 2 and 2.5 differ. In the next check 10 and 10.002 differ and the equal minor radii give
  // 150, 151, 193 and 194. Two equal tori give all eight.
  EXPECT_EQ(Compute(Tori(TorusSet(10, 2), TorusSet(10.0008, 2.5))), with({148, 149, 191, 192}));
  EXPECT_EQ(Compute(Tori(TorusSet(10, 2), TorusSet(10.002, 2))), with({150, 151, 193, 194}));
  EXPECT_EQ(Compute(Tori(TorusSet(10, 2), TorusSet(10, 2))), with({148, 149, 150, 151, 191, 192, 193, 194}));
  // A second component that cannot be read is skipped.
  QORMmrTTRSObject* cylinder =
      NewSimpleSet(1, QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 3.0));
  // With the cylinder skipped nothing contradicts the radii of the first torus, so both count as
  // common and all eight flags stay.
  EXPECT_EQ(Compute(Tori(TorusSet(10, 2), cylinder)), with({148, 149, 150, 151, 191, 192, 193, 194}));
  // The first one fixes the radii: unreadable, none of the eight.
  EXPECT_EQ(Compute(Tori(cylinder, TorusSet(10, 2))), common);
  // Without the option the torus rule does not run.
  QORMmrTTRSObject* old = Tori(TorusSet(10, 2), TorusSet(10, 2));
  // Version 2 replaces the version 4 that Tori has set. Two equal tori would give all eight radius
  // flags with the option, so their absence shows that the rule did not run.
  SetStandard(old, 0, 2);
  EXPECT_EQ(Compute(old), (ExpertFlags{3, 30, 105, 110}));
}

TEST_F(ExpertRules, InclinedPlanesOfAPrism) {
  // The dot product of each pair of normals is 1, so no two planes are orthogonal, and none are
  // parallel: this gives 113. In the next check (1, 0, 1) and (0, 1, 0) have the product 0, and
  // the flag goes.
  EXPECT_EQ(Inclination(Prism({{0, 0, 1}, {0, 1, 1}, {1, 0, 1}})), ExpertFlags{113});
  EXPECT_TRUE(Inclination(Prism({{0, 0, 1}, {0, 1, 0}, {1, 0, 1}})).empty()) << "orthogonal to the second";
  EXPECT_TRUE(Inclination(Prism({{0, 0, 1}, {0, 1, 1}})).empty()) << "two components only";
  EXPECT_TRUE(Inclination(Prism({{0, 0, 1}, {0, 1, 1}, {1, 0, 1}}), NewSet(2)).empty()) << "with a frame";
}

TEST_F(ExpertRules, InclinationOfRevoluteComponents) {
  struct RevoluteCase {
    int ownCase;
    int second, third;
    bool flag;
  };
  const RevoluteCase cases[] = {{351, 7, 8, true},  {351, 8, 8, true},  {351, 7, 7, false}, {351, 5, 7, false},
                                {551, 5, 7, true},  {551, 5, 5, false}, {551, 7, 8, false}, {253, 7, 8, true},
                                {253, 7, 7, false}, {253, 5, 7, true},  {350, 7, 8, false}};
  // The first component always has class 5. In these rows own case 351 needs class 8 in third
  // place, and 551 takes 5 followed by 7. Own case 253 accepts a pair of either kind, 7 with 8 or
  // 5 with 7, but not 7 with 7. Own case 350 refuses even 7 with 8.
  for (const RevoluteCase& c : cases) {
    QORMmrTTRSObject* set = NewSet(4, true);
    set->SetAssociationCase(c.ownCase);
    set->AddComponent(NewAxisSet(1, QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 5));
    // All three components share one axis, so the geometry is the same in every row and only the
    // own case and the classes can change the result.
    set->AddComponent(NewAxisSet(2, QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), c.second));
    set->AddComponent(NewAxisSet(2, QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), c.third));
    EXPECT_EQ(Inclination(set), c.flag ? ExpertFlags{113} : ExpertFlags{})
        << c.ownCase << " " << c.second << " " << c.third;
  }
}

// Rows of the phase tables, each on its own surface set.
struct RuleCase {
  const char* name;
  int ttrsClass;
  bool composite;
  int advancedClass;
  int bits;
  // With 1 in place of 0 a row can gain flags: Sphere2Single has the flags of Sphere2 plus 72 and
  // 75.
  int multiplicity;
  // The rows use 0, for no standard, or 4, which turns the ISO option on; the names ending in Iso
  // mark the latter.
  int version;
  ExpertFlags flags;
  // Last and with a default, so that rows may leave it out; only Plane10On222 and Prism11On220
  // give one.
  int ownCase = 0;
};

class ExpertRuleRows : public ExpertRules, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ExpertRuleRows, SetTheFlagsOfTheRow) {
  const RuleCase& c = GetParam();
  QORMmrTTRSObject* set = NewSet(c.ttrsClass, c.composite, c.advancedClass, c.bits);
  // Set even when it is 0: the multiplicity changes the flags, so no row may depend on what NewSet
  // chooses.
  set->SetMultiplicity(c.multiplicity);
  set->SetAssociationCase(c.ownCase);
  // The standard must be in place before Compute, because the option is read when the feature is
  // set.
  SetStandard(set, 0, c.version);
  EXPECT_EQ(Compute(set), c.flags);
}

// The rows: each isolates the rules of its class in the three phases.
const RuleCase RuleRows[] = {
    {"Sphere19SurfaceBit4", 0, false, 19, 4, 0, 0, {0, 99, 100, 101, 102, 106, 107, 129}},
    {"Cylinder5Bit400", 1, true, 5, 0x400, 0, 0, {1, 3, 30, 105, 110}},
    {"Revolute6Bit4", 4, true, 6, 4, 0, 0, {1, 11, 21, 26, 100, 102, 107, 129}},
    {"Prism0Bit8Iso", 3, true, 0, 8, 0, 4, {124, 126, 218, 220, 223, 236, 239}},
    {"Complex0Bit20000Iso",
     5,
     true,
     0,
     0x20000,
     0,
     4,
     {125, 127, 142, 143, 144, 145, 146, 147, 179, 189, 236, 237, 238, 239, 240, 241}},
    {"Complex0Bit20000", 5, true, 0, 0x20000, 0, 0, {3, 105, 110, 120, 121, 122, 123}},
    {"Sphere2Single", 0, false, 2, 0, 1, 0, {0, 16, 20, 25, 72, 75, 99, 101, 106}},
    {"Revolute4SingleBit4", 4, true, 4, 4, 1, 0, {1, 11, 17, 21, 26, 92, 94, 96, 98, 100, 102, 107, 129}},
    {"Prism15Single", 3, true, 15, 0, 1, 0, {4, 23, 28, 80, 82, 104, 109}},
    {"UnreadClass", 6, true, 0, 0, 1, 0, {}},
    {"Sphere2", 0, false, 2, 0x0, 0, 0, {0, 16, 20, 25, 99, 101, 106}},
    {"Sphere0", 0, false, 0, 0x0, 0, 0, {0, 20, 25, 99, 101, 106}},
    {"Sphere2Bit4", 0, true, 2, 0x4, 0, 0, {1, 17, 21, 26, 100, 102, 107, 129}},
    {"Sphere0Bit4", 0, true, 0, 0x4, 0, 0, {1, 21, 26, 100, 102, 107, 129}},
    {"Sphere2Bit4Iso", 0, true, 2, 0x4, 0, 4, {1, 124, 126, 128, 129, 155, 157, 159, 198, 200, 201, 236, 239, 242}},
    {"SphereBit8", 0, true, 0, 0x8, 0, 0, {3, 30, 105, 110}},
    {"Sphere2SingleComposite", 0, true, 2, 0x0, 1, 0, {73}},
    {"SphereSingleBit8", 0, true, 0, 0x8, 1, 0, {3, 30, 74, 77, 105, 110}},
    {"Cylinder8", 1, false, 8, 0x0, 0, 0, {0, 6, 10, 16, 18, 20, 25, 99, 101, 106}},
    {"Cylinder0", 1, false, 0, 0x0, 0, 0, {0, 10, 20, 25, 99, 101, 106}},
    {"Cylinder8Bit4", 1, true, 8, 0x4, 0, 0, {1, 7, 11, 17, 19, 21, 26, 100, 102, 107, 129}},
    {"Cylinder0Bit4", 1, true, 0, 0x4, 0, 0, {11, 21, 26, 100, 102, 107, 129}},
    {"Cylinder8Single", 1, false, 8, 0x0, 1, 0, {0, 6, 10, 16, 18, 20, 25, 72, 75, 99, 101, 106}},
    {"Cylinder12Single", 1, false, 12, 0x0, 1, 0, {0, 6, 10, 16, 18, 20, 25, 89, 99, 101, 106}},
    {"CylinderSingleBit200", 1, true, 0, 0x200, 1, 0, {3, 30, 90, 105, 110}},
    {"CylinderSingleBit10000Iso", 1, true, 0, 0x10000, 1, 4, {146, 147, 189}},
    {"Plane7", 2, false, 7, 0x0, 0, 0, {0, 6, 12, 20, 25, 99, 101, 106}},
    {"Plane0", 2, false, 0, 0x0, 0, 0, {20, 25, 99, 101, 106}},
    {"Plane7Bit4", 2, true, 7, 0x4, 0, 0, {1, 7, 13, 21, 26, 100, 102, 107, 129}},
    {"Plane10On222", 2, true, 10, 0x2004, 0, 0, {1, 2, 8, 14, 21, 26, 100, 102, 103, 107, 108, 129}, 222},
    {"PlaneBit64", 2, true, 0, 0x40, 0, 0, {5, 31, 105, 110}},
    {"PlaneBit64Iso", 2, true, 0, 0x40, 0, 4, {9, 15, 136, 174, 176, 178, 228, 229, 236, 239}},
    {"PlaneSingleBit64", 2, true, 0, 0x40, 1, 0, {5, 31, 83, 105, 110, 122, 123}},
    {"Prism0", 3, false, 0, 0x0, 0, 0, {0, 20, 25, 99, 101, 106}},
    {"Prism9", 3, true, 9, 0x0, 0, 0, {4, 23, 28, 104, 109}},
    {"Prism14Bit2000", 3, true, 14, 0x2000, 0, 0, {2, 8, 103, 108}},
    {"Prism11On220", 3, true, 11, 0x2000, 0, 0, {2, 8, 14, 103, 108}, 220},
    {"Prism16Single", 3, true, 16, 0x0, 1, 0, {4, 23, 28, 81, 82, 104, 109}},
    {"PrismBit800", 3, true, 0, 0x800, 0, 0, {5, 31, 105, 110}},
    {"PrismBit800Iso", 3, true, 0, 0x800, 0, 4, {175, 177, 180, 181, 236, 239, 243, 244}},
    {"PrismBit100", 3, true, 0, 0x100, 0, 0, {3, 32, 105, 110}},
    {"PrismBit100Iso", 3, true, 0, 0x100, 0, 4, {125, 127, 137, 142, 143, 144, 145, 179, 236, 237, 238, 239, 240, 241}},
    {"PrismSingleBit800", 3, true, 0, 0x800, 1, 0, {5, 31, 88, 105, 110}},
    {"Revolute3", 4, false, 3, 0x0, 0, 0, {0, 16, 20, 25, 99, 101, 106}},
    {"Revolute4", 4, false, 4, 0x0, 0, 0, {0, 10, 16, 20, 25, 99, 101, 106}},
    {"Revolute5", 4, false, 5, 0x0, 0, 0, {0, 6, 10, 16, 20, 25, 99, 101, 106}},
    {"Revolute6", 4, false, 6, 0x0, 0, 0, {0, 10, 20, 25, 99, 101, 106}},
    {"Revolute0", 4, false, 0, 0x0, 0, 0, {20, 25, 99, 101, 106}},
    {"Revolute3Bit4", 4, true, 3, 0x4, 0, 0, {1, 17, 21, 26, 100, 102, 107, 129}},
    {"Revolute4Bit4", 4, true, 4, 0x4, 0, 0, {1, 11, 17, 21, 26, 100, 102, 107, 129}},
    {"Revolute5Bit4", 4, true, 5, 0x4, 0, 0, {1, 7, 11, 17, 21, 26, 100, 102, 107, 129}},
    {"Revolute0Bit4", 4, true, 0, 0x4, 0, 0, {21, 26, 100, 102, 107, 129}},
    {"Revolute5Single", 4, false, 5, 0x0, 1, 0, {0, 6, 10, 16, 20, 25, 84, 99, 101, 106}},
    {"Revolute4SingleComposite", 4, true, 4, 0x0, 1, 0, {92, 94, 96, 98}},
    {"Revolute3Single", 4, false, 3, 0x0, 1, 0, {0, 16, 20, 25, 72, 75, 99, 101, 106}},
    {"RevoluteBit40000", 4, true, 0, 0x40000, 0, 0, {3, 30, 105, 110}},
    {"RevoluteBit40000Iso",
     4,
     true,
     0,
     0x40000,
     0,
     4,
     {124, 126, 175, 177, 180, 181, 215, 216, 218, 220, 223, 236, 239}},
    {"RevoluteBit1000Iso", 4, true, 0, 0x1000, 0, 4, {124, 126, 129, 130, 218, 220, 223, 236, 239}},
    {"Complex0", 5, false, 0, 0x0, 0, 0, {0, 20, 25, 99, 101, 106}},
    {"Complex9", 5, true, 9, 0x0, 0, 0, {4, 104, 109}},
    {"Complex0Bit4", 5, true, 0, 0x4, 0, 0, {21, 26, 100, 102, 107, 129}},
    {"Complex18Single", 5, true, 18, 0x0, 1, 0, {75}},
    {"ComplexBit16", 5, true, 0, 0x10, 0, 0, {3, 30, 105, 110}},
    {"ComplexBit80000Iso", 5, true, 0, 0x80000, 0, 4, {124, 126, 129, 130, 216, 218, 220, 223, 236, 239}},
    {"ComplexSingleBit1000", 5, true, 0, 0x1000, 1, 0, {3, 30, 74, 77, 105, 110}},
};

// The row's name becomes part of the test's name, so GoogleTest needs it to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, ExpertRuleRows, ::testing::ValuesIn(RuleRows),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST_F(ExpertRules, HighLevelSetsTakeTheirOwnFlags) {
  // The same set without the high level mark is the row Complex0Bit4, with 21, 26, 100, 102, 107
  // and 129. The mark replaces all of these but 129.
  QORMmrTTRSObject* set = NewSet(5, true, 0, 4);
  set->SetMultiplicity(0);
  QORTTRSBaseServices::SetHighLevel(set, true);
  EXPECT_EQ(Compute(set), (ExpertFlags{116, 118, 129}));
  EXPECT_TRUE(Expert().HighLevel());
  EXPECT_TRUE(Expert().IsTolerancedFeatureHighLevel());
  // With the ISO option 129 stays again, while 116 and 118 give way to 245 to 248.
  SetStandard(set, 0, 4);
  EXPECT_EQ(Compute(set), (ExpertFlags{129, 245, 246, 247, 248}));
}

TEST_F(ExpertRules, AShapeOfConstantThickness) {
  QORMmrTTRSObject* set = NewSet(3, true, 0, 0);
  set->SetMultiplicity(0);
  // The answer is registered for this very set before the computation, as the expert asks the tool
  // box while it computes.
  QORTTRSPrismComplexShapeConstThickToolBox::SetAnswer(set, 1, QORMathPoint(1, 2, 3));
  EXPECT_EQ(Compute(set), (ExpertFlags{78, 79}));
  // One computation asks the tool box once; a second call would mean that the question is repeated
  // for the same set.
  EXPECT_EQ(QORTTRSPrismComplexShapeConstThickToolBox::Calls(), 1);
}

TEST_F(ExpertRules, AnElementOfANamedSchemaInstance) {
  QORMmrTTRSObject* set = NewSimpleSet(2, QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1)), 0, 0);
  set->SetComposite(true);
  set->SetMultiplicity(0);
  // The schema is looked up from the element inside the surface set, not from the set itself, so
  // the instance is attached to this component.
  QORBaseUnknown* rge = set->Components()[1].get();
  QORBaseUnknown* instance = Keep(new QORObject("QORUdfInstance"));
  QORBaseUnknown* container = Keep(new QORObject("QORSchemaContainer"));
  QORBaseUnknown* schema = Keep(new QORTPSTolerancingSchemaObject());
  // Flag 111 needs the whole chain: the element leads to its instance, the instance to the name
  // Slot, and that name to a schema object in the container. The name given to the instance must
  // match the one the schema is added under.
  QORTPSUdfSchemaServices::SetElementInstance(rge, instance);
  QORTPSUdfSchemaServices::SetInstanceSchemaName(instance, QORUnicodeString("Slot"));
  QORTPSUdfSchemaServices::SetContainer(container);
  QORTPSUdfSchemaServices::AddSchemaObject(QORUnicodeString("Slot"), schema, QORUnicodeString("Slot.1"));
  EXPECT_EQ(Compute(set), ExpertFlags{111});

  // Only the set changes scale here, so it no longer agrees with the schema and the flag goes.
  // Giving the schema the same scale 2 brings 111 back: the two scales are compared with each
  // other, not with a fixed value.
  QORGlobalFunctions2::SetObjectScale(set, 2);
  EXPECT_TRUE(Compute(set).empty()) << "the schema was made in another scale";
  QORGlobalFunctions2::SetObjectScale(schema, 2);
  EXPECT_EQ(Compute(set), ExpertFlags{111});

  QORTPSUdfSchemaServices::SetInstanceSchemaName(instance, QORUnicodeString(""));
  EXPECT_TRUE(Compute(set).empty()) << "an instance of no schema";
}

TEST_F(ExpertRules, ElementsOfOneSchemaInstance) {
  QORMmrTTRSObject* set = NewSet(2, true);
  set->SetMultiplicity(0);
  // Two parallel planes, 5 apart, give the set two elements, where the test above had one.
  for (double z : {0.0, 5.0}) {
    QORSurface* plane = QORSurface::CreatePlane(QORMathPoint(0, 0, z), QORMathVector(0, 0, 1));
    set->AddFace(plane);
    // The loop gives up the reference it got from CreatePlane once the face has been added.
    plane->Release();
  }
  QORBaseUnknown* instance = Keep(new QORObject("QORUdfInstance"));
  QORBaseUnknown* companion = Keep(new QORObject("QORRGE"));
  QORTPSUdfSchemaServices::SetElementInstance(set->Components()[1].get(), instance);
  // The second element reaches the instance by another way than the first, through a companion
  // object. Both ways must end at the same instance for the set to count as elements of one schema
  // instance.
  QORTPSUdfSchemaServices::SetFoundInstance(set->Components()[2].get(), companion, instance);
  QORTPSUdfSchemaServices::SetInstanceSchemaName(instance, QORUnicodeString("Pocket"));
  QORTPSUdfSchemaServices::SetContainer(Keep(new QORObject("QORSchemaContainer")));
  QORTPSUdfSchemaServices::AddSchemaObject(QORUnicodeString("Pocket"), Keep(new QORTPSTolerancingSchemaObject()),
                                           QORUnicodeString("Pocket.1"));
  // Several elements of one instance give 112, where the single element above gave 111. With the
  // ISO option the same set gives 188 in its place.
  EXPECT_EQ(Compute(set), ExpertFlags{112});
  SetStandard(set, 0, 4);
  EXPECT_EQ(Compute(set), ExpertFlags{188});
  // A lower bound and not an exact count: the two computations must have used the resolver at
  // least twice between them.
  EXPECT_GE(QORZEKGeometryResolver::Resolutions(), 2);
  // The schema's objects gone: no flag.
  QORTPSUdfSchemaServices::SetContainer(nullptr);
  EXPECT_TRUE(Compute(set).empty());
}
