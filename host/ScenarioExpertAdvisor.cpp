// The expert-advisor scenario of the host program: for the sample part's
// cylinder, the expert advisor (created by name) prints the kinds already on
// it and its advice without and with a reference annotation, the requirement
// engine one requirement kind; the basic-dimension expert orders a cylinder
// and a sphere and lists the records of the sample's plane and cylinder; the
// reference-frame component reads a frame on the sample's plane and cylinder.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "QORComponentFactory.h"
#include "QORITPSDatumSimple.h"
#include "QORITPSExpertAdvisor.h"
#include "QORITPSRefFrameTTRS.h"
#include "QORITPSRequirementTolerancingEngine.h"
#include "QORITTRS.h"
#include "QORITTRSList.h"
#include "QORIZEKBasicDimensionExpert.h"
#include "QORMmrTTRSObject.h"
#include "QORSurface.h"
#include "QORTPSAnnotation.h"
#include "QORTPSAnnotationSet.h"
#include "QORTPSBasicDimData.h"
#include "QORTPSDatumObject.h"
#include "QORTPSReferenceFrameObject.h"
#include "QORTPSSampleModel.h"
#include "QORTTRSSampleModel.h"
#include "QORVar.h"
#include "Scenarios.h"

namespace {
// Runs the tolerancing helpers one after another on sample surface sets and prints their HRESULTs
// and results in a compact form. RunExpertAdvisorScenario owns the sample model and lends it to
// the two helpers that need the plane and the cylinder, while RunBasicDimensionOrder builds sets
// of its own. Each helper creates a fresh component, feeds it, computes, and frees the lists it
// gets back. A missing advisor ends the whole scenario, whereas a missing component in a helper
// ends only that helper.
std::string AdvisorFlagList(const QORTPSExpertTolerances& iRecord) {
  std::string list;
  // Flags are listed by number in rising order, so a record with flags 2 and 5 set gives "2 5". A
  // record with none gives "(none)", never an empty text.
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag)
    if (iRecord.Get(flag)) list += (list.empty() ? "" : " ") + std::to_string(flag);
  return list.empty() ? "(none)" : list;
}

// Works on whatever state the advisor holds at the moment, so the caller sets the surface set and
// the reference annotation first. out is needed for the call but not printed.
void PrintAdvice(QORITPSExpertAdvisor* iAdvisor, const char* iWhat) {
  int code = 0, out = 0;
  const HRESULT result = iAdvisor->ComputeAdvice(nullptr, &code, &out, 0);
  std::printf("  advice %s: 0x%08X, code %d\n", iWhat, static_cast<unsigned>(result), code);
}

// Gives the expert the cylinder as first set and the sphere as second, to see how it deals with a
// pair in that order.
void RunBasicDimensionOrder() {
  QORIZEKBasicDimensionExpert_var expert;
  if (FAILED(QORInstantiateComponent("QORTPSBasicDimensionExpert", IID_QORIZEKBasicDimensionExpert,
                                     expert.OutPointer())) ||
      !expert) {
    std::printf("  no basic-dimension expert\n");
    return;
  }
  // Adopt takes over the reference that new created, which is why no Release follows for either
  // set.
  QORBaseUnknown_var cylinder = QORBaseUnknown_var::Adopt(new QORMmrTTRSObject(1));
  QORBaseUnknown_var sphere = QORBaseUnknown_var::Adopt(new QORMmrTTRSObject(0));
  // Both surfaces use the same default point, so the sphere of radius 2 sits centred on the axis
  // of the cylinder of radius 5.
  QORTPSSampleModel::AddFace(QORMmrTTRSObject::FromObject(cylinder.get()),
                             QORSurface::CreateCylinder(QORMathPoint(), QORMathVector(0, 0, 1), 5.0));
  QORTPSSampleModel::AddFace(QORMmrTTRSObject::FromObject(sphere.get()), QORSurface::CreateSphere(QORMathPoint(), 2.0));
  QORITTRSList_var cylinderList, sphereList;
  QORCreateQORITTRSList(cylinderList.Out());
  QORCreateQORITTRSList(sphereList.Out());
  // The expert wants a list of elements beside each set. Here each list holds only the set itself,
  // at index 0.
  cylinderList->AddTTRS(0, cylinder.get());
  sphereList->AddTTRS(0, sphere.get());
  expert->SetFirstTTRS(cylinder.get(), cylinderList.get());
  expert->SetSecondTTRS(sphere.get(), sphereList.get());
  const HRESULT result = expert->ComputeBasicDimensions();
  // GetBasicDimensions takes the pointer by reference and fills it in. It stays null if no list is
  // made, which counts as 0 records, and the list is deleted here. The remark in brackets is fixed
  // text, not read from the records.
  QORRawCollPV* records = nullptr;
  expert->GetBasicDimensions(records);
  std::printf("  basic dimensions of a cylinder and a sphere: 0x%08X, %d records (the pair put sphere first)\n",
              static_cast<unsigned>(result), records ? records->Size() : 0);
  delete records;
}
// The basic dimensions and construction geometries of the sample's plane and
// cylinder (each its own element list), each record naming its sets.
void RunPlaneCylinderRecords(const QORTTRSSampleModel& iModel) {
  QORIZEKBasicDimensionExpert_var expert;
  // Leaves without a message, because RunBasicDimensionOrder runs just before and has already
  // reported the same component as missing.
  if (FAILED(QORInstantiateComponent("QORTPSBasicDimensionExpert", IID_QORIZEKBasicDimensionExpert,
                                     expert.OutPointer())) ||
      !expert)
    return;
  QORITTRSList_var planeList, cylinderList;
  QORCreateQORITTRSList(planeList.Out());
  QORCreateQORITTRSList(cylinderList.Out());
  planeList->AddTTRS(0, iModel.Plane());
  cylinderList->AddTTRS(0, iModel.Cylinder());
  expert->SetFirstTTRS(iModel.Plane(), planeList.get());
  expert->SetSecondTTRS(iModel.Cylinder(), cylinderList.get());
  const HRESULT result = expert->ComputeBasicDimensions();
  QORRawCollPV *dimensions = nullptr, *constructions = nullptr;
  expert->GetBasicDimensions(dimensions);
  expert->GetConstructedGeometries(constructions);
  // Turns a record's set into a word by object identity. Null is tested first so that QORComCmp is
  // never given it, and "?" marks a set that is neither of the two.
  auto name = [&](QORBaseUnknown* iSet) {
    return !iSet                                ? "none"
           : QORComCmp(iSet, iModel.Plane())    ? "plane"
           : QORComCmp(iSet, iModel.Cylinder()) ? "cylinder"
                                                : "?";
  };
  std::printf("  plane and cylinder: 0x%08X, %d construction geometries, %d basic dimensions\n",
              static_cast<unsigned>(result), constructions ? constructions->Size() : 0,
              dimensions ? dimensions->Size() : 0);
  // The null test sits in the loop condition, so a list that was not made is skipped. Its entries
  // are untyped pointers: this list must be read as QORTPSCGData and the other as
  // QORTPSBasicDimData, and the casts would not notice a mix-up.
  for (int i = 1; constructions && i <= constructions->Size(); ++i) {
    const auto* record = static_cast<const QORTPSCGData*>((*constructions)[i]);
    std::printf("    construction geometry (%s, %s) type %d\n", name(record->First()), name(record->Second()),
                record->Type());
  }
  for (int i = 1; dimensions && i <= dimensions->Size(); ++i) {
    const auto* record = static_cast<const QORTPSBasicDimData*>((*dimensions)[i]);
    std::printf("    basic dimension (%s, %s) type %d\n", name(record->First()), name(record->Second()),
                record->Type());
  }
  // Deleted only after both loops, since the records are read through these lists.
  delete dimensions;
  delete constructions;
}
// The sample frame: datum A on the plane, datum B on the cylinder, the frame
// labelled "A" and "B"; the reference-frame component (TPS component 21)
// gives its datums, association list and surface set.
void RunSampleFrame(const QORTTRSSampleModel& iModel) {
  // The frame and its datums share this set, which is the only tie made between them here: the
  // frame points to it and the datums are added to it.
  QORBaseUnknown_var set = QORBaseUnknown_var::Adopt(new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet));
  auto* frame = new QORTPSReferenceFrameObject();
  QORBaseUnknown_var frameObject = QORBaseUnknown_var::Adopt(frame);
  frame->SetSet(set.get());
  // Holds a reference to each datum until the function ends, so they outlive the loop that creates
  // them.
  std::vector<QORBaseUnknown_var> datums;
  // The order matters for the check further down: A is the plane and B the cylinder.
  const std::pair<const char*, QORBaseUnknown*> carried[] = {{"A", iModel.Plane()}, {"B", iModel.Cylinder()}};
  for (const auto& [label, ttrs] : carried) {
    auto* datum = new QORTPSDatumObject(label);
    datums.push_back(QORBaseUnknown_var::Adopt(datum));
    datum->AddTTRS(ttrs);
    datum->SetAnswersComponent(true);
    static_cast<QORTPSAnnotationSet*>(set.get())->AddAnnotation(datum);
  }
  QORITPSRefFrameTTRS_var component;
  if (FAILED(QORTPSInstantiateComponent(21, IID_QORITPSRefFrameTTRS, component.OutPointer())) || !component) {
    std::printf("  no reference-frame component\n");
    return;
  }
  QORITPS_var context = QORQuery<QORITPS>(frame);
  component->SetContext(context.get());
  QORITPSList* list = nullptr;
  QORRawCollint* associations = nullptr;
  QORBaseUnknown* ttrs = nullptr;
  // The three outputs are owned by the caller and given back in different ways: the datum list and
  // the surface set through Release, the association list through delete.
  const HRESULT result = component->GetReferenceFrameTTRS(u"A", u"B", u"", &list, &associations, &ttrs, nullptr);
  std::string labels, links;
  int count = 0;
  if (list) list->Count(&count);
  // The datum list counts from 0, unlike the association list below, which counts from 1.
  for (int index = 0; index < count; ++index) {
    QORBaseUnknown_var item;
    list->Item(index, item.Out());
    char16_t* label = nullptr;
    // The label is a C-allocated string that the caller frees with std::free. It starts null, so
    // an item that is no datum or gives no label prints "?" and the free does nothing.
    if (QORITPSDatumSimple_var datum = QORQuery<QORITPSDatumSimple>(item.get())) datum->GetLabel(&label);
    labels += (labels.empty() ? "" : " ") + QORUnicodeString(label ? label : u"?").ToUTF8();
    std::free(label);
  }
  for (int position = 1; associations && position <= associations->Size(); ++position)
    links += (links.empty() ? "" : " ") + std::to_string((*associations)[position]);
  const QORMmrTTRSObject* composite = ttrs ? QORMmrTTRSObject::FromObject(ttrs) : nullptr;
  // Expects exactly two components with the cylinder first, the reverse of the frame's order A, B.
  // The same two sets as plane then cylinder would print "other".
  const bool cylinderThenPlane = composite && composite->Components().Size() == 2 &&
                                 QORComCmp(composite->Components()[1].get(), iModel.Cylinder()) &&
                                 QORComCmp(composite->Components()[2].get(), iModel.Plane());
  std::printf("  sample frame (A, B): 0x%08X, datums %s, associations %s, surface set %s\n",
              static_cast<unsigned>(result), labels.empty() ? "(none)" : labels.c_str(),
              links.empty() ? "(none)" : links.c_str(),
              cylinderThenPlane ? "composed of the cylinder and the plane" : (ttrs ? "other" : "(none)"));
  if (list) list->Release();
  delete associations;
  if (ttrs) ttrs->Release();
}
}  // namespace

void RunExpertAdvisorScenario() {
  std::printf("== Expert advisor on the sample part\n");
  QORTTRSSampleModel model;
  QORITPSExpertAdvisor_var advisor;
  if (FAILED(QORInstantiateComponent("QORTPSExpertAdvisor", IID_QORITPSExpertAdvisor, advisor.OutPointer())) ||
      !advisor) {
    std::printf("  no expert advisor\n");
    return;
  }
  // The surface set has to be in place before the existing tolerances or any advice are asked for.
  advisor->SetTTRS(model.Cylinder());
  QORTPSExpertTolerances existing;
  const HRESULT read = advisor->GetExistingTolerances(&existing);
  std::printf("  cylinder, existing tolerances: 0x%08X, %s\n", static_cast<unsigned>(read),
              AdvisorFlagList(existing).c_str());
  PrintAdvice(advisor.get(), "before rewriting");
  // Kept in a variable of the whole function, so the annotation lives through the advice call that
  // uses it.
  QORBaseUnknown_var tolerance = QORBaseUnknown_var::Adopt(new QORTPSAnnotation("QORTPSToleranceWithDRF"));
  advisor->SetReferenceAnnotation(tolerance.get());
  // The same advisor is asked again, so the reference annotation is the only input changed between
  // the two lines of advice.
  PrintAdvice(advisor.get(), "with a reference annotation (a simple set keeps it)");

  // This engine is not created by name: it is an interface of the cylinder's own set. If the set
  // does not answer it, the step is passed over without a message.
  QORITPSRequirementTolerancingEngine_var engine = QORITPSRequirementTolerancingEngine_var::FromQuery(model.Cylinder());
  if (engine) {
    QORTPSExpertTolerances record;
    const HRESULT result = engine->ComputeRequirementTolerances(5, nullptr, nullptr, &record);
    std::printf("  cylinder, requirement kind 5: 0x%08X, %s\n", static_cast<unsigned>(result),
                AdvisorFlagList(record).c_str());
  }
  RunBasicDimensionOrder();
  RunPlaneCylinderRecords(model);
  RunSampleFrame(model);
}
