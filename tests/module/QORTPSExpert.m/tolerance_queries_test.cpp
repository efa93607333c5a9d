// The geometric-tolerance queries of the expert services: the type and the
// kinds of specification it admits, the stored attributes and the zone's
// interfaces, the material modifiers of the frame's datums and the direction
// that defines the zone.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "DiagnosisFixture.h"
#include "QORMathComputeRGE.h"
#include "QORTPSExpertToleranceQueries.h"
#include "QORTPSReferenceFrameObject.h"
#include "QORTPSToleranceObject.h"

namespace {
std::vector<int> FlagsOf(const QORTPSExpertTolerances& iRecord) {
  std::vector<int> flags;
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag)
    if (iRecord.Get(flag)) flags.push_back(flag);
  return flags;
}
}  // namespace

class ToleranceQueriesTest : public DiagnosisTest {
 protected:
  QORTPSToleranceObject* NewTolerance(const char* iLateType = "QORTPSToleranceWithDRF") {
    QORTPSToleranceObject* tolerance = Keep(new QORTPSToleranceObject(iLateType));
    tolerance->Give(QORTPSRole::TPS);
    return tolerance;
  }
  QORTPSExpertToleranceQueries queries_;
};

TEST_F(ToleranceQueriesTest, EveryTypeCodeSetsItsKindsOfSpecification) {
  const std::map<int, std::vector<int>> withDRF = {
      {0, {33, 202, 227}},
      {1, {34, 161}},
      {2, {35, 250}},
      {3, {37, 203, 230}},
      {4, {38, 162}},
      {5, {39, 251}},
      {6, {41, 204, 231}},
      {7, {42, 163}},
      {8, {43, 252}},
      {9, {45, 235}},
      {10, {46, 164}},
      {11, {47}},
      {12, {49, 119, 138, 141}},
      {13, {50, 139, 249}},
      {14, {52, 205}},
      {15, {53, 165}},
      {16, {54, 214, 234}},
      {17, {55, 172}},
      {18, {56, 173, 253}},
      {19, {57, 206, 208, 232}},
      {20, {58, 59, 166, 167, 207}},
      {21, {62, 209, 211, 233}},
      {22, {63, 65, 168, 169, 210}},
      {23, {68, 212}},
      {24, {69, 170}},
      {25, {70, 213}},
      {26, {71, 171}},
      {27, {40}},
      {28, {44}},
      {29, {48}},
      {30, {51, 140}},
      {31, {36}},
      {32, {61, 67}},
      {33, {60}},
      {34, {64}},
      {35, {165}},
      {36, {172}},
      {37, {173}},
      {38, {59, 207, 208}},
      {39, {167}},
      {40, {}},
      {41, {65, 210, 211}},
      {42, {169}},
      {43, {}},
      {44, {66}},
      {45, {}},
  };
  const std::map<int, std::vector<int>> withoutDRF = {
      {0, {6, 195, 215}},
      {1, {7, 152}},
      {2, {8, 228, 243}},
      {3, {10, 196, 216}},
      {4, {11, 153}},
      {5, {}},
      {6, {12, 197, 217}},
      {7, {13, 154}},
      {8, {14, 15, 229, 244}},
      {9, {16, 198, 218}},
      {10, {17, 155}},
      {11, {18, 199, 219}},
      {12, {19, 156}},
      {13, {20, 23, 200, 220, 222}},
      {14, {21, 23, 157, 158, 221}},
      {15, {25, 28, 201, 223, 225}},
      {16, {26, 28, 159, 160, 224}},
      {17, {30, 130, 145, 181}},
      {18, {31, 136, 181}},
      {19, {}},
      {20, {32, 137}},
      {21, {24, 226}},
      {22, {22}},
      {23, {27}},
      {24, {15}},
      {25, {9}},
      {26, {23, 221, 222}},
      {27, {}},
      {28, {158}},
      {29, {}},
      {30, {28, 224, 225}},
      {31, {160}},
      {32, {}},
      {33, {29}},
      {34, {}},
  };
  QORTPSToleranceObject* tolerance = NewTolerance();
  for (bool frame : {true, false}) {
    for (const auto& [code, flags] : frame ? withDRF : withoutDRF) {
      tolerance->SetIntegerAttribute("ToleranceType", code);
      QORTPSExpertTolerances record;
      const HRESULT result = frame ? queries_.FillTolerancesOfToleranceWithDRF(tolerance, record)
                                   : queries_.FillTolerancesOfToleranceWithoutDRF(tolerance, record);
      EXPECT_EQ(result, S_OK) << code;
      EXPECT_EQ(FlagsOf(record), flags) << (frame ? "with frame, code " : "without frame, code ") << code;
    }
  }
  // Flags are only ever set: one set before stays.
  tolerance->SetIntegerAttribute("ToleranceType", 26);
  QORTPSExpertTolerances record;
  record.Set(1);
  EXPECT_EQ(queries_.FillTolerancesOfToleranceWithoutDRF(tolerance, record), S_OK);
  EXPECT_EQ(FlagsOf(record), (std::vector<int>{1, 23, 221, 222}));
}

TEST_F(ToleranceQueriesTest, AMissingTypeLeavesTheTypeAndTheRecord) {
  QORTPSToleranceObject* noKey = NewTolerance();
  noKey->SetIntegerAttribute("TolValueType", 1);
  QORTPSToleranceObject* noAttributes = NewTolerance();
  for (QORTPSToleranceObject* tolerance : {noKey, noAttributes}) {
    int type = -1;
    EXPECT_EQ(queries_.GetToleranceType(tolerance, &type), S_OK);
    EXPECT_EQ(queries_.ReadToleranceType(tolerance, &type), S_OK);
    EXPECT_EQ(type, -1);
    QORTPSExpertTolerances record;
    EXPECT_EQ(queries_.FillTolerancesOfToleranceWithDRF(tolerance, record), E_FAIL);
    EXPECT_EQ(queries_.FillTolerancesOfToleranceWithoutDRF(tolerance, record), E_FAIL);
    EXPECT_TRUE(record.IsEmpty());
  }
  int type = -1;
  EXPECT_EQ(queries_.GetToleranceType(nullptr, &type), E_FAIL);
  EXPECT_EQ(queries_.GetToleranceType(noKey, nullptr), E_FAIL);
  EXPECT_EQ(queries_.ReadToleranceType(noKey, nullptr), E_FAIL) << "a null out is not written through";
  noKey->SetIntegerAttribute("ToleranceType", 12);
  EXPECT_EQ(queries_.ReadToleranceType(noKey, &type), S_OK);
  EXPECT_EQ(type, 12);
}

TEST_F(ToleranceQueriesTest, AttributesAndZoneInterfaces) {
  QORTPSToleranceObject* tolerance = NewTolerance();
  // The perpendicular direction counts as valuated only with a surface set.
  tolerance->SetKeyedBooleanAttribute("PerpendicularDirectionValuated", 1);
  tolerance->SetObjectAttribute("PerpendicularDirection", NewTolerance("QORTPSDatum"));
  bool valuated = true;
  EXPECT_EQ(queries_.IsPerpendicularDirectionValuated(tolerance, &valuated), S_OK);
  EXPECT_FALSE(valuated);
  EXPECT_EQ(queries_.GetPerpendicularDirectionValuated(tolerance, &valuated), S_OK);
  EXPECT_TRUE(valuated);
  tolerance->SetObjectAttribute("PerpendicularDirection", PlanarSet());
  valuated = false;
  EXPECT_EQ(queries_.IsPerpendicularDirectionValuated(tolerance, &valuated), S_OK);
  EXPECT_TRUE(valuated);

  // The unit basis: only a valued true succeeds.
  bool has = false;
  EXPECT_EQ(queries_.HasUnitBasis(tolerance, &has), E_FAIL);
  tolerance->SetValuelessAttribute("UnitBasis");
  EXPECT_EQ(queries_.HasUnitBasis(tolerance, &has), E_FAIL);
  tolerance->SetKeyedBooleanAttribute("UnitBasis", 1);
  EXPECT_EQ(queries_.HasUnitBasis(tolerance, &has), S_OK);
  EXPECT_TRUE(has);
  bool refinement = true;
  EXPECT_EQ(queries_.GetRefinementToleranceFlag(tolerance, &refinement), S_OK);
  EXPECT_FALSE(refinement) << "false when the attribute holds no value";

  // Zone form: set for the listed forms, never cleared.
  struct FormCase {
    int form;
    bool preset;
    bool expected;
  };
  for (const FormCase& row :
       {FormCase{20, false, true}, FormCase{2, false, true}, FormCase{19, false, false}, FormCase{19, true, true}}) {
    tolerance->SetZoneForm(row.form);
    bool flag = row.preset;
    EXPECT_EQ(queries_.GetZoneFormFlag(tolerance, &flag), S_OK);
    EXPECT_EQ(flag, row.expected) << row.form;
  }
  tolerance->Fail("GetZoneForm");
  bool flag = false;
  EXPECT_EQ(queries_.GetZoneFormFlag(tolerance, &flag), E_FAIL);

  // Dynamic profile: a flag of 1 sets its bool; the others keep their preset.
  bool first = false, second = true, third = false;
  EXPECT_EQ(queries_.GetDynamicProfileFlags(tolerance, &first, &second, &third), S_OK);
  EXPECT_FALSE(first) << "no dynamic profile: untouched";
  tolerance->SetDynamicProfileFlags(1, 0, 1);
  EXPECT_EQ(queries_.GetDynamicProfileFlags(tolerance, &first, &second, &third), S_OK);
  EXPECT_TRUE(first && second && third);

  double value = -1;
  EXPECT_EQ(queries_.GetSecondSegmentValue(tolerance, &value), E_FAIL) << "not composite";
  tolerance->SetSegmentValues(0.2, 0.1);
  EXPECT_EQ(queries_.GetThirdSegmentValue(tolerance, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.1);
  tolerance->SetZoneValue(1, 0.05);
  EXPECT_EQ(queries_.GetToleranceValue(tolerance, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.05);
}

TEST_F(ToleranceQueriesTest, MaterialModifiersOnTheFrameDatums) {
  QORTPSToleranceObject* tolerance = NewTolerance();
  bool has = true;
  EXPECT_EQ(queries_.HasMaterialModifierOnDatums(nullptr, &has), E_INVALIDARG);
  EXPECT_EQ(queries_.HasMaterialModifierOnDatums(tolerance, &has), E_FAIL) << "no frame";

  QORTPSReferenceFrameObject* frame = Keep(new QORTPSReferenceFrameObject());
  frame->SetMaterialCondition(1, 0, 0, true);
  frame->SetMaterialCondition(2, 2, 0);
  frame->SetDatumMaterialCondition(2, 2, 2);
  frame->SetMaterialCondition(3, 1, 1);
  tolerance->SetReferenceFrame(frame);
  has = false;
  EXPECT_EQ(queries_.HasMaterialModifierOnDatums(tolerance, &has), S_OK);
  EXPECT_TRUE(has);
  EXPECT_EQ(frame->FrameCalls().Count("GetDatumMaterialCondition"), 2) << "datums (2, 1), (2, 2)";
  EXPECT_EQ(frame->FrameCalls().Count("GetNumberOfDatums"), 2) << "nothing of compartment 3";

  frame->ClearFrameCalls();
  frame->Fail("GetNumberOfDatums", 1);
  has = true;
  EXPECT_EQ(queries_.HasMaterialModifierOnDatums(tolerance, &has), S_OK);
  EXPECT_FALSE(has);
  EXPECT_EQ(frame->FrameCalls().Count("GetNumberOfDatums"), 1) << "a failure ends the walk";
  EXPECT_EQ(frame->FrameCalls().Count("GetDatumMaterialCondition"), 0);
}

TEST_F(ToleranceQueriesTest, TheDirectionThatDefinesTheZone) {
  struct DirectionCase {
    int code;
    QORMathRGE datum;
    QORMathRGE toleranced;
    HRESULT result;
    double expected[3];
  };
  const QORMathPlane noPlane;
  const QORMathLine noLine;
  const DirectionCase cases[] = {
      {130,
       QORMathRGE(0, QORMathPoint(4, 5, 7), noLine, noPlane),
       QORMathRGE(1, QORMathPoint(), QORMathLine(QORMathPoint(1, 1, 0), QORMathVector(0, 0, 2)), noPlane),
       S_OK,
       {-3, -4, 0}},
      {232,
       QORMathRGE(2, QORMathPoint(), noLine,
                  QORMathPlane(QORMathPoint(), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1))),
       QORMathRGE(2, QORMathPoint(), noLine, noPlane),
       S_OK,
       {1, 0, 0}},
      {250,
       QORMathRGE(2, QORMathPoint(), noLine, QORMathPlane(QORMathPoint(), QORMathVector(0, 0, 1))),
       QORMathRGE(1, QORMathPoint(), QORMathLine(QORMathPoint(), QORMathVector(0.6, 0, 0.8)), noPlane),
       S_OK,
       {0.48, 0, -0.36}},
      {233,
       QORMathRGE(2, QORMathPoint(), noLine, QORMathPlane(QORMathPoint(), QORMathVector(0, 0, 1))),
       QORMathRGE(2, QORMathPoint(), noLine, noPlane),
       E_FAIL,
       {9, 9, 9}},
  };
  for (const DirectionCase& row : cases) {
    QORMmrTTRSObject* datum = Keep(new QORMmrTTRSObject(2));
    datum->SetGeometry(row.datum);
    QORMmrTTRSObject* toleranced = Keep(new QORMmrTTRSObject(1));
    toleranced->SetGeometry(row.toleranced);
    QORMathComputeRGE::SetPairCode(datum, toleranced, row.code);
    QORTPSReferenceFrameObject* frame = Keep(new QORTPSReferenceFrameObject());
    frame->AddTTRS(datum);
    QORTPSToleranceObject* tolerance = NewTolerance();
    tolerance->AddTTRS(toleranced);
    tolerance->SetReferenceFrame(frame);
    const int live = QORMathRGE::LiveCount();
    double direction[3] = {9, 9, 9};
    EXPECT_EQ(queries_.ComputeZoneDefinitionDirection(tolerance, direction), row.result) << row.code;
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(direction[axis], row.expected[axis], 1e-12) << row.code;
    EXPECT_EQ(QORMathRGE::LiveCount(), live) << "every element deleted";
  }

  // A frame without surface set: S_OK, direction kept, nothing combined.
  QORTPSToleranceObject* tolerance = NewTolerance();
  tolerance->AddTTRS(PlanarSet());
  tolerance->SetReferenceFrame(Keep(new QORTPSReferenceFrameObject()));
  QORMathComputeRGE::Reset();
  double direction[3] = {9, 9, 9};
  EXPECT_EQ(queries_.ComputeZoneDefinitionDirection(tolerance, direction), S_OK);
  EXPECT_EQ(direction[0], 9);
  EXPECT_EQ(QORMathComputeRGE::Calls(), 0);

  // A datum without geometry: E_FAIL and no element left to anyone.
  QORTPSReferenceFrameObject* frame = Keep(new QORTPSReferenceFrameObject());
  frame->AddTTRS(Keep(new QORMmrTTRSObject(2)));
  tolerance->SetReferenceFrame(frame);
  const int live = QORMathRGE::LiveCount();
  int code = 0;
  QORMathRGE *datumGeometry = nullptr, *tolerancedGeometry = nullptr;
  EXPECT_EQ(queries_.ComputeAssociationWithDatum(tolerance, &code, &datumGeometry, &tolerancedGeometry), E_FAIL);
  EXPECT_EQ(datumGeometry, nullptr);
  EXPECT_EQ(tolerancedGeometry, nullptr);
  EXPECT_EQ(QORMathRGE::LiveCount(), live);
}

TEST_F(ToleranceQueriesTest, TheFirstSurfaceSetOfATolerance) {
  QORTPSToleranceObject* tolerance = NewTolerance();
  int value = 6;
  EXPECT_EQ(queries_.GetTTRSClass(tolerance, &value), E_FAIL) << "no first surface set";
  EXPECT_EQ(queries_.GetTTRSClass(nullptr, &value), E_FAIL);
  QORMmrTTRSObject* set = PlanarSet(1);
  set->SetAdvancedClass(7);
  tolerance->AddTTRS(set);
  EXPECT_EQ(queries_.GetTTRSClass(tolerance, &value), S_OK);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(queries_.GetFirstTTRSAdvancedClass(tolerance, &value), S_OK);
  EXPECT_EQ(value, 7);
}
