// The requirement tolerancing engine of a surface set: its registration, the
// flags of each requirement kind against the advisor engine's answer, and the
// standard read from the document of the surface set.
#include <string>

#include "AdvisorFixture.h"
#include "QORETPSRequirementTolerancingEngine.h"
#include "QORIMBDView.h"
#include "QORISpecObject.h"
#include "QORSpecObjectData.h"
#include "QORITPSRequirementTolerancingEngine.h"
#include "QORObjectModeler.h"
#include "QORTPSMBDServices.h"
#include "QORTPSPartObject.h"
#include "QORZEKModelServices.h"

namespace {

// A surface set of the feature model: it answers QORISpecObject with the
// container a test gives it (null: none).
class SpecTTRS : public QORMmrTTRSObject {
 public:
  explicit SpecTTRS(int iClass) : QORMmrTTRSObject(iClass) {}
  // Counted reference that a test can change after creation. NewSpecSet points it at a part, and
  // one test sets it back to null to send the engine to the view instead.
  QORBaseUnknown_var container_;

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    // Adds one interface to the plain surface set. Other requests go on to the base class, so the
    // object still answers as a surface set.
    if (iid == IID_QORISpecObject) return ProvideFacet<SpecFacet>(oObject);
    return QORMmrTTRSObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class SpecFacet : public QORFacet<QORISpecObject, SpecTTRS> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetContainer(QORBaseUnknown** oContainer) override {
      *oContainer = owner().container_.get();
      // The caller receives its own reference and must release it. A null container is still
      // answered with S_OK, so the caller has to test the pointer and not only the result.
      if (*oContainer) (*oContainer)->AddRef();
      return S_OK;
    }
    HRESULT SetUpToDate(int) override { return S_OK; }
    HRESULT GetFather(QORBaseUnknown** oFather) override {
      *oFather = nullptr;
      return S_OK;
    }
    HRESULT IsUpToDate(int* oUpToDate) override { return *oUpToDate = 1, S_OK; }
    HRESULT GetStampForView(int* oStamp) override { return *oStamp = 0, S_OK; }
    HRESULT Update(QORBaseUnknown*) override { return S_OK; }
    bool IsOfType(const char* iType) override { return QORSpecObjectData::IsOfType(&owner(), iType); }
    int GetTimeStamp() override { return QORSpecObjectData::TimeStamp(&owner()); }
  };
};

// An annotation-model view.
class MBDView : public QORObject {
 public:
  MBDView() : QORObject("MBDView") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIMBDView) return ProvideFacet<ViewFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  // Overrides nothing: the tests need the view only as an object that answers QORIMBDView and can
  // carry a document standard.
  class ViewFacet : public QORFacet<QORIMBDView, MBDView> {
   public:
    using QORFacet::QORFacet;
  };
};

constexpr int kSphereCentre = 21;  // on a sphere: {0, 101, 106} in either mode
constexpr int kType25 = 25;        // on a cylinder: {0, 10, 101, 106}

class RequirementEngineTest : public AdvisorTest {
 protected:
  void TearDown() override {
    // The kept objects go before the base fixture is torn down, so the sets and parts held only
    // here are already gone when its teardown runs.
    objects_.clear();
    AdvisorTest::TearDown();
  }
  // A surface set of the class in a part whose document has the standard
  // (empty: no standard).
  SpecTTRS* NewSpecSet(int iClass, const char* iStandard) {
    // The set and its part are kept in objects_ until TearDown, which is why a raw pointer can be
    // returned and used for the rest of the test.
    auto* set = new SpecTTRS(iClass);
    objects_.push_back(QORBaseUnknown_var::Adopt(set));
    auto* part = new QORTPSPartObject("Part", QORTPSPartRole::PrtContainer);
    objects_.push_back(QORBaseUnknown_var::Adopt(part));
    // The part is registered as its own part, and it is also the set's container and the object
    // the standard is stored on.
    part->SetPart(part);
    set->container_ = part;
    if (*iStandard) QORZEKModelServices::SetDocumentStandard(part, iStandard);
    // Class 0 gets a sphere and any other class a cylinder, so kSphereCentre belongs with class 0
    // and kType25 with class 1. Pairing them otherwise gives an engine answer the expected flags
    // do not describe.
    QORTPSSampleModel::AddFace(set, iClass == 0
                                        ? QORSurface::CreateSphere(QORMathPoint(), 5.0)
                                        : QORSurface::CreateCylinder(QORMathPoint(), QORMathVector(0, 0, 1), 5.0));
    return set;
  }
  static QORITPSRequirementTolerancingEngine_var EngineOf(QORBaseUnknown* iSet) {
    return QORITPSRequirementTolerancingEngine_var::FromQuery(iSet);
  }
  // Loads iStart into a new record, runs the engine on it and returns the flags left afterwards.
  // The result is checked here with a non-fatal EXPECT, so a test that expects a failure still
  // gets the record back for comparison.
  static FlagSet Compute(QORBaseUnknown* iSet, int iKind, std::initializer_list<int> iTypes, const FlagSet& iStart = {},
                         HRESULT iExpected = S_OK) {
    QORTPSExpertTolerances record;
    for (int flag : iStart) record.Set(flag);
    // The address of this list is passed even when iTypes is empty, so the engine sees an empty
    // list and not a null one.
    QORRawCollint types;
    for (int type : iTypes) types.Append(type);
    EXPECT_EQ(EngineOf(iSet)->ComputeRequirementTolerances(iKind, nullptr, &types, &record), iExpected);
    return FlagsOf(&record);
  }
  std::vector<QORBaseUnknown_var> objects_;
};

TEST_F(RequirementEngineTest, IsACodeExtensionOfSurfaceSetsThroughANewTieEachTime) {
  QORMetaClass* meta = QORETPSRequirementTolerancingEngine::ClassMetaObject();
  EXPECT_STREQ(meta->GetClassName(), "QORETPSRequirementTolerancingEngine");
  EXPECT_EQ(meta->GetTypeOfClass(), QORCodeExtension);
  EXPECT_STREQ(meta->GetFrameworkName(), "QORTPSModel");
  // Fatal on purpose: front() on the next line is only valid when the list holds an element.
  ASSERT_EQ(meta->GetLateTypes().size(), 1u);
  EXPECT_STREQ(meta->GetLateTypes().front()->GetClassName(), "QORMmrTTRS");
  int entries = 0;
  for (const QORDictionaryEntry* entry : QORObjectModeler::DictionaryEntries()) {
    if (entry->classMeta != meta) continue;
    ++entries;
    EXPECT_EQ(entry->interfaceMeta, QORITPSRequirementTolerancingEngine::MetaObject());
    EXPECT_EQ(entry->flag, 1);
  }
  EXPECT_EQ(entries, 1);
  QORMmrTTRSObject* set = NewSet(0);
  // Both ties are held at the same time. If the first were released before the second request, its
  // address could be reused and the comparison would prove nothing.
  QORITPSRequirementTolerancingEngine_var first = EngineOf(set), second = EngineOf(set);
  ASSERT_TRUE(first);
  EXPECT_NE(first.get(), second.get()) << "a new tie at every request";
}

TEST_F(RequirementEngineTest, NarrowsTheRecordByTheKindAndTheEngineUnderTheDocumentStandard) {
  SpecTTRS* iso = NewSpecSet(0, "ISO");
  // The sphere's answer {0, 101, 106} and the flags of kind 5, {0, 1, 2, 4, 129, 178, 179, 180},
  // share only 0. Kind 3 starts at 10 and shares nothing with the sphere, hence the empty set
  // below.
  EXPECT_EQ(Compute(iso, 5, {kSphereCentre}), (FlagSet{0}));
  EXPECT_EQ(Compute(iso, 3, {kSphereCentre}), FlagSet{});
  EXPECT_EQ(Compute(iso, 17, {kSphereCentre}), FlagSet{255}) << "kinds 16 to 19 keep 255 whatever the engine says";
  EXPECT_EQ(Compute(iso, 20, {kSphereCentre}), FlagSet{254});
  // The starting flags matter here: {0, 5, 106} met with {0, 101, 106} loses 5, and 101 is not
  // added because the record did not hold it. Kinds 29 and -1 below narrow in the same way.
  EXPECT_EQ(Compute(iso, 6, {kSphereCentre}, {0, 5, 106}), (FlagSet{0, 106})) << "kind 6: a plain intersection";
  EXPECT_EQ(Compute(iso, 29, {kSphereCentre}, {0, 5}), (FlagSet{0}));
  EXPECT_EQ(Compute(iso, -1, {kSphereCentre}, {101, 7}), (FlagSet{101}));

  SpecTTRS* isoCylinder = NewSpecSet(1, "ISO");
  // On the cylinder the answer is {0, 10, 101, 106}, of which only 10 is among the flags of kind
  // 3.
  EXPECT_EQ(Compute(isoCylinder, 3, {kType25}), FlagSet{10});
  for (const char* name : {"ANSI", "ASME Y14.5", "Old ASME"}) {
    SpecTTRS* asme = NewSpecSet(1, name);
    EXPECT_EQ(Compute(asme, 3, {kType25}), FlagSet{10}) << name;
  }
}

TEST_F(RequirementEngineTest, ReadsTheStandardOfThePartOrOfTheView) {
  // The mode read on the set, and the read's result.
  auto read = [](QORBaseUnknown* iSet, int& oMode) {
    QORITPSRequirementTolerancingEngine_var tie = EngineOf(iSet);
    auto* engine = static_cast<QORETPSRequirementTolerancingEngine*>(QORObjectModeler::TieExtension(tie.get()));
    oMode = -1;
    return engine ? engine->ReadStandardMode(oMode) : E_UNEXPECTED;
  };
  struct Case {
    const char* name;
    int mode;
  };
  int mode = -1;
  // The match is on a part of the name, so "xxASMExx" gives mode 1 as "ASME" does. A name that is
  // neither ANSI nor ASME, such as "JIS", gives 0.
  for (const Case& c : {Case{"ISO", 0}, Case{"ANSI", 1}, Case{"ASME", 1}, Case{"xxASMExx", 1}, Case{"JIS", 0}}) {
    EXPECT_EQ(read(NewSpecSet(0, c.name), mode), S_OK) << c.name;
    EXPECT_EQ(mode, c.mode) << c.name;
  }

  // Without a container the document is the surface set's view.
  SpecTTRS* set = NewSpecSet(0, "");
  // The part still exists in objects_, but the set no longer leads to it, so the standard can only
  // come from the view linked below.
  set->container_ = nullptr;
  auto* view = new MBDView;
  objects_.push_back(QORBaseUnknown_var::Adopt(view));
  QORTPSMBDServices::SetDifviewOf(set, view);
  QORZEKModelServices::SetDocumentStandard(view, "ASME");
  EXPECT_EQ(read(set, mode), S_OK);
  EXPECT_EQ(mode, 1);

  // No standard, or no specification object: the ISO reading.
  EXPECT_EQ(read(NewSpecSet(0, ""), mode), E_FAIL);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(read(NewSet(0), mode), E_FAIL);
  EXPECT_EQ(mode, 0);
}

TEST_F(RequirementEngineTest, AnEmptyListLetsTheEngineReadTheSetsOwnFeatureTypes) {
  SpecTTRS* set = NewSpecSet(1, "ISO");
  // The set's own type 25 replaces the missing list: kind 3 again leaves 10 from the cylinder's
  // answer.
  set->SetFeatureTypes(0, {kType25});
  EXPECT_EQ(Compute(set, 3, {}), FlagSet{10});
  // Reading the standard fails on this set, yet the computation answers S_OK because mode 0 is
  // used.
  EXPECT_EQ(Compute(NewSet(0), 5, {kSphereCentre}), FlagSet{0}) << "no specification object: ISO";
}

TEST_F(RequirementEngineTest, FailuresLeaveTheRecordUntouched) {
  QORMmrTTRSObject* set = NewSet(0);  // no feature type of its own
  // Kind 17 would put 255 into the record if it were applied, so finding {1, 2} unchanged shows
  // that the failure comes before the kind is applied.
  EXPECT_EQ(Compute(set, 17, {}, {1, 2}, E_FAIL), (FlagSet{1, 2}));
  QORRawCollint types{kSphereCentre};
  QORTPSExpertTolerances record;
  record.Set(0);
  record.Set(3);
  EXPECT_EQ(EngineOf(set)->ComputeFilteredRequirementTolerances(17, nullptr, &types, 0, &record), E_INVALIDARG);
  EXPECT_EQ(FlagsOf(&record), (FlagSet{0, 3})) << "a failed read of the engine's record changes nothing";
  EXPECT_EQ(EngineOf(set)->ComputeRequirementTolerances(5, nullptr, &types, nullptr), E_FAIL);
}

// Every row of the kind table: an engine answer of every flag gives exactly
// the kind's flags from an empty record.
TEST(RequirementKinds, EachKindSetsItsFlags) {
  struct Row {
    int kind;
    FlagSet flags;
  };
  // Kinds 8 and 9 share one list, as do 21 and 28. Kinds 6, 7, 29 and -3 stay empty because they
  // only narrow, and the record starts with nothing to keep.
  const Row rows[] = {
      {0, {72,  73,  78,  80,  81,  82,  84,  85,  86,  91,  92,  95,  96, 131,
           133, 134, 146, 147, 148, 150, 182, 184, 185, 189, 190, 191, 193}},
      {1, {79}},
      {2, {87}},
      {3, {10,  11,  12,  14,  15,  18,  19,  24,  25,  26,  27,  28,  29,
           153, 154, 159, 160, 216, 217, 219, 223, 224, 225, 226, 229, 244}},
      {4, {6, 7, 8, 9, 16, 17, 20, 22, 23, 152, 157, 158, 215, 218, 220, 221, 222, 228}},
      {5, {0, 1, 2, 4, 129, 178, 179, 180}},
      {6, {}},
      {7, {}},
      {8, {33, 35, 37, 39, 41, 42, 43, 44, 161, 162, 163, 202, 204, 227, 230, 231, 250, 251, 252}},
      {9, {33, 35, 37, 39, 41, 42, 43, 44, 161, 162, 163, 202, 204, 227, 230, 231, 250, 251, 252}},
      {10, {45,  47,  52,  53,  54,  56,  61,  62,  63,  64,  65,  66,  67,  130, 136, 138,
            139, 140, 164, 165, 168, 169, 172, 173, 205, 209, 210, 233, 234, 235, 249, 253}},
      {11, {57, 58, 59, 60, 166, 167, 206, 207, 208, 232}},
      {12, {68, 69, 170, 212}},
      {13, {70, 71, 171, 213}},
      {14, {75, 76, 93, 94, 132, 149, 183, 192}},
      {15, {113, 114}},
      {16, {255}},
      {19, {255}},
      {20, {254}},
      {21, {99, 100, 128, 242}},
      {28, {99, 100, 128, 242}},
      {29, {}},
      {-3, {}},
  };
  for (const Row& row : rows) {
    QORTPSExpertTolerances all, empty, record;
    for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag) all.Set(flag);
    // A static call on plain records, so the kind table is checked without a surface set, a
    // document or a standard.
    QORETPSRequirementTolerancingEngine::ApplyRequirementKind(row.kind, all, record);
    EXPECT_EQ(FlagsOf(&record), row.flags) << "kind " << row.kind;
    // Against an empty engine answer only 254 and 255 of kinds 16 to 20 stand.
    QORTPSExpertTolerances second;
    QORETPSRequirementTolerancingEngine::ApplyRequirementKind(row.kind, empty, second);
    const bool kept = row.kind >= 16 && row.kind <= 20;
    // An empty engine answer removes the flags of the ordinary kinds, while kinds 16 to 20 must
    // leave something in the record. A new kind that ignores the engine has to be added to the
    // range above.
    EXPECT_EQ(FlagsOf(&second).empty(), !kept) << "kind " << row.kind;
  }
}

}  // namespace
