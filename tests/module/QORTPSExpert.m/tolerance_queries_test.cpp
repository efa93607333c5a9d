// The geometric-tolerance queries of the expert services: the type and the
// kinds of specification it admits, the stored attributes and the zone's
// interfaces, the material modifiers of the frame's datums and the direction
// that defines the zone.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DiagnosisFixture.h"
#include "QORDrwSymbolList.h"
#include "QOREDrwComponent.h"
#include "QORExtensionMacros.h"
#include "QORIDrwGDT.h"
#include "QORIJvdParm.h"
#include "QORMathComputeRGE.h"
#include "QORPerObject.h"
#include "QORTPSExpertToleranceQueries.h"
#include "QORTPSModelNode.h"
#include "QORTPSReferenceFrameObject.h"
#include "QORTPSSemanticGDTAdvance.h"
#include "QORTPSToleranceObject.h"

// A knowledge parameter: its value as text, and itself as its value object
// (a number in the model's units); an operation made to fail answers E_FAIL.
class TestParameter : public QORObject {
 public:
  TestParameter() : QORObject("TestParameter") {}
  void SetValueText(const QORUnicodeString& iText) { text_ = iText; }
  void SetRealValue(double iValue) { value_ = iValue; }
  // Remembers one name, the latest given, and it stays in force for the life of the object. Only
  // "GetValueText" is looked up, so another name changes nothing.
  void Fail(const std::string& iOperation) { failing_ = iOperation; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    // One object answers as parameter and as value, so a test sets the text and the number in one
    // place.
    if (iid == IID_QORIJvdParm) return ProvideFacet<Parm>(oObject);
    if (iid == IID_QORIJvdValue) return ProvideFacet<Value>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  struct Parm : QORFacet<QORIJvdParm, TestParameter> {
    using QORFacet::QORFacet;
    HRESULT GetMagnitude(QORUnicodeString* oMagnitude) override {
      // The magnitude is length whatever the test stores, so the number counts as a length in the
      // model's units.
      return *oMagnitude = QORUnicodeString(QORParmDictionary::LengthType), S_OK;
    }
    HRESULT GetValueText(QORUnicodeString* oText) override {
      if (owner().failing_ == "GetValueText") return E_FAIL;
      return *oText = owner().text_, S_OK;
    }
    HRESULT GetValueObject(QORBaseUnknown** oValue) override {
      // The value object is this same parameter under another interface. QueryInterface adds the
      // reference that the caller has to release.
      return owner().QueryInterface(IID_QORIJvdValue, reinterpret_cast<void**>(oValue));
    }
  };
  struct Value : QORFacet<QORIJvdValue, TestParameter> {
    using QORFacet::QORFacet;
    HRESULT GetRealValue(double* oValue) override { return *oValue = owner().value_, S_OK; }
  };
  QORUnicodeString text_;
  double value_ = 0.0;
  std::string failing_;
};

// A tolerance's drafting frame until the module answers QORIDrwGDT on
// tolerances: the annotation-component operations through the drafting base,
// the row reading from what the test gave the tolerance (FrameRows).
struct QORTestFrameRow {
  int valueType = 0;
  QORUnicodeString text;
  // Counts the reads of the row, which lets a test show that a query reads it once.
  int calls = 0;
};
// One store for the whole process, keyed by the tolerance. Rows outlast a single test, so the test
// that uses them clears the store before and after.
inline QORPerObject<QORTestFrameRow>& FrameRows() {
  static QORPerObject<QORTestFrameRow> rows;
  return rows;
}

class QORETestToleranceFrame : public QOREDrwComponent {
  QOR_DECLARE_CLASS(QORETestToleranceFrame)
 public:
  class Rows : public QORDelegation<QORIDrwGDT, Rows> {
   public:
    explicit Rows(QORETestToleranceFrame& iOwner) : owner_(iOwner) {}
    // The target is an empty pointer with E_FAIL as the answer to give, so only Operation58,
    // defined below, does real work.
    QOR_DELEGATE_TO(QORIDrwGDT_var(), E_FAIL)
    void Operation58(int iRow, int* oValueType, QORUnicodeString* oText, int* oModifier) {
      // Find gives a const row, but the counter in the stored row has to go up, so the const is
      // cast away. The key is the extended tolerance itself, the same pointer the test passes to
      // Set.
      QORTestFrameRow* row = const_cast<QORTestFrameRow*>(FrameRows().Find(owner_.GetImpl()));
      // The operation returns nothing, so with no stored row, or a row number other than 1, the
      // outputs simply keep their values. Such a call is not counted.
      if (!row || iRow != 1) return;
      ++row->calls;
      if (oValueType) *oValueType = row->valueType;
      if (oText) *oText = row->text;
      if (oModifier) *oModifier = 0;
    }

   private:
    QORETestToleranceFrame& owner_;
  };
  QOR_IMPLEMENTATION_FOR(QORETestToleranceFrame, QORIDrwGDT, Rows)
};
// The extension is tied to the late type "QORTPSToleranceWithDRF". A tolerance created with
// another late type therefore has no drafting frame, which the symbol test relies on.
QOR_DEFINE_CLASS(QORETestToleranceFrame, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSToleranceWithDRF")
QOR_DEFINE_TIE(QORIDrwGDT, QORETestToleranceFrame, QORTieNew)

namespace {
// Walks the flags upwards, so the result is in ascending order and the expected lists must be
// written that way too.
std::vector<int> FlagsOf(const QORTPSExpertTolerances& iRecord) {
  std::vector<int> flags;
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag)
    if (iRecord.Get(flag)) flags.push_back(flag);
  return flags;
}
}  // namespace

class ToleranceQueriesTest : public DiagnosisTest {
 protected:
  // Keep holds the object for the fixture, so callers use the raw pointer without releasing it.
  // The late type decides which extensions the tolerance has, and some tests pass a different one
  // to get an object that is not a tolerance with a frame.
  QORTPSToleranceObject* NewTolerance(const char* iLateType = "QORTPSToleranceWithDRF") {
    QORTPSToleranceObject* tolerance = Keep(new QORTPSToleranceObject(iLateType));
    tolerance->Give(QORTPSRole::TPS);
    return tolerance;
  }
  QORTPSExpertToleranceQueries queries_;
};

TEST_F(ToleranceQueriesTest, EveryTypeCodeSetsItsKindsOfSpecification) {
  // Maps a type code to the flags it sets. An empty list is still a known code: it answers S_OK
  // and sets nothing, unlike a missing type, which answers E_FAIL. The same code means different
  // flags with and without a frame: 12 gives {49, 119, 138, 141} here and {19, 156} in the second
  // table.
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
    // Both operands are const maps of one type, so the conditional yields a reference to the
    // chosen table and makes no copy.
    for (const auto& [code, flags] : frame ? withDRF : withoutDRF) {
      tolerance->SetIntegerAttribute("ToleranceType", code);
      // A new record for each code is essential: the queries only add flags, so a shared record
      // would carry those of earlier codes along.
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
  // Flag 1 is not among those of code 26, {23, 221, 222}, so its presence in the result shows that
  // the query adds to the record and does not rebuild it.
  record.Set(1);
  EXPECT_EQ(queries_.FillTolerancesOfToleranceWithoutDRF(tolerance, record), S_OK);
  EXPECT_EQ(FlagsOf(record), (std::vector<int>{1, 23, 221, 222}));
}

TEST_F(ToleranceQueriesTest, AMissingTypeLeavesTheTypeAndTheRecord) {
  // Two ways of lacking a type: a tolerance that has another attribute but not this one, and a
  // tolerance given no attribute at all. Both must behave alike.
  QORTPSToleranceObject* noKey = NewTolerance();
  noKey->SetIntegerAttribute("TolValueType", 1);
  QORTPSToleranceObject* noAttributes = NewTolerance();
  for (QORTPSToleranceObject* tolerance : {noKey, noAttributes}) {
    int type = -1;
    // A missing type still answers S_OK and leaves the output alone. A caller has to preset the
    // variable, here with -1, to tell a missing type from a stored one, while the Fill queries
    // below report the same case as E_FAIL.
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
  // The attribute holds an object, but a datum and not a surface set. The Is query looks at that
  // object and answers false, while the Get query returns the stored boolean as it is.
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
  // An attribute can exist without a value, and that counts the same as having no attribute: still
  // E_FAIL.
  tolerance->SetValuelessAttribute("UnitBasis");
  EXPECT_EQ(queries_.HasUnitBasis(tolerance, &has), E_FAIL);
  tolerance->SetKeyedBooleanAttribute("UnitBasis", 1);
  EXPECT_EQ(queries_.HasUnitBasis(tolerance, &has), S_OK);
  EXPECT_TRUE(has);
  // Preset to true so that the false below must have been written by the query.
  bool refinement = true;
  EXPECT_EQ(queries_.GetRefinementToleranceFlag(tolerance, &refinement), S_OK);
  EXPECT_FALSE(refinement) << "false when the attribute holds no value";

  // Zone form: set for the listed forms, never cleared.
  struct FormCase {
    int form;
    bool preset;
    bool expected;
  };
  // Forms 20 and 2 set the flag and 19 does not. The last row starts from true and stays true, so
  // a caller who wants a clear answer must pass in false.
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
  // The two values belong to the second and third segments in that order, so the third segment
  // query returns 0.1.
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
  // Compartment 2 has two datums and only the second one carries a modifier, so the walk has to
  // read (2, 1) and (2, 2) before it can stop. Compartment 3 is filled in as well, to show that it
  // is not reached.
  frame->SetMaterialCondition(2, 2, 0);
  frame->SetDatumMaterialCondition(2, 2, 2);
  frame->SetMaterialCondition(3, 1, 1);
  tolerance->SetReferenceFrame(frame);
  has = false;
  EXPECT_EQ(queries_.HasMaterialModifierOnDatums(tolerance, &has), S_OK);
  EXPECT_TRUE(has);
  // The counts fix the order of the walk: the number of datums is asked for compartments 1 and 2,
  // then each datum of compartment 2 is read until the modifier is found.
  EXPECT_EQ(frame->FrameCalls().Count("GetDatumMaterialCondition"), 2) << "datums (2, 1), (2, 2)";
  EXPECT_EQ(frame->FrameCalls().Count("GetNumberOfDatums"), 2) << "nothing of compartment 3";

  // The counters start again from zero, otherwise the calls of the first walk would be included in
  // the checks below.
  frame->ClearFrameCalls();
  // The failure is set on compartment 1. The query still answers S_OK and writes false over the
  // preset true, so its result does not reveal that the walk was cut short.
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
  // Fillers for the parts of a geometry that a case does not use.
  const QORMathPlane noPlane;
  const QORMathLine noLine;
  // Code 130 goes from the datum point to the toleranced line: from (4, 5, 7) to (1, 1, 0) is (-3,
  // -4, -7), and dropping the part along z leaves (-3, -4, 0), which is not normalised. Code 232
  // takes the normal of the datum plane, y cross z, which is x. Code 233 between two planes has no
  // direction and fails.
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
    // The test dictates the code for this pair, so the case picks the branch and the geometries
    // only supply the numbers. Datum comes first and toleranced second, and the expected signs
    // depend on that order.
    QORMathComputeRGE::SetPairCode(datum, toleranced, row.code);
    QORTPSReferenceFrameObject* frame = Keep(new QORTPSReferenceFrameObject());
    frame->AddTTRS(datum);
    QORTPSToleranceObject* tolerance = NewTolerance();
    tolerance->AddTTRS(toleranced);
    tolerance->SetReferenceFrame(frame);
    // Counted after the sets have received their geometries, so the comparison below covers only
    // the elements created by the query.
    const int live = QORMathRGE::LiveCount();
    double direction[3] = {9, 9, 9};
    EXPECT_EQ(queries_.ComputeZoneDefinitionDirection(tolerance, direction), row.result) << row.code;
    // For code 250, with plane normal n = (0, 0, 1) and line direction d = (0.6, 0, 0.8), n.d is
    // 0.8, and 0.8 d - n gives (0.48, 0, -0.36), which is perpendicular to the line. In the
    // failing row the check confirms that the three nines are untouched.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(direction[axis], row.expected[axis], 1e-12) << row.code;
    EXPECT_EQ(QORMathRGE::LiveCount(), live) << "every element deleted";
  }

  // A frame without surface set: S_OK, direction kept, nothing combined.
  QORTPSToleranceObject* tolerance = NewTolerance();
  tolerance->AddTTRS(PlanarSet());
  tolerance->SetReferenceFrame(Keep(new QORTPSReferenceFrameObject()));
  // Resets the call counter, so the zero below refers to this query alone and not to the cases
  // above.
  QORMathComputeRGE::Reset();
  double direction[3] = {9, 9, 9};
  EXPECT_EQ(queries_.ComputeZoneDefinitionDirection(tolerance, direction), S_OK);
  EXPECT_EQ(direction[0], 9);
  EXPECT_EQ(QORMathComputeRGE::Calls(), 0);

  // A datum without geometry: E_FAIL and no element left to anyone.
  QORTPSReferenceFrameObject* frame = Keep(new QORTPSReferenceFrameObject());
  // This set is given no geometry, unlike the datums in the loop above, so the association has
  // nothing to read on the datum side.
  frame->AddTTRS(Keep(new QORMmrTTRSObject(2)));
  tolerance->SetReferenceFrame(frame);
  const int live = QORMathRGE::LiveCount();
  int code = 0;
  QORMathRGE *datumGeometry = nullptr, *tolerancedGeometry = nullptr;
  EXPECT_EQ(queries_.ComputeAssociationWithDatum(tolerance, &code, &datumGeometry, &tolerancedGeometry), E_FAIL);
  // On success the two elements go to the caller, so on failure both pointers must be null and the
  // live count unchanged. Otherwise the caller could not tell whether there is something to
  // delete.
  EXPECT_EQ(datumGeometry, nullptr);
  EXPECT_EQ(tolerancedGeometry, nullptr);
  EXPECT_EQ(QORMathRGE::LiveCount(), live);
}

TEST_F(ToleranceQueriesTest, TheFirstSurfaceSetOfATolerance) {
  QORTPSToleranceObject* tolerance = NewTolerance();
  int value = 6;
  EXPECT_EQ(queries_.GetTTRSClass(tolerance, &value), E_FAIL) << "no first surface set";
  EXPECT_EQ(queries_.GetTTRSClass(nullptr, &value), E_FAIL);
  // Class 1 and advanced class 7 differ from each other and from the preset 6, so a query that
  // read the wrong one, or wrote nothing, would be noticed.
  QORMmrTTRSObject* set = PlanarSet(1);
  set->SetAdvancedClass(7);
  tolerance->AddTTRS(set);
  EXPECT_EQ(queries_.GetTTRSClass(tolerance, &value), S_OK);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(queries_.GetFirstTTRSAdvancedClass(tolerance, &value), S_OK);
  EXPECT_EQ(value, 7);
}

namespace {
// The reference count of an object (read by a pair of AddRef and Release).
unsigned RefsOf(QORBaseUnknown* iObject) {
  iObject->AddRef();
  return iObject->Release();
}
}  // namespace

TEST_F(ToleranceQueriesTest, ValuesHeldByKnowledgeParameters) {
  TestParameter* tabulated = Keep(new TestParameter());
  tabulated->SetValueText(QORUnicodeString("H7"));
  TestParameter* profile = Keep(new TestParameter());
  profile->SetValueText(QORUnicodeString("P2"));

  // A tabulated value needs "TolValueType" 1; a profile's any type but 0.
  struct NameCase {
    const char* typeAttribute;
    int type;
    bool profileQuery;
    HRESULT result;
    const char* name;
  };
  for (const NameCase& row : {NameCase{"TolValueType", 1, false, S_OK, "H7"},
                              NameCase{"TolValueType", 2, false, E_FAIL, "kept"},
                              NameCase{"TolValueType", 0, false, E_FAIL, "kept"},
                              NameCase{"ProfTolValueType", 2, true, S_OK, "P2"},
                              NameCase{"ProfTolValueType", 1, true, S_OK, "P2"},
                              NameCase{"ProfTolValueType", 0, true, E_FAIL, "kept"}}) {
    QORTPSToleranceObject* tolerance = NewTolerance();
    tolerance->SetIntegerAttribute(row.typeAttribute, row.type);
    // Both parameters are attached in each row, so a query that followed the wrong attribute would
    // return "P2" for "H7" or the reverse.
    tolerance->SetObjectAttribute("TolTabValue", tabulated);
    tolerance->SetObjectAttribute("ProfTabValue", profile);
    QORUnicodeString name("kept");
    const HRESULT result = row.profileQuery ? queries_.GetProfileTabulatedValueName(tolerance, name)
                                            : queries_.GetTabulatedValueName(tolerance, name);
    EXPECT_EQ(result, row.result) << row.typeAttribute << " " << row.type;
    EXPECT_EQ(name.ToUTF8(), row.name) << row.typeAttribute << " " << row.type;
  }
  // The type without its parameter, or a parameter whose text fails.
  QORTPSToleranceObject* noParameter = NewTolerance();
  noParameter->SetIntegerAttribute("TolValueType", 1);
  QORUnicodeString name("kept");
  EXPECT_EQ(queries_.GetTabulatedValueName(noParameter, name), E_FAIL);
  // The failure stays on this parameter from here on, so this step has to come after the rows
  // above, which read its text successfully.
  tabulated->Fail("GetValueText");
  noParameter->SetObjectAttribute("TolTabValue", tabulated);
  EXPECT_EQ(queries_.GetTabulatedValueName(noParameter, name), E_FAIL);
  EXPECT_EQ(name.ToUTF8(), "kept");

  // The shift of a shifted profile: the length parameter's metres as millimetres.
  struct ShiftCase {
    int shifted;  // -1: no value
    double metres;
    bool valued;
    HRESULT result;
    double shift;
  };
  // The stored length is multiplied by 1000: 0.0025 becomes 2.5 and 0.0015 becomes 1.5. In the
  // failing rows the expected -1 is the preset, so nothing was written.
  for (const ShiftCase& row : {ShiftCase{1, 0.0025, true, S_OK, 2.5}, ShiftCase{1, 0.0015, true, S_OK, 1.5},
                               ShiftCase{0, 0.0025, true, E_FAIL, -1}, ShiftCase{-1, 0.0025, true, E_FAIL, -1},
                               ShiftCase{1, 0.0025, false, E_FAIL, -1}}) {
    QORTPSToleranceObject* tolerance = NewTolerance();
    if (row.shifted >= 0)
      tolerance->SetKeyedBooleanAttribute("ShiftedProf", row.shifted);
    else
      tolerance->SetValuelessAttribute("ShiftedProf");
    if (row.valued) {
      TestParameter* value = Keep(new TestParameter());
      value->SetRealValue(row.metres);
      tolerance->SetObjectAttribute("ProfNumValue", value);
    } else {
      tolerance->SetValuelessAttribute("ProfNumValue");
    }
    double shift = -1;
    EXPECT_EQ(queries_.GetShiftedProfileValue(tolerance, &shift), row.result) << row.shifted << " " << row.metres;
    EXPECT_DOUBLE_EQ(shift, row.shift) << row.shifted << " " << row.metres;
    EXPECT_EQ(queries_.GetShiftedProfileValue(tolerance, nullptr), E_FAIL);
  }
}

TEST_F(ToleranceQueriesTest, UnitBasisProjectedZoneAndModifier) {
  QORTPSToleranceObject* tolerance = NewTolerance();
  double value = -1;
  // These checks must run before the setters below, because a new tolerance lacks the data behind
  // these queries and setting a value is what makes them succeed.
  EXPECT_EQ(queries_.GetRestrictiveValue(tolerance, &value), E_FAIL) << "no such interface";
  EXPECT_EQ(queries_.GetUnitBasisLength(tolerance, &value), E_FAIL);
  EXPECT_EQ(queries_.GetProjectedLength(tolerance, &value), E_FAIL);
  EXPECT_EQ(value, -1);
  int modifier = -1;
  EXPECT_EQ(queries_.GetMaterialCondition(tolerance, &modifier), E_FAIL);

  tolerance->SetRestrictiveValue(0.02);
  // Two different numbers, so that taking the second in place of the first would be seen.
  tolerance->SetUnitBasisValues(25.0, 10.0);
  tolerance->SetProjectedLength(12.5);
  tolerance->SetMaterialConditionAt(0, 2);
  EXPECT_EQ(queries_.GetRestrictiveValue(tolerance, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.02);
  EXPECT_EQ(queries_.GetUnitBasisLength(tolerance, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 25.0) << "the first of the two values";
  EXPECT_EQ(queries_.GetProjectedLength(tolerance, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 12.5);
  EXPECT_EQ(queries_.GetMaterialCondition(tolerance, &modifier), S_OK);
  EXPECT_EQ(modifier, 2);
  // One call in total, although the query ran twice: the earlier attempt failed without reaching
  // the tolerance's operation.
  EXPECT_EQ(tolerance->ToleranceCalls().Count("GetMaterialCondition"), 1);

  // A failing call is answered as it failed, the out kept.
  for (const char* operation : {"GetValue", "GetValues", "GetLength", "GetMaterialCondition"}) tolerance->Fail(operation);
  value = -1;
  modifier = -1;
  EXPECT_EQ(queries_.GetRestrictiveValue(tolerance, &value), E_FAIL);
  EXPECT_EQ(queries_.GetUnitBasisLength(tolerance, &value), E_FAIL);
  EXPECT_EQ(queries_.GetProjectedLength(tolerance, &value), E_FAIL);
  EXPECT_EQ(queries_.GetMaterialCondition(tolerance, &modifier), E_FAIL);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(modifier, -1);

  // The unit basis's value name: a refined unit basis must be of value type 1.
  struct NameCase {
    bool refinement;
    unsigned char refined;
    int valueType;
    HRESULT result;
    int referenceCalls;
  };
  // An unrefined basis passes with value type 0, and a refined one passes with 1. A refined basis
  // of type 2, or one without refinement data, is refused before the reference is asked for, so
  // the count stays 0.
  for (const NameCase& row : {NameCase{true, 0, 0, S_OK, 1}, NameCase{true, 1, 1, S_OK, 1},
                              NameCase{true, 1, 2, E_FAIL, 0}, NameCase{false, 0, 0, E_FAIL, 0}}) {
    // Clears the names and counters of the previous row, so that each count covers a single query.
    QORTPSSemanticGDTAdvance::Reset();
    QORTPSToleranceObject* basis = NewTolerance();
    basis->SetIntegerAttribute("ToleranceType", 12);
    if (row.refinement) basis->SetUnitBasisRefinement(row.refined, row.valueType);
    // The name is stored in the refused rows too, so their failure comes from the refinement check
    // and not from a missing name.
    QORTPSSemanticGDTAdvance::SetUnitBasisValueRef(basis, QORUnicodeString("Basis.1"));
    QORUnicodeString name("kept");
    EXPECT_EQ(queries_.GetUnitBasisValueName(basis, name), row.result) << int(row.refined) << " " << row.valueType;
    EXPECT_EQ(name.ToUTF8(), row.result == S_OK ? "Basis.1" : "kept");
    EXPECT_EQ(QORTPSSemanticGDTAdvance::Calls().Count("GetUnitBasisValueRef"), row.referenceCalls);
  }

  // The dimension of the projected zone: an annotation held by "Dimension1",
  // handed out with a reference.
  QORTPSToleranceObject* projected = NewTolerance();
  QORBaseUnknown* dimension = nullptr;
  EXPECT_EQ(queries_.HasProjectedZoneDimension(projected, &dimension), E_FAIL) << "no attribute";
  projected->SetValuelessAttribute("Dimension1");
  EXPECT_EQ(queries_.HasProjectedZoneDimension(projected, &dimension), E_FAIL) << "no value";
  // The attribute now has a value of the wrong kind. The query must check the object's type before
  // handing it out, and the output stays null through the three failures.
  projected->SetObjectAttribute("Dimension1", PlanarSet());
  EXPECT_EQ(queries_.HasProjectedZoneDimension(projected, &dimension), E_FAIL) << "not an annotation";
  EXPECT_EQ(dimension, nullptr);
  QORTPSToleranceObject* size = NewTolerance("QORTPSDimension");
  projected->SetObjectAttribute("Dimension1", size);
  // Taken after the attribute was set, so the reference the attribute holds is already included
  // and only the one handed out remains to be balanced.
  const unsigned refs = RefsOf(size);
  ASSERT_EQ(queries_.HasProjectedZoneDimension(projected, &dimension), S_OK);
  ASSERT_NE(dimension, nullptr);
  // The pointer handed out may be another interface of the same object, so both sides are brought
  // to QORBaseUnknown before they are compared.
  EXPECT_EQ(QORQuery<QORBaseUnknown>(dimension).get(), QORQuery<QORBaseUnknown>(size).get());
  dimension->Release();
  EXPECT_EQ(RefsOf(size), refs) << "the caller's reference given back";
}

TEST_F(ToleranceQueriesTest, TheSymbolOfTheFrameRow) {
  // A static initialiser runs once per process, so repeating the test does not register the tie a
  // second time.
  static const bool registered = (QORRegister_QORETestToleranceFrame_QORIDrwGDT(), true);
  (void)registered;
  FrameRows().Clear();
  // Takes a glyph from the symbol table itself, so the test follows the table if its first entry
  // changes.
  const QORUnicodeString glyph(std::u16string(1, SymbolList[0].glyph));
  struct SymbolCase {
    int valueType;
    QORUnicodeString text;
    bool preset;
    HRESULT result;
    bool flag;
  };
  // Value type 1 sets the flag without a glyph in the text. With type 0 the text decides: a glyph
  // sets the flag even after "0.1 ", and "0.1" alone answers S_OK and leaves the preset as it was.
  // The two failing rows keep the preset as well.
  const SymbolCase cases[] = {
      {1, QORUnicodeString(""), false, S_OK, true},
      {0, glyph, false, S_OK, true},
      {0, QORUnicodeString(u"0.1 ") + glyph, false, S_OK, true},
      {0, QORUnicodeString("0.1"), false, S_OK, false},
      {0, QORUnicodeString("0.1"), true, S_OK, true},
      {0, QORUnicodeString(""), false, E_FAIL, false},
      {0, QORUnicodeString(""), true, E_FAIL, true},
  };
  for (const SymbolCase& row : cases) {
    QORTPSToleranceObject* tolerance = NewTolerance();
    FrameRows().Set(tolerance, QORTestFrameRow{row.valueType, row.text, 0});
    // The same query runs on this service object and on a new one, and both must agree. The two
    // passes are why the counter below stands at 2.
    for (bool ownServices : {false, true}) {
      bool flag = row.preset;
      const HRESULT result = ownServices ? queries_.GetFrameSymbolFlagOnNewServices(tolerance, &flag)
                                         : queries_.GetFrameSymbolFlag(tolerance, &flag);
      EXPECT_EQ(result, row.result) << row.valueType << " \"" << row.text.ToUTF8() << "\"";
      EXPECT_EQ(flag, row.flag) << row.valueType << " \"" << row.text.ToUTF8() << "\"";
    }
    EXPECT_EQ(FrameRows().Find(tolerance)->calls, 2) << "row 1 read once per query";
  }
  // A tolerance without drafting frame.
  QORTPSToleranceObject* noFrame = NewTolerance("QORTPSToleranceWithoutDRF");
  bool flag = false;
  EXPECT_EQ(queries_.GetFrameSymbolFlag(noFrame, &flag), E_FAIL);
  EXPECT_FALSE(flag);
  FrameRows().Clear();

  // The zone form on a service object of its own: as on this one.
  QORTPSToleranceObject* zone = NewTolerance();
  zone->SetZoneForm(7);
  flag = false;
  EXPECT_EQ(queries_.GetZoneFormFlagOnNewServices(zone, &flag), S_OK);
  EXPECT_TRUE(flag);
}

TEST_F(ToleranceQueriesTest, ThePerpendicularDirectionAndTheViewPlane) {
  QORTPSToleranceObject* tolerance = NewTolerance();
  int ttrsClass = 6;
  // Preset to values the face below does not have, so a plane that was not filled in would show in
  // the checks.
  QORMathPlane plane(QORMathPoint(9, 9, 9), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  double direction[3] = {9, 9, 9};
  EXPECT_EQ(queries_.GetPerpendicularDirectionClass(tolerance, &ttrsClass), E_FAIL) << "no attribute";
  // The attribute exists but holds a datum, so the three queries must refuse it and keep their
  // outputs.
  tolerance->SetObjectAttribute("PerpendicularDirection", NewTolerance("QORTPSDatum"));
  EXPECT_EQ(queries_.GetPerpendicularDirectionClass(tolerance, &ttrsClass), E_FAIL) << "not a surface set";
  EXPECT_EQ(queries_.GetPerpendicularDirectionPlane(tolerance, plane), E_FAIL);
  EXPECT_EQ(queries_.GetPerpendicularDirection(tolerance, direction), E_FAIL);
  EXPECT_EQ(ttrsClass, 6);
  EXPECT_EQ(direction[0], 9);

  // A surface set on a face at z = 4: its plane, its normal line.
  QORMmrTTRSObject* face = Keep(QORMmrTTRSObject::CreateOnShape(
      QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 4), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1), 0, 5, 0, 5),
      3));
  tolerance->SetObjectAttribute("PerpendicularDirection", face);
  // Taken once the face exists, so the comparison at the end covers only the geometries made by
  // the queries.
  const int live = QORMathRGE::LiveCount();
  EXPECT_EQ(queries_.GetPerpendicularDirectionClass(tolerance, &ttrsClass), S_OK);
  EXPECT_EQ(ttrsClass, 3);
  EXPECT_EQ(queries_.GetPerpendicularDirectionPlane(tolerance, plane), S_OK);
  EXPECT_NEAR(plane.GetOrigin().GetZ(), 4, 1e-9);
  // The sign of the normal is left open, so only its size along x is compared. The direction query
  // below is checked the same way.
  EXPECT_NEAR(std::abs(plane.GetNormal().GetX()), 1, 1e-9);
  EXPECT_EQ(queries_.GetPerpendicularDirection(tolerance, direction), S_OK);
  EXPECT_NEAR(std::abs(direction[0]), 1, 1e-9);
  EXPECT_NEAR(direction[1], 0, 1e-9);
  EXPECT_NEAR(direction[2], 0, 1e-9);
  EXPECT_EQ(QORMathRGE::LiveCount(), live) << "the geometries deleted";

  // The plane of the view the tolerance lies in.
  QORMathPlane viewPlane = plane;
  EXPECT_EQ(queries_.GetViewPlane(tolerance, viewPlane), E_FAIL) << "no view";
  QORTPSModelNode* view = Keep(new QORTPSModelNode("QORTPSView", QORTPSNodeRole::TPSView));
  // The three origin coordinates differ, and the first direction is y, so swapped coordinates or
  // directions would be noticed.
  view->SetViewPlane(QORMathPlane(QORMathPoint(1, 2, 3), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1)));
  tolerance->SetView(view);
  EXPECT_EQ(queries_.GetViewPlane(tolerance, viewPlane), S_OK);
  EXPECT_EQ(viewPlane.GetOrigin().GetY(), 2);
  EXPECT_EQ(viewPlane.GetFirstDirection().GetY(), 1);
  // One call for two queries: the first had no view to ask.
  EXPECT_EQ(view->Calls().Count("GetPlane"), 1);
}

TEST_F(ToleranceQueriesTest, TheReferenceFrameOfATolerance) {
  QORTPSToleranceObject* tolerance = NewTolerance();
  int status = -1, first = -1, second = -1, third = -1;
  bool active = false;
  QORBaseUnknown* ttrs = nullptr;
  EXPECT_EQ(queries_.GetRefFrameValidityStatus(tolerance, &status), E_FAIL) << "no frame";
  EXPECT_EQ(queries_.GetRefFrameActivation(tolerance, &active), E_FAIL);
  EXPECT_EQ(queries_.GetRefFrameFirstTTRS(tolerance, &ttrs), E_FAIL);
  // Differs from the three queries above: without a frame it still answers S_OK and writes
  // nothing, so a caller must preset the values to notice that there is no frame.
  EXPECT_EQ(queries_.GetRefFrameCustomization(tolerance, &first, &second, &third), S_OK);
  EXPECT_EQ(first, -1) << "untouched without a frame";

  QORTPSReferenceFrameObject* frame = Keep(new QORTPSReferenceFrameObject());
  tolerance->SetReferenceFrame(frame);
  // An empty frame is not enough. The three queries still fail until validity, activation and a
  // surface set are provided one by one below.
  EXPECT_EQ(queries_.GetRefFrameValidityStatus(tolerance, &status), E_FAIL) << "no validity";
  EXPECT_EQ(queries_.GetRefFrameActivation(tolerance, &active), E_FAIL) << "no activation";
  EXPECT_EQ(queries_.GetRefFrameFirstTTRS(tolerance, &ttrs), E_FAIL) << "no surface set";
  frame->SetValidityStatus(4);
  frame->SetActivated(1);
  QORMmrTTRSObject* datum = PlanarSet();
  frame->AddTTRS(datum);
  // Only compartment 2 is given a value, so the expected answer further down is 0, 3, 0.
  frame->SetCompartmentValue(2, 3);
  EXPECT_EQ(queries_.GetRefFrameValidityStatus(tolerance, &status), S_OK);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(queries_.GetRefFrameActivation(tolerance, &active), S_OK);
  EXPECT_TRUE(active);
  // A frame that is switched off answers S_OK with false. That differs from a frame with no
  // activation information, which answered E_FAIL above.
  frame->SetActivated(0);
  EXPECT_EQ(queries_.GetRefFrameActivation(tolerance, &active), S_OK);
  EXPECT_FALSE(active);
  // Counted after the frame has taken the datum in, so the check after Release shows that the
  // query handed out exactly one reference.
  const unsigned refs = RefsOf(datum);
  ASSERT_EQ(queries_.GetRefFrameFirstTTRS(tolerance, &ttrs), S_OK);
  EXPECT_EQ(QORQuery<QORBaseUnknown>(ttrs).get(), QORQuery<QORBaseUnknown>(datum).get());
  ttrs->Release();
  EXPECT_EQ(RefsOf(datum), refs);
  // Preset to 7 so that the zeros below must have been written: with a frame, compartments without
  // a value are reported as 0 and are not left alone.
  first = second = third = 7;
  EXPECT_EQ(queries_.GetRefFrameCustomization(tolerance, &first, &second, &third), S_OK);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 3);
  EXPECT_EQ(third, 0);
  // One read for each of the three compartments. The earlier query without a frame could not add
  // to this count.
  EXPECT_EQ(frame->FrameCalls().Count("GetCompartmentValue"), 3);
}
