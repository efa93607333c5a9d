/*
 * Narrows a caller's tolerance record to what one kind of requirement admits. Both public
 * operations go through Compute, which gives the surface set's advisor engine the standard mode
 * and the reference frame, lets it compute, and reads its answer into a local record before the
 * caller's record is touched. ReadStandardMode finds the document through the part container or
 * else through a view, and asks the model services for its standard. ApplyRequirementKind then
 * adds the kind's flags to the caller's record and intersects it with the engine's, so a flag
 * survives only when both records hold it.
 */
#include "QORETPSRequirementTolerancingEngine.h"

#include <initializer_list>

#include "QORComponentFactory.h"
#include "QORIMBDView.h"
#include "QORIPrtContainer.h"
#include "QORISpecObject.h"
#include "QORITPSAdvisorTolerancingEngine.h"
#include "QORIZEKModelServices.h"
#include "QORTPSMBDServices.h"
#include "QORUnicodeString.h"
#include "QORVar.h"
#include "QORWideString.h"

QOR_DEFINE_CLASS(QORETPSRequirementTolerancingEngine, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORMmrTTRS")
QOR_DEFINE_TIE(QORITPSRequirementTolerancingEngine, QORETPSRequirementTolerancingEngine, QORTieNew)

namespace {

constexpr int ModelServicesComponent = 23;

// The flags each requirement kind sets, kinds 0 to 28 (kinds 6 and 7 none).
struct KindRow {
  // Both ends are inclusive: the row {8, 9} gives kinds 8 and 9 the same flags.
  int first, last;
  std::initializer_list<int> flags;
};

// The ranges do not overlap, so at most one row applies to a kind. A kind in no row, such as 6 or
// 29, adds nothing, and the caller's record is then merely intersected with the engine's.
const KindRow kKindRows[] = {
    {0, 0, {72,  73,  78,  80,  81,  82,  84,  85,  86,  91,  92,  95,  96, 131,
            133, 134, 146, 147, 148, 150, 182, 184, 185, 189, 190, 191, 193}},
    {1, 1, {79}},
    {2, 2, {87}},
    {3, 3, {10,  11,  12,  14,  15,  18,  19,  24,  25,  26,  27,  28,  29,
            153, 154, 159, 160, 216, 217, 219, 223, 224, 225, 226, 229, 244}},
    {4, 4, {6, 7, 8, 9, 16, 17, 20, 22, 23, 152, 157, 158, 215, 218, 220, 221, 222, 228}},
    {5, 5, {0, 1, 2, 4, 129, 178, 179, 180}},
    {8, 9, {33, 35, 37, 39, 41, 42, 43, 44, 161, 162, 163, 202, 204, 227, 230, 231, 250, 251, 252}},
    {10, 10, {45,  47,  52,  53,  54,  56,  61,  62,  63,  64,  65,  66,  67,  130, 136, 138,
              139, 140, 164, 165, 168, 169, 172, 173, 205, 209, 210, 233, 234, 235, 249, 253}},
    {11, 11, {57, 58, 59, 60, 166, 167, 206, 207, 208, 232}},
    {12, 12, {68, 69, 170, 212}},
    {13, 13, {70, 71, 171, 213}},
    {14, 14, {75, 76, 93, 94, 132, 149, 183, 192}},
    {15, 15, {113, 114}},
    {16, 19, {255}},
    {20, 20, {254}},
    {21, 28, {99, 100, 128, 242}},
};

}  // namespace

HRESULT QORETPSRequirementTolerancingEngine::ComputeRequirementTolerances(int iRequirementKind,
                                                                          QORBaseUnknown* iReferenceFrame,
                                                                          QORRawCollint* iFeatureTypes,
                                                                          QORTPSExpertTolerances* ioTolerances) {
  return Compute(iRequirementKind, iReferenceFrame, iFeatureTypes, nullptr, ioTolerances);
}

HRESULT QORETPSRequirementTolerancingEngine::ComputeFilteredRequirementTolerances(
    int iRequirementKind, QORBaseUnknown* iReferenceFrame, QORRawCollint* iFeatureTypes, int iFilter,
    QORTPSExpertTolerances* ioTolerances) {
  return Compute(iRequirementKind, iReferenceFrame, iFeatureTypes, &iFilter, ioTolerances);
}

HRESULT QORETPSRequirementTolerancingEngine::Compute(int iRequirementKind, QORBaseUnknown* iReferenceFrame,
                                                     QORRawCollint* iFeatureTypes, const int* iFilter,
                                                     QORTPSExpertTolerances* ioTolerances) {
  QORTPSExpertTolerances record;
  QORITPSAdvisorTolerancingEngine_var engine = QORITPSAdvisorTolerancingEngine_var::FromQuery(this);
  // Tested before the engine is touched, so a call without a record leaves the engine's mode and
  // context alone.
  if (!engine || !ioTolerances) return E_FAIL;
  int mode = 0;
  // The result is not tested: on failure mode stays 0, and the computation goes on as for a
  // standard that is neither ANSI nor ASME.
  ReadStandardMode(mode);
  engine->SetStandardMode(mode);
  engine->SetContext(iReferenceFrame);
  // An empty list is passed on as null, so the engine sees a single form of "no feature types".
  QORRawCollint* types = iFeatureTypes && iFeatureTypes->Size() > 0 ? iFeatureTypes : nullptr;
  if (FAILED(engine->ComputeTolerances(types))) return E_FAIL;
  const HRESULT result =
      iFilter ? engine->GetFilteredTolerances(&record, *iFilter) : engine->GetTolerances(&record, false);
  // The caller's record is narrowed only by an answer the engine gave: a
  // failed read leaves it as it was.
  if (FAILED(result)) return result;
  ApplyRequirementKind(iRequirementKind, record, *ioTolerances);
  return result;
}

HRESULT QORETPSRequirementTolerancingEngine::ReadStandardMode(int& oMode) {
  oMode = 0;
  QORISpecObject_var spec = QORISpecObject_var::FromQuery(this);
  if (!spec) return E_FAIL;
  QORBaseUnknown_var document;
  QORBaseUnknown_var container;
  // The result is not tested; what decides is whether the container answers QORIPrtContainer.
  spec->GetContainer(container.Out());
  if (QORIPrtContainer_var prtContainer = QORIPrtContainer_var::FromQuery(container.get())) {
    QORBaseUnknown_var part;
    prtContainer->GetPart(part.Out());
    document = QORQuery<QORBaseUnknown>(part.get());
  } else {
    // Without a part container, the view that holds the specification takes the place of the
    // document.
    QORIMBDView_var view;
    QORTPSMBDServices::GetDifview(spec.get(), view);
    document = QORQuery<QORBaseUnknown>(view.get());
  }
  if (!document) return E_FAIL;

  QORBaseUnknown_var services;
  if (FAILED(QORZEKInstantiateComponent(ModelServicesComponent, IID_QORBaseUnknown, services.OutPointer())))
    return E_FAIL;
  QORIZEKModelServices_var modelServices = QORIZEKModelServices_var::FromQuery(services.get());
  if (!modelServices) return E_FAIL;
  QORBaseUnknown_var element;
  modelServices->GetStandardElement(document.get(), 1, element.Out(), 0);
  QORIZEKStandardElement_var standard = QORIZEKStandardElement_var::FromQuery(element.get());
  if (!standard) return E_FAIL;
  char16_t* text = nullptr;
  standard->GetStandardName(&text);
  // A null text is replaced first, so name is not built from a null pointer. The text belongs to
  // this method, which frees it once name is built.
  const QORUnicodeString name(text ? text : u"");
  QORFreeWideString(text);
  // A match at position 0 counts, hence >= 0: a name that begins with "ASME" gives 1.
  oMode = name.SearchSubString("ANSI") >= 0 || name.SearchSubString("ASME") >= 0 ? 1 : 0;
  return S_OK;
}

void QORETPSRequirementTolerancingEngine::ApplyRequirementKind(int iRequirementKind,
                                                               QORTPSExpertTolerances& ioEngineRecord,
                                                               QORTPSExpertTolerances& ioTolerances) {
  for (const KindRow& row : kKindRows) {
    if (iRequirementKind < row.first || iRequirementKind > row.last) continue;
    // For kind 15, flags 113 and 114 are set here; if the engine's record holds 113 but not 114,
    // the intersection below takes 114 out again.
    for (int flag : row.flags) ioTolerances.Set(flag);
  }
  // The flags of kinds 16 to 20 stand whatever the engine answered.
  if (iRequirementKind >= 16 && iRequirementKind <= 19) ioEngineRecord.Set(255);
  // The loop has set the same flag in the caller's record, so both sides hold it: kind 18 keeps
  // 255 and kind 20 keeps 254.
  if (iRequirementKind == 20) ioEngineRecord.Set(254);
  // Has to come last: flags added after the intersection would stand without the engine's consent.
  ioTolerances.IntersectsWith(ioEngineRecord);
}
