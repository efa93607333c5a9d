/*
 * Reads from a dimension annotation the facts that dimension rules compare: tolerance flags, size
 * modifiers, limits, tolerance class, repetition count, texts and kind. A query typically asks the
 * annotation for one interface, reads through it and answers a failure code when the interface is
 * absent. Flags come from a static table keyed by main type and sub-type, while limits, indicators
 * and integer attributes go through shared local helpers. No query stores anything in the object,
 * so they can run in any order. What a failed query leaves in its outputs differs from one to the
 * next, so the caller must test the result first.
 */
#include "QORTPSExpertServices.h"

#include <initializer_list>

#include <algorithm>

#include "QORComponentFactory.h"
#include "QORAnnBlockValueInterfaces.h"
#include "QORIAnnDimension.h"
#include "QORIAnnDimensionTexts.h"
#include "QORIDrwDimDimension.h"
#include "QORIDrwText.h"
#include "QORISpecAttrAccess.h"
#include "QORITPS.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSDimensionPattern.h"
#include "QORITTRS.h"
#include "QORITTRSCanonicityRespec.h"
#include "QORITTRSList.h"
#include "QORITTRSVersionningServices.h"
#include "QORIJvdParm.h"
#include "QORIZEKDraftingDimensionServices.h"
#include "QORIZEKISOSizesModifiers.h"
#include "QORIZEKStandardServices.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSExpertSetQueries.h"
#include "QORTPSSemanticDimBAULTextServices.h"
#include "QORTPSSetDefaultSizeOperator.h"
#include "QORTTRSStructServices.h"
#include "QORVar.h"
#include "QORWideString.h"

QORTPSExpertServices::~QORTPSExpertServices() = default;

// ---- dimension section -----------------------------------------------------

namespace {

// The flags of a dimension by main type and sub-type (sub-type -1: any).
struct DimensionTypeRow {
  int mainType;
  int subType;
  std::initializer_list<int> flags;
};

// For example, main type 1 with sub-type 2 raises 75, 76, 77, 97, 132, 151, 183 and 194, and main
// type 2 raises its six flags whatever the sub-type. A pair without a row, such as 1 with 4 or 3
// with 0, raises none.
const DimensionTypeRow kDimensionTypeRows[] = {
    {1, 0, {78, 80, 81, 82, 83, 122, 123, 133, 146, 147, 184, 189, 190}},
    {1, 1, {72, 73, 74, 95, 96, 131, 150, 182, 193}},
    {1, 2, {75, 76, 77, 97, 132, 151, 183, 194}},
    {1, 3, {89, 90, 135, 186}},
    {2, -1, {84, 85, 86, 88, 134, 185}},
    {3, 1, {91, 92, 148, 191}},
    {3, 2, {93, 149, 192}},
    {4, -1, {113}},
    {5, -1, {79}},
    {6, -1, {87}},
};

// The integer attribute's value; false when the annotation has none.
bool ReadIntegerAttribute(QORISpecAttrAccess* iAttributes, const char* iName, int& oValue) {
  // Two steps: the name gives a key, the key gives the value. oValue is written after both
  // succeed, so a caller's preset survives a missing attribute.
  int key = 0, value = 0;
  if (FAILED(iAttributes->GetAttrKey(iName, &key)) || FAILED(iAttributes->GetIntegerByKey(key, &value))) return false;
  oValue = value;
  return true;
}

// The integer attribute's value, 0 when the annotation has none.
int IntegerAttribute(QORISpecAttrAccess* iAttributes, const char* iName) {
  // A stored 0 and a missing attribute look the same here. Queries that must tell them apart call
  // ReadIntegerAttribute and test its answer.
  int value = 0;
  return ReadIntegerAttribute(iAttributes, iName, value) ? value : 0;
}

constexpr int kStandardComponent = 0;

QORVar<QORIZEKStandardServices> StandardServices() {
  QORVar<QORIZEKStandardServices> services;
  // A failed creation is turned into a null handle, whatever the call left in the pointer, so
  // callers need one null test and no result code.
  if (FAILED(QORZEKInstantiateComponent(kStandardComponent, IID_QORIZEKStandardServices, services.OutPointer())))
    services = nullptr;
  return services;
}

// The nominal value and the two limits.
HRESULT ReadLimits(QORBaseUnknown* iAnnotation, double& oNominal, double& oFirst, double& oSecond) {
  // The limits are deviations to be added to the nominal value, not absolute sizes. The three
  // outputs are written together once both reads have succeeded, so a failure never leaves a mix
  // of old and new values.
  QORVar<QORITPSDimensionLimits> limits = QORQuery<QORITPSDimensionLimits>(iAnnotation);
  if (!limits) return E_FAIL;
  double first = 0.0, second = 0.0, nominal = 0.0;
  if (FAILED(limits->GetLimits(&first, &second)) || FAILED(limits->GetNominalValue(&nominal))) return E_FAIL;
  oNominal = nominal;
  oFirst = first;
  oSecond = second;
  return S_OK;
}

using IndicatorSymbol = HRESULT (QORIZEKISOSizesModifiers::*)(int*);
using IndicatorDatum = HRESULT (QORIZEKISOSizesModifiers::*)(QORBaseUnknown**);

// Common reader of the direction feature and intersection plane indicators; the two member
// pointers choose which pair of getters is called. The result is that of the symbol getter alone.
// The datum is optional: when it cannot be read, oDatum keeps its value and the result does not
// change, so a caller that needs to know must pass an empty handle and test it.
HRESULT ReadIndicator(QORBaseUnknown* iAnnotation, IndicatorSymbol iSymbol, IndicatorDatum iDatum, int* oSymbol,
                      QORBaseUnknown_var& oDatum) {
  if (!iAnnotation) return E_INVALIDARG;
  QORVar<QORIZEKISOSizesModifiers> modifiers = QORQuery<QORIZEKISOSizesModifiers>(iAnnotation);
  if (!modifiers || !oSymbol) return E_FAIL;
  int symbol = 0;
  const HRESULT result = (modifiers.get()->*iSymbol)(&symbol);
  if (SUCCEEDED(result)) *oSymbol = symbol;
  QORBaseUnknown_var datum;
  if (SUCCEEDED((modifiers.get()->*iDatum)(datum.Out()))) oDatum = datum;
  return result;
}

}  // namespace

HRESULT QORTPSExpertServices::FillTolerancesOfDimension(QORBaseUnknown* iAnnotation,
                                                        QORTPSExpertTolerances& ioTolerances) {
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  if (!attributes) return E_FAIL;
  // Missing type attributes read as 0. No row has main type 0, so such an annotation gets S_OK and
  // no new flag.
  return FillTolerancesOfDimensionType(IntegerAttribute(attributes.get(), TPSAttrModelCste_DimensionMainType),
                                       IntegerAttribute(attributes.get(), TPSAttrModelCste_DimensionSubType),
                                       ioTolerances);
}

HRESULT QORTPSExpertServices::FillTolerancesOfDimensionType(int iMainType, int iSubType,
                                                            QORTPSExpertTolerances& ioTolerances) {
  for (const DimensionTypeRow& row : kDimensionTypeRows) {
    // The scan goes on after a match, so flags would add up if two rows fitted one pair. As the
    // table stands, a pair fits at most one row; keep this in mind when adding a row with sub-type
    // -1 beside specific ones.
    if (row.mainType != iMainType || (row.subType != -1 && row.subType != iSubType)) continue;
    for (int flag : row.flags) ioTolerances.Set(flag);
  }
  return S_OK;
}

HRESULT QORTPSExpertServices::GetSizeModifierCodes(QORBaseUnknown* iAnnotation, int (&oCodes)[6]) {
  QORVar<QORIZEKISOSizesModifiers> modifiers = QORQuery<QORIZEKISOSizesModifiers>(iAnnotation);
  if (!modifiers) return E_FAIL;
  // Codes are collected locally and copied at the end, so one unreadable code leaves the caller's
  // array untouched.
  int codes[6] = {0, 0, 0, 0, 0, 0};
  // The index is specification * 3 + position: specification 0 fills 0 to 2 and specification 1
  // fills 3 to 5, so position 2 of specification 1 lands at 1 * 3 + 2 = 5.
  for (int specification = 0; specification < 2; ++specification)
    for (int position = 0; position < 3; ++position)
      if (FAILED(modifiers->GetModifierCode(position, &codes[specification * 3 + position], specification)))
        return E_FAIL;
  std::copy(codes, codes + 6, oCodes);
  return S_OK;
}

HRESULT QORTPSExpertServices::GetSizeModifierState(QORBaseUnknown* iAnnotation, int* oState) {
  // The annotation must first answer as QORITPSAdvDim; the modifiers are then queried from that
  // interface, so an annotation with modifiers but without QORITPSAdvDim fails.
  QORVar<QORITPSAdvDim> dimension = QORQuery<QORITPSAdvDim>(iAnnotation);
  if (!dimension || !oState) return E_FAIL;
  QORVar<QORIZEKISOSizesModifiers> modifiers = QORQuery<QORIZEKISOSizesModifiers>(dimension.get());
  if (!modifiers) return E_FAIL;
  return modifiers->GetModifierState(oState);
}

HRESULT QORTPSExpertServices::GetFeatureOfSizeSide(QORBaseUnknown* iAnnotation, int* oSide) {
  if (!iAnnotation || !oSide) return E_FAIL;
  QORVar<QORIZEKStandardServices> standard = StandardServices();
  // A zero answer from Operation36 ends the query with E_FAIL before any surface set is looked at.
  if (!standard || !standard->Operation36(iAnnotation)) return E_FAIL;
  QORBaseUnknown_var first;
  // The side is that of the first surface set; further sets of the same dimension are not
  // consulted.
  if (FAILED(QORTPSSetDefaultSizeOperator::GetFirstTTRSOfTPS(iAnnotation, first.Out())) || !first) return E_FAIL;
  QORVar<QORITTRSCanonicityRespec> respec = QORQuery<QORITTRSCanonicityRespec>(first.get());
  if (!respec) return E_FAIL;
  return respec->GetFeatureOfSizeSide(oSide);
}

HRESULT QORTPSExpertServices::GetLowerLimitOfSize(QORBaseUnknown* iAnnotation, double* oValue) {
  double nominal = 0.0, first = 0.0, second = 0.0;
  // The smaller deviation is taken because the two limits may come in either order. With nominal
  // 10, first 0.1 and second -0.2, the result is 10 + (-0.2) = 9.8.
  if (!oValue || FAILED(ReadLimits(iAnnotation, nominal, first, second))) return E_FAIL;
  *oValue = nominal + std::min(first, second);
  return S_OK;
}

HRESULT QORTPSExpertServices::GetDimensionMode(QORBaseUnknown* iAnnotation, int* oMode) {
  if (!iAnnotation || !oMode) return E_FAIL;
  QORVar<QORITPSAdvDim> dimension;
  const HRESULT found = iAnnotation->QueryInterface(IID_QORITPSAdvDim, dimension.OutPointer());
  // The failure code of QueryInterface is passed on as it is; E_FAIL covers the case of a success
  // that yields no pointer.
  if (FAILED(found) || !dimension) return FAILED(found) ? found : E_FAIL;
  return dimension->GetMode(oMode);
}

HRESULT QORTPSExpertServices::GetRebuiltDimensionText(QORBaseUnknown* iAnnotation, QORUnicodeString& oText) {
  oText = QORUnicodeString();
  if (!iAnnotation) return E_INVALIDARG;
  QORTPSSemanticDimBAULTextServices services(iAnnotation);
  QORUnicodeString before, after, extraBefore, extraAfter;
  const HRESULT result = services.GetUpdatedTextComponents(before, after, extraBefore, extraAfter);
  // The leading part is the main text before the value followed by the extra text before it; the
  // two trailing parts are dropped. The assignment is made whatever the result, so oText counts
  // only when the result is a success.
  oText = before + extraBefore;
  return result;
}

HRESULT QORTPSExpertServices::GetCFModifierSemantic(QORBaseUnknown* iAnnotation, int* oDimensionType,
                                                    bool* oCFMode) {
  QORVar<QORITPSAdvDim> dimension = QORQuery<QORITPSAdvDim>(iAnnotation);
  int type = 0;
  // The kind is kept in a local until the standard component is also available, so both outputs
  // are set or neither is.
  if (!dimension || !oDimensionType || !oCFMode || FAILED(dimension->GetKind(&type))) return E_FAIL;
  QORVar<QORIZEKStandardServices> standard = StandardServices();
  if (!standard) return E_FAIL;
  *oDimensionType = type;
  *oCFMode = standard->Operation37(dimension.get()) != 0;
  return S_OK;
}

HRESULT QORTPSExpertServices::GetDirectionFeatureIndicator(QORBaseUnknown* iAnnotation, int* oSymbol,
                                                           QORBaseUnknown_var& oDatum) {
  return ReadIndicator(iAnnotation, &QORIZEKISOSizesModifiers::GetDirectionFeatureSymbol,
                       &QORIZEKISOSizesModifiers::GetDirectionFeatureDatum, oSymbol, oDatum);
}

HRESULT QORTPSExpertServices::GetIntersectionPlaneIndicator(QORBaseUnknown* iAnnotation, int* oSymbol,
                                                            QORBaseUnknown_var& oDatum) {
  return ReadIndicator(iAnnotation, &QORIZEKISOSizesModifiers::GetIntersectionPlaneSymbol,
                       &QORIZEKISOSizesModifiers::GetIntersectionPlaneDatum, oSymbol, oDatum);
}

HRESULT QORTPSExpertServices::GetDimensionLimits(QORBaseUnknown* iAnnotation, double* oFirst, double* oSecond) {
  if (!iAnnotation || !oFirst || !oSecond) return E_FAIL;
  QORVar<QORITPSDimensionLimits> limits;
  const HRESULT found = iAnnotation->QueryInterface(IID_QORITPSDimensionLimits, limits.OutPointer());
  if (FAILED(found) || !limits) return FAILED(found) ? found : E_FAIL;
  return limits->GetLimits(oFirst, oSecond);
}

// ioA is both input and output. For a first surface set that is not composite it is raised by 1,
// so the caller must initialise it; for a composite one it is replaced by a component count. For
// example, starting from 0, a single set gives A = 1, and a composite whose two component lists
// hold 2 and 4 entries gives A = 2 and B = 4.
HRESULT QORTPSExpertServices::GetComponentCounts(QORBaseUnknown* iAnnotation, int* ioA, int* ioB) {
  QORVar<QORITPS> tps = QORQuery<QORITPS>(iAnnotation);
  if (!tps || !ioA || !ioB) return E_FAIL;
  QORVar<QORITTRSList> list;
  HRESULT result = tps->GetTTRS(list.Out());
  if (FAILED(result) || !list) return FAILED(result) ? result : E_FAIL;
  QORVar<QORITTRS> first;
  // Items are numbered from 0, and the counts describe this first set alone.
  result = list->Item(0, first.Out());
  if (FAILED(result) || !first) return FAILED(result) ? result : E_FAIL;
  QORListValQORBaseUnknown_var leaves;
  // This list, asked with 3, gives B; the one asked with 0 further down gives A. B is written
  // before the composite test, so a later failure can return with B already changed.
  result = QORTTRSStructServices::GetComponentsList(first.get(), 3, &leaves);
  if (FAILED(result)) return result;
  *ioB = leaves.Size();
  int composite = 0;
  result = first->IsComposite(&composite);
  if (FAILED(result)) return result;
  if (!composite) {
    *ioA += 1;
    return result;
  }
  QORListValQORBaseUnknown_var components;
  result = QORTTRSStructServices::GetComponentsList(first.get(), 0, &components);
  if (SUCCEEDED(result)) *ioA = components.Size();
  return result;
}

HRESULT QORTPSExpertServices::GetRepetitionData(QORBaseUnknown* iAnnotation, int* oCount, int* oFirstLevel,
                                                bool* ioUpperCase, bool iFromTTRS) {
  // All three outputs are needed before the defaults are written. From then on a failure leaves
  // defined values: first level 0, upper case true, and the count read so far.
  if (!oCount || !oFirstLevel || !ioUpperCase) return E_INVALIDARG;
  *oCount = 0;
  *oFirstLevel = 0;
  *ioUpperCase = true;
  if (!iAnnotation) return E_INVALIDARG;
  QORVar<QORITPS> tps = QORQuery<QORITPS>(iAnnotation);
  if (!tps) return E_FAIL;
  // The count comes from the number of surface sets or from the dimension's pattern, as the caller
  // chooses. Neither read reports its own failure: the count then stays 0 unless the call wrote
  // it, and the test below rejects 0.
  if (iFromTTRS) {
    QORVar<QORITTRSList> list;
    if (SUCCEEDED(tps->GetTTRS(list.Out())) && list) list->Count(oCount);
  } else if (QORVar<QORITPSDimensionPattern> pattern = QORQuery<QORITPSDimensionPattern>(iAnnotation)) {
    pattern->GetNumberOfFeatures(oCount);
  }
  // A single feature is accepted when it was counted from the surface sets but not from a pattern:
  // a count of 1 passes with iFromTTRS and gives E_FAIL without it, while 2 passes either way.
  if (!(*oCount > 1 || (*oCount == 1 && iFromTTRS))) return E_FAIL;
  QORVar<QORITTRSVersionningServices> versions;
  int second = 0;
  // A versioning service that cannot be created is no error; the first level then stays 0.
  // GetVersion also gives a second number, which is not used.
  if (SUCCEEDED(CreateQORITTRSVersionningServices(versions.Out())) && versions)
    versions->GetVersion(iAnnotation, oFirstLevel, &second);
  QORUnicodeString standard;
  QORTPSExpertSetQueries().GetStandardName(iAnnotation, standard);
  // The comparison is exact. "ISO" and "JIS" select lower case; a different name keeps the upper
  // case set at the start.
  if (standard == QORUnicodeString("ISO") || standard == QORUnicodeString("JIS")) *ioUpperCase = false;
  return S_OK;
}

HRESULT QORTPSExpertServices::GetSlashValues(QORBaseUnknown* iAnnotation, double* oFirst, double* oSecond) {
  QORVar<QORIZEKISOSizesModifiers> modifiers = QORQuery<QORIZEKISOSizesModifiers>(iAnnotation);
  if (!modifiers) return E_FAIL;
  // The loop index serves both as slash parameter number and as output slot. A null output pointer
  // skips its slot, so a caller can ask for one value alone.
  double* values[2] = {oFirst, oSecond};
  bool read = false;
  for (int index = 0; index < 2; ++index) {
    QORBaseUnknown_var object;
    // A parameter that cannot be followed to a real value is skipped rather than ending the query,
    // so the other one can still be read.
    if (!values[index] || FAILED(modifiers->GetSlashParameter(index, object.Out())) || !object) continue;
    QORVar<QORIJvdParm> parameter = QORQuery<QORIJvdParm>(object.get());
    QORBaseUnknown_var valueObject;
    if (!parameter || FAILED(parameter->GetValueObject(valueObject.Out())) || !valueObject) continue;
    QORVar<QORIJvdValue> value = QORQuery<QORIJvdValue>(valueObject.get());
    double number = 0.0;
    if (!value || FAILED(value->GetRealValue(&number))) continue;
    *values[index] = number;
    read = true;
  }
  // One value is enough for S_OK, and a slot that was not read keeps the caller's value. To learn
  // which of the two was found, the caller must preset them to something recognisable.
  return read ? S_OK : E_FAIL;
}

HRESULT QORTPSExpertServices::GetSCSRestrictedAreas(QORBaseUnknown* iAnnotation, int iSpecification,
                                                    QORListValQORBaseUnknown_var& oAreas) {
  QORVar<QORIZEKISOSizesModifiers> modifiers = QORQuery<QORIZEKISOSizesModifiers>(iAnnotation);
  if (!modifiers) return E_FAIL;
  int code = 0;
  // Areas are read when the code at position 1 of the given specification is 212, 213 or 214. It
  // is the same code that GetSizeModifierCodes stores at index 1 for specification 0 and at index
  // 4 for specification 1.
  if (FAILED(modifiers->GetModifierCode(1, &code, iSpecification)) || (code != 212 && code != 213 && code != 214))
    return E_FAIL;
  return modifiers->GetRestrictedAreas(iSpecification, &oAreas);
}

HRESULT QORTPSExpertServices::GetSingleLimitValue(QORBaseUnknown* iAnnotation, double* oValue) {
  double nominal = 0.0, first = 0.0, second = 0.0;
  if (!oValue || FAILED(ReadLimits(iAnnotation, nominal, first, second))) return E_FAIL;
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  int upper = 0;
  // The attribute chooses the limit, so its absence must fail: taken as 0 it would silently select
  // the first limit. With nominal 20, first -0.1 and second 0.2, a stored 1 gives 20.2 and a
  // stored 0 gives 19.9.
  if (!attributes || !ReadIntegerAttribute(attributes.get(), TPSAttrModelCste_DimensionSingleLimitValue, upper))
    return E_FAIL;
  *oValue = nominal + (upper ? second : first);
  return S_OK;
}

HRESULT QORTPSExpertServices::GetModifierManagementCodes(QORBaseUnknown* iAnnotation, int* oM1, int* oM2) {
  QORVar<QORITPSUFCFNxDimModifierMngt> management = QORQuery<QORITPSUFCFNxDimModifierMngt>(iAnnotation);
  if (!management || !oM1 || !oM2) return E_FAIL;
  management->GetModifierCodes(oM1, oM2);
  return S_OK;
}

HRESULT QORTPSExpertServices::GetToleranceClass(QORBaseUnknown* iAnnotation, QORUnicodeString& oClass) {
  QORVar<QORITPSDimensionLimits> limits = QORQuery<QORITPSDimensionLimits>(iAnnotation);
  if (!limits) return E_FAIL;
  char16_t* text = nullptr;
  const HRESULT result = limits->GetToleranceClass(&text);
  if (FAILED(result) || !text) {
    // QORTakeWideString takes over the buffer, so on this path it is called just to release a
    // string handed back along with a failure; its result is dropped.
    if (text) QORTakeWideString(text);
    return E_FAIL;
  }
  oClass = QORTakeWideString(text);
  return S_OK;
}

HRESULT QORTPSExpertServices::GetDimensionValueType(QORBaseUnknown* iAnnotation, int* oType) {
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  int type = 0;
  // A missing attribute is a failure here, so a returned type of 0 is a value the annotation
  // really stores.
  if (!attributes || !oType || !ReadIntegerAttribute(attributes.get(), TPSAttrModelCste_DimensionValueType, type))
    return E_FAIL;
  *oType = type;
  return S_OK;
}

HRESULT QORTPSExpertServices::GetDimensionLeadingText(QORBaseUnknown* iAnnotation, QORUnicodeString& oText) {
  oText = QORUnicodeString();
  if (!iAnnotation) return E_INVALIDARG;
  // An annotation that offers QORIAnnDimensionTexts is read through it alone: when its text is
  // missing the query fails and does not fall back to the drafting dimension below.
  if (QORVar<QORIAnnDimensionTexts> texts = QORQuery<QORIAnnDimensionTexts>(iAnnotation)) {
    QORBaseUnknown_var leading;
    if (FAILED(texts->GetText(1, 5, leading.Out())) || !leading) return E_FAIL;
    QORVar<QORIDrwText> text = QORQuery<QORIDrwText>(leading.get());
    if (!text) return E_FAIL;
    return text->GetString(&oText, 0, 0);
  }
  QORVar<QORIDrwDimDimension> drafting = QORQuery<QORIDrwDimDimension>(iAnnotation);
  if (!drafting) return E_FAIL;
  QORIDrwDimValue_var value = drafting->GetValue();
  // A missing link in the chain from value to component to texts yields an empty handle for the
  // next step, so the one test on texts covers them all.
  QORIDrwDimValueComponent_var component = value ? value->GetMainComponent() : QORIDrwDimValueComponent_var();
  QORIDrwDimTexts_var texts = component ? component->GetTexts() : QORIDrwDimTexts_var();
  if (!texts) return E_FAIL;
  QORUnicodeString before, after, upper, lower;
  const HRESULT result = texts->GetTexts(before, after, upper, lower);
  // Of the four texts the call fills, the one before the value is the leading text. On failure
  // oText stays empty, as set at the start.
  if (SUCCEEDED(result)) oText = before;
  return result;
}

HRESULT QORTPSExpertServices::GetDraftingDimensionKind(QORBaseUnknown* iAnnotation, int* oKind, int* oSecond) {
  if (!iAnnotation || !oKind || !oSecond) return E_INVALIDARG;
  QORVar<QORIDrwDimDimension> drafting = QORQuery<QORIDrwDimDimension>(iAnnotation);
  QORVar<QORIZEKDraftingDimensionServices> services;
  if (!drafting ||
      FAILED(QORZEKInstantiateComponent(52, IID_QORIZEKDraftingDimensionServices, services.OutPointer())) ||
      !services)
    return E_FAIL;
  // These are the values reported if the service succeeds without writing them. They go to the
  // caller on success alone, so a failure leaves both outputs as they were.
  int kind = 20, second = 0;
  const HRESULT result = services->GetDimensionKind(drafting.get(), &kind, &second);
  if (SUCCEEDED(result)) {
    *oKind = kind;
    *oSecond = second;
  }
  return result;
}

HRESULT QORTPSExpertServices::GetNonSemanticLimits(QORBaseUnknown* iAnnotation, int* oKind, double* oFirst,
                                                   double* oSecond, QORUnicodeString* oText) {
  if (!iAnnotation || !oKind || !oFirst || !oSecond || !oText) return E_INVALIDARG;
  // Two representations are handled: an annotation dimension, read through the first element of
  // its value list, and a drafting dimension. The first found decides, and a failure in it does
  // not lead on to the second.
  if (QORVar<QORIAnnDimension> dimension = QORQuery<QORIAnnDimension>(iAnnotation)) {
    // GetValueList returns a raw pointer; Adopt takes over its reference, so the handle releases
    // it on the way out.
    QORBaseUnknown_var list = QORBaseUnknown_var::Adopt(dimension->GetValueList());
    QORVar<QORIAnnDimensionBlockValue> values = QORQuery<QORIAnnDimensionBlockValue>(list.get());
    QORIAnnValueElement_var element = values ? values->GetElement(1) : QORIAnnValueElement_var();
    if (!element) return E_FAIL;
    *oKind = element->GetToleranceKind();
    // Kinds 2 and 4 carry a text as well as limits; kind 1 has limits only, and oText is then left
    // alone.
    if (*oKind == 2 || *oKind == 4) *oText = element->GetToleranceText();
    if (*oKind == 1 || *oKind == 2 || *oKind == 4) {
      *oSecond = element->GetSecondLimit();
      *oFirst = element->GetFirstLimit();
      return S_OK;
    }
    *oFirst = *oSecond = 0.0;
    // A different kind is reported as a failure with the kind filled in and both limits at 0, so
    // the caller can still see which kind was met.
    return E_FAIL;
  }
  QORVar<QORIDrwDimDimension> drafting = QORQuery<QORIDrwDimDimension>(iAnnotation);
  QORIDrwDimValue_var value = drafting ? drafting->GetValue() : QORIDrwDimValue_var();
  QORIDrwDimValueComponent_var component = value ? value->GetMainComponent() : QORIDrwDimValueComponent_var();
  QORIDrwDimTolerance_var tolerance = component ? component->GetTolerance() : QORIDrwDimTolerance_var();
  int kind = 0;
  if (!tolerance || FAILED(tolerance->GetToleranceKind(&kind))) return E_FAIL;
  *oKind = kind;
  if (kind == 1) {
    // The locals start at 0.0 and the results of the two reads are not tested, so a limit the
    // tolerance does not write is reported as 0.
    double first = 0.0, second = 0.0;
    tolerance->GetSecondLimit(&second);
    tolerance->GetFirstLimit(&first);
    *oSecond = second;
    *oFirst = first;
    return S_OK;
  }
  // The same two kinds carry a text in the annotation branch, but there the limits are read from
  // the element itself.
  if (kind == 2 || kind == 4) {
    // An alphanumeric tolerance counts as the limits 0 and 0.1, so that the
    // limits of size hold for it.
    QORVar<QORIDrwDimToleranceAlphaNum> alphanumeric = QORQuery<QORIDrwDimToleranceAlphaNum>(tolerance.get());
    // The kind has already been written at this point, so this failure returns with oKind set and
    // the limits and text unchanged.
    if (!alphanumeric) return E_FAIL;
    *oText = alphanumeric->GetValueText();
    *oSecond = 0.1;
    *oFirst = 0.0;
    return S_OK;
  }
  *oFirst = *oSecond = 0.0;
  return E_FAIL;
}
