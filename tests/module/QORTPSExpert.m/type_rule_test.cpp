// The type rule "TPSRuleTypeNotAllowedRegardingTTRS": the comparison of an
// annotation's kinds with the admissible ones, the advisor engine's record
// over the reference frames linked to a reference-frame surface set, and the
// tolerancing expert when the engine cannot decide.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "DiagnosisFixture.h"
#include "QORExtensionMacros.h"
#include "QORITPSAdvisorTolerancingEngine.h"
#include "QORTPSExpertDatumQueries.h"
#include "QORTPSExpertTypeRule.h"
#include "QORTPSReferenceFrameObject.h"

namespace {

QORTPSExpertTolerances Record(std::initializer_list<int> iFlags) {
  QORTPSExpertTolerances record;
  for (int flag : iFlags) record.Set(flag);
  return record;
}

// What the test engine was asked, and the flag it gives for each context.
struct FrameEngineLog {
  std::vector<const void*> contexts;
  std::map<const void*, int> flagOf;
};
FrameEngineLog& EngineLog() {
  static FrameEngineLog log;
  return log;
}

}  // namespace

// A test-only advisor engine on surface sets of late type "QORMfTTRS": its
// record holds the one flag given to the context it computed for.
class QORETestFrameEngine : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestFrameEngine)
 public:
  HRESULT SetStandardMode(int) { return S_OK; }
  HRESULT SetContext(QORBaseUnknown* iFrame) {
    context_ = QORIdentityOf(iFrame);
    EngineLog().contexts.push_back(context_);
    return S_OK;
  }
  HRESULT ComputeTolerances(QORRawCollint*) {
    computed_ = context_;
    hasComputed_ = true;
    return S_OK;
  }
  HRESULT GetTolerances(QORTPSExpertTolerances* oTolerances, bool) {
    if (!oTolerances) return E_INVALIDARG;
    if (!hasComputed_) return E_FAIL;
    oTolerances->Reset();
    oTolerances->Set(EngineLog().flagOf[computed_]);
    return S_OK;
  }
  HRESULT GetFilteredTolerances(QORTPSExpertTolerances*, int) { return E_NOTIMPL; }

 private:
  const void* context_ = nullptr;
  const void* computed_ = nullptr;
  bool hasComputed_ = false;
};
QOR_DEFINE_CLASS(QORETestFrameEngine, QORDataExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORMfTTRS")
QOR_DEFINE_TIE(QORITPSAdvisorTolerancingEngine, QORETestFrameEngine, QORTieNew)

class TypeRuleTest : public DiagnosisTest {
 protected:
  void SetUp() override {
    DiagnosisTest::SetUp();
    static const bool registered = [] {
      QORRegister_QORETestFrameEngine_QORITPSAdvisorTolerancingEngine();
      return true;
    }();
    (void)registered;
    EngineLog() = FrameEngineLog();
  }

  // A simple planar surface set of late type "QORMfTTRS" (the test engine's)
  // on the face z = 0, without feature types.
  QORMmrTTRSObject* EngineSet() {
    QORMmrTTRSObject* set = Keep(new QORMmrTTRSObject(2, "QORMfTTRS"));
    QORSurface* plane = QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1));
    set->AddFace(plane);
    plane->Release();
    return set;
  }
  // A reference frame whose engine record holds the flag.
  QORTPSReferenceFrameObject* Frame(int iFlag) {
    QORTPSReferenceFrameObject* frame = Keep(new QORTPSReferenceFrameObject());
    EngineLog().flagOf[QORIdentityOf(frame)] = iFlag;
    return frame;
  }
  // The surface set of a reference frame, linked to the frames given (null entries kept).
  QORTPSAnnotation* FrameSet(std::initializer_list<QORBaseUnknown*> iFrames) {
    QORTPSAnnotation* set = Keep(new QORTPSAnnotation("QORTestFrameTTRS"));
    for (QORBaseUnknown* frame : iFrames) set->AddLinkedObject(frame);
    return set;
  }
};

TEST_F(TypeRuleTest, TheKindsOfTheAnnotationAgainstTheAdmissibleOnes) {
  // An inclination record with flag 113: a revolute set (own case 351) of
  // three simple components of advanced classes 5, 7 and 8.
  QORMmrTTRSObject* inclined = Keep(new QORMmrTTRSObject(4));
  inclined->SetComposite(true);
  inclined->SetAssociationCase(351);
  for (int advancedClass : {5, 7, 8}) {
    QORMmrTTRSObject* component = Keep(new QORMmrTTRSObject(1));
    component->SetAdvancedClass(advancedClass);
    inclined->AddComponent(component);
  }
  QORMmrTTRSObject* plain = PlanarSet();
  const struct {
    const char* what;
    std::initializer_list<int> kinds, admissible;
    bool inclination;
    int status;
  } cases[] = {
      {"a shared flag", {253}, {253}, false, 1},
      {"flags that take no part", {111, 114, 187, 94, 98, 112}, {111, 114, 187, 94, 98, 112}, false, 4},
      {"flags 254 and 255", {254, 255}, {254, 255}, false, 4},
      {"flag 49 against 119", {49}, {119}, false, 1},
      {"flag 49 against 49", {49}, {49}, false, 1},
      {"flag 119 is never tested", {119}, {49, 119}, false, 4},
      {"flag 113 without the inclination record", {113}, {113}, false, 4},
      {"flag 113 with it", {113}, {}, true, 1},
      {"disjoint flags", {0, 1}, {2, 3}, false, 4},
  };
  QORTPSExpertTypeRule rule;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int status = 0;
    QORString ruleId;
    EXPECT_EQ(rule.CheckToleranceKindsAgainstAdmissible(c.inclination ? inclined : plain, Record(c.kinds),
                                                        Record(c.admissible), &status, ruleId),
              S_OK);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(ruleId.GetText(), c.status == 1 ? "" : "TPSRuleTypeNotAllowedRegardingTTRS");
  }
}

TEST_F(TypeRuleTest, WithoutFeatureTypesTheExpertDecides) {
  // A simple planar set without feature types: the engine cannot compute,
  // the expert admits 20, 25, 99, 101 and 106.
  QORMmrTTRSObject* set = PlanarSet();
  set->SetFeatureTypes(0, {});
  set->SetFeatureTypes(1, {});
  QORTPSExpertTypeRule rule;
  QORTPSExpertTolerances admissible;
  EXPECT_EQ(rule.ComputeAdmissibleTolerances(set, nullptr, admissible, 0), E_FAIL);
  QORTPSExpertTolerances datum;
  QORTPSExpertDatumQueries::SetDatumFlags(datum);
  const struct {
    const char* what;
    QORTPSExpertTolerances kinds;
    int status;
  } cases[] = {{"flag 25", Record({25}), 1}, {"flag 106", Record({106}), 1}, {"a datum", datum, 4}};
  for (const auto& c : cases) {
    int status = 0;
    QORString ruleId;
    EXPECT_EQ(rule.CheckTypeNotAllowedRegardingTTRS(set, nullptr, c.kinds, &status, ruleId, 0), S_OK) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
  }
  int status = 7;
  QORString ruleId;
  EXPECT_EQ(rule.CheckTypeNotAllowedRegardingTTRS(nullptr, nullptr, datum, &status, ruleId, 0), E_FAIL);
  EXPECT_EQ(rule.ComputeAdmissibleTolerances(nullptr, nullptr, admissible, 0), E_INVALIDARG);
  EXPECT_EQ(status, 7);
}

TEST_F(TypeRuleTest, TheAdmissibleKindsAreTheOrOverTheLinkedFramesTheFirstComputedLast) {
  QORMmrTTRSObject* feature = EngineSet();
  QORTPSReferenceFrameObject* first = Frame(10);
  QORTPSReferenceFrameObject* second = Frame(20);
  QORTPSReferenceFrameObject* third = Frame(30);
  QORTPSAnnotation* frameSet = FrameSet({first, second, third});
  QORTPSExpertTypeRule rule;
  QORTPSExpertTolerances admissible;
  ASSERT_EQ(rule.ComputeAdmissibleTolerances(feature, frameSet, admissible, 1), S_OK);
  EXPECT_EQ(EngineLog().contexts,
            (std::vector<const void*>{QORIdentityOf(second), QORIdentityOf(third), QORIdentityOf(first)}));
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag)
    EXPECT_EQ(admissible.Get(flag) != 0, flag == 10 || flag == 20 || flag == 30) << flag;

  int status = 0;
  QORString ruleId;
  EXPECT_EQ(rule.CheckTypeNotAllowedRegardingTTRS(feature, frameSet, Record({20}), &status, ruleId, 1), S_OK);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(rule.CheckTypeNotAllowedRegardingTTRS(feature, frameSet, Record({40}), &status, ruleId, 1), S_OK);
  EXPECT_EQ(status, 4);

  // Without a frame the engine computes once, with a null context.
  EngineLog().contexts.clear();
  EngineLog().flagOf[nullptr] = 40;
  ASSERT_EQ(rule.ComputeAdmissibleTolerances(feature, nullptr, admissible, 0), S_OK);
  EXPECT_EQ(EngineLog().contexts, std::vector<const void*>{nullptr});
  EXPECT_TRUE(admissible.Get(40));
}

TEST_F(TypeRuleTest, ABadListOfLinkedFramesLeavesTheDecisionToTheExpert) {
  QORMmrTTRSObject* feature = EngineSet();
  QORTPSReferenceFrameObject* frame = Frame(25);
  const struct {
    const char* what;
    QORBaseUnknown* frameSet;
  } cases[] = {
      {"a null entry", FrameSet({frame, nullptr, frame})},
      {"an entry that is not a frame", FrameSet({frame, feature})},
      {"no linked frame", FrameSet({})},
      {"no attribute access", Keep(new QORTPSAnnotation("QORTestFrameTTRS"))},
  };
  QORTPSExpertTypeRule rule;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QORTPSExpertTolerances admissible;
    EXPECT_EQ(rule.ComputeAdmissibleTolerances(feature, c.frameSet, admissible, 0), E_FAIL);
    // The expert admits flag 25 on the planar set, not flag 10.
    int status = 0;
    QORString ruleId;
    EXPECT_EQ(rule.CheckTypeNotAllowedRegardingTTRS(feature, c.frameSet, Record({25}), &status, ruleId, 0), S_OK);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(rule.CheckTypeNotAllowedRegardingTTRS(feature, c.frameSet, Record({10}), &status, ruleId, 0), S_OK);
    EXPECT_EQ(status, 4);
  }
}
