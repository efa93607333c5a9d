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
  for (const auto& [code, expected] : {std::pair{261, 1}, std::pair{770, 770}, std::pair{0, 0}, std::pair{999, 1}}) {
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

INSTANTIATE_TEST_SUITE_P(
    Rows, ExpertFrameRuleRows,
    ::testing::Values(FrameRuleCase{"Sphere19Surface", 0, false, 19, 0, 150, 0, {45}},
                      FrameRuleCase{"Sphere19Bit4", 0, false, 19, 4, 150, 0, {45, 46}},
                      FrameRuleCase{"Sphere19Bit4Iso", 0, false, 19, 4, 150, 4, {45, 164}},
                      FrameRuleCase{"SphereMaximumMaterial131", 0, false, 2, 0, 131, 0, {52, 57, 62, 68, 70}},
                      FrameRuleCase{"SphereBit4On121", 0, true, 2, 4, 121, 0, {55, 58, 63}},
                      FrameRuleCase{"SphereBit4On111", 0, true, 2, 4, 111, 4, {165, 166, 168, 205, 206, 209}},
                      FrameRuleCase{"Plane5On221", 2, false, 5, 0, 221, 0, {20, 62}},
                      FrameRuleCase{"Plane7Bit4On253", 2, true, 7, 4, 253, 0, {38, 46, 58, 63, 69, 71}},
                      FrameRuleCase{"Plane10Bits2000On260", 2, true, 10, 0x2000, 260, 0, {35, 47, 249, 250}},
                      FrameRuleCase{"Prism14On260", 3, true, 14, 0, 260, 0, {35, 36}},
                      FrameRuleCase{"Prism11On263", 3, false, 11, 0, 263, 0, {39}},
                      FrameRuleCase{"Prism9On362", 3, false, 9, 0, 362, 0, {44, 48, 59, 65}},
                      FrameRuleCase{"PrismBit800", 3, true, 0, 0x800, 0, 0, {49}},
                      FrameRuleCase{"PrismBit800Iso", 3, true, 0, 0x800, 0, 4, {139}},
                      FrameRuleCase{
                          "Revolute253NotComposite", 4, false, 0, 0, 253, 0, {37, 38, 45, 46, 57, 58, 62, 63}},
                      FrameRuleCase{"Revolute5On351", 4, false, 5, 0, 351, 0, {41, 45, 52, 57, 62, 68, 70}},
                      FrameRuleCase{"Complex9On770", 5, false, 9, 0, 770, 0, {48, 57, 62}},
                      FrameRuleCase{"CylinderOn351WithoutFrameClass",
                                    1,
                                    false,
                                    0,
                                    4,
                                    351,
                                    0,
                                    {41, 42, 45, 46, 52, 53, 57, 58, 62, 63, 68, 69, 70, 71}},
                      FrameRuleCase{"UnreadClassBit20000", 6, true, 0, 0x20000, 150, 0, {119}},
                      FrameRuleCase{"UnreadClassBit10Iso", 6, true, 0, 0x10, 150, 4, {232, 233}}),
    [](const ::testing::TestParamInfo<FrameRuleCase>& info) { return info.param.name; });
