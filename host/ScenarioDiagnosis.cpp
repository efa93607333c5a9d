// The rule-diagnosis scenario of the host program: the datums of an annotation
// set on the sample part (a sound one on its plane, one on its cylinder, a
// badly lettered one, a non-semantic datum repeating a label) are each asked
// for their diagnosis, as an editor asks, and the status and the identifiers
// of the violated rules are printed; then the label-unicity rule object is
// asked about the non-semantic datum. Last, size dimensions on the sample
// cylinder: one whose limits are equal, one with sound limits, and a
// non-semantic one whose drafting tolerance is ±0.05.
#include <cstdio>
#include <string>
#include <vector>

#include "QORDrwComponent.h"
#include "QORDrwDimensionPart.h"
#include "QORITPSCheckRule.h"
#include "QORITPSExpertDiagnostic.h"
#include "QORObject.h"
#include "QORTPSAnnotationSet.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSDatumObject.h"
#include "QORTPSTypeInterfaces.h"
#include "QORTTRSSampleModel.h"
#include "QORZEKDraftingDimensionService.h"
#include "Scenarios.h"

namespace {
void PrintDiagnosis(const char* iWhat, QORBaseUnknown* iDatum) {
  QORITPSExpertDiagnostic* diagnosis = nullptr;
  if (FAILED(iDatum->QueryInterface(IID_QORITPSExpertDiagnostic, reinterpret_cast<void**>(&diagnosis))) || !diagnosis) {
    std::printf("  %s: no diagnosis\n", iWhat);
    return;
  }
  const HRESULT result = diagnosis->Diagnose(0);
  int status = 0;
  QORListValQORString* rules = nullptr;
  if (FAILED(result) || FAILED(diagnosis->GetStatus(&status)) || FAILED(diagnosis->GetRuleList(&rules))) {
    std::printf("  %s: not diagnosed (0x%08X)\n", iWhat, static_cast<unsigned>(result));
  } else {
    std::string list;
    for (const QORString& rule : *rules) list += (list.empty() ? "" : ", ") + rule.GetText();
    std::printf("  %s: status %d%s%s\n", iWhat, status, list.empty() ? "" : ", rules ", list.c_str());
  }
  delete rules;
  diagnosis->Release();
}
}  // namespace

void RunDiagnosisScenario() {
  std::printf("== Rule diagnoses of the sample set's datums (ISO)\n");
  QORTTRSSampleModel part;
  auto* set = new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet);
  set->SetStandardName(QORUnicodeString("ISO"));
  std::vector<QORBaseUnknown*> objects;
  auto datum = [&](const char* iLabel, QORBaseUnknown* iTTRS) {
    auto* created = new QORTPSDatumObject(QORUnicodeString(iLabel));
    created->AddTTRS(iTTRS);
    created->SetSet(set);
    set->AddAnnotation(created);
    objects.push_back(created);
    return created;
  };
  QORTPSDatumObject* onPlane = datum("A", part.Plane());
  QORTPSDatumObject* onCylinder = datum("B", part.Cylinder());
  QORTPSDatumObject* lowerCase = datum("c1", part.Plane());
  auto* nonSemantic = new QORTPSAnnotation("QORTPSNonSemanticDatum", QORTPSRole::TPS);
  nonSemantic->AddTypeInterface(IID_QORITPSNonSemanticDatum);
  auto* component = new QORDrwComponent(QORDrwRole::DraftingDatum);
  auto* text = new QORDrwComponent(QORDrwRole::Text);
  text->SetString(QORUnicodeString("B"));
  component->SetSimpleTextAt(1, text);
  nonSemantic->SetDrawingComponent(component);
  nonSemantic->AddTTRS(part.Plane());
  nonSemantic->SetSet(set);
  set->AddAnnotation(nonSemantic);
  objects.insert(objects.end(), {nonSemantic, component, text});

  PrintDiagnosis("datum A on the plane", onPlane);
  PrintDiagnosis("datum B on the cylinder", onCylinder);
  PrintDiagnosis("datum c1 on the plane", lowerCase);
  PrintDiagnosis("non-semantic datum B on the plane", nonSemantic);

  auto* ruleObject = new QORObject("TPSRuleDatumLabelUnicity");
  QORITPSCheckRule* rule = nullptr;
  int status = -1;
  if (SUCCEEDED(ruleObject->QueryInterface(IID_QORITPSCheckRule, reinterpret_cast<void**>(&rule))) && rule &&
      SUCCEEDED(rule->Check(nonSemantic, &status)))
    std::printf("  rule %s on the non-semantic datum B: %d (0 holds, 2 violated)\n", "TPSRuleDatumLabelUnicity",
                status);
  if (rule) rule->Release();
  ruleObject->Release();

  auto dimension = [&](double iFirst, double iSecond) {
    auto* created = new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::TPS);
    created->SetAdvanced(1, 0);
    created->SetIntegerAttribute(TPSAttrModelCste_DimensionMainType, 1);
    created->SetIntegerAttribute(TPSAttrModelCste_DimensionSubType, 1);
    created->SetIntegerAttribute(TPSAttrModelCste_DimensionValueType, 0);
    created->SetNominalValue(10.0);
    created->SetLimits(iFirst, iSecond);
    created->AddTTRS(part.Cylinder());
    created->SetSet(set);
    objects.push_back(created);
    return created;
  };
  PrintDiagnosis("size dimension on the cylinder, limits (0.1, 0.1)", dimension(0.1, 0.1));
  PrintDiagnosis("size dimension on the cylinder, limits (-0.1, 0.1)", dimension(-0.1, 0.1));

  // The drafting dimension of type 5 stands for a size dimension.
  QORZEKDraftingDimensionService::SetConversion(5, 0, 1, 1);
  auto* drafted = new QORTPSAnnotation("QORTPSNonSemanticDimension", QORTPSRole::TPS | QORTPSRole::Drawable);
  auto* drafting = new QORDrwComponent(QORDrwRole::DraftingDimension);
  drafting->SetAnswer("GetDimensionType", 5);
  auto* value = new QORDrwDimensionPart(QORDrwDimPartRole::Value);
  auto* main = new QORDrwDimensionPart(QORDrwDimPartRole::ValueComponent);
  auto* tolerance = new QORDrwDimensionPart(QORDrwDimPartRole::Tolerance);
  tolerance->kind_ = 1;
  tolerance->limit24_ = 0.05;
  tolerance->limit25_ = -0.05;
  main->SetTolerance(tolerance);
  value->SetMainComponent(main);
  drafting->SetHandleAnswer("GetValue", value);
  drafted->SetDrawingComponent(drafting);
  drafted->AddTTRS(part.Cylinder());
  objects.insert(objects.end(), {drafted, drafting, value, main, tolerance});
  PrintDiagnosis("non-semantic dimension on the cylinder, tolerance (-0.05, 0.05)", drafted);
  for (QORBaseUnknown* object : objects) object->Release();
  set->Release();
}
