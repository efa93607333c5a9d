// The expert advisor: its registration, the platform advisor's calls, the
// rewriting of the advice for pattern and reference annotations, the filter
// of a record by feature type, and the tolerance flags of a dimension.
#include <optional>
#include <string>

#include "AdvisorFixture.h"
#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORETPSTolerancingExpert.h"
#include "QORITPSComponent.h"
#include "QORITPSDimVisu.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSExpertAdvisor.h"
#include "QORITTRSExpertAdvisor.h"
#include "QORIZEKSemanticGDT.h"
#include "QORObjectModeler.h"
#include "QORRGEObject.h"
#include "QORTPSAnnotation.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSExpertAdvisor.h"
#include "QORTPSExpertServices.h"
#include "QORTPSModelNode.h"
#include "QORTPSTTRSElementsService.h"
#include "QORTPSTypeInterfaces.h"
#include "QORTTRSBaseServices.h"
#include "QORZEKStandardService.h"

// Annotations of the late type "TestAdvisorDimVisu" answer QORITPSDimVisu, as
// dimensions shown by a visu of their own do.
class QORETestAdvisorDimVisu : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestAdvisorDimVisu)
};
// The extension class and its tie do nothing until the matching register function has run, which
// the fixture's SetUp does. An annotation gets the interface only by being built with the late
// type "TestAdvisorDimVisu".
QOR_DEFINE_CLASS(QORETestAdvisorDimVisu, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "TestAdvisorDimVisu")
QOR_DEFINE_TIE(QORITPSDimVisu, QORETestAdvisorDimVisu, QORTieNew)

namespace {

// A reference annotation: a semantic geometric tolerance, or an advanced
// dimension that is its own component (the main and sub-types are integer
// attributes).
class ReferenceAnnotation : public QORTPSAnnotation {
 public:
  // The default late type is also used for tolerances without a reference frame. Whether there is
  // a frame is told only by withDRF in tolerance_, never by the late type.
  explicit ReferenceAnnotation(const char* iLateType = "QORTPSToleranceWithDRF") : QORTPSAnnotation(iLateType) {}
  // An aggregate, so it can be filled with two values: Tolerance{2, true} gives type 2 with a
  // frame and leaves the secondary code at 0.
  struct Tolerance {
    int type;
    bool withDRF;
    int secondary = 0;
  };
  // Empty means that the annotation does not answer QORIZEKSemanticGDT at all. GDTFacet reads the
  // value without a check, so it must not be emptied once a facet has been handed out.
  std::optional<Tolerance> tolerance_;
  // One switch for two interfaces, QORITPSAdvDim and QORITPSComponent. It is public so that a test
  // can turn it off again after SetDimensionTypes has turned it on, which leaves the attributes
  // but no component.
  bool advancedDimension_ = false;

  // Writes the two attributes from which the dimension's flags are looked up, and also makes the
  // annotation answer as an advanced dimension. An annotation given only the attributes by hand
  // has the same types but does not answer those interfaces.
  void SetDimensionTypes(int iMain, int iSub) {
    advancedDimension_ = true;
    AddIntegerAttribute(TPSAttrModelCste_DimensionMainType, true, iMain);
    AddIntegerAttribute(TPSAttrModelCste_DimensionSubType, true, iSub);
  }

 protected:
  // The conditions are tested at each query, so the answer follows the present state of the two
  // members. An interface whose condition fails falls through to the base class, which has the
  // last word.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIZEKSemanticGDT && tolerance_) return ProvideFacet<GDTFacet>(oObject);
    if (iid == IID_QORITPSAdvDim && advancedDimension_) return ProvideFacet<AdvDimFacet>(oObject);
    if (iid == IID_QORITPSComponent && advancedDimension_) return ProvideFacet<ComponentFacet>(oObject);
    return QORTPSAnnotation::QueryOwnInterface(iid, oObject);
  }

 private:
  class GDTFacet : public QORFacet<QORIZEKSemanticGDT, ReferenceAnnotation> {
   public:
    using QORFacet::QORFacet;
    // Relies on QueryOwnInterface handing out this facet only when tolerance_ holds a value;
    // dereferencing an empty optional is undefined.
    bool IsWithDRF() override { return owner().tolerance_->withDRF; }
    HRESULT GetToleranceType(int* oType) override {
      *oType = owner().tolerance_->type;
      return S_OK;
    }
    HRESULT GetSecondaryTypeCode(int* oCode) override {
      *oCode = owner().tolerance_->secondary;
      return S_OK;
    }
  };
  class AdvDimFacet : public QORFacet<QORITPSAdvDim, ReferenceAnnotation> {
   public:
    using QORFacet::QORFacet;
    // The advisor asks only whether the annotation is an advanced dimension.
    HRESULT GetKind(int*) override { return E_NOTIMPL; }
    HRESULT GetMode(int*) override { return E_NOTIMPL; }
    HRESULT SetMode(int) override { return E_NOTIMPL; }
  };
  class ComponentFacet : public QORFacet<QORITPSComponent, ReferenceAnnotation> {
   public:
    using QORFacet::QORFacet;
  };
};

// Differs from every code the rewriting tables expect (2, 3, 4, 35, 36, 45, 52 and 63), so a
// result of 7 means that the platform's advice came through unchanged. Keep it distinct when
// adding rows.
constexpr int kPlatformCode = 7;
// The rewriting rules that take the feature type of a pattern from the platform return this value,
// while others return fixed codes. It must therefore also differ from the fixed codes in the
// tables.
constexpr int kPatternType = 52;

class ExpertAdvisorTest : public AdvisorTest {
 protected:
  void SetUp() override {
    AdvisorTest::SetUp();
    // SetUp runs before each test, but the registration belongs to the whole process. The
    // initialiser of a local static runs once, on the first call, so later tests do not register
    // the tie again.
    static const bool registered = [] {
      QORRegister_QORETestAdvisorDimVisu_QORITPSDimVisu();
      return true;
    }();
    (void)registered;
    QORTTRSExpertAdvisorStandIn::SetAdviceCode(kPlatformCode);
    QORTTRSExpertAdvisorStandIn::SetPatternFeatureType(kPatternType);
  }
  // Releases in the order of use: Advice gave the advisor raw pointers to the annotations, so the
  // advisor goes first, then the annotations it was given, and the base fixture last.
  void TearDown() override {
    advisor_ = nullptr;
    annotations_.clear();
    AdvisorTest::TearDown();
  }
  // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a value.
  // If creation fails, the caller gets whatever the out pointer holds, so a test that must not go
  // on has to check it.
  QORITPSExpertAdvisor_var NewAdvisor() {
    QORITPSExpertAdvisor_var advisor;
    EXPECT_EQ(QORInstantiateComponent("QORTPSExpertAdvisor", IID_QORITPSExpertAdvisor, advisor.OutPointer()), S_OK);
    return advisor;
  }
  // A composite set of advanced class 9 (rewritten by default) with two components.
  QORMmrTTRSObject* NewPatternSet(int iAdvancedClass = 9, int iBits = 0, bool iComposite = true) {
    QORMmrTTRSObject* set = NewSet(3, iComposite);
    // A set that is not composite gets no components, so code that reads its component list by
    // position must ask for a composite one.
    if (iComposite) {
      set->AddComponent(NewMember({Shape::Cylinder, 2.0}));
      set->AddComponent(NewMember({Shape::Cylinder, 2.0}));
    }
    // The class and the bits are judged together when the advice is rewritten: class 12 qualifies
    // with bits 0x48 but not with 0x40, while class 6 already qualifies with 0x40.
    set->SetAdvancedClass(iAdvancedClass);
    set->SetFeatureBits(iBits);
    return set;
  }
  // The annotation is owned by annotations_, so the returned raw pointer is good until TearDown
  // and the caller must not release it. The secondary code stays 0; NewGDT in the derived fixture
  // sets it.
  ReferenceAnnotation* NewTolerance(int iType, bool iWithDRF) {
    auto* annotation = new ReferenceAnnotation;
    annotations_.push_back(QORBaseUnknown_var::Adopt(annotation));
    annotation->tolerance_ = ReferenceAnnotation::Tolerance{iType, iWithDRF};
    return annotation;
  }
  // Gives no semantic type, unlike NewAnnotation in the derived fixture. The late type is a
  // parameter so that the same main and sub-type can be tried with and without the dimension visu.
  ReferenceAnnotation* NewDimension(int iMain, int iSub, const char* iLateType = "QORTPSDimension") {
    auto* annotation = new ReferenceAnnotation(iLateType);
    annotations_.push_back(QORBaseUnknown_var::Adopt(annotation));
    annotation->SetDimensionTypes(iMain, iSub);
    return annotation;
  }
  // The advice on the set with the reference annotation at a standard version.
  int Advice(QORMmrTTRSObject* iSet, QORBaseUnknown* iAnnotation, int iVersion, unsigned char iIsoFlag = 0,
             QORBaseUnknown* iFrame = nullptr) {
    // The standard is attached to the set, not passed to the advisor, so it has to be in place
    // before ComputeAdvice runs. An isoFlag of 1 reads back as "ISO" and 0 as "ASME".
    QORZEKStandardService::SetObjectStandard(iSet, 1, iIsoFlag, iVersion);
    // A fresh advisor for each call, so no annotation or frame from an earlier case carries over.
    // It is kept in the member so that a test can look at the implementation behind it after the
    // call.
    advisor_ = NewAdvisor();
    advisor_->SetTTRS(iSet);
    advisor_->SetReferenceAnnotation(iAnnotation);
    advisor_->SetReferenceFrameTTRS(iFrame);
    // The code starts at -1, which no case expects, so a call that returns S_OK without writing a
    // result still fails the comparison.
    int code = -1, out = 0;
    EXPECT_EQ(advisor_->ComputeAdvice(nullptr, &code, &out, 0), S_OK);
    return code;
  }
  QORITPSExpertAdvisor_var advisor_;
  std::vector<QORBaseUnknown_var> annotations_;
};

TEST_F(ExpertAdvisorTest, IsAComponentCreatedByNameWithANewTieEachTime) {
  QORMetaClass* meta = QORTPSExpertAdvisor::ClassMetaObject();
  EXPECT_STREQ(meta->GetClassName(), "QORTPSExpertAdvisor");
  EXPECT_EQ(meta->GetTypeOfClass(), QORComponent);
  EXPECT_STREQ(meta->GetFrameworkName(), "QORTPSModel");
  // Fatal on purpose: front() on the next line is undefined for an empty list.
  ASSERT_EQ(meta->GetLateTypes().size(), 1u);
  EXPECT_STREQ(meta->GetLateTypes().front()->GetClassName(), "QORTPSExpertAdvisor");
  QORITPSExpertAdvisor_var advisor = NewAdvisor();
  ASSERT_TRUE(advisor);
  QORITPSExpertAdvisor_var again = QORITPSExpertAdvisor_var::FromQuery(advisor.get());
  EXPECT_TRUE(again);
}

TEST_F(ExpertAdvisorTest, CallsThePlatformAdvisorWithTheStandard) {
  QORMmrTTRSObject* set = NewPatternSet();
  QORMmrTTRSObject* frame = NewSet(2);
  // A reference to the running log, not a copy, so that the lookups after the second Advice call
  // see the calls it added. Counts add up over the test, and arguments are recorded as text.
  const QORStandInCalls& calls = QORTTRSExpertAdvisorStandIn::Calls();

  EXPECT_EQ(Advice(set, nullptr, 2, 1), kPlatformCode) << "no reference annotation: the rewrite does not apply";
  // Without a reference annotation the pattern mode is not touched, and without a frame none is
  // passed on. The second half of the test gives both and expects exactly one SetPatternMode call.
  EXPECT_EQ(calls.Count("SetPatternMode"), 0);
  EXPECT_EQ(calls.Count("SetTTRSRefFrame"), 0);
  ASSERT_NE(calls.Last("SetTTRS", "QORITTRSExpertAdvisor"), nullptr);
  EXPECT_EQ(calls.Last("SetTTRS", "QORITTRSExpertAdvisor")->arguments[1], "0") << "isoFlag 1: wording 0";
  EXPECT_EQ(calls.Last("SetTTRS", "QORITTRSExpertAdvisor")->arguments[2], "2");
  // Goes from the interface tie to the object behind it to read StandardName, which is not reached
  // through the interface here. The static_cast has no check of its own and holds because
  // NewAdvisor creates this very class by name.
  auto* impl = static_cast<QORTPSExpertAdvisor*>(QORObjectModeler::TieExtension(advisor_.get()));
  ASSERT_NE(impl, nullptr);
  EXPECT_EQ(impl->StandardName(), QORUnicodeString("ISO"));
  const QORStandInCall* compute = calls.Last("ComputeAdvice", "QORITTRSExpertAdvisor");
  ASSERT_NE(compute, nullptr);
  EXPECT_EQ(compute->arguments[2], "0");
  EXPECT_EQ(compute->arguments[3], "0");
  EXPECT_EQ(compute->arguments[4], "0");

  // Type 99 is in none of the rewriting tables, and the returned code is ignored: this call
  // matters only for what it passes to the platform advisor. The isoFlag is now 0, so the wording
  // argument turns from "0" to "1".
  Advice(set, NewTolerance(99, true), 4, 0, frame);
  EXPECT_EQ(calls.Count("SetPatternMode"), 1);
  EXPECT_EQ(calls.Last("SetPatternMode")->arguments[0], "1");
  EXPECT_EQ(calls.Last("SetTTRSRefFrame", "QORITTRSExpertAdvisor")->arguments[0], QORStandInDescribeAddress(frame));
  EXPECT_EQ(calls.Last("SetTTRS", "QORITTRSExpertAdvisor")->arguments[1], "1");
  // Has to be fetched again, because the second Advice call replaced advisor_ and the earlier
  // pointer belongs to the advisor before it.
  impl = static_cast<QORTPSExpertAdvisor*>(QORObjectModeler::TieExtension(advisor_.get()));
  EXPECT_EQ(impl->StandardName(), QORUnicodeString("ASME"));
}

TEST_F(ExpertAdvisorTest, RefusesMissingInputsAndReportsAMissingPlatformAdvisor) {
  QORITPSExpertAdvisor_var advisor = NewAdvisor();
  int code = 0, out = 0;
  EXPECT_EQ(advisor->ComputeAdvice(nullptr, &code, &out, 0), E_FAIL) << "no surface set";
  // With the set given, the two refusals that follow can only come from the null result pointers.
  // Each of them is left out once while the other is valid.
  advisor->SetTTRS(NewPatternSet());
  EXPECT_EQ(advisor->ComputeAdvice(nullptr, nullptr, &out, 0), E_FAIL);
  EXPECT_EQ(advisor->ComputeAdvice(nullptr, &code, nullptr, 0), E_FAIL);
  QORTTRSExpertAdvisorStandIn::SetCreationFails(true);
  // Counted just before the failing call, so that records left by earlier steps do not matter and
  // exactly one new one is required.
  const std::size_t before = QORAssertionRecords().size();
  EXPECT_EQ(advisor->ComputeAdvice(nullptr, &code, &out, 0), E_UNEXPECTED);
  // Fatal, since the next line takes the last record and would otherwise read one from another
  // call or from an empty list.
  ASSERT_EQ(QORAssertionRecords().size(), before + 1);
  const QORAssertionRecord record = QORAssertionRecords().back();
  EXPECT_EQ(record.kind, "ON POINTER ");
  EXPECT_EQ(record.file, "QORTPSModel\\QORTPSExpert.m\\src\\QORTPSExpertAdvisor");
  // The expected line is a fixed number, so the advisor's assertion must go on reporting 578 even
  // when the code around it moves.
  EXPECT_EQ(record.line, 578);
}

// A tolerance with a reference frame on a qualifying set, by version and type.
TEST_F(ExpertAdvisorTest, RewritesTheAdviceOfAToleranceWithAFrame) {
  QORMmrTTRSObject* set = NewPatternSet();
  // Two feature types, so that the case of type 41 at version 4 shows which one is taken: the
  // expected 63 is the first of the list.
  set->SetFeatureTypes(2, {63, 64});
  struct Case {
    int version;
    int type;
    int code;
  };
  // The same type can lead to different codes by version: type 2 gives 36 at version 4 but 3 at
  // version 2, and type 13 gives the platform's pattern type 52 or the fixed code 4. Type 3 has no
  // rule in either and keeps 7.
  for (const Case& c : {Case{4, 2, 36}, Case{4, 8, 35}, Case{4, 13, kPatternType}, Case{4, 41, 63}, Case{4, 1, 45},
                        Case{4, 3, kPlatformCode}, Case{2, 2, 3}, Case{2, 13, 4}, Case{2, 41, 2}, Case{2, 30, 2},
                        Case{2, 3, kPlatformCode}})
    EXPECT_EQ(Advice(set, NewTolerance(c.type, true), c.version), c.code)
        << "version " << c.version << " type " << c.type;
  // Empties the list on the same set. Type 41 then falls back to 45, the code that type 1 gets at
  // version 4 even with the list filled.
  set->SetFeatureTypes(2, {});
  EXPECT_EQ(Advice(set, NewTolerance(41, true), 4), 45) << "no feature type on a composite set";
}

TEST_F(ExpertAdvisorTest, RewritesTheAdviceOfAToleranceWithoutAFrame) {
  QORMmrTTRSObject* set = NewPatternSet();
  struct Case {
    int version;
    int type;
    int code;
  };
  // Type codes are read differently with and without a frame, so a row here cannot be copied from
  // the table above: at version 4, type 2 gives 35 without a frame and 36 with one. At version 2
  // both give 3.
  for (const Case& c :
       {Case{4, 1, 45}, Case{4, 2, 35}, Case{4, 17, kPatternType}, Case{4, 26, 45}, Case{4, 5, kPlatformCode},
        Case{2, 1, 2}, Case{2, 8, 3}, Case{2, 30, 2}, Case{2, 24, 4}, Case{2, 5, kPlatformCode}})
    EXPECT_EQ(Advice(set, NewTolerance(c.type, false), c.version), c.code)
        << "version " << c.version << " type " << c.type;
}

TEST_F(ExpertAdvisorTest, VersionThreeTakesTheNewerRulesUnlessTheOptionIsSet) {
  QORMmrTTRSObject* set = NewPatternSet();
  // Version 3 is the only one where the choice of rules depends on more than the number. With
  // isoFlag 0 the result is 35, as at version 4; the next two checks give 3, as at version 2.
  EXPECT_EQ(Advice(set, NewTolerance(2, false), 3, 0), 35);
  EXPECT_EQ(Advice(set, NewTolerance(2, false), 3, 1), 3) << "isoFlag 1 at version 3: older rules";
  // Set between two calls that differ in nothing else, so the advisor has to read the variable
  // anew for each advice. A value remembered from the first call would keep the result at 35.
  setenv("ZEK_ISO1101_2012_NOT", "1", 1);
  EXPECT_EQ(Advice(set, NewTolerance(2, false), 3, 0), 3);
  // The environment belongs to the whole process, so leaving the variable set would change version
  // 3 results in later tests. The checks before it are non-fatal, so a mismatch does not skip this
  // line.
  unsetenv("ZEK_ISO1101_2012_NOT");
}

// Whether the advice is rewritten, seen with type 2 with a frame at version 4.
TEST_F(ExpertAdvisorTest, RewritesOnlyTheAdviceOfQualifyingSets) {
  struct Case {
    bool composite;
    int advancedClass;
    int bits;
    bool rewritten;
  };
  // Neighbouring rows differ in one respect. For class 12, 0x40 alone fails and 0x48 passes, so
  // bit 0x08 decides; likewise 0x20000 fails and 0x20010 passes because of bit 0x10. For class 6,
  // 0x100 keeps the advice and 0x40 lets it be rewritten.
  for (const Case& c : {Case{true, 9, 0, true}, Case{false, 9, 0, false}, Case{true, 15, 0, false},
                        Case{true, 6, 0x100, false}, Case{true, 6, 0x40, true}, Case{true, 12, 0x40, false},
                        Case{true, 12, 0x48, true}, Case{true, 12, 0x20000, false}, Case{true, 12, 0x20010, true},
                        Case{true, 10, 0, false}, Case{true, 2, 0, true}}) {
    // A new set for each row, so the class and bits of one case cannot leak into the next.
    QORMmrTTRSObject* set = NewPatternSet(c.advancedClass, c.bits, c.composite);
    EXPECT_EQ(Advice(set, NewTolerance(2, true), 4), c.rewritten ? 36 : kPlatformCode)
        << "composite " << c.composite << " class " << c.advancedClass << " bits " << c.bits;
  }
  // The same class 9 set as in the first row of the table, which is rewritten to 36. Only the
  // high-level mark differs, so that mark alone explains the 7.
  QORMmrTTRSObject* highLevel = NewPatternSet();
  QORTTRSBaseServices::SetHighLevel(highLevel, true);
  EXPECT_EQ(Advice(highLevel, NewTolerance(2, true), 4), kPlatformCode) << "a high-level set keeps its advice";
}

TEST_F(ExpertAdvisorTest, RewritesTheAdviceOfADimensionByItsFlags) {
  QORMmrTTRSObject* set = NewPatternSet();
  // No tolerance is involved here: the rules look at the flags the dimension's types give. Types
  // 1/1 lead to 4 at version 2 and to the pattern type 52 at version 4, while 3/1 gives flags that
  // no rule looks for.
  EXPECT_EQ(Advice(set, NewDimension(1, 1), 2), 4);
  EXPECT_EQ(Advice(set, NewDimension(1, 1), 4), kPatternType);
  EXPECT_EQ(Advice(set, NewDimension(3, 1), 4), kPlatformCode) << "no flag the rules test";
  // Main and sub-type are 1/1 as in the rewritten case, so only the late type, and with it the
  // QORITPSDimVisu interface, explains why the code stays 7.
  EXPECT_EQ(Advice(set, NewDimension(1, 1, "TestAdvisorDimVisu"), 4), kPlatformCode) << "a dimension visu";
  // The name lacks the "I" of the interface asked for in the earlier test, and the two are logged
  // apart. With isoFlag 0 the interface's SetTTRS records "1" as its second argument, while this
  // call is expected to record "0".
  const QORStandInCall* pattern = QORTTRSExpertAdvisorStandIn::Calls().Last("SetTTRS", "QORTTRSExpertAdvisor");
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->arguments[1], "0");
  EXPECT_EQ(pattern->arguments[2], "4");
}

// Needs no fixture: the services work on plain annotations and records. The first half passes the
// types directly, the second reads them from the attributes, and both must agree.
TEST(ExpertServicesDimension, EachTypeSetsItsFlags) {
  struct Row {
    int main, sub;
    FlagSet flags;
  };
  // Main type 1 depends on the sub-type, while main type 2 gives the same flags for sub-types 0
  // and 7. Pairs without flags, such as 1/4, 3/0 or 7/1, are no error: the call still returns
  // S_OK.
  const Row rows[] = {
      {1, 0, {78, 80, 81, 82, 83, 122, 123, 133, 146, 147, 184, 189, 190}},
      {1, 1, {72, 73, 74, 95, 96, 131, 150, 182, 193}},
      {1, 2, {75, 76, 77, 97, 132, 151, 183, 194}},
      {1, 3, {89, 90, 135, 186}},
      {1, 4, {}},
      {2, 0, {84, 85, 86, 88, 134, 185}},
      {2, 7, {84, 85, 86, 88, 134, 185}},
      {3, 1, {91, 92, 148, 191}},
      {3, 2, {93, 149, 192}},
      {3, 0, {}},
      {4, 9, {113}},
      {5, 0, {79}},
      {6, 3, {87}},
      {0, 0, {}},
      {7, 1, {}},
  };
  for (const Row& row : rows) {
    QORTPSExpertTolerances record;
    QORTPSExpertServices services;
    EXPECT_EQ(services.FillTolerancesOfDimensionType(row.main, row.sub, record), S_OK);
    EXPECT_EQ(FlagsOf(&record), row.flags) << row.main << "/" << row.sub;
    // The same through the annotation's attributes; flags are only added.
    QORTPSAnnotation dimension("QORTPSDimension");
    dimension.AddIntegerAttribute(TPSAttrModelCste_DimensionMainType, true, row.main);
    dimension.AddIntegerAttribute(TPSAttrModelCste_DimensionSubType, true, row.sub);
    QORTPSExpertTolerances read;
    // Flag 255 is in none of the rows, so finding it after the call proves that the record was
    // added to and not emptied first.
    read.Set(255);
    EXPECT_EQ(services.FillTolerancesOfDimension(&dimension, read), S_OK);
    FlagSet expected = row.flags;
    expected.insert(255);
    EXPECT_EQ(FlagsOf(&read), expected) << row.main << "/" << row.sub;
  }
  QORTPSExpertServices services;
  // Shared by the three calls below. The final check for an empty record therefore also shows that
  // the two refused calls set nothing.
  QORTPSExpertTolerances record;
  EXPECT_EQ(services.FillTolerancesOfDimension(nullptr, record), E_FAIL);
  QORTPSAnnotation plain("QORTPSDimension");
  EXPECT_EQ(services.FillTolerancesOfDimension(&plain, record), E_FAIL) << "no attributes";
  QORTPSAnnotation missing("QORTPSDimension");
  // Only the sub-type is present. This differs from an annotation without attributes, which is
  // refused: here the main type is taken as 0, and 0 has no flags.
  missing.AddIntegerAttribute(TPSAttrModelCste_DimensionSubType, true, 1);
  EXPECT_EQ(services.FillTolerancesOfDimension(&missing, record), S_OK);
  EXPECT_TRUE(record.IsEmpty()) << "a missing main type counts as 0";
}

}  // namespace

namespace {

FlagSet AllFlags() {
  FlagSet all;
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag) all.insert(flag);
  return all;
}

// The flags kept by each row that is written with WithK0. Rows without it, such as those of types
// 14, 61 and 62, keep only what they list, so a flag added here does not reach them.
const FlagSet kK0 = {22,  24,  27,  29,  59,  60,  61,  64,  65,  66,  67,  76,  94,  98,  114, 125, 127, 158, 160,
                     167, 169, 179, 187, 207, 208, 210, 211, 221, 222, 224, 225, 226, 237, 238, 240, 241, 254, 255};

// Takes its set by value, so the named tables passed in stay as they are and can be compared or
// joined again later.
FlagSet WithK0(FlagSet iFlags) {
  iFlags.insert(kK0.begin(), kK0.end());
  return iFlags;
}

// Both ends are included: Range(119, 123) gives the five flags 119 to 123. A first flag above the
// last gives an empty set.
FlagSet Range(int iFirst, int iLast) {
  FlagSet flags;
  for (int flag = iFirst; flag <= iLast; ++flag) flags.insert(flag);
  return flags;
}

// Flags that occur in several of the sets count once, so overlapping parts can be joined without
// care for duplicates.
FlagSet Join(std::initializer_list<FlagSet> iSets) {
  FlagSet all;
  for (const FlagSet& set : iSets) all.insert(set.begin(), set.end());
  return all;
}

// What each feature type keeps of an all-ones record, every row of the tables.
TEST_F(ExpertAdvisorTest, FilterKeepsWhatEachFeatureTypeAdmits) {
  // Holds flags 23 and 28, which stay only as long as the advisor has no set of two components.
  // The end of this test takes them out again for that case.
  const FlagSet first = {0,  6,  10, 12, 16, 18, 20, 23, 25, 28, 33, 36, 37, 41, 45, 52,  54,  57, 62,
                         68, 70, 72, 73, 75, 84, 85, 89, 91, 92, 93, 95, 96, 97, 99, 101, 106, 113};
  const FlagSet second = {1,  7,  11, 13, 17, 19, 21, 26, 34, 36, 38, 42, 46, 53,  55,  58,  63, 69,
                          71, 72, 73, 75, 84, 85, 89, 91, 92, 93, 95, 96, 97, 100, 102, 107, 113};
  const FlagSet third = {2, 8, 14, 35, 36, 39, 40, 43, 47, 48, 56, 78, 80, 86, 103, 108, 113};
  const FlagSet fourth = {3, 30, 36, 49, 74, 77, 90, 105, 110};
  const FlagSet fifth = {5, 9, 15, 31, 36, 50, 83, 173};
  const FlagSet sixth = {36, 88, 134};
  const FlagSet seventh = {4, 32, 36, 40, 44, 48, 51, 80, 81, 82, 104, 109, 137, 140};
  // The seventh table with flags 23 and 28 added. The two lists are written out in full, so a
  // change to one has to be made in the other as well.
  const FlagSet eighth = {4, 23, 28, 32, 36, 40, 44, 48, 51, 80, 81, 82, 104, 109, 137, 140};
  const FlagSet twelfth = {32, 36, 40, 44, 48, 51, 78, 79, 87, 104, 109, 140};
  // The second table without flags 1, 100, 102 and 107. Types 45 and 63 share this part and each
  // add their own higher flags.
  const FlagSet common45 = {7,  11, 13, 17, 19, 21, 26, 34, 36, 38, 42, 46, 53, 55, 58, 63,
                            69, 71, 72, 73, 75, 84, 85, 89, 91, 92, 93, 95, 96, 97, 113};
  const FlagSet t45 =
      Join({common45, {124, 126, 128, 129}, Range(152, 157), {159}, Range(161, 166), {168, 170, 171, 172}});
  const FlagSet t46 = {3,   30,  36,  49,  74,  77,  88,  90,  105, 110, 124, 126,
                       129, 130, 131, 132, 135, 138, 148, 149, 150, 151, 245, 246};
  const FlagSet t53 = {36, 88, 134, 139, 175, 177, 180, 181};
  const FlagSet t55 = {5, 9, 15, 31, 36, 50, 83, 133, 136, 139, 173, 174, 176, 178};
  const FlagSet t63 = Join({common45, {129}, Range(195, 206), {209, 212, 213, 214, 236, 239, 242}});
  const FlagSet t64 = Join({{3, 30, 36, 49, 74, 77, 88, 90, 105, 110, 129, 182, 183, 185, 186, 188},
                            Range(191, 194),
                            {198},
                            Range(215, 220),
                            {223, 227},
                            Range(230, 236),
                            {239, 242, 247, 248}});
  // Ends at flag 253, whereas the tables for types 74 and 75 below stop at 252, so the three
  // ranges are not interchangeable.
  const FlagSet t73 = Join({{5, 9, 15, 31, 36, 50, 83, 178, 184, 228, 229, 236, 239, 242}, Range(249, 253)});
  const FlagSet t74 = Join({{36, 88, 180, 185, 236, 239, 242, 243, 244}, Range(249, 252)});
  const FlagSet t75 = Join({{189}, Range(249, 252)});
  struct Row {
    std::initializer_list<int> types;
    FlagSet kept;
  };
  // Types in one row must give identical results. The last row lists types without a table,
  // including 0 and -1: an unknown type restricts nothing and the record keeps all its flags.
  const Row rows[] = {
      {{1, 20, 27, 34}, WithK0(first)},
      {{2}, WithK0(second)},
      {{3, 35, 36}, WithK0(third)},
      {{4}, WithK0(fourth)},
      {{5}, WithK0(fifth)},
      {{6}, WithK0(sixth)},
      {{7}, WithK0(seventh)},
      {{37}, WithK0(Join({seventh, {2, 8, 103, 108}}))},
      {{8, 11, 38, 41}, WithK0(eighth)},
      {{12, 42}, WithK0(twelfth)},
      {{14, 44}, {111}},
      {{15, 81}, {112, 188}},
      {{16, 43}, {115, 116, 117, 118}},
      {{17, 18, 19}, Range(119, 123)},
      {{45}, WithK0(t45)},
      {{46, 50, 52, 54}, WithK0(t46)},
      {{53, 56}, WithK0(t53)},
      {{55}, WithK0(t55)},
      {{57}, WithK0({146})},
      {{58, 59, 60}, Join({{125, 127}, Range(141, 147)})},
      {{61}, Range(141, 145)},
      {{62}, {245, 246}},
      {{63}, WithK0(t63)},
      {{64, 68, 72}, WithK0(t64)},
      {{73}, WithK0(t73)},
      {{74}, WithK0(t74)},
      {{75}, WithK0(t75)},
      {{0, 13, 76, 79, 80, 82, -1}, AllFlags()},
  };
  // Has no surface set while the rows are checked, and the row of type 1 depends on that, because
  // flags 23 and 28 would go with a set of two components.
  QORITPSExpertAdvisor_var advisor = NewAdvisor();
  for (const Row& row : rows) {
    for (int type : row.types) {
      QORTPSExpertTolerances record;
      // Starting from every flag makes the result equal to what the table admits. With fewer flags
      // set, one that is wrongly admitted could go unnoticed.
      for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag) record.Set(flag);
      EXPECT_EQ(advisor->FilterByFeatureType(&type, &record), S_OK);
      EXPECT_EQ(FlagsOf(&record), row.kept) << "type " << type;
    }
  }
  // A record with only some flags: a table clears, it never sets.
  QORTPSExpertTolerances some;
  // Type 4 admits flag 3 but not 4, so {3, 4} shrinks to {3}. The other flags that the type
  // admits, such as 30 or 36, stay unset.
  some.Set(3);
  some.Set(4);
  const int four = 4;
  advisor->FilterByFeatureType(&four, &some);
  EXPECT_EQ(FlagsOf(&some), FlagSet{3});

  // Flags 23 and 28 of the first table go with a set of two components.
  advisor->SetTTRS(NewPatternSet());
  // Type 25 appears only here and follows the table of type 1. Neither 23 nor 28 is in the common
  // flags, so erasing them after WithK0 removes them for good.
  for (int type : {1, 25}) {
    QORTPSExpertTolerances record;
    for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag) record.Set(flag);
    advisor->FilterByFeatureType(&type, &record);
    FlagSet expected = WithK0(first);
    expected.erase(23);
    expected.erase(28);
    EXPECT_EQ(FlagsOf(&record), expected) << "type " << type;
  }
  const int type = 4;
  // The two null pointers are treated differently: without a record there is nothing to work on
  // and the call fails, while a null type is valid input and leaves the record as it was.
  EXPECT_EQ(advisor->FilterByFeatureType(&type, nullptr), E_FAIL);
  QORTPSExpertTolerances untouched;
  untouched.Set(5);
  EXPECT_EQ(advisor->FilterByFeatureType(nullptr, &untouched), S_OK);
  EXPECT_EQ(FlagsOf(&untouched), FlagSet{5}) << "no feature type: nothing restricted";
}

}  // namespace

namespace {

class ExistingTolerancesTest : public ExpertAdvisorTest {
 protected:
  // An annotation of the semantic type with attributes.
  ReferenceAnnotation* NewAnnotation(const QORIID& iType, const char* iLateType = "QORTPSText") {
    auto* annotation = new ReferenceAnnotation(iLateType);
    annotations_.push_back(QORBaseUnknown_var::Adopt(annotation));
    annotation->SetSemanticType(iType);
    // Makes sure the annotation has at least one attribute, whatever the test adds afterwards.
    annotation->SetDoubleAttribute("Unused", 0.0);
    return annotation;
  }
  // Replaces the set's annotation list, then reads it back through a new advisor into an empty
  // record. The same set can thus be used for many cases, and the result holds only what this call
  // added.
  FlagSet Existing(QORBaseUnknown* iSet, std::initializer_list<QORBaseUnknown*> iAnnotations) {
    QORTPSTTRSElementsService::SetAnnotationsOf(iSet, ListOf(iAnnotations));
    QORITPSExpertAdvisor_var advisor = NewAdvisor();
    advisor->SetTTRS(iSet);
    QORTPSExpertTolerances record;
    EXPECT_EQ(advisor->GetExistingTolerances(&record), S_OK);
    return FlagsOf(&record);
  }
  // The semantic and late type are the same for every tolerance made here. Only the values in
  // tolerance_ vary, so they alone pick the map, its row and what the secondary code clears.
  ReferenceAnnotation* NewGDT(int iType, bool iWithDRF, int iSecondary) {
    ReferenceAnnotation* annotation = NewAnnotation(IID_QORITPSNonSemanticGDT, "QORTPSToleranceWithDRF");
    annotation->tolerance_ = ReferenceAnnotation::Tolerance{iType, iWithDRF, iSecondary};
    return annotation;
  }
};

TEST_F(ExistingTolerancesTest, MapsTolerancesAndClearsBySecondaryCode) {
  // The 0 is the advanced class; the set is still composite with two components.
  QORMmrTTRSObject* set = NewPatternSet(0);
  EXPECT_EQ(Existing(set, {NewGDT(19, true, 0)}), (FlagSet{57, 206, 208, 232}));
  // Traced for type 19 with a frame, whose full row is {57, 206, 208, 232}: secondary code 2
  // clears all four flags, and code 3 clears only 57.
  EXPECT_EQ(Existing(set, {NewGDT(19, true, 2)}), FlagSet{});
  EXPECT_EQ(Existing(set, {NewGDT(19, true, 3)}), (FlagSet{206, 208, 232}));
  EXPECT_EQ(Existing(set, {NewGDT(9, true, 1)}), (FlagSet{45, 235}));
  // Type 9 with a frame stands for {45, 235}. Secondary code 1 clears neither of them, while code
  // 3 clears 45.
  EXPECT_EQ(Existing(set, {NewGDT(9, true, 3)}), (FlagSet{235}));
  EXPECT_EQ(Existing(set, {NewGDT(8, false, 2)}), (FlagSet{15, 244}));
  // The row of type 8 without a frame is {14, 15, 229, 244}. With secondary code 2, class 0 loses
  // 14 and 229, while class 14 loses only 229.
  set->SetAdvancedClass(14);
  EXPECT_EQ(Existing(set, {NewGDT(8, false, 2)}), (FlagSet{14, 15, 244}));
  // The map with a frame covers codes 0 to 44 and the one without covers 0 to 33, so 45 and 34 are
  // the first codes past each end. They add nothing, and the call still succeeds.
  EXPECT_EQ(Existing(set, {NewGDT(45, true, 0), NewGDT(34, false, 0)}), FlagSet{}) << "codes outside the maps";
}

TEST_F(ExistingTolerancesTest, EveryToleranceTypeSetsItsRowOfTheMap) {
  // The two maps by type code, as the tolerance types stand for them.
  const std::vector<FlagSet> withFrame = {{33, 202, 227},
                                          {34, 161},
                                          {35, 250},
                                          {37, 203, 230},
                                          {38, 162},
                                          {39, 251},
                                          {41, 204, 231},
                                          {42, 163},
                                          {43, 252},
                                          {45, 235},
                                          {46, 164},
                                          {47},
                                          {49, 138},
                                          {50, 139, 249},
                                          {52, 205},
                                          {53, 165},
                                          {54, 214, 234},
                                          {55, 172},
                                          {56, 173, 253},
                                          {57, 206, 208, 232},
                                          {58, 59, 166, 167, 207},
                                          {62, 209, 211, 233},
                                          {63, 65, 168, 169, 210},
                                          {68, 212},
                                          {69, 170},
                                          {70, 213},
                                          {71, 171},
                                          {40},
                                          {44},
                                          {48},
                                          {51, 140},
                                          {36},
                                          {61, 67},
                                          {60},
                                          {64},
                                          {165},
                                          {172},
                                          {173},
                                          {59, 207, 208},
                                          {167},
                                          {},
                                          {65, 210, 211},
                                          {169},
                                          {},
                                          {66}};
  // The position in the list is the type code, so an empty entry, such as that of code 5, stands
  // for a code without flags. Removing one would shift every row after it.
  const std::vector<FlagSet> withoutFrame = {{6, 195, 215},
                                             {7, 152},
                                             {8, 9, 228, 243},
                                             {10, 196, 216},
                                             {11, 153},
                                             {},
                                             {12, 197, 217},
                                             {13, 154},
                                             {14, 15, 229, 244},
                                             {16, 198, 218},
                                             {17, 155},
                                             {18, 199, 219},
                                             {19, 156},
                                             {20, 23, 200, 220, 222},
                                             {21, 23, 157, 158, 221},
                                             {25, 201, 223, 225},
                                             {26, 28, 159, 160, 224},
                                             {30, 130, 181},
                                             {31, 136, 181},
                                             {},
                                             {32, 137},
                                             {24, 226},
                                             {22},
                                             {27},
                                             {15},
                                             {9},
                                             {23, 221},
                                             {},
                                             {158},
                                             {},
                                             {28, 224, 225},
                                             {160},
                                             {},
                                             {29}};
  // The loops take their bounds from the lists, so a row that was dropped would shorten the check
  // without failing it. The sizes are therefore fixed first.
  ASSERT_EQ(withFrame.size(), 45u);
  ASSERT_EQ(withoutFrame.size(), 34u);
  QORMmrTTRSObject* set = NewPatternSet(0);
  for (int code = 0; code < static_cast<int>(withFrame.size()); ++code)
    EXPECT_EQ(Existing(set, {NewGDT(code, true, 0)}), withFrame[code]) << "with a frame, type " << code;
  for (int code = 0; code < static_cast<int>(withoutFrame.size()); ++code)
    EXPECT_EQ(Existing(set, {NewGDT(code, false, 0)}), withoutFrame[code]) << "without a frame, type " << code;
}

TEST_F(ExistingTolerancesTest, ReadsTextsDatumsAndDimensionsOnASimpleSet) {
  QORMmrTTRSObject* set = NewMember({Shape::Face, 0.0, 0.0});
  QORTPSExpertTolerances admitted;
  {
    // The tolerancing expert is asked first, on its own, for the flags it admits on this set. Its
    // scope ends before the advisor runs, and only the copied flags are used later.
    QORETPSTolerancingExpert expert;
    expert.SetTolerancedFeature(QORITTRS_var::FromQuery(set).get());
    ASSERT_EQ(expert.ComputeTolerances(), S_OK);
    expert.GetTolerances(&admitted);
  }
  const FlagSet expert = FlagsOf(&admitted);
  // Builds the expected result: the flags in iAlways, plus those of iFlags that the expert admits.
  // If it admits {20, 25, 99, 101, 106}, a text gives 101 from the first list and 103 regardless,
  // so {101, 103}.
  auto keep = [&](FlagSet iFlags, const FlagSet& iAlways) {
    FlagSet kept = iAlways;
    for (int flag : iFlags)
      if (expert.count(flag)) kept.insert(flag);
    return kept;
  };
  EXPECT_EQ(Existing(set, {NewAnnotation(IID_QORITPSText)}), keep({101, 102, 104, 105, 115, 116, 124, 125}, {103}));
  ReferenceAnnotation* defaultText = NewAnnotation(IID_QORITPSText);
  defaultText->Give(QORTPSRole::DefaultAnnotation);
  // The default role makes a difference: 124 and 125 are no longer candidates, and 103 is not set
  // either.
  EXPECT_EQ(Existing(set, {defaultText}), keep({101, 102, 104, 105, 115, 116}, {}));
  EXPECT_EQ(Existing(set, {NewAnnotation(IID_QORITPSFlagNote)}), keep({106, 107, 109, 110, 117, 118}, {108}));
  ReferenceAnnotation* datum = NewAnnotation(IID_QORITPSDatum, "QORTPSDatum");
  datum->AddIntegerAttribute("Type", true, 0);
  EXPECT_EQ(Existing(set, {datum}), keep({4}, {0}));
  ReferenceAnnotation* dimension = NewAnnotation(IID_QORITPSDimension, "QORTPSDimension");
  dimension->AddIntegerAttribute(TPSAttrModelCste_DimensionMainType, true, 1);
  dimension->AddIntegerAttribute(TPSAttrModelCste_DimensionSubType, true, 3);
  EXPECT_EQ(Existing(set, {dimension}), (FlagSet{89, 90, 135})) << "186 cleared: not a default annotation";
  EXPECT_EQ(Existing(set, {NewDimension(1, 3, "TestAdvisorDimVisu")}), FlagSet{}) << "a dimension visu adds nothing";
  // Without annotations the result is empty although the expert admits flags on this set, so
  // admitted flags alone are never reported as existing.
  EXPECT_EQ(Existing(set, {}), FlagSet{});
}

// Each kind of annotation on a simple planar set that the tolerancing expert
// admits {20, 25, 99, 101, 106} on, by its literal flags.
TEST_F(ExistingTolerancesTest, EachKindOfAnnotationOnASimplePlanarSet) {
  QORBaseUnknown_var support = QORBaseUnknown_var::Adopt(new QORTPSModelNode("QORSupport"));
  auto* plane = new QORTPSModelNode("QORZEKPlane");
  QORBaseUnknown_var planeObject = QORBaseUnknown_var::Adopt(plane);
  plane->SetPlaneSupport(support.get());
  QORMmrTTRSObject* set = NewMember({Shape::Face, 0.0, 0.0});
  // Fixes the standard, so that the flags the expert admits can be stated as numbers rather than
  // worked out at run time.
  QORZEKStandardService::SetObjectStandard(set, 1, 0, 0);
  {
    QORETPSTolerancingExpert expert;
    expert.SetTolerancedFeature(QORITTRS_var::FromQuery(set).get());
    ASSERT_EQ(expert.ComputeTolerances(), S_OK);
    QORTPSExpertTolerances admitted;
    expert.GetTolerances(&admitted);
    // Fatal, because the expected flags of the cases below hold only for this admitted set: 101
    // for a text and 106 for a flag note come from it.
    ASSERT_EQ(FlagsOf(&admitted), (FlagSet{20, 25, 99, 101, 106}));
  }
  ReferenceAnnotation* text = NewAnnotation(IID_QORITPSText);
  ReferenceAnnotation* defaultText = NewAnnotation(IID_QORITPSText);
  defaultText->Give(QORTPSRole::DefaultAnnotation);
  ReferenceAnnotation* flagNote = NewAnnotation(IID_QORITPSFlagNote);
  ReferenceAnnotation* datum = NewAnnotation(IID_QORITPSDatum, "QORTPSDatum");
  datum->AddIntegerAttribute("Type", true, 0);
  ReferenceAnnotation* dimension = NewAnnotation(IID_QORITPSDimension, "QORTPSDimension");
  dimension->SetDimensionTypes(1, 3);
  ReferenceAnnotation* pattern = NewAnnotation(IID_QORITPSDimension, "QORTPSDimension");
  pattern->SetDimensionTypes(5, 0);
  QORMmrTTRSObject* patternSet = NewMember({Shape::Face, 0.0, 1.0});
  // Position 1 is the first component; the list is used from 1 here. Its geometry is replaced by
  // the plane with a support, so that the dimension of types 5/0 gives flag 79 from its types and
  // 187 from the plane.
  dynamic_cast<QORRGEObject*>(patternSet->Components()[1].get())->SetGeometry(planeObject.get());
  pattern->SetPatternTTRS(patternSet);
  struct Case {
    const char* what;
    QORBaseUnknown* annotation;
    FlagSet flags;
  };
  const Case cases[] = {
      {"a text", text, {101, 103}},
      {"a default text", defaultText, {101}},
      {"a flag note", flagNote, {106, 108}},
      {"a datum of type 0", datum, {0}},
      {"a dimension 1/3", dimension, {89, 90, 135}},
      {"a dimension pattern 5 on a plane with a support", pattern, {79, 187}},
  };
  for (const Case& c : cases) EXPECT_EQ(Existing(set, {c.annotation}), c.flags) << c.what;
}

TEST_F(ExistingTolerancesTest, BasicDimensionsOnTheComponentsOfAPattern) {
  for (bool patternBits : {false, true}) {
    QORMmrTTRSObject* set = NewSet(3, true);
    for (int i = 0; i < 3; ++i) {
      QORMmrTTRSObject* component = NewMember({Shape::Cylinder, 2.0});
      set->AddComponent(component);
      ReferenceAnnotation* basic = NewAnnotation(IID_QORITPSDimension, "QORTPSBasicDim");
      basic->Give(QORTPSRole::BasicDim);
      // The basic dimensions hang on the components and none on the set, which is passed an empty
      // list below. Whatever is reported must have been gathered from the components.
      QORTPSTTRSElementsService::SetAnnotationsOf(component, ListOf({basic}));
    }
    set->SetAdvancedClass(15);
    // Class, components and annotations are the same in both rounds. Bit 0x20000 alone switches
    // the result from {80, 82} to {122, 123, 132, 146, 147, 183}.
    set->SetFeatureBits(patternBits ? 0x20000 : 0);
    const FlagSet expected = patternBits ? FlagSet{122, 123, 132, 146, 147, 183} : FlagSet{80, 82};
    EXPECT_EQ(Existing(set, {}), expected);
  }
}

TEST_F(ExistingTolerancesTest, DimensionPatternsOnContainingSets) {
  // Sets only the types. The annotation becomes a dimension of a pattern when SetPatternTTRS is
  // called on it, for which null is enough; the third one on the container never gets that call
  // and adds nothing.
  auto pattern = [&](int iMain, int iSub) {
    ReferenceAnnotation* annotation = NewAnnotation(IID_QORITPSDimension, "QORTPSDimension");
    annotation->SetDimensionTypes(iMain, iSub);
    return annotation;
  };
  QORMmrTTRSObject* set = NewMember({Shape::Cylinder, 2.0});
  QORMmrTTRSObject* container = NewSet(3, true);
  container->AddComponent(set);
  QORTPSTTRSElementsService::SetContainingOf(set, ListOf({container}));
  ReferenceAnnotation* first = pattern(1, 1);
  first->SetPatternTTRS(nullptr);
  ReferenceAnnotation* second = pattern(5, 0);
  second->SetPatternTTRS(nullptr);
  QORTPSTTRSElementsService::SetAnnotationsOf(container, ListOf({first, second, pattern(1, 0)}));
  // Types 1/1 stand for {72, 73, 74, 95, 96, 131, 150, 182, 193}, of which 96, 131 and 150 remain,
  // and types 5/0 add 79. The annotations stand on the container, not on the set that is asked.
  EXPECT_EQ(Existing(set, {}), (FlagSet{79, 96, 131, 150})) << "pattern flags and non-default flags cleared";

  // On a pattern, the sets containing all its components.
  QORMmrTTRSObject* a = NewMember({Shape::Cylinder, 2.0});
  QORMmrTTRSObject* b = NewMember({Shape::Cylinder, 2.0});
  QORMmrTTRSObject* composite = NewSet(3, true);
  composite->AddComponent(a);
  composite->AddComponent(b);
  QORMmrTTRSObject* both = NewSet(3, true);
  // The components are added in the opposite order to the composite, so the match must not depend
  // on their order.
  both->AddComponent(b);
  both->AddComponent(a);
  QORMmrTTRSObject* onlyA = NewSet(3, true);
  onlyA->AddComponent(a);
  // Both sets contain the first component, but only one also holds the second. The dimension of
  // main type 6 on the other set would give 87, and its absence from the result shows that this
  // set was passed over.
  QORTPSTTRSElementsService::SetContainingOf(a, ListOf({both, onlyA}));
  ReferenceAnnotation* onBoth = pattern(5, 0);
  onBoth->SetPatternTTRS(nullptr);
  ReferenceAnnotation* onOne = pattern(6, 0);
  onOne->SetPatternTTRS(nullptr);
  QORTPSTTRSElementsService::SetAnnotationsOf(both, ListOf({onBoth}));
  QORTPSTTRSElementsService::SetAnnotationsOf(onlyA, ListOf({onOne}));
  EXPECT_EQ(Existing(composite, {}), FlagSet{79});
}

// Flag 187 goes with a dimension of a pattern whose fill gave 79 and whose
// pattern's first element lies on a plane that has a support.
TEST_F(ExistingTolerancesTest, DimensionPatternOnAPlaneWithASupport) {
  QORBaseUnknown_var support = QORBaseUnknown_var::Adopt(new QORTPSModelNode("QORSupport"));
  auto* supported = new QORTPSModelNode("QORZEKPlane");
  QORBaseUnknown_var supportedPlane = QORBaseUnknown_var::Adopt(supported);
  supported->SetPlaneSupport(support.get());
  auto* bare = new QORTPSModelNode("QORZEKPlane");
  QORBaseUnknown_var barePlane = QORBaseUnknown_var::Adopt(bare);
  bare->SetPlaneSupport(nullptr);
  auto* descriptor = new QORTPSModelNode("QORDescriptor");
  QORBaseUnknown_var descriptorObject = QORBaseUnknown_var::Adopt(descriptor);
  // Builds the chain from connector to descriptor to plane. The plane has to be found through both
  // links for the connector case to give flag 187.
  descriptor->SetDesignatedObject(supportedPlane.get());
  auto* connector = new QORTPSModelNode("QORConnector");
  QORBaseUnknown_var connectorObject = QORBaseUnknown_var::Adopt(connector);
  connector->SetObjectDescriptor(descriptorObject.get());

  struct Case {
    const char* what;
    QORBaseUnknown* geometry;  // of the pattern's first element; null: its face
    int main, sub;
    bool pattern;
    FlagSet flags;
  };
  const Case cases[] = {
      {"a plane with a support", supportedPlane.get(), 5, 0, true, {79, 187}},
      {"a plane without support", barePlane.get(), 5, 0, true, {79}},
      {"a connector designating a plane with a support", connectorObject.get(), 5, 0, true, {79, 187}},
      {"a face, no plane of the model", nullptr, 5, 0, true, {79}},
      {"a fill without 79", supportedPlane.get(), 1, 3, true, {89, 90, 135}},
      {"not a dimension of a pattern", supportedPlane.get(), 5, 0, false, {79}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* set = NewMember({Shape::Face, 0.0, 0.0});
    QORMmrTTRSObject* patternSet = NewMember({Shape::Face, 0.0, 1.0});
    // A null geometry leaves the face that NewMember made, which is how the case without a plane
    // of the model comes about.
    if (c.geometry) dynamic_cast<QORRGEObject*>(patternSet->Components()[1].get())->SetGeometry(c.geometry);
    ReferenceAnnotation* dimension = NewAnnotation(IID_QORITPSDimension, "QORTPSDimension");
    dimension->SetDimensionTypes(c.main, c.sub);
    // The last case skips this call. Types 5/0 still give 79 and the plane has a support, yet 187
    // is not added, because the dimension does not belong to a pattern.
    if (c.pattern) dimension->SetPatternTTRS(patternSet);
    EXPECT_EQ(Existing(set, {dimension}), c.flags) << c.what;
  }

  QORTPSExpertTolerances record;
  EXPECT_EQ(QORTPSExpertAdvisor::AddDimensionPatternPlaneFlag(nullptr, record), E_INVALIDARG);
  QORTPSAnnotation lone("QORTPSDimension");
  // S_FALSE counts as success for the SUCCEEDED macro, so the exact value is compared. It tells a
  // caller that the flag did not apply, as opposed to the E_INVALIDARG for a null annotation.
  EXPECT_EQ(QORTPSExpertAdvisor::AddDimensionPatternPlaneFlag(&lone, record), S_FALSE) << "no flag 79";
}

// A default annotation on the first component of a composite set whose
// surface sets are the set's components stands on the set too.
TEST_F(ExistingTolerancesTest, DefaultAnnotationsOfTheFirstComponent) {
  // The values index the local array of sets in the loop, so their order must match it: First is 0
  // there and stands for position 1 of the component list.
  enum Which { First, Second, Outside };
  struct Case {
    const char* what;
    std::vector<Which> sets;
    bool component;
    FlagSet flags;
  };
  // A dimension of main type 3, sub-type 2 gives 93, 149 and 192; 192 is
  // cleared as the annotation is not a QORITPSDefaultAnnotation.
  const Case cases[] = {
      {"on both components", {Second, First}, true, {93, 149}},
      {"on the first only", {First}, true, {}},
      {"on a set outside the pattern", {First, Outside}, true, {}},
      {"not a component", {First, Second}, false, {}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* pattern = NewPatternSet(0);
    QORBaseUnknown* const sets[] = {pattern->Components()[1].get(), pattern->Components()[2].get(),
                                    NewMember({Shape::Cylinder, 2.0})};
    ReferenceAnnotation* dimension = NewAnnotation(IID_QORITPSDimension, "QORTPSDimension");
    dimension->SetDimensionTypes(3, 2);
    // Has to come after SetDimensionTypes, which turns the switch on. Turned off, the annotation
    // keeps its types but no longer answers as a component, and nothing is added.
    dimension->advancedDimension_ = c.component;
    dimension->AddTypeInterface(IID_QORIZEKDefaultAnnotation);
    for (Which which : c.sets) dimension->AddTTRS(sets[which]);
    // The annotation is reached only through the first component, in every case. The sets it lists
    // itself vary, and they must be exactly the two components, in any order, for its flags to
    // count.
    QORMmrTTRSObject::FromObject(sets[First])->AddPointingObject(dimension);
    EXPECT_EQ(Existing(pattern, {}), c.flags) << c.what;
  }
}

TEST_F(ExistingTolerancesTest, NeedsASurfaceSetAndAddsNothingWithoutTheModelServices) {
  QORITPSExpertAdvisor_var advisor = NewAdvisor();
  QORTPSExpertTolerances record;
  EXPECT_EQ(advisor->GetExistingTolerances(&record), E_FAIL);
  QORMmrTTRSObject* set = NewPatternSet(0);
  // The same tolerance gives {57, 206, 208, 232} in the earlier test, so the empty gain below is
  // due to the factory unbound on the next line and not to the annotation.
  QORTPSTTRSElementsService::SetAnnotationsOf(set, ListOf({NewGDT(19, true, 0)}));
  QORComponentFactory::Unbind(QORFactory::TPS, 17);
  advisor->SetTTRS(set);
  // Set beforehand to show that the call neither clears the record nor adds to it, while still
  // reporting S_OK.
  record.Set(7);
  EXPECT_EQ(advisor->GetExistingTolerances(&record), S_OK);
  EXPECT_EQ(FlagsOf(&record), FlagSet{7}) << "flags are only added";
}

}  // namespace
