// The advisor scenario of the host program: the sample part's surface sets
// (a plane, a cylinder, a pattern of holes) are asked for their tolerancing
// engine, which is run in the ISO and the ASME reading without a reference
// frame, then the cylinder, the holes, the plane itself and a sphere resting
// on it against the frame on datum A (the plane); the admissible tolerances
// are printed by number.
#include <cstdio>
#include <string>

#include "QORITPSAdvisorTolerancingEngine.h"
#include "QORSurface.h"
#include "QORTPSSampleFrame.h"
#include "QORTTRSSampleModel.h"
#include "Scenarios.h"

namespace {
std::string FlagList(const QORTPSExpertTolerances& iRecord) {
  std::string list;
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag)
    if (iRecord.Get(flag)) list += (list.empty() ? "" : " ") + std::to_string(flag);
  return list.empty() ? "(none)" : list;
}

void AdviseOn(const char* iName, QORMmrTTRSObject* iSet, QORBaseUnknown* iFrame = nullptr) {
  QORITPSAdvisorTolerancingEngine* engine = nullptr;
  if (FAILED(iSet->QueryInterface(IID_QORITPSAdvisorTolerancingEngine, reinterpret_cast<void**>(&engine))) || !engine) {
    std::printf("  %s: no tolerancing engine\n", iName);
    return;
  }
  static const char* const readings[] = {"ISO", "ASME"};
  for (int mode = 0; mode <= 1; ++mode) {
    QORTPSExpertTolerances admissible, others;
    HRESULT result = engine->SetStandardMode(mode);
    if (SUCCEEDED(result)) result = engine->SetContext(iFrame);
    if (SUCCEEDED(result)) result = engine->ComputeTolerances(nullptr);
    if (SUCCEEDED(result)) result = engine->GetTolerances(&admissible, false);
    if (FAILED(result)) {
      std::printf("  %s, %s: computation failed (0x%08X)\n", iName, readings[mode], static_cast<unsigned>(result));
      continue;
    }
    engine->GetFilteredTolerances(&others, 3);
    std::printf("  %s, %s: admissible %s\n", iName, readings[mode], FlagList(admissible).c_str());
    std::printf("  %s, %s: further    %s\n", iName, readings[mode], FlagList(others).c_str());
  }
  engine->Release();
}
}  // namespace

void RunAdvisorScenario() {
  std::printf("== Advisor tolerancing engine on the sample part\n");
  QORTTRSSampleModel model;
  AdviseOn("plane", model.Plane());
  AdviseOn("cylinder", model.Cylinder());
  AdviseOn("pattern of holes", model.Holes());
  std::printf("== Advisor tolerancing engine against the frame on datum A\n");
  QORTPSSampleFrame frame(model);
  AdviseOn("cylinder | A", model.Cylinder(), frame.Frame());
  AdviseOn("pattern of holes | A", model.Holes(), frame.Frame());
  AdviseOn("plane | A", model.Plane(), frame.Frame());
  // A ball resting on the plane of datum A: its centre, its sphere and its
  // centre point as a pattern member.
  auto* ball = new QORMmrTTRSObject(0);
  QORSurface* sphere = QORSurface::CreateSphere(QORMathPoint(20, 20, 15), 5.0);
  ball->AddFace(sphere);
  sphere->Release();
  ball->SetFeatureTypes(0, {20, 21, 47});
  ball->SetFeatureTypes(1, {20, 21, 47});
  ball->SetCharacteristics(0, 0x4000, 0);
  ball->SetPLMObject(model.Plane()->PLMObject());
  AdviseOn("sphere | A", ball, frame.Frame());
  ball->Release();
}
