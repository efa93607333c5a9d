// The feature-type dispatcher of the advisor engine: the types it evaluates,
// the order, and what a failing type leaves behind.
#include "AdvisorFixture.h"

namespace {

TEST_F(AdvisorTest, FailingTypeStopsTheRunAndUnsetsTheModeUntilItIsSetAgain) {
  QORMmrTTRSObject* set = NewSet(0);
  QORETPSAdvTolerancingEngine* engine = Run(set, {82, 21}, 0, E_FAIL);
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(*engine->StandardModeCell(), -1);
  QORTPSExpertTolerances out;
  ASSERT_EQ(engine->GetTolerances(&out, true), S_OK);
  EXPECT_EQ(FlagsOf(&out), (FlagSet{0, 101, 106})) << "type 21, evaluated first, kept its flags";

  QORRawCollint good{21};
  EXPECT_EQ(engine->ComputeTolerances(&good), E_FAIL);
  EXPECT_EQ(engine->ComputeTolerances(&good), E_FAIL);
  ASSERT_EQ(engine->SetStandardMode(0), S_OK);
  EXPECT_EQ(engine->ComputeTolerances(&good), S_OK);
}

TEST_F(AdvisorTest, EvaluatesTheTypesFromTheLastToTheFirst) {
  // Type 21 after a failing type in list order is never reached.
  QORMmrTTRSObject* set = NewSet(0);
  QORETPSAdvTolerancingEngine* engine = Run(set, {21, 82}, 0, E_FAIL);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), FlagSet());
}

TEST_F(AdvisorTest, TypesOutsideTheRangeAnd82And83Fail) {
  struct Case {
    int type;
    HRESULT expected;
  };
  const Case cases[] = {{19, E_FAIL}, {20, S_OK}, {82, E_FAIL}, {83, E_FAIL}, {81, S_OK},
                        {84, S_OK},   {88, S_OK}, {89, E_FAIL}, {-1, E_FAIL}, {0, E_FAIL}};
  for (const Case& c : cases) {
    QORMmrTTRSObject* set = NewSet(2);
    QORETPSAdvTolerancingEngine* engine = Run(set, {c.type}, 1, c.expected);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(*engine->StandardModeCell(), c.expected == S_OK ? 1 : -1) << "type " << c.type;
  }
}

TEST_F(AdvisorTest, UnreadableCharacteristicsSetNothingAndTheRunGoesOn) {
  QORMmrTTRSObject* set = NewSet(0);
  set->SetCharacteristicsFail(true);
  QORETPSAdvTolerancingEngine* engine = Run(set, {21, 82}, 0, S_OK);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), FlagSet()) << "not even type 82 is looked at";

  QORMmrTTRSObject* noZek = NewSet(0);
  noZek->SetAnswers(QORMmrTTRSObject::RoleAll & ~QORMmrTTRSObject::RoleZEKTTRS);
  engine = Run(noZek, {21}, 0, S_OK);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), FlagSet());
}

TEST_F(AdvisorTest, WithAContextWhoseAnalysisFailsNothingIsSetAndTheRunGoesOn) {
  QORMmrTTRSObject* set = NewSet(0);
  QORMmrTTRSObject* frame = NewSet(2);
  QORETPSAdvTolerancingEngine* engine = EngineOf(set);
  engine->SetStandardMode(0);
  engine->SetContext(frame);
  QORRawCollint types{21, 43, 87};
  EXPECT_EQ(engine->ComputeTolerances(&types), S_OK);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), FlagSet());
  EXPECT_EQ(FlagsOf(engine->SecondRecord()), FlagSet());
}

TEST_F(AdvisorTest, ComputeForFeatureTypeNeedsTheRecordsAndAMode) {
  QORMmrTTRSObject* set = NewSet(0);
  QORETPSAdvTolerancingEngine* engine = EngineOf(set);
  EXPECT_EQ(engine->ComputeForFeatureType(21), E_FAIL) << "no record, no mode";
  engine->SetStandardMode(0);
  EXPECT_EQ(engine->ComputeForFeatureType(21), E_FAIL) << "no record yet";
  EXPECT_EQ(*engine->StandardModeCell(), 0) << "a missing record does not unset the mode";
}

TEST_F(AdvisorTest, OwnAssociationCaseIsNeededFor22And85) {
  for (int type : {22, 85}) {
    QORMmrTTRSObject* set = NewSet(2);
    set->SetCharacteristics(0, 0x4000, 0);
    set->SetAssociationCaseFail(true);
    EXPECT_EQ(FlagsOf(Run(set, {type})->FirstRecord()), FlagSet()) << type;
    set->SetAssociationCaseFail(false);
    EXPECT_FALSE(FlagsOf(Run(set, {type})->FirstRecord()).empty()) << type;
  }
}

}  // namespace
