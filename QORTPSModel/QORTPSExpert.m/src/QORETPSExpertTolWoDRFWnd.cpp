#include "QORETPSExpertTolWoDRFWnd.h"

#include <optional>

#include "IsOneOf.h"
#include "QORComponentFactory.h"
#include "QORIBRepAccess.h"
#include "QORIBuildPath.h"
#include "QORIMfBRep.h"
#include "QORIPathAccess.h"
#include "QORIRGE.h"
#include "QORISpecAttrAccess.h"
#include "QORITPS.h"
#include "QORITPSDimVisu.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSExpertTolWoDRFWnd.h"
#include "QORITPSTTRSElementServices.h"
#include "QORITPSToleranceInterfaces.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORITTRSList.h"
#include "QORITTRSVersionningServices.h"
#include "QORPlacementInterfaces.h"
#include "QORPlane.h"
#include "QORTPSExpertSetQueries.h"
#include "QORTPSExpertToleranceQueries.h"
#include "QORTPSTypeInterfaces.h"
#include "QORVar.h"
#include "ToleranceAdviceReading.h"

QOR_DEFINE_CLASS(QORETPSExpertTolWoDRFWnd, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSToleranceWithoutDRF")
QOR_DEFINE_TIE(QORITPSExpertTolWoDRFWnd, QORETPSExpertTolWoDRFWnd, QORTieReuse)

namespace {

// Whether a list holds a real dimension: an object that is no dimension
// display (and, with the pattern asked for, a dimension of a pattern).
bool HoldsRealDimension(const QORListValQORBaseUnknown_var& iDimensions, bool iPattern) {
  for (int position = 1; position <= iDimensions.Size(); ++position) {
    QORBaseUnknown* dimension = iDimensions[position].get();
    if (!dimension || QORQuery<QORITPSDimVisu>(dimension)) continue;
    if (iPattern && !QORQuery<QORITPSDimensionPattern>(dimension)) continue;
    return true;
  }
  return false;
}

bool DimensionsOf(QORBaseUnknown* iTTRS, QORListValQORBaseUnknown_var& oDimensions) {
  return QORTPSLinkedObjectsOf<QORITPSAdvDim>(iTTRS, oDimensions);
}

// A component of a pattern holds when a surface set linked to it that lists
// it among its components has a real dimension of a pattern.
bool PatternComponentHolds(QORBaseUnknown* iComponent) {
  if (!iComponent || !QORQuery<QORITTRS>(iComponent) || !QORQuery<QORISpecAttrAccess>(iComponent)) return false;
  QORListValQORBaseUnknown_var linked;
  QORTPSLinkedObjectsOf<QORITTRS>(iComponent, linked);
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iComponent);
  for (int position = 1; position <= linked.Size(); ++position) {
    QORITTRS_var owner = QORQuery<QORITTRS>(linked[position].get());
    QORListValQORBaseUnknown_var components;
    if (!owner || FAILED(owner->GetComponents(&components))) continue;
    bool lists = false;
    for (int index = 1; index <= components.Size() && !lists; ++index)
      lists = QORQuery<QORBaseUnknown>(components[index].get()).get() == identity.get();
    QORListValQORBaseUnknown_var dimensions;
    if (lists && DimensionsOf(linked[position].get(), dimensions) && HoldsRealDimension(dimensions, true)) return true;
  }
  return false;
}

// Whether the surface set's components (or the set itself) carry real
// dimensions.
bool DimensionTest(QORITTRS* iTTRS, bool iPattern) {
  QORListValQORBaseUnknown_var components;
  if (FAILED(iTTRS->GetComponents(&components)) || components.Size() == 0) return false;
  bool answer = false, noDimension = false;
  for (int position = 1; position <= components.Size(); ++position) {
    QORBaseUnknown* component = components[position].get();
    if (!QORQuery<QORITTRS>(component)) {
      QORListValQORBaseUnknown_var own;
      if (DimensionsOf(iTTRS, own) && HoldsRealDimension(own, iPattern)) {
        answer = true;
        break;
      }
      continue;
    }
    QORListValQORBaseUnknown_var dimensions;
    if (!DimensionsOf(component, dimensions)) continue;
    if (HoldsRealDimension(dimensions, iPattern)) {
      answer = true;
      continue;
    }
    answer = false;
    noDimension = true;
    break;
  }
  if (!noDimension || answer) return answer;
  QORListValQORBaseUnknown_var own;
  if (!DimensionsOf(iTTRS, own)) return false;
  if (HoldsRealDimension(own, iPattern)) return true;
  if (!iPattern) return false;
  for (int position = 1; position <= components.Size(); ++position)
    if (!PatternComponentHolds(components[position].get())) return false;
  return true;
}

// The first surface set of the tolerance (null when none).
QORITTRS_var FirstTTRS(QORITPS* iTPS) {
  QORITTRSList_var list;
  QORITTRS_var first;
  int count = 0;
  if (FAILED(iTPS->GetTTRS(list.Out())) || !list || FAILED(list->Count(&count)) || count == 0) return first;
  if (FAILED(list->Item(0, first.Out()))) first = nullptr;
  return first;
}

bool IsUnequalZoneType(int iType) { return IsOneOf(iType, {13, 14, 15, 16, 26, 28, 30, 31}); }

// The path of a geometric element of a surface set: its own (through its
// QORIRGE), else the one it builds; null when it has none.
QORPathElement* PathOf(QORBaseUnknown* iElement) {
  QORPathElement* path = nullptr;
  if (QORIPathAccess_var access = QORQuery<QORIPathAccess>(QORQuery<QORIRGE>(iElement))) {
    if (SUCCEEDED(access->GetPathElement(&path)) && path) return path;
  } else if (QORIBuildPath_var builder = QORQuery<QORIBuildPath>(iElement)) {
    if (SUCCEEDED(builder->Operation16(0, &path)) && path) return path;
  }
  if (path) path->Release();
  return nullptr;
}

// The dimension of a geometric element from its father in its path: its
// B-rep cell's, then its feature's, 2 for a plane; 0 for a father that
// tells none of them; none when the path or the father cannot be had.
std::optional<int> ElementDimension(QORBaseUnknown* iElement) {
  QORPathElement* path = PathOf(iElement);
  if (!path) return std::nullopt;
  path->InitToLeafElement();
  QORBaseUnknown_var father(path->NextFatherElement());
  path->Release();
  if (!father) return std::nullopt;
  int dimension = 0;
  if (QORIBRepAccess_var access = QORQuery<QORIBRepAccess>(father)) dimension = access->Operation61();
  if (QORIMfBRep_var brep = QORQuery<QORIMfBRep>(father)) dimension = brep->Operation57();
  if (QORQuery<QORITPSPlane>(father) || father->IsAKindOf(QORPlane::ClassName())) dimension = 2;
  return dimension;
}

// Whether the geometric elements of the surface set (the element service's
// mode 3) are planar: the answer of the last element examined; an element
// whose father tells another dimension ends the walk; an element without
// path or father is not planar and the walk goes on. Each element is judged
// by its own father alone.
bool PlanarTest(QORBaseUnknown* iTTRS) {
  QORITPSTTRSElementServices_var service;
  if (FAILED(QORTPSInstantiateComponent(17, IID_QORITPSTTRSElementServices, service.OutPointer())) || !service)
    return false;
  QORIUnknownList* elements = nullptr;
  if (FAILED(service->ListElements(iTTRS, 3, &elements, 0)) || !elements) return false;
  bool planar = false;
  unsigned count = 0;
  elements->Count(&count);
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var element;
    if (FAILED(elements->Item(index, element.Out()))) {
      planar = false;
      continue;
    }
    const std::optional<int> dimension = ElementDimension(element.get());
    planar = dimension == 2;
    if (dimension && !planar) break;
  }
  elements->Release();
  return planar;
}

}  // namespace

QORETPSExpertTolWoDRFWnd::QORETPSExpertTolWoDRFWnd() = default;

QORETPSExpertTolWoDRFWnd::~QORETPSExpertTolWoDRFWnd() {
  advice1_ = advice3_ = advice4_ = advice5_ = advice6_ = advice7_ = 0;
  advice2_ = 0;
  computed_ = 0;
}

HRESULT QORETPSExpertTolWoDRFWnd::Compute() {
  if (computed_) return S_OK;
  computed_ = 1;
  QORBaseUnknown* tolerance = GetImpl();
  QORTPSExpertToleranceQueries queries;
  int t = -1;
  queries.ReadToleranceType(tolerance, &t);
  QORITPS_var tps = QORQuery<QORITPS>(tolerance);
  if (!tps) return S_OK;
  QORITTRS_var ttrs = FirstTTRS(tps.get());
  if (ttrs) {
    int ttrsClass = 6, sizeKind = 0, advancedClass = 0, flags = 0;
    ttrs->GetClass(&ttrsClass);
    if (QORITTRSAdvanced_var advanced = QORQuery<QORITTRSAdvanced>(ttrs)) {
      advanced->GetSizeKind(&sizeKind);
      advanced->GetAdvancedClass(&advancedClass);
      advanced->GetFlags(&flags);
    }
    const bool featureOfSize =
        sizeKind == 1 || (IsOneOf(t, {21, 22, 23}) && QORTPSIsCanonicallyRespecified(ttrs.get()));
    const bool dimensioned = DimensionTest(ttrs.get(), IsOneOf(t, {17, 18, 20}));
    auto setA = [this] {
      advice1_ = 1;
      advice2_ = 2;
    };
    auto in = [&](std::initializer_list<int> iTypes) { return IsOneOf(t, iTypes); };
    auto of = [&](std::initializer_list<int> iClasses) { return IsOneOf(ttrsClass, iClasses); };
    // Step 6 of the advices (plane indicators) unless a type goes straight to
    // the perpendicular-direction step.
    bool planeStep = true;
    if (dimensioned) {
      if (featureOfSize) {
        if (in({2, 25}) && of({2, 3})) setA();
        if (in({3, 4}) && of({1})) setA();
        if (in({8, 24}) && of({2, 3})) setA();
        if (in({17, 18, 20})) setA();
        if (t == 21) {
          if (of({5})) setA();
          planeStep = false;
        } else if (in({22, 23})) {
          setA();
        }
      }
    } else {
      if (t == 2 && of({2, 3})) advice2_ = 1;
      if (in({3, 4}) && of({1})) advice2_ = 1;
      if (in({8, 24}) && of({2, 3})) advice2_ = 1;
      if (t == 17) {
        advice2_ = 1;
        planeStep = false;
      } else if (t == 21) {
        if (of({5})) advice2_ = 1;
        planeStep = false;
      } else if (in({22, 23})) {
        advice2_ = 1;
      }
    }
    if (planeStep && in({0, 1, 2, 25}) && (ttrsClass == 2 || (in({2, 25}) && ttrsClass == 3))) advice3_ = advice4_ = 1;

    bool perpendicular = false;
    queries.GetPerpendicularDirectionValuated(tolerance, &perpendicular);
    if (perpendicular) advice6_ = 1;
    auto setIndicator = [&] {
      advice3_ = 1;
      if (!perpendicular && featureOfSize) advice5_ = 1;
    };
    if (in({3, 4}) && of({1, 4})) setIndicator();
    if (in({13, 14, 22, 26, 28})) advice3_ = advice4_ = 1;
    if (in({9, 10}) && (ttrsClass == 0 || (ttrsClass == 4 && advancedClass == 4))) advice3_ = advice4_ = 1;
    if (t == 17) {
      if (flags & 0x8) setIndicator();
      if ((flags & 0x680) && of({1, 3})) setIndicator();
      if (flags & 0x1000) setIndicator();
    }
  }
  QORTPSExpertSetQueries setQueries;
  QORUnicodeString standard;
  if (SUCCEEDED(setQueries.GetStandardName(tolerance, standard)) && standard == QORUnicodeString("ANSI")) advice7_ = 1;
  return S_OK;
}

HRESULT QORETPSExpertTolWoDRFWnd::StoredByte(bool iValue, bool* oAdvice) {
  *oAdvice = iValue;
  return S_OK;
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice1(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  Compute();
  return StoredByte(advice1_, oAdvice);
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice2(int* oAdvice) {
  if (!oAdvice) return E_FAIL;
  HRESULT result = computed_ ? S_OK : Compute();
  *oAdvice = advice2_;
  return result;
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice3(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  Compute();
  return StoredByte(advice3_, oAdvice);
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice4(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  Compute();
  return StoredByte(advice4_, oAdvice);
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice5(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  Compute();
  return StoredByte(advice5_, oAdvice);
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice6(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  Compute();
  return StoredByte(advice6_, oAdvice);
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice7(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  Compute();
  return StoredByte(advice7_, oAdvice);
}

bool QORETPSExpertTolWoDRFWnd::PlanarOrUnitBasis() {
  QORBaseUnknown* tolerance = GetImpl();
  QORITPS_var tps = QORQuery<QORITPS>(tolerance);
  if (!tps) return true;
  QORITTRS_var ttrs = FirstTTRS(tps.get());
  if (!ttrs) return true;
  return PlanarTest(ttrs.get()) || QORQuery<QORITPSToleranceUnitBasisValue>(tolerance);
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice8(bool* oAdvice) {
  // Written only when true; a null pointer is refused rather than written.
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  int t = -1;
  queries.ReadToleranceType(GetImpl(), &t);
  if (IsOneOf(t, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 24, 25})) {
    if (PlanarOrUnitBasis()) *oAdvice = true;
  } else if (IsOneOf(t, {13, 14, 15, 16, 21, 22, 23, 26, 28, 30, 31, 33})) {
    *oAdvice = true;
  }
  return S_OK;
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice9(bool* oAdvice) {
  // The answer is written only when true; the result is E_FAIL in every case
  // (so that callers never read a value from it as a success).
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  int t = -1, ttrsClass = 6, flags = 2;
  queries.ReadToleranceType(GetImpl(), &t);
  queries.GetTTRSClass(GetImpl(), &ttrsClass);
  queries.GetFirstTTRSFlags(GetImpl(), &flags);
  if (IsOneOf(t, {17, 18, 20}) && IsOneOf(ttrsClass, {1, 3}) && (flags & 0x680)) *oAdvice = true;
  return E_FAIL;
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice10(bool* oAdvice) {
  // Written only when true; a null pointer is refused rather than written.
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  int t = -1;
  queries.ReadToleranceType(GetImpl(), &t);
  if (IsOneOf(t, {6, 7, 8, 24})) {
    if (PlanarOrUnitBasis()) *oAdvice = true;
  } else if (IsOneOf(t, {15, 16, 23, 30, 31})) {
    *oAdvice = true;
  }
  return S_OK;
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice11(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  int t = -1, advancedClass = 0;
  queries.ReadToleranceType(GetImpl(), &t);
  if (QORTPSAnnotationSecondLevel(GetImpl()) < 26) {
    if (!IsUnequalZoneType(t) && t != 33) return E_FAIL;
    *oAdvice = true;
    return S_OK;
  }
  queries.GetFirstTTRSAdvancedClass(GetImpl(), &advancedClass);
  if (IsUnequalZoneType(t) && !IsOneOf(advancedClass, {5, 7, 11})) {
    *oAdvice = true;
    return S_OK;
  }
  // Otherwise a shifted profile made invalid by an unequal-zone rule; an
  // answer the caller already holds true is not given again.
  if (*oAdvice || !QORTPSIsShiftedProfileOfUnequalZone(GetImpl())) return E_FAIL;
  *oAdvice = true;
  return S_OK;
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice12(bool* oAdvice) {
  // As advice 9: written only when true, E_FAIL in every case.
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  int t = -1, ttrsClass = 6;
  queries.ReadToleranceType(GetImpl(), &t);
  queries.GetTTRSClass(GetImpl(), &ttrsClass);
  if (IsUnequalZoneType(t) && ttrsClass != 2) *oAdvice = true;
  return E_FAIL;
}

HRESULT QORETPSExpertTolWoDRFWnd::GetAdvice13(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  int t = -1, advancedClass = 0;
  queries.ReadToleranceType(GetImpl(), &t);
  queries.GetFirstTTRSAdvancedClass(GetImpl(), &advancedClass);
  if (!IsUnequalZoneType(t) || advancedClass == 7) return E_FAIL;
  *oAdvice = true;
  return S_OK;
}
