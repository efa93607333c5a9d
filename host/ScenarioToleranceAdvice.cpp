// The tolerance-dialog scenario of the host program: a flatness on the
// sample part's plane and a position tolerance on its cylinder, in an
// annotation set under "ISO" and then under "ANSI", are each asked for their
// dialog advices as the tolerance dialog asks, and every answer is printed
// with its result; then the position tolerance once more, its cylinder sized
// by a dimension.
#include <cstddef>
#include <cstdio>

#include "QORITPSExpertTolWiDRFWnd.h"
#include "QORITPSExpertTolWoDRFWnd.h"
#include "QORTPSAnnotationSet.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSExpertDRFAdapter.h"
#include "QORTPSToleranceObject.h"
#include "QORTTRSSampleModel.h"
#include "Scenarios.h"

namespace {
void PrintBool(const char* iName, HRESULT iResult, bool iAnswer) {
  std::printf(" %s=%s(%s)", iName, iAnswer ? "yes" : "no", SUCCEEDED(iResult) ? "ok" : "failed");
}

// A yes/no advice of interface Itf, by its number.
template <class Itf>
struct BoolAdvice {
  const char* name;
  HRESULT (Itf::*get)(bool*);
};

// Prints each yes/no advice with its result and ends the line.
template <class Itf, std::size_t N>
void PrintBoolAdvices(Itf* iAdvice, const BoolAdvice<Itf> (&iAdvices)[N]) {
  for (const BoolAdvice<Itf>& entry : iAdvices) {
    bool answer = false;
    const HRESULT result = (iAdvice->*entry.get)(&answer);
    PrintBool(entry.name, result, answer);
  }
  std::printf("\n");
}

void PrintWithoutFrame(QORBaseUnknown* iTolerance) {
  QORITPSExpertTolWoDRFWnd* advice = nullptr;
  if (FAILED(iTolerance->QueryInterface(IID_QORITPSExpertTolWoDRFWnd, reinterpret_cast<void**>(&advice))) || !advice) {
    std::printf("    no advice\n");
    return;
  }
  const BoolAdvice<QORITPSExpertTolWoDRFWnd> advices[] = {
      {"1", &QORITPSExpertTolWoDRFWnd::GetAdvice1},   {"3", &QORITPSExpertTolWoDRFWnd::GetAdvice3},
      {"4", &QORITPSExpertTolWoDRFWnd::GetAdvice4},   {"5", &QORITPSExpertTolWoDRFWnd::GetAdvice5},
      {"6", &QORITPSExpertTolWoDRFWnd::GetAdvice6},   {"7", &QORITPSExpertTolWoDRFWnd::GetAdvice7},
      {"8", &QORITPSExpertTolWoDRFWnd::GetAdvice8},   {"9", &QORITPSExpertTolWoDRFWnd::GetAdvice9},
      {"10", &QORITPSExpertTolWoDRFWnd::GetAdvice10}, {"11", &QORITPSExpertTolWoDRFWnd::GetAdvice11},
      {"12", &QORITPSExpertTolWoDRFWnd::GetAdvice12}, {"13", &QORITPSExpertTolWoDRFWnd::GetAdvice13}};
  int modifier = 0;
  const HRESULT result = advice->GetAdvice2(&modifier);
  std::printf("    2=%d(%s)", modifier, SUCCEEDED(result) ? "ok" : "failed");
  PrintBoolAdvices(advice, advices);
  advice->Release();
}
void PrintWithFrame(QORBaseUnknown* iTolerance) {
  QORITPSExpertTolWiDRFWnd* advice = nullptr;
  if (FAILED(iTolerance->QueryInterface(IID_QORITPSExpertTolWiDRFWnd, reinterpret_cast<void**>(&advice))) || !advice) {
    std::printf("    no advice\n");
    return;
  }
  const BoolAdvice<QORITPSExpertTolWiDRFWnd> advices[] = {
      {"1", &QORITPSExpertTolWiDRFWnd::GetAdvice1},   {"2", &QORITPSExpertTolWiDRFWnd::GetAdvice2},
      {"3", &QORITPSExpertTolWiDRFWnd::GetAdvice3},   {"5", &QORITPSExpertTolWiDRFWnd::GetAdvice5},
      {"9", &QORITPSExpertTolWiDRFWnd::GetAdvice9},   {"10", &QORITPSExpertTolWiDRFWnd::GetAdvice10},
      {"11", &QORITPSExpertTolWiDRFWnd::GetAdvice11}, {"12", &QORITPSExpertTolWiDRFWnd::GetAdvice12},
      {"13", &QORITPSExpertTolWiDRFWnd::GetAdvice13}, {"14", &QORITPSExpertTolWiDRFWnd::GetAdvice14},
      {"15", &QORITPSExpertTolWiDRFWnd::GetAdvice15}, {"17", &QORITPSExpertTolWiDRFWnd::GetAdvice17},
      {"19", &QORITPSExpertTolWiDRFWnd::GetAdvice19}, {"20", &QORITPSExpertTolWiDRFWnd::GetAdvice20},
      {"21", &QORITPSExpertTolWiDRFWnd::GetAdvice21}};
  int modifier = 0, datums = 0;
  const HRESULT fourth = advice->GetAdvice4(&modifier);
  const HRESULT eighth = advice->GetAdvice8(&datums);
  std::printf("    4=%d(%s) 8=%d(%s)", modifier, SUCCEEDED(fourth) ? "ok" : "failed", datums,
              SUCCEEDED(eighth) ? "ok" : "failed");
  PrintBoolAdvices(advice, advices);
  advice->Release();
}
}  // namespace

void RunToleranceAdviceScenario() {
  std::printf("== Dialog advices of a flatness and a position tolerance on the sample part\n");
  QORTTRSSampleModel part;
  for (const char* standard : {"ISO", "ANSI"}) {
    auto* set = new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet);
    set->SetStandardName(QORUnicodeString(standard));
    auto* flatness = new QORTPSToleranceObject("QORTPSToleranceWithoutDRF");
    flatness->Give(QORTPSRole::TPS);
    flatness->SetIntegerAttribute("ToleranceType", 2);
    flatness->AddTTRS(part.Plane());
    flatness->SetSet(set);
    auto* position = new QORTPSToleranceObject("QORTPSToleranceWithDRF");
    position->Give(QORTPSRole::TPS);
    position->SetIntegerAttribute("ToleranceType", 12);
    position->AddTTRS(part.Cylinder());
    position->SetSet(set);
    std::printf("  under %s\n", standard);
    std::printf("  flatness on the plane:\n");
    PrintWithoutFrame(flatness);
    std::printf("  position on the cylinder:\n");
    PrintWithFrame(position);
    position->Release();
    flatness->Release();
    set->Release();
  }

  // A size dimension on the cylinder: a material modifier may be given.
  auto* set = new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet);
  set->SetStandardName(QORUnicodeString("ISO"));
  auto* dimension = new QORTPSDimensionStandIn("QORTPSDimension", QORTPSRole::TPS, QORTPSDimRole::AdvDim);
  dimension->AddTTRS(part.Cylinder());
  QORTPSExpertDRFAdapter::MarkDimension(dimension);
  part.Cylinder()->AddLinkedObject(dimension);
  auto* position = new QORTPSToleranceObject("QORTPSToleranceWithDRF");
  position->Give(QORTPSRole::TPS);
  position->SetIntegerAttribute("ToleranceType", 12);
  position->AddTTRS(part.Cylinder());
  position->SetSet(set);
  std::printf("  position on the cylinder sized by a dimension, under ISO:\n");
  PrintWithFrame(position);
  position->Release();
  dimension->Release();
  set->Release();
  QORTPSExpertDRFAdapterReset();
}
