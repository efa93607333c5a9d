// The tolerancing expert's rules with a reference frame: the reference
// association case, the material modifier, an axis against a frame plane, and
// the second expert run on the components.
#include "ExpertFixture.h"

namespace {
class ExpertFrameRules : public ExpertTest {
 protected:
  QORMmrTTRSObject* Sphere() { return NewSimpleSet(0, QORSurface::CreateSphere(QORMathPoint(0, 0, 0), 5.0), 2); }
  QORMmrTTRSObject* FramePlane(const QORMathVector& iNormal = QORMathVector(0, 0, 1)) {
    return NewSimpleSet(2, QORSurface::CreatePlane(QORMathPoint(0, 0, -10), iNormal), 7);
  }
  QORMmrTTRSObject* Cylinder(int iAdvancedClass = 0, int iBits = 0) {
    return NewSimpleSet(1, QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 4.0),
                        iAdvancedClass, iBits);
  }
  void SetText(const char* iText, int iLevel) {
    EXPECT_EQ(Expert().SetToleranceText(QORUnicodeString(iText), &iLevel), S_OK);
  }
};
}  // namespace

TEST_F(ExpertFrameRules, TheMaterialModifierTakesAwayTheModifierFlags) {
  QORMmrTTRSObject* sphere = Sphere();
  QORMmrTTRSObject* frame = FramePlane();
  QORMathComputeRGE::SetPairCode(sphere, frame, 151);
  const ExpertFlags all = {45, 57, 62, 68, 70};
  EXPECT_EQ(Compute(sphere, frame), all);
  EXPECT_EQ(Expert().ReferenceAssociationCase(), 151);
  EXPECT_EQ(Expert().ReferenceAdvancedClass(), 7);
  SetText("A(L)", 1);
  EXPECT_EQ(Recompute(), all) << "below level 2 the text does not count";
  SetText("(L)", 2);
  EXPECT_EQ(Recompute(), (ExpertFlags{45, 57, 62}));
  SetText("", 2);
  EXPECT_EQ(Recompute(), all);
}

TEST_F(ExpertFrameRules, WithoutAnAssociationCaseNoRuleApplies) {
  QORMmrTTRSObject* sphere = Sphere();
  QORMmrTTRSObject* frame = FramePlane();
  QORMathComputeRGE::SetPairCode(sphere, frame, 151);
  // The frame set first: no toleranced set to associate it with.
  ASSERT_EQ(Expert().SetReferenceFrameTTRS(TTRS(frame)), S_OK);
  ASSERT_EQ(Expert().SetTolerancedFeature(TTRS(sphere)), S_OK);
  EXPECT_EQ(Expert().ReferenceAssociationCase(), 0);
  EXPECT_TRUE(Recompute().empty());
  EXPECT_EQ(QORMathComputeRGE::Calls(), 0);

  // A frame set without its advanced codes.
  QORMmrTTRSObject* bare = FramePlane();
  bare->SetAnswers(QORMmrTTRSObject::RoleAll & ~QORMmrTTRSObject::RoleAdvanced & ~QORMmrTTRSObject::RoleRespec);
  QORMathComputeRGE::SetPairCode(sphere, bare, 151);
  EXPECT_TRUE(Compute(sphere, bare).empty());
  EXPECT_EQ(Expert().ReferenceAssociationCase(), 0);
  EXPECT_EQ(Expert().ReferenceClass(), 2) << "the class is read all the same";
}

TEST_F(ExpertFrameRules, AnUnlistedAssociationCodeReadsAsOne) {
  QORMmrTTRSObject* sphere = Sphere();
  QORMmrTTRSObject* frame = FramePlane();
  for (const auto& [code, expected] : {std::pair{261, 1}, std::pair{770, 770}, std::pair{999, 1}}) {
    QORMathComputeRGE::SetPairCode(sphere, frame, code);
    Compute(sphere, frame);
    EXPECT_EQ(Expert().ReferenceAssociationCase(), expected) << code;
  }
}

TEST_F(ExpertFrameRules, AnAxisAgainstAFramePlane) {
  struct AxisCase {
    QORMathVector axis;
    ExpertFlags flags;
  };
  const AxisCase cases[] = {{QORMathVector(1, 0, 0.00005), {41, 45, 57, 62}},
                            {QORMathVector(1, 0, 0.0002), {33, 45, 57, 62}},
                            {QORMathVector(-1, 0, 0), {41, 45, 57, 62}},
                            {QORMathVector(0, 0, 1), {33, 45, 57, 62}}};
  QORMmrTTRSObject* frame = FramePlane(QORMathVector(0, 0, 1));
  for (const AxisCase& c : cases) {
    QORMmrTTRSObject* revolute = NewAxisSet(4, QORMathPoint(0, 0, 0), c.axis);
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
  QORMmrTTRSObject* composite = NewSet(1, true, 0, 0x10);
  composite->AddComponent(component);
  SetStandard(composite, 0, 4);
  QORMathComputeRGE::SetPairCode(component, frame, 231);

  // What the second expert answers alone.
  QORETPSTolerancingExpert alone;
  alone.SetTolerancedFeature(TTRS(component));
  alone.SetReferenceFrameTTRS(TTRS(frame));
  ASSERT_EQ(alone.ComputeTolerances(), S_OK);
  QORTPSExpertTolerances record;
  ASSERT_EQ(alone.GetTolerances(&record), S_OK);
  EXPECT_EQ(FlagsIn(record), (ExpertFlags{41, 45, 54, 57, 62}));

  EXPECT_EQ(Compute(composite, frame), (ExpertFlags{231, 232, 233, 234, 235}));
  EXPECT_EQ(QORComponentFactory::Creations(QORFactory::TPS, 18), 1);

  QORComponentFactory::Unbind(QORFactory::TPS, 18);
  EXPECT_EQ(Recompute(), (ExpertFlags{232, 233}));

  // Without the option the pass does nothing.
  QORComponentFactory::ResetBindings();
  SetStandard(composite, 0, 2);
  EXPECT_TRUE(Compute(composite, frame).empty());
}

TEST_F(ExpertFrameRules, EveryComponentNarrowsTheFlagsOfTheSecondPass) {
  QORMmrTTRSObject* frame = FramePlane();
  // Planar components of advanced class 10 with bits 0x2000: 262 gives 33, 47;
  // 270 gives 35, 47, 249, 250.
  QORMmrTTRSObject* first =
      NewSimpleSet(2, QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0)), 10, 0x2000);
  QORMmrTTRSObject* second =
      NewSimpleSet(2, QORSurface::CreatePlane(QORMathPoint(5, 0, 0), QORMathVector(1, 0, 0)), 10, 0x2000);
  QORMmrTTRSObject* composite = NewSet(2, true, 0, 0x40);
  composite->AddComponent(first);
  composite->AddComponent(second);
  SetStandard(composite, 0, 4);
  QORMathComputeRGE::SetPairCode(first, frame, 270);
  QORMathComputeRGE::SetPairCode(second, frame, 262);
  // Class 2 with bit 64 (N = 1): 139, 173; then 249 .. 253 from the components:
  // 249 (47) stays, 250 (35) goes with the second.
  EXPECT_EQ(Compute(composite, frame), (ExpertFlags{139, 173, 249}));
  QORMathComputeRGE::SetPairCode(second, frame, 270);
  EXPECT_EQ(Compute(composite, frame), (ExpertFlags{139, 173, 249, 250}));
}

// Rows of the class tables, each on its own surface set.
struct FrameRuleCase {
  const char* name;
  int ttrsClass;
  bool composite;
  int advancedClass;
  int bits;
  int referenceCase;
  int version;
  ExpertFlags flags;
};

class ExpertFrameRuleRows : public ExpertFrameRules, public ::testing::WithParamInterface<FrameRuleCase> {};

TEST_P(ExpertFrameRuleRows, SetTheFlagsOfTheRow) {
  const FrameRuleCase& c = GetParam();
  QORMmrTTRSObject* set = NewAxisSet(c.ttrsClass, QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), c.advancedClass);
  set->SetComposite(c.composite);
  set->SetFeatureBits(c.bits);
  SetStandard(set, 0, c.version);
  QORMmrTTRSObject* frame = FramePlane();
  QORMathComputeRGE::SetPairCode(set, frame, c.referenceCase);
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
};

INSTANTIATE_TEST_SUITE_P(Rows, ExpertFrameRuleRows, ::testing::ValuesIn(FrameRuleRows),
                         [](const ::testing::TestParamInfo<FrameRuleCase>& info) { return info.param.name; });
