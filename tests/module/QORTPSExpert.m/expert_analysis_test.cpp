// The tolerancing expert's analysis of its surface sets: the fields it reads,
// component lines and cones, whether component lines meet, planar elements.
#include "ExpertFixture.h"

namespace {
class ExpertAnalysis : public ExpertTest {
 protected:
  // A composite set (bits 0x2000) of two simple components.
  QORMmrTTRSObject* Pair(int iClass, int iOwnCase, QORMmrTTRSObject* iFirst, QORMmrTTRSObject* iSecond,
                         int iBits = 0x2000) {
    // NewSet takes class, composite, advanced class and bits in that order, so the set is
    // composite with advanced class 0 whatever bits are asked for. With iBits 0 it still holds
    // both components; the expert just does not read their codes.
    QORMmrTTRSObject* set = NewSet(iClass, true, 0, iBits);
    set->SetAssociationCase(iOwnCase);
    set->AddComponent(iFirst);
    set->AddComponent(iSecond);
    return set;
  }
  // The argument is the half angle, while ComputeConeAngle gives the full one: Cone(0.25) reads as
  // 0.5.
  QORMmrTTRSObject* Cone(double iHalfAngle, int iAdvancedClass = 5) {
    return NewSimpleSet(4, QORSurface::CreateCone(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), iHalfAngle),
                        iAdvancedClass);
  }
};
}  // namespace

TEST_F(ExpertAnalysis, ReadsTheCodesOfTheTolerancedSet) {
  QORMmrTTRSObject* set = NewSet(4, true, 5, 0x2004);
  set->SetAssociationCase(551);
  set->SetMultiplicity(3);
  QORTTRSBaseServices::SetHighLevel(set, true);
  Expert().SetTolerancedFeature(TTRS(set));
  EXPECT_EQ(Expert().TolerancedClass(), 4);
  EXPECT_EQ(Expert().Composite(), 1);
  EXPECT_EQ(Expert().FeatureBits(), 0x2004u);
  EXPECT_EQ(Expert().AdvancedClass(), 5);
  EXPECT_EQ(Expert().OwnAssociationCase(), 551);
  EXPECT_EQ(Expert().Multiplicity(), 3);
  EXPECT_TRUE(Expert().HighLevel());

  // Without its advanced codes: the class and the high-level flag only; the
  // lines of two simple components all the same.
  QORMmrTTRSObject* bare = Pair(1, 150, NewAxisSet(1, QORMathPoint(1, 2, 3), QORMathVector(0, 1, 0)),
                                NewAxisSet(2, QORMathPoint(4, 5, 6), QORMathVector(1, 0, 0)));
  // The set still has its advanced codes inside; taking both roles out of its answers makes the
  // expert unable to ask for them.
  bare->SetAnswers(QORMmrTTRSObject::RoleAll & ~QORMmrTTRSObject::RoleAdvanced & ~QORMmrTTRSObject::RoleRespec);
  EXPECT_EQ(Expert().AnalyseTolerancedFeature(TTRS(bare)), E_NOINTERFACE);
  // The same expert has just read bits 0x2004, case 551 and multiplicity 3 from the first set. The
  // zeros below therefore show that these fields are cleared for a set without codes, not left as
  // they were.
  Expert().SetTolerancedFeature(TTRS(bare));
  EXPECT_EQ(Expert().TolerancedClass(), 1);
  EXPECT_EQ(Expert().FeatureBits(), 0u);
  EXPECT_EQ(Expert().OwnAssociationCase(), 0);
  EXPECT_EQ(Expert().Multiplicity(), 0);
  EXPECT_FALSE(Expert().HighLevel());
  // The component is simple, yet 1 is what a component reads as when its codes are not taken: the
  // feature bits are 0 here, so bit 0x2000 is not there to ask for them. The lines below do not
  // depend on that bit.
  EXPECT_EQ(Expert().ComponentNotSimple(1), 1);
  EXPECT_EQ(Expert().ComponentLine(1).GetOrigin(), QORMathPoint(1, 2, 3));
  EXPECT_EQ(Expert().ComponentLine(1).GetDirection(), QORMathVector(0, 1, 0));
  EXPECT_EQ(Expert().ComponentLine(2).GetOrigin(), QORMathPoint(4, 5, 6)) << "a plane gives its normal line";
  EXPECT_EQ(Expert().ComponentLine(2).GetDirection(), QORMathVector(1, 0, 0));
}

TEST_F(ExpertAnalysis, ComponentsAreReadUnderBit2000Only) {
  QORMmrTTRSObject* set = Pair(4, 551, Cone(0.3), Cone(0.3), 0);
  Expert().SetTolerancedFeature(TTRS(set));
  EXPECT_EQ(Expert().ComponentNotSimple(1), 1);
  EXPECT_EQ(Expert().ComponentAdvancedClass(1), 0);
  EXPECT_FALSE(Expert().SameConeAngle());

  // Same class, case and cones as before, now with the default bits 0x2000: the bit alone makes
  // the difference.
  Expert().SetTolerancedFeature(TTRS(Pair(4, 551, Cone(0.3), Cone(0.3))));
  EXPECT_EQ(Expert().ComponentNotSimple(1), 0);
  EXPECT_EQ(Expert().ComponentNotSimple(2), 0);
  EXPECT_EQ(Expert().ComponentAdvancedClass(2), 5);
  EXPECT_TRUE(Expert().SameConeAngle());
  EXPECT_EQ(Recompute(), (ExpertFlags{78, 79})) << "two cones of one angle";

  // Half angles of 0.3 and 0.31 already count as two different cones.
  Expert().SetTolerancedFeature(TTRS(Pair(4, 551, Cone(0.3), Cone(0.31))));
  EXPECT_FALSE(Expert().SameConeAngle());
  QORMmrTTRSObject* cylinder =
      NewSimpleSet(1, QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 1.0), 5);
  Expert().SetTolerancedFeature(TTRS(Pair(4, 551, Cone(0.3), cylinder)));
  EXPECT_FALSE(Expert().SameConeAngle());
  // An unlisted own case reads no component.
  Expert().SetTolerancedFeature(TTRS(Pair(4, 553, Cone(0.3), Cone(0.3))));
  // 553 instead of 551 brings back the value of an unread component, although bit 0x2000 is set.
  EXPECT_EQ(Expert().ComponentNotSimple(1), 1);
}

TEST_F(ExpertAnalysis, TheConeAngleOfASimpleSet) {
  double angle = -1.0;
  EXPECT_EQ(Expert().ComputeConeAngle(QORITTRS_var(), angle), E_INVALIDARG);
  EXPECT_EQ(Expert().ComputeConeAngle(QORITTRS_var(TTRS(Cone(0.25))), angle), S_OK);
  EXPECT_DOUBLE_EQ(angle, 0.5);
  QORMmrTTRSObject* sphere = NewSimpleSet(0, QORSurface::CreateSphere(QORMathPoint(0, 0, 0), 1.0));
  EXPECT_EQ(Expert().ComputeConeAngle(QORITTRS_var(TTRS(sphere)), angle), E_FAIL);
  // The angle held 0.5 from the cone before, so the zero shows that a failing call on a real set
  // writes its output.
  EXPECT_EQ(angle, 0.0);
  EXPECT_EQ(Expert().ComputeConeAngle(QORITTRS_var(TTRS(NewSet(4))), angle), E_FAIL);
}

// Whether lines 1 and 2 meet: component 1 of advanced class 3 along x
// through the origin, or component 2 (the same line) when the order turns.
struct MeetCase {
  const char* name;
  int ownCase;
  // Says which component gets advanced class 3, the one the other line is measured against.
  bool firstIsReference;
  QORMathPoint otherOrigin;
  QORMathVector otherDirection;
  HRESULT result;
  bool meet;
};

class ExpertLinesMeet : public ExpertAnalysis, public ::testing::WithParamInterface<MeetCase> {};

TEST_P(ExpertLinesMeet, AsTheReferenceLineSays) {
  const MeetCase& c = GetParam();
  QORMmrTTRSObject* reference = NewAxisSet(1, QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), 3);
  QORMmrTTRSObject* other = NewAxisSet(1, c.otherOrigin, c.otherDirection, 7);
  QORMmrTTRSObject* set =
      c.firstIsReference ? Pair(5, c.ownCase, reference, other) : Pair(5, c.ownCase, other, reference);
  Expert().SetTolerancedFeature(TTRS(set));
  // Starts from the opposite of the expected answer, so a call that leaves its output alone fails
  // the test.
  bool meet = !c.meet;
  EXPECT_EQ(Expert().DoComponentLinesMeet(meet), c.result);
  EXPECT_EQ(meet, c.meet);
}

// For 150 the other origin must lie near the x axis: 0.0008 away passes, 0.002 does not. For 253
// it must lie near the plane x = 0, with the same two sides of the limit. For 350 and 550 the
// directions must also be at right angles: (1, 1, 0) fails although the lines cross at x = 4, and
// (0, 0, 1) fails when it passes 0.01 beside the axis. Case 352 answers false even for lines that
// cross at the origin.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpertLinesMeet,
    ::testing::Values(MeetCase{"OnTheAxis150", 150, true, {5, 0.0008, 0}, {0, 1, 0}, S_OK, true},
                      MeetCase{"Apart150", 150, true, {5, 0.002, 0}, {0, 1, 0}, S_OK, false},
                      MeetCase{"SecondReference150", 150, false, {5, 0.0008, 0}, {0, 1, 0}, S_OK, true},
                      MeetCase{"InThePlane253", 253, true, {0.0005, 3, 0}, {0, 1, 0}, S_OK, true},
                      MeetCase{"OffThePlane253", 253, true, {0.002, 3, 0}, {0, 1, 0}, S_OK, false},
                      // Which component is the reference does not change the answer.
                      MeetCase{"SecondReferenceInThePlane253", 253, false, {0.0005, 3, 0}, {0, 1, 0}, S_OK, true},
                      MeetCase{"SecondReferenceExactly253", 253, false, {0, 3, 0}, {0, 1, 0}, S_OK, true},
                      MeetCase{"SecondReferenceOffThePlane253", 253, false, {0.002, 3, 0}, {0, 1, 0}, S_OK, false},
                      MeetCase{"Orthogonal350", 350, true, {4, 0.0005, 0}, {0, 0, 1}, S_OK, true},
                      MeetCase{"NotOrthogonal350", 350, true, {4, 0, 0}, {1, 1, 0}, S_OK, false},
                      MeetCase{"Orthogonal550Apart", 550, false, {4, 0.01, 0}, {0, 0, 1}, S_OK, false},
                      MeetCase{"OtherCase", 352, true, {0, 0, 0}, {0, 0, 1}, S_OK, false}),
    [](const ::testing::TestParamInfo<MeetCase>& info) { return info.param.name; });

TEST_F(ExpertAnalysis, LinesMeetOnlyAgainstAComponentOfAdvancedClass3) {
  // The two lines do cross at the origin; the call fails because the advanced classes are 8 and 7,
  // so neither line can be the reference.
  QORMmrTTRSObject* set = Pair(5, 150, NewAxisSet(1, QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), 8),
                               NewAxisSet(1, QORMathPoint(0, 0, 0), QORMathVector(0, 1, 0), 7));
  Expert().SetTolerancedFeature(TTRS(set));
  bool meet = true;
  EXPECT_EQ(Expert().DoComponentLinesMeet(meet), E_FAIL);
  EXPECT_FALSE(meet);
}

TEST_F(ExpertAnalysis, PlanarElementsOfTheTolerancedSet) {
  EXPECT_FALSE(Expert().HasRGEOfClass2()) << "no toleranced set";
  QORMmrTTRSObject* revolute = NewSet(4, true);
  revolute->AddComponent(Cone(0.3));
  Expert().SetTolerancedFeature(TTRS(revolute));
  EXPECT_FALSE(Expert().HasRGEOfClass2());
  // The component is added after SetTolerancedFeature and is still found, so the set is searched
  // at each call and the answer is not kept from the analysis.
  revolute->AddComponent(NewSimpleSet(2, QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1))));
  EXPECT_TRUE(Expert().HasRGEOfClass2());
  // Two requests for the two calls made with a toleranced set; the first call, without one, did
  // not get as far as the factory.
  EXPECT_EQ(QORComponentFactory::Requests(QORFactory::TPS, 17), 2);
  QORComponentFactory::Unbind(QORFactory::TPS, 17);
  EXPECT_FALSE(Expert().HasRGEOfClass2());
}

TEST_F(ExpertAnalysis, ThreeComponentsForTheInclinationRule) {
  QORMmrTTRSObject* set = NewSet(3, true, 0, 0x4);
  set->AddComponent(NewAxisSet(2, QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 7));
  // The composite component has advanced class 7 of its own, but the expert reports 0 for it
  // because the codes are taken from simple components.
  set->AddComponent(NewSet(2, true, 7));
  set->AddComponent(NewAxisSet(2, QORMathPoint(1, 0, 0), QORMathVector(1, 0, 0), 9));
  Expert().SetTolerancedFeatureComponents(TTRS(set));
  EXPECT_EQ(Expert().FeatureBits(), 4u);
  EXPECT_EQ(Expert().ComponentNotSimple(1), 0);
  EXPECT_EQ(Expert().ComponentNotSimple(2), 1) << "a composite component";
  EXPECT_EQ(Expert().ComponentAdvancedClass(2), 0);
  EXPECT_EQ(Expert().ComponentAdvancedClass(3), 9);
  EXPECT_EQ(Expert().ComponentLine(3).GetDirection(), QORMathVector(1, 0, 0));
  EXPECT_FALSE(Expert().Iso1101Option()) << "only SetTolerancedFeature reads the standard";
}
