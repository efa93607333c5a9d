// The diagnosis framework: the result queries before and after a diagnosis,
// the one run per diagnosis object, the reading of an unexplained failure,
// text-like annotations that are not diagnosed, and the four generic checks.
#include <gtest/gtest.h>

#include "DiagnosisFixture.h"
#include "QORAssertion.h"
#include "QORExtensionMacros.h"
#include "QORIDrwDimDimensionMdl.h"
#include "QORTPSGeometricalReqServices.h"
#include "QORTPSReferenceFrameObject.h"
#include "QORTPSTreeAnnotation.h"

namespace {

// A test-only dimension model on semantic dimensions (the module's own is not
// built yet): whether the dimension's type does not suit its surface set.
int& TypeKO() {
  // One value shared by the tests and by the dimension model, which reads it at each call. It
  // outlives a test, so whoever sets it has to put it back to 0.
  static int typeKO = 0;
  return typeKO;
}
}  // namespace

// Every other operation answers as without a drafting dimension.
class QORETestDimensionModel : public QORBaseUnknown,
                               public QORDelegation<QORIDrwDimDimensionMdl, QORETestDimensionModel> {
  QOR_DECLARE_CLASS(QORETestDimensionModel)
 public:
  QOR_DELEGATE_TO(QORIDrwDimDimensionMdl_var(), E_NOTIMPL)
  // Whether the type does not suit (asked with a null argument).
  unsigned char Operation6(void* iArgument) { return iArgument ? 0 : static_cast<unsigned char>(TypeKO()); }
};
// Ties the model to the type QORTPSDimension, which only the two dimension cases of the drafting
// and type check use.
QOR_DEFINE_CLASS(QORETestDimensionModel, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSDimension")
QOR_DEFINE_TIE(QORIDrwDimDimensionMdl, QORETestDimensionModel, QORTieNew)

namespace {
// The static local runs the registration at the first call only, so repeated calls do not register
// the tie twice. It remains in force for the rest of the process.
void RegisterDimensionModel() {
  static const bool registered = [] {
    QORRegister_QORETestDimensionModel_QORIDrwDimDimensionMdl();
    return true;
  }();
  (void)registered;
}
}  // namespace

TEST_F(DiagnosisTest, ResultsAreReadOnlyAfterADiagnosisAndADiagnosisRunsOnce) {
  QORTPSAnnotationSet* set = NewSet();
  QORTPSDatumObject* datum = SoundDatum(set, "A");
  QORITPSExpertDiagnostic* diagnosis = DiagnosisOf(datum);
  ASSERT_NE(diagnosis, nullptr);
  int status = -1;
  QORListValQORString* list = nullptr;
  // Before a diagnosis both queries fail and leave their outputs alone, which the -1 and the null
  // pointer make visible.
  EXPECT_EQ(diagnosis->GetStatus(&status), E_FAIL);
  EXPECT_EQ(diagnosis->GetRuleList(&list), E_FAIL);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(list, nullptr);

  DiagnosisResult first = Read(diagnosis, diagnosis->Diagnose(0));
  EXPECT_EQ(first.diagnose, S_OK);
  EXPECT_EQ(first.statusResult, S_OK);
  EXPECT_EQ(first.status, 1) << testing::PrintToString(first.rules);
  EXPECT_EQ(first.listResult, S_OK);
  EXPECT_TRUE(first.rules.empty());

  // A second run, in the other reading and with the datum now mislabelled,
  // changes nothing; the tie is the annotation's one diagnosis object.
  datum->SetLabel(QORUnicodeString("ab"));
  // Asking the annotation again has to give the same object, because the record that a diagnosis
  // has run is kept there. A new object for each request would diagnose again.
  EXPECT_EQ(DiagnosisOf(datum), diagnosis);
  // A lower-case label is reported under ISO, so a true second run would answer 4 with the
  // upper-case rule. Status 1 with an empty list shows that the first result was kept.
  DiagnosisResult second = Read(diagnosis, diagnosis->Diagnose(1));
  EXPECT_EQ(second.diagnose, S_OK);
  EXPECT_EQ(second.status, 1);
  EXPECT_TRUE(second.rules.empty());
}

TEST_F(DiagnosisTest, AViolationWithoutIdentifierReadsAsAnUnexpectedErrorOnce) {
  QORTPSAnnotationSet* set = NewSet();
  QORTPSDatumObject* datum = NewDatum(set, "A", nullptr);  // no surface set: the type rule cannot run
  QORITPSExpertDiagnostic* diagnosis = DiagnosisOf(datum);
  const DiagnosisResult first = Read(diagnosis, diagnosis->Diagnose(0));
  EXPECT_EQ(first.status, 4);
  EXPECT_EQ(first.rules, RuleIds{"UnexpectedErrorInSemanticDiagnostic"});
  // Diagnoses and reads the same object once more. Since the identifier is filled in for a
  // violation that has none, a repeated reading could otherwise add it a second time.
  const DiagnosisResult again = Read(diagnosis, diagnosis->Diagnose(0));
  EXPECT_EQ(again.status, 4);
  EXPECT_EQ(again.rules, RuleIds{"UnexpectedErrorInSemanticDiagnostic"}) << "kept once, not appended again";
}

TEST_F(DiagnosisTest, TextLikeAnnotationsAreNeverDiagnosedButTheirChecksWork) {
  for (const char* lateType : {"QORTPSText", "QORTPSFlagNote", "QORTPSTable", "QORTPSLabel", "QORTPSWeld"}) {
    SCOPED_TRACE(lateType);
    QORTPSAnnotation* text = Keep(new QORTPSAnnotation(lateType));
    const DiagnosisResult result = Diagnose(text);
    EXPECT_EQ(result.diagnose, S_OK);
    // Diagnose itself succeeds, but the object stays in the state before a diagnosis, so callers
    // cannot take S_OK as a sign that a status can be read.
    EXPECT_EQ(result.statusResult, E_FAIL);
    EXPECT_EQ(result.listResult, E_FAIL);
    QORUnicodeString ruleId;
    int status = 0;
    // The single checks do not depend on a diagnosis: this one is called directly and answers 1,
    // satisfied.
    EXPECT_EQ(DiagnosisOf(text)->CheckNewerVersion(ruleId, &status), S_OK);
    EXPECT_EQ(status, 1);
  }
  // Classes whose rule checks are not built yet answer E_NOTIMPL and stay
  // not diagnosed.
  QORTPSAnnotation* area = Keep(new QORTPSAnnotation("QORTPSRestrictedArea"));
  const DiagnosisResult result = Diagnose(area);
  EXPECT_EQ(result.diagnose, E_NOTIMPL);
  EXPECT_EQ(result.statusResult, E_FAIL);
}

TEST_F(DiagnosisTest, NullArgumentsFail) {
  QORTPSAnnotation* text = Keep(new QORTPSAnnotation("QORTPSText"));
  QORITPSExpertDiagnostic* diagnosis = DiagnosisOf(text);
  QORListValQORString* list = nullptr;
  int status = 7;
  QORUnicodeString ruleId;
  // Two conventions have to be kept apart: the result queries, the context and the type check
  // answer E_FAIL for null, while the three checks with a rule identifier answer E_INVALIDARG.
  EXPECT_EQ(diagnosis->GetRuleList(nullptr), E_FAIL);
  EXPECT_EQ(diagnosis->GetStatus(nullptr), E_FAIL);
  EXPECT_EQ(diagnosis->SetContext(nullptr), E_FAIL);
  EXPECT_EQ(diagnosis->CheckTypeRegardingTTRSOrPlane(nullptr, &status), E_FAIL);
  EXPECT_EQ(diagnosis->CheckTypeRegardingTTRSOrPlane(&list, nullptr), E_FAIL);
  EXPECT_EQ(diagnosis->CheckNewerVersion(ruleId, nullptr), E_INVALIDARG);
  EXPECT_EQ(diagnosis->CheckGeometry(ruleId, nullptr), E_INVALIDARG);
  EXPECT_EQ(diagnosis->CheckGeometricalRequirement(ruleId, nullptr), E_INVALIDARG);
  // In the type check each output was passed once with the other one null. Neither may be written,
  // so both arguments have to be tested before the first write.
  EXPECT_EQ(status, 7);
  EXPECT_EQ(list, nullptr);
}

TEST_F(DiagnosisTest, TheContextIsTheTolerancedFeatureWhenGiven) {
  QORTPSAnnotationSet* set = NewSet();
  // Without a surface set this datum would end in the unexpected error; the context set below is
  // what lets the type rule run.
  QORTPSDatumObject* datum = NewDatum(set, "A", nullptr);
  QORMmrTTRSObject* feature = PlanarSet();
  // Release returns the count that remains, so the pair reads the current count without changing
  // it. Reading it again after SetContext shows whether a reference was added.
  const long references = (feature->AddRef(), feature->Release());
  QORITPSExpertDiagnostic* diagnosis = DiagnosisOf(datum);
  ASSERT_EQ(diagnosis->SetContext(feature), S_OK);
  EXPECT_GT((feature->AddRef(), feature->Release()), references) << "the context is held";
  const DiagnosisResult result = Read(diagnosis, diagnosis->Diagnose(0));
  EXPECT_EQ(result.status, 1) << testing::PrintToString(result.rules);
}

TEST_F(DiagnosisTest, TheDraftingAndTypeCheck) {
  // Has to come before the dimension cases ask for the model, or their annotations would have none
  // to answer for the type.
  RegisterDimensionModel();
  struct Case {
    const char* what;
    const char* lateType;
    bool drawable;
    HRESULT componentResult;
    int typeKO;
    // The result and the status are separate. Without a drawing component the call fails and yet
    // writes status 9 and a list; an unsuitable type succeeds with status 2. An annotation that is
    // not drawable fails and leaves the status at -1, except a reference frame, which passes
    // without a component.
    HRESULT result;
    int status;
    RuleIds list;  // empty: not written
  };
  const Case cases[] = {
      {"without drawing component", "QORTPSDatum", true, E_FAIL, 0, E_FAIL, 9, {"TPSRuleDraftingAnnotation"}},
      {"with one", "QORTPSDatum", true, S_OK, 0, S_OK, 1, {}},
      {"a dimension of a type that does not suit",
       "QORTPSDimension",
       true,
       S_OK,
       1,
       S_OK,
       2,
       {"TPSRuleTypeKORegardingTTRSOrPlane"}},
      {"a dimension of a type that suits", "QORTPSDimension", true, S_OK, 0, S_OK, 1, {}},
      {"not drawable", "QORTPSDatum", false, S_OK, 0, E_NOINTERFACE, -1, {}},
      {"a reference frame", "QORTPSReferenceFrame", false, S_OK, 0, S_OK, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same value goes to the test's model here and to the component's answer below, so the
    // outcome does not depend on which of the two is asked.
    TypeKO() = c.typeKO;
    QORTPSAnnotation* annotation = Keep(new QORTPSAnnotation(c.lateType));
    if (c.drawable) {
      // The module's dimension model hands Operation6 to the component's.
      QORDrwComponent* component = Keep(new QORDrwComponent(QORDrwRole::DraftingText | QORDrwRole::DimDimensionMdl));
      component->SetAnswer("QORIDrwDimDimensionMdl::Operation6", c.typeKO);
      annotation->SetDrawingComponent(component);
      annotation->SetDrawingComponentResult(c.componentResult);
    }
    QORListValQORString* list = nullptr;
    int status = -1;
    EXPECT_EQ(DiagnosisOf(annotation)->CheckTypeRegardingTTRSOrPlane(&list, &status), c.result);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(list ? RuleIdsOf(*list) : RuleIds{}, c.list);
    // Beyond the contents, a satisfied or refused check must not allocate a list at all: the
    // pointer stays null.
    EXPECT_EQ(list != nullptr, !c.list.empty());
    // The check allocates the list and the caller owns it. Deleting the null pointer of the other
    // cases does nothing.
    delete list;
  }
  TypeKO() = 0;
}

TEST_F(DiagnosisTest, TheNewerVersionCheck) {
  const struct {
    int newer, ofReference;
    int status;
    const char* ruleId;
  } cases[] = {{0, 0, 1, "kept"}, {1, 0, 4, "TPSRuleNewerVersion"}, {1, 1, 4, "TPSRuleRefFeatNewerVersion"}};
  // The first number decides whether there is a violation, the second only which identifier it
  // gets. The text "kept" shows that a satisfied check does not clear the identifier.
  for (const auto& c : cases) {
    QORTPSAnnotation* datum = Keep(new QORTPSAnnotation("QORTPSDatum"));
    datum->SetNewerVersion(c.newer, c.ofReference);
    QORUnicodeString ruleId("kept");
    int status = 0;
    EXPECT_EQ(DiagnosisOf(datum)->CheckNewerVersion(ruleId, &status), S_OK);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(ruleId.ToUTF8(), c.ruleId);
  }
}

TEST_F(DiagnosisTest, AComplementaryAnnotationStandsOnItsPrincipalsSurfaceSets) {
  QORMmrTTRSObject* t1 = PlanarSet();
  QORMmrTTRSObject* t2 = PlanarSet();
  QORMmrTTRSObject* t3 = PlanarSet();
  const struct {
    const char* what;
    // The surface sets are compared without regard to order, but both sides must hold the same
    // ones. With {t1, t2} against {t1, t2, t3} each own set is found on the principal and the
    // check still fails. In the last case the counts agree and only t3 differs from t2.
    std::vector<QORBaseUnknown*> own, principal;
    int status;
  } cases[] = {
      {"the same two in another order", {t1, t2}, {t2, t1}, 1},
      {"one more on the principal", {t1, t2}, {t1, t2, t3}, 4},
      {"one fewer on the principal", {t1, t2}, {t1}, 4},
      {"another one", {t1, t3}, {t1, t2}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QORTPSAnnotation* principal = Keep(new QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS));
    for (QORBaseUnknown* ttrs : c.principal) principal->AddTTRS(ttrs);
    auto* complementary = Keep(new QORTPSTreeAnnotation("QORTPSDatum", QORTPSRole::TPS));
    for (QORBaseUnknown* ttrs : c.own) complementary->AddTTRS(ttrs);
    // Links the annotation to its principal and marks it as complementary; its own surface sets
    // are then measured against those of the principal.
    complementary->SetComplementaryFeature(true, principal);
    QORUnicodeString ruleId;
    int status = 0;
    EXPECT_EQ(DiagnosisOf(complementary)->CheckGeometry(ruleId, &status), S_OK);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(ruleId.ToUTF8(), c.status == 1 ? "" : "IncorrectGeometryforComplementaryTPS");
  }
}

TEST_F(DiagnosisTest, APrincipalAnnotationNeedsValidComplementaryOnes) {
  QORTPSAnnotation* valid = Keep(new QORTPSAnnotation("QORTPSDatum"));
  valid->SetValidityStatus(1);
  QORTPSAnnotation* invalid = Keep(new QORTPSAnnotation("QORTPSDatum"));
  invalid->SetValidityStatus(2);
  QORTPSAnnotation* principal = Keep(new QORTPSAnnotation("QORTPSDatum"));
  QORListValQORBaseUnknown_var features;
  features.Append(QORBaseUnknown_var(valid));
  features.Append(QORBaseUnknown_var(invalid));
  // The invalid annotation is listed twice, so an identifier added for each invalid one would show
  // up as a repeated text.
  features.Append(QORBaseUnknown_var(invalid));
  principal->SetPrincipal(1, features);
  QORUnicodeString ruleId;
  int status = 0;
  EXPECT_EQ(DiagnosisOf(principal)->CheckGeometry(ruleId, &status), S_OK);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(ruleId.ToUTF8(), "InCorrectGeometryforPrincipalTPS") << "appended once";
}

TEST_F(DiagnosisTest, AGeometricalRequirementInstanceIsCheckedByItsService) {
  QORTPSAnnotation* requirement = Keep(new QORTPSAnnotation("QORTPSRequirement"));
  QORTPSGeometricalReqServices::SetFailedRules(requirement, QORListValQORString{QORString("R1"), QORString("R2")});
  QORTPSAnnotation* instance = Keep(new QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS));
  instance->SetGeometricalRequirement(1, requirement);
  QORUnicodeString ruleId;
  int status = 0;
  EXPECT_EQ(DiagnosisOf(instance)->CheckGeometricalRequirement(ruleId, &status), S_OK);
  EXPECT_EQ(status, 4);
  // The identifiers of all failed rules arrive in one string, in their order and separated by a
  // space.
  EXPECT_EQ(ruleId.ToUTF8(), "R1 R2");
  // The service was asked once, and with the requirement, not with the instance whose check was
  // called.
  ASSERT_EQ(QORTPSGeometricalReqServices::Checks().size(), 1u);
  EXPECT_EQ(QORTPSGeometricalReqServices::Checks()[0].requirement, QORIdentityOf(requirement));

  // Without its requirement: violated; not an instance: satisfied.
  QORTPSAnnotation* orphan = Keep(new QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS));
  orphan->SetGeometricalRequirement(1, nullptr);
  // The string is emptied before each further check, so that what is read afterwards comes from
  // that check alone.
  ruleId = QORUnicodeString();
  EXPECT_EQ(DiagnosisOf(orphan)->CheckGeometricalRequirement(ruleId, &status), S_OK);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(ruleId.ToUTF8(), "TPSRuleGRInstUnretrievedGeomReq");
  QORTPSAnnotation* plain = Keep(new QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS));
  // The flag decides, not the link: this requirement has failed rules, so consulting it would have
  // given 4 here.
  plain->SetGeometricalRequirement(0, requirement);
  ruleId = QORUnicodeString();
  EXPECT_EQ(DiagnosisOf(plain)->CheckGeometricalRequirement(ruleId, &status), S_OK);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(ruleId.IsEmpty());

  // Without the service: the assertion, and E_UNEXPECTED.
  QORTPSGeometricalReqServices::SetUnavailable(true);
  // Drops earlier records so that the single one expected below belongs to the next call.
  QORClearAssertionRecords();
  ruleId = QORUnicodeString();
  EXPECT_EQ(DiagnosisOf(instance)->CheckGeometricalRequirement(ruleId, &status), E_UNEXPECTED);
  const std::vector<QORAssertionRecord> assertions = QORAssertionRecords();
  ASSERT_EQ(assertions.size(), 1u);
  EXPECT_EQ(assertions[0].kind, "ON POINTER ");
  EXPECT_EQ(assertions[0].message, "");
  // The line is a fixed number, so moving the assertion within its source file makes this test
  // fail although the behaviour is the same.
  EXPECT_EQ(assertions[0].line, 365);
}
