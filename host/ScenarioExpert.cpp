// The tolerancing-expert scenario of the host program: the expert is created
// by name, as a command creates it, for the sample part's cylinder, and
// prints the admissible tolerances by number, alone and against the part's
// plane as reference frame.
#include <cstdio>
#include <string>

#include "QORComponentFactory.h"
#include "QORITPSTolerancingExpert.h"
#include "QORITTRS.h"
#include "QORTTRSSampleModel.h"
#include "Scenarios.h"

namespace {
std::string ExpertFlagList(const QORTPSExpertTolerances& iRecord) {
  std::string list;
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag)
    if (iRecord.Get(flag)) list += (list.empty() ? "" : " ") + std::to_string(flag);
  return list.empty() ? "(none)" : list;
}

void PrintAdmissible(QORITPSTolerancingExpert* iExpert, const char* iWhat) {
  QORTPSExpertTolerances admissible;
  HRESULT result = iExpert->ComputeTolerances();
  if (SUCCEEDED(result)) result = iExpert->GetTolerances(&admissible);
  if (FAILED(result))
    std::printf("  cylinder, %s: computation failed (0x%08X)\n", iWhat, static_cast<unsigned>(result));
  else
    std::printf("  cylinder, %s: admissible %s\n", iWhat, ExpertFlagList(admissible).c_str());
}
}  // namespace

void RunExpertScenario() {
  std::printf("== Tolerancing expert on the sample part\n");
  QORITPSTolerancingExpert* expert = nullptr;
  if (FAILED(QORInstantiateComponent("QORETPSTolerancingExpert", IID_QORITPSTolerancingExpert,
                                     reinterpret_cast<void**>(&expert))) ||
      !expert) {
    std::printf("  no tolerancing expert\n");
    return;
  }
  QORTTRSSampleModel model;
  QORITTRS* cylinder = nullptr;
  QORITTRS* plane = nullptr;
  model.Cylinder()->QueryInterface(IID_QORITTRS, reinterpret_cast<void**>(&cylinder));
  model.Plane()->QueryInterface(IID_QORITTRS, reinterpret_cast<void**>(&plane));
  if (cylinder && plane) {
    expert->SetTolerancedFeature(cylinder);
    PrintAdmissible(expert, "without a reference frame");
    expert->SetReferenceFrameTTRS(plane);
    PrintAdmissible(expert, "against the plane");
  }
  if (cylinder) cylinder->Release();
  if (plane) plane->Release();
  expert->Release();
}
