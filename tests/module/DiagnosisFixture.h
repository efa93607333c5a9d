// The fixture of the rule diagnoses: annotation sets under a standard, planar
// surface sets the advisor engine admits datums on, sound datums and
// non-semantic datums, and the diagnosis of an annotation read back as a
// status and a list of rule identifiers. The platform is put back after each
// test and every module object given back.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QORDrwComponent.h"
#include "QORITPSExpertDiagnostic.h"
#include "QORMmrTTRSObject.h"
#include "QORSurface.h"
#include "QORTPSAnnotationSet.h"
#include "QORTPSDatumObject.h"
#include "QORTPSTypeInterfaces.h"

using RuleIds = std::vector<std::string>;

inline RuleIds RuleIdsOf(const QORListValQORString& iList) {
  RuleIds ids;
  for (const QORString& id : iList) ids.push_back(id.GetText());
  return ids;
}

// What a diagnosis gave: Diagnose's result, GetStatus's result and status,
// GetRuleList's result and identifiers.
struct DiagnosisResult {
  HRESULT diagnose = E_FAIL;
  HRESULT statusResult = E_FAIL;
  int status = 0;
  HRESULT listResult = E_FAIL;
  RuleIds rules;
};

class DiagnosisTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    unsetenv("ZEK_ISO1101_2012_NOT");
  }
  void TearDown() override {
    objects_.clear();
    ModuleTest::TearDown();
  }

  // An object kept by the fixture (its creation reference handed over).
  template <class T>
  T* Keep(T* iObject) {
    objects_.emplace_back(iObject);
    iObject->Release();
    return iObject;
  }

  // An annotation set answering QORIZEKSet, under the standard given.
  QORTPSAnnotationSet* NewSet(const char* iStandard = "ISO") {
    QORTPSAnnotationSet* set = Keep(new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet));
    set->SetStandardName(QORUnicodeString(iStandard));
    return set;
  }
  // A simple planar surface set on the face z = 0, 0 <= x, y <= 10, of
  // feature type 21 in the ISO and ASME readings (the engine admits a datum).
  QORMmrTTRSObject* PlanarSet(int iClass = 2) {
    QORMmrTTRSObject* ttrs =
        Keep(QORMmrTTRSObject::CreateOnShape(QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0),
                                                                         QORMathVector(0, 1, 0), 0, 10, 0, 10),
                                             iClass));
    ttrs->SetFeatureTypes(0, {21});
    ttrs->SetFeatureTypes(1, {21});
    return ttrs;
  }
  // A semantic datum of the set, on the surface set (null: none).
  QORTPSDatumObject* NewDatum(QORTPSAnnotationSet* iSet, const char* iLabel, QORBaseUnknown* iTTRS) {
    QORTPSDatumObject* datum = Keep(new QORTPSDatumObject(QORUnicodeString(iLabel)));
    if (iTTRS) datum->AddTTRS(iTTRS);
    datum->SetSet(iSet);
    iSet->AddAnnotation(datum);
    return datum;
  }
  // A sound datum: on a planar surface set of its own, in the set.
  QORTPSDatumObject* SoundDatum(QORTPSAnnotationSet* iSet, const char* iLabel) {
    return NewDatum(iSet, iLabel, PlanarSet());
  }
  // A non-semantic datum of the set whose drawing component shows the label.
  QORTPSAnnotation* NonSemanticDatum(QORTPSAnnotationSet* iSet, const char* iLabel, QORBaseUnknown* iTTRS = nullptr) {
    QORTPSAnnotation* datum = Keep(new QORTPSAnnotation("QORTPSNonSemanticDatum", QORTPSRole::TPS));
    datum->AddTypeInterface(IID_QORITPSNonSemanticDatum);
    QORDrwComponent* component = Keep(new QORDrwComponent(QORDrwRole::DraftingDatum));
    QORDrwComponent* text = Keep(new QORDrwComponent(QORDrwRole::Text));
    text->SetString(QORUnicodeString(iLabel));
    component->SetSimpleTextAt(1, text);
    datum->SetDrawingComponent(component);
    if (iTTRS) datum->AddTTRS(iTTRS);
    datum->SetSet(iSet);
    iSet->AddAnnotation(datum);
    return datum;
  }

  // The annotation's diagnosis interface (one reference, kept by the fixture).
  QORITPSExpertDiagnostic* DiagnosisOf(QORBaseUnknown* iAnnotation) {
    QORITPSExpertDiagnostic* diagnosis = nullptr;
    iAnnotation->QueryInterface(IID_QORITPSExpertDiagnostic, reinterpret_cast<void**>(&diagnosis));
    if (diagnosis) Keep(diagnosis);
    return diagnosis;
  }
  // The result queries of a diagnosis.
  static DiagnosisResult Read(QORITPSExpertDiagnostic* iDiagnosis, HRESULT iDiagnose) {
    DiagnosisResult result;
    result.diagnose = iDiagnose;
    result.statusResult = iDiagnosis->GetStatus(&result.status);
    QORListValQORString* list = nullptr;
    result.listResult = iDiagnosis->GetRuleList(&list);
    if (list) result.rules = RuleIdsOf(*list);
    delete list;
    return result;
  }
  // Diagnoses the annotation once (on a diagnosis object of its own) and
  // reads the result.
  DiagnosisResult Diagnose(QORBaseUnknown* iAnnotation, int iIsAsme = 0) {
    QORITPSExpertDiagnostic* diagnosis = DiagnosisOf(iAnnotation);
    if (!diagnosis) return DiagnosisResult();
    return Read(diagnosis, diagnosis->Diagnose(iIsAsme));
  }

 private:
  std::vector<QORBaseUnknown_var> objects_;
};
