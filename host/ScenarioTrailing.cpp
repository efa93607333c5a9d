// The trailing-texts scenario of the host program: a dimension of an "ASME"
// set with the ISO 14405 (2016) indications is updated twice, once keeping
// its trailing modifiers in its own text and once in its associated text;
// then a dimension of a set without them takes the older layout; last, a
// datum and a datum target bring their drafting texts up to date.
#include <cstdio>
#include <string>
#include <vector>

#include "QORDftDatumTargetStandIn.h"
#include "QORDrwComponent.h"
#include "QORITPSDimensionTrailingSemantic.h"
#include "QORITPSSemanticAnnotation.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSDatumObject.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSSetObject.h"
#include "QORTPSTreeAnnotation.h"
#include "QORTPSTypeInterfaces.h"
#include "QORZEKModelServices.h"
#include "Scenarios.h"

namespace {

// Held objects, released at the end of the scenario.
struct Holder {
  std::vector<QORBaseUnknown_var> held;
  template <class T>
  T* Keep(T* iObject) {
    held.push_back(QORBaseUnknown_var::Adopt(iObject));
    return iObject;
  }
};

QORTPSDimensionStandIn* SampleDimension(Holder& ioHolder, const char* iStandard, bool iISO14405,
                                        QORTPSSetObject** oSet = nullptr) {
  auto* dimension =
      ioHolder.Keep(new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::Drawable | QORTPSRole::TPS));
  auto* component = ioHolder.Keep(new QORDrwComponent(QORDrwRole::DraftingDimension | QORDrwRole::TextProperties));
  dimension->SetDrawingComponent(component);
  auto* set = ioHolder.Keep(new QORTPSSetObject());
  set->SetStandardName(QORUnicodeString(iStandard));
  set->SetISO14405Supported(iISO14405);
  dimension->SetSet(set);
  if (oSet) *oSet = set;
  dimension->SetEnvelope(-1);
  dimension->SetAdvanced(0, 0);
  dimension->SetStatistical(1);
  dimension->SetFreeState(1);
  dimension->SetModifierState(1);
  return dimension;
}

// An associated text "old" of the dimension; its drafting text is returned.
QORDrwComponent* GiveAssociatedText(Holder& ioHolder, QORTPSDimensionStandIn* iDimension) {
  auto* text = ioHolder.Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::Drawable));
  text->AddTypeInterface(IID_QORITPSText);
  auto* drafting = ioHolder.Keep(new QORDrwComponent(QORDrwRole::DraftingText));
  drafting->SetKeepsSelection(true);
  drafting->SetString(QORUnicodeString("old"));
  text->SetDrawingComponent(drafting);
  iDimension->SetAssociatedText(text);
  return drafting;
}

void Update(QORTPSDimensionStandIn* iDimension, const char* iAfter) {
  QORITPSDimensionTrailingSemantic_var trailing = QORQuery<QORITPSDimensionTrailingSemantic>(iDimension);
  if (!trailing) {
    std::printf("  no trailing semantic\n");
    return;
  }
  const QORUnicodeString after(iAfter);
  trailing->UpdateTrailingSemantic(&after);
}

void PrintPlacement(QORDrwComponent* iText) {
  const int moves = iText->Calls().Count("SetOffset") + iText->Calls().Count("SetAngle");
  std::printf("  placement calls on the associated text: %d\n", moves);
}

}  // namespace

void RunTrailingScenario() {
  Holder holder;
  std::printf("== Trailing texts of dimensions\n");
  {
    QORTPSDimensionStandIn* dimension = SampleDimension(holder, "ASME", true);
    auto* component = QORDrwComponent::From(dimension->DrawingComponent());
    component->Give(QORDrwRole::AnnDimension);
    auto* own = holder.Keep(new QORDrwComponent(QORDrwRole::SelectableText));
    own->SetKeepsSelection(true);
    component->SetDimensionText(1, 6, own);
    Update(dimension, "MAX");
    std::printf("  ASME, in its own text: \"%s\"\n", own->String().ToUTF8().c_str());
  }
  {
    QORTPSDimensionStandIn* dimension = SampleDimension(holder, "ASME", true);
    QORDrwComponent* text = GiveAssociatedText(holder, dimension);
    Update(dimension, "MAX");
    std::printf("  ASME, in its associated text: \"%s\"\n", text->String().ToUTF8().c_str());
    PrintPlacement(text);
  }
  {
    QORTPSSetObject* set = nullptr;
    QORTPSDimensionStandIn* dimension = SampleDimension(holder, "ISO", false, &set);
    set->SetStandardSetInfo(1, 0);
    dimension->SetKeyedBooleanAttribute(TPSAttrModelCste_StatisticalDimension, 1);
    dimension->SetKeyedBooleanAttribute(TPSAttrModelCste_EnvelopConditionDimension, 1);
    dimension->SetIntegerAttribute(TPSAttrModelCste_DimensionMainType, 1);
    QORDrwComponent* text = GiveAssociatedText(holder, dimension);
    Update(dimension, "MAX");
    std::printf("  without ISO 14405, older layout: \"%s\"\n", text->String().ToUTF8().c_str());
  }

  std::printf("== Drafting texts of a datum and a datum target\n");
  {
    auto* datum = holder.Keep(new QORTPSDatumObject(QORUnicodeString("B")));
    auto* component = holder.Keep(new QORDrwComponent(QORDrwRole::DraftingDatum));
    auto* label = holder.Keep(new QORDrwComponent(QORDrwRole::AnnotationComponent | QORDrwRole::Text));
    label->SetString(QORUnicodeString("?"));
    component->SetSimpleTextAt(1, label);
    datum->SetDrawingComponent(component);
    QORITPSSemanticAnnotation_var semantic = QORQuery<QORITPSSemanticAnnotation>(datum);
    const HRESULT result = semantic ? semantic->UpdateDraftingRepresentation() : E_NOINTERFACE;
    std::printf("  datum: 0x%08X, label text \"%s\", refreshes %d\n", static_cast<unsigned>(result),
                label->String().ToUTF8().c_str(), component->Calls().Count("Refresh"));
  }
  {
    auto* target = holder.Keep(new QORTPSTreeAnnotation("QORTPSTarget", QORTPSRole::TPS));
    auto* drafting = holder.Keep(new QORDftDatumTargetStandIn(QORDrwRole::AnnotationComponent));
    target->SetDrawingComponent(drafting);
    target->SetTargetLabel(QORUnicodeString("A1"));
    target->SetTargetForm(1);
    target->SetSizePlacement(1);
    drafting->SetSizeText(QORUnicodeString("2.5"), 1);
    QORITPSSemanticAnnotation_var semantic = QORQuery<QORITPSSemanticAnnotation>(target);
    const HRESULT result = semantic ? semantic->UpdateDraftingRepresentation() : E_NOINTERFACE;
    std::printf("  target (one point): 0x%08X, label \"%s\", size text \"%s\", mark %d\n",
                static_cast<unsigned>(result), drafting->Label().ToUTF8().c_str(),
                drafting->SizeText().ToUTF8().c_str(), drafting->Mark());
  }
}
