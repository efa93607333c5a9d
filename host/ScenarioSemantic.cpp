// The semantic scenario of the host program: a size, an angular and a basic
// dimension are updated from their semantic definitions (through the
// module's QORITPSSemanticAnnotation), what reached each drafting dimension is
// printed in order, and then the precision of the size dimension is changed
// through its number format.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "QORDrwComponent.h"
#include "QORDrwDimensionPart.h"
#include "QORITPSBasicDim.h"
#include "QORITPSSemanticAnnotation.h"
#include "QORIZEKNumericalDisplayFormat.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSSetObject.h"
#include "Scenarios.h"

namespace {

// A dimension with its drawing component and drafting value graph; the model
// holds every object until the end of the scenario.
struct SampleDimension {
  QORTPSDimensionStandIn* dimension = nullptr;
  QORDrwComponent* component = nullptr;
  // Only the parts listed here have their calls printed. The value and its main component are part
  // of the graph but not of this list, so calls on them do not show.
  std::vector<std::pair<const char*, QORDrwDimensionPart*>> parts;
  QORDrwDimensionPart* format = nullptr;
};

class Model {
 public:
  ~Model() {
    // Each kept object arrives with its creation reference, which is given back here in order of
    // creation. Keep adds none, so an object must be passed to it once only.
    for (QORBaseUnknown* object : objects_) object->Release();
  }
  template <class T>
  T* Keep(T* iObject) {
    objects_.push_back(iObject);
    return iObject;
  }
  SampleDimension AddDimension(const char* iLateType, int iMainType, int iValueType) {
    namespace P = QORDrwDimPartRole;
    SampleDimension sample;
    sample.dimension = Keep(new QORTPSDimensionStandIn(iLateType, QORTPSRole::Drawable | QORTPSRole::TPS));
    sample.component = Keep(new QORDrwComponent(QORDrwRole::DraftingDimension | QORDrwRole::TextProperties));
    sample.dimension->SetDrawingComponent(sample.component);
    sample.dimension->SetIntegerAttribute(TPSAttrModelCste_DimensionMainType, iMainType);
    sample.dimension->SetIntegerAttribute(TPSAttrModelCste_DimensionValueType, iValueType);
    auto* value = Keep(new QORDrwDimensionPart(P::Value));
    auto* main = Keep(new QORDrwDimensionPart(P::ValueComponent));
    auto* tolerance = Keep(new QORDrwDimensionPart(P::Tolerance));
    auto* texts = Keep(new QORDrwDimensionPart(P::Texts));
    auto* substitute = Keep(new QORDrwDimensionPart(P::Substitute));
    sample.format = Keep(new QORDrwDimensionPart(P::ValueFormat));
    // The format starts at 0.01, that is two decimals. The last step of the scenario asks for
    // three, which would be 0.001 in the same terms.
    sample.format->precision_ = 0.01;
    // This answer is the entry to the graph: the component returns value for "GetValue", value
    // leads to main and substitute, and main leads to tolerance, texts and format.
    sample.component->SetHandleAnswer("GetValue", value);
    value->SetMainComponent(main);
    value->SetSubstitute(substitute);
    main->SetTolerance(tolerance);
    main->SetTexts(texts);
    main->SetFormat(1, sample.format);
    sample.parts = {{"tolerance", tolerance}, {"texts", texts}, {"substitute", substitute}, {"format", sample.format}};
    return sample;
  }

 private:
  std::vector<QORBaseUnknown*> objects_;
};

struct Write {
  long sequence;
  std::string text;
};

// The writes the drafting dimension received, in order: those of its value's
// parts and the drawing component's text properties.
void PrintWrites(const SampleDimension& iSample) {
  std::vector<Write> writes;
  auto add = [&](const char* iName, const QORStandInCalls& iCalls) {
    for (const QORStandInCall& call : iCalls.All()) {
      // Only names that begin with "Get" are skipped, since the search is tied to position 0.
      // Reads drop out, and what stays is what was written.
      if (call.operation.rfind("Get", 0) == 0) continue;
      std::string arguments;
      for (std::size_t index = 0; index < call.arguments.size(); ++index)
        arguments += (index ? ", \"" : "\"") + call.arguments[index] + "\"";
      writes.push_back({call.sequence, std::string(iName) + " " + call.operation + "(" + arguments + ")"});
    }
  };
  for (const auto& [name, part] : iSample.parts) add(name, part->Calls());
  // From the component only the calls on the text properties are taken, by operation name and
  // without arguments. Reads are not filtered out here.
  for (const QORStandInCall& call : iSample.component->Calls().All())
    if (call.interfaceName == "QORIDrwTextProperties")
      writes.push_back({call.sequence, "text properties " + call.operation});
  // The writes were collected part by part, so they stand in groups until they are sorted.
  // Ordering by sequence number puts them back into the order of the calls across all objects.
  std::sort(writes.begin(), writes.end(), [](const Write& a, const Write& b) { return a.sequence < b.sequence; });
  for (const Write& write : writes) std::printf("    %s\n", write.text.c_str());
}

void Update(const char* iName, const SampleDimension& iSample) {
  QORITPSSemanticAnnotation_var semantic = QORQuery<QORITPSSemanticAnnotation>(iSample.dimension);
  if (!semantic) {
    std::printf("%s: QORITPSSemanticAnnotation not answered\n", iName);
    return;
  }
  // The writes are printed whatever the result is, so a failed update still shows how far it came.
  // The list holds all calls recorded so far, so a second Update of the same dimension would print
  // the first one's writes again.
  const HRESULT result = semantic->UpdateDraftingRepresentation();
  std::printf("%s: UpdateDraftingRepresentation 0x%08X; reached its drafting dimension:\n", iName,
              static_cast<unsigned>(result));
  PrintWrites(iSample);
}

}  // namespace

void RunSemanticScenario() {
  std::printf("== Semantic scenario\n");
  Model model;
  QORTPSSetObject* set = model.Keep(new QORTPSSetObject());
  // All three dimensions share this set, and the standard is named before any of them is updated.
  set->SetStandardName(QORUnicodeString("ASME"));

  // A size dimension with limits, an angular one with limits in radians, a
  // basic dimension.
  SampleDimension size = model.AddDimension("QORTPSDimension", 1, 0);
  size.dimension->SetLimits(-0.05, 0.1);
  size.dimension->SetSet(set);
  SampleDimension angular = model.AddDimension("QORTPSDimension", 2, 0);
  // In degrees these limits are about -0.573 and 1.146, which helps when reading the tolerance
  // written for this dimension.
  angular.dimension->SetLimits(-0.01, 0.02);
  angular.dimension->SetSet(set);
  SampleDimension basic = model.AddDimension("QORTPSBasicDim", 1, 4);
  // Unlike the other two, this dimension gets its semantic type explicitly and has no limits.
  basic.dimension->SetSemanticType(IID_QORITPSBasicDim);
  basic.dimension->SetSet(set);

  Update("size dimension", size);
  Update("angular dimension", angular);
  Update("basic dimension", basic);

  QORIZEKNumericalDisplayFormat_var format = QORQuery<QORIZEKNumericalDisplayFormat>(size.dimension);
  if (!format) {
    std::printf("size dimension: QORIZEKNumericalDisplayFormat not answered\n");
    return;
  }
  int decimals = 0;
  format->GetPrecision(&decimals, 0);
  std::printf("size dimension precision: %d decimals (drafting format %g)\n", decimals, size.format->precision_);
  // The value is read back twice, through the interface and straight from the drafting format, to
  // show that the change reached the format object. It comes after the list of writes was printed,
  // so it does not appear there.
  const HRESULT set3 = format->SetPrecision(3, 0);
  format->GetPrecision(&decimals, 0);
  std::printf("SetPrecision(3, 0): 0x%08X; now %d decimals (drafting format %g)\n", static_cast<unsigned>(set3),
              decimals, size.format->precision_);
}
