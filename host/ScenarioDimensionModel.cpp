// The dimension-model scenario of the host program: a linear dimension whose
// drafting dimension is a diameter (drafting type 12) is asked for its
// drafting model (answered by the module) and swapped to a radius; its limits
// and advanced-dimension mode are printed before and after, with the
// conversion the dimension service was asked for.
#include <cstdio>

#include "QORIDrwDrwDimMdl.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSSampleModel.h"
#include "QORTPSTypeInterfaces.h"
#include "QORZEKDimensionService.h"
#include "Scenarios.h"

namespace {

void PrintDimension(const char* iWhen, QORTPSDimensionStandIn* iDimension) {
  std::printf("%s: limits %g and %g, advanced mode %d\n", iWhen, iDimension->FirstLimit(), iDimension->SecondLimit(),
              iDimension->AdvancedMode());
}

}  // namespace

void RunDimensionModelScenario() {
  std::printf("== Dimension model scenario\n");
  QORTPSSampleModel model;
  QORDrwComponent* component =
      model.AddComponent(QORDrwRole::DimDimensionMdl | QORDrwRole::DrwDimMdl | QORDrwRole::DimDimension);
  component->SetAnswer("QORIDrwDimDimension::GetDimensionType", 12);
  auto* dimension = new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::Drawable | QORTPSRole::SpecObject);
  dimension->SetDrawingComponent(component);
  dimension->AddTypeInterface(IID_QORITPSLinearDimension);
  dimension->SetLimits(3.0, 7.0);
  dimension->SetAdvanced(1, 2);
  QORIDrwDrwDimMdl_var drawingModel = QORQuery<QORIDrwDrwDimMdl>(dimension);
  if (!drawingModel) {
    std::printf("the module's dimension model is missing\n");
    dimension->Release();
    return;
  }
  PrintDimension("before the swap", dimension);
  const HRESULT result = drawingModel->Operation4();
  PrintDimension("after the swap", dimension);
  std::printf("swap: 0x%08X; the component swapped its drafting dimension %d time(s); conversions asked:",
              static_cast<unsigned>(result), component->Calls().Count("Operation4", "QORIDrwDrwDimMdl"));
  for (const QORStandInCall& call : QORZEKDimensionService::Calls().All()) std::printf(" %s", call.operation.c_str());
  std::printf("; updates of the dimension: %d\n", dimension->Calls().Count("Update", "QORISpecObject"));
  drawingModel = nullptr;
  dimension->Release();
}
