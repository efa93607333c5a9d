/*
 * Answers numbered advices about a tolerance that has a reference frame. Advices 1 to 12 come from
 * members that Compute fills in one pass, from the tolerance type, its surface set, the datums of
 * the frame, the relative geometry and the standard's name. The later advices query the tolerance
 * afresh on each call and use neither Compute nor the context. A context given by SetContext
 * replaces the tolerance's first surface set, so it must be set before the first of the stored
 * advices is read. DimensionedSize and CompositeDimensioned together decide whether the surface
 * set carries a usable size dimension.
 */
#include "QORETPSExpertTolWiDRFWnd.h"

#include <algorithm>

#include "IsOneOf.h"
#include "QORComponentFactory.h"
#include "QORIRGE.h"
#include "QORISpecAttrAccess.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSExpertTolWiDRFWnd.h"
#include "QORITPSReferenceFrame.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORITTRSVersionningServices.h"
#include "QORIZEKStandardServices.h"
#include "QORMathComputeRGE.h"
#include "QORTPSExpertAnnotationQueries.h"
#include "QORTPSExpertSetQueries.h"
#include "QORTPSExpertToleranceQueries.h"
#include "QORWideString.h"
#include "ToleranceAdviceReading.h"

QOR_DEFINE_CLASS(QORETPSExpertTolWiDRFWnd, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSToleranceWithDRF")
QOR_DEFINE_TIE(QORITPSExpertTolWiDRFWnd, QORETPSExpertTolWiDRFWnd, QORTieReuse)

namespace {

// Reads one integer through the given getter. The preset is returned when the set lacks the
// advanced interface; the getter's own result is not examined.
int AdvancedValue(QORBaseUnknown* iTTRS, HRESULT (QORITTRSAdvanced::*iGet)(int*), int iPreset) {
  QORITTRSAdvanced_var advanced = QORQuery<QORITTRSAdvanced>(iTTRS);
  int value = iPreset;
  if (advanced) (advanced.get()->*iGet)(&value);
  return value;
}

// Brings pointers held through different interfaces to the same base interface so they can be
// compared. The result is used for comparison only and carries no reference.
QORBaseUnknown* Identity(QORBaseUnknown* iObject) { return QORQuery<QORBaseUnknown>(iObject).get(); }

// Whether the annotation was created before the level that the advices of
// the newer levels start from.
bool OlderLevel(QORBaseUnknown* iAnnotation) {
  // A raw pointer, so it must be released by hand before the normal return.
  QORITTRSVersionningServices* services = nullptr;
  if (FAILED(CreateQORITTRSVersionningServices(&services)) || !services) return false;
  int major = 0, minor = 0, sub = 0;
  unsigned char older = 0;
  bool flag = false;
  if (SUCCEEDED(services->GetCreationLevel(iAnnotation, &major, &minor, &sub, nullptr))) {
    // Major level 5 is compared with 5.22.6 and major level 6 with 6.214.0. Level 5.22.3 is
    // exempt, and it gives false like any other major level or a failed read.
    if (major == 5 && !(minor == 22 && sub == 3))
      flag = SUCCEEDED(services->IsOlderThan(iAnnotation, 5, 22, 6, &older)) && older;
    else if (major == 6)
      flag = SUCCEEDED(services->IsOlderThan(iAnnotation, 6, 214, 0, &older)) && older;
  }
  services->Release();
  return flag;
}

// The host's standard service (component 0), null when it cannot be had.
QORIZEKStandardServices_var StandardService() {
  QORIZEKStandardServices_var service;
  if (FAILED(QORZEKInstantiateComponent(0, IID_QORIZEKStandardServices, service.OutPointer()))) service = nullptr;
  return service;
}

bool IsPatternType(int iType) { return IsOneOf(iType, {19, 20, 21, 22, 38, 39, 41, 42}); }

}  // namespace

QORETPSExpertTolWiDRFWnd::QORETPSExpertTolWiDRFWnd() = default;

QORETPSExpertTolWiDRFWnd::~QORETPSExpertTolWiDRFWnd() = default;

// Tells whether a composite surface set is dimensioned, either by its own dimensions or, for an
// area, through every one of its components.
bool QORETPSExpertTolWiDRFWnd::CompositeDimensioned(QORBaseUnknown* iTTRS, bool iStrict, bool iArea) {
  if (!QORQuery<QORISpecAttrAccess>(iTTRS)) return false;
  QORListValQORBaseUnknown_var dimensions;
  // If the set has dimensions of its own, they alone decide: a negative analysis is final and the
  // components are not looked at.
  if (QORTPSLinkedObjectsOf<QORITPSAdvDim>(iTTRS, dimensions) && dimensions.Size() > 0)
    return AnalyseListOfDimension(dimensions, iStrict);
  // Only an area request on advanced class 15, 16 or 17 may go on to the components.
  if (!iArea || !IsOneOf(AdvancedValue(iTTRS, &QORITTRSAdvanced::GetAdvancedClass, 0), {15, 16, 17})) return false;
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  QORListValQORBaseUnknown_var components;
  if (!ttrs || FAILED(ttrs->GetComponents(&components)) || components.Size() == 0) return false;
  // One component that fails makes the whole set fail. QORListVal positions start at 1.
  for (int position = 1; position <= components.Size(); ++position) {
    QORBaseUnknown* component = components[position].get();
    if (!QORQuery<QORITTRS>(component) || !QORQuery<QORITTRSAdvanced>(component)) return false;
    // The preset 2 contains neither 0x10 nor 0x80, so a component whose flags are not written is
    // refused.
    const int flags = AdvancedValue(component, &QORITTRSAdvanced::GetFlags, 2);
    if (!(flags & 0x10) && !(flags & 0x80)) return false;
    QORListValQORBaseUnknown_var own;
    if (QORTPSLinkedObjectsOf<QORITPSAdvDim>(component, own) && own.Size() > 0) {
      // As above, a component's own dimensions are decisive, so its linked sets are not tried
      // after a negative analysis.
      if (!AnalyseListOfDimension(own, iStrict)) return false;
      continue;
    }
    // The dimensions of a surface set linked to the component that lists it
    // among its components; the first that analyses true suffices.
    bool holds = false;
    QORListValQORBaseUnknown_var linked;
    QORTPSLinkedObjectsOf<QORITTRS>(component, linked);
    for (int index = 1; index <= linked.Size() && !holds; ++index) {
      QORITTRS_var owner = QORQuery<QORITTRS>(linked[index].get());
      QORListValQORBaseUnknown_var ownerComponents;
      if (!owner || FAILED(owner->GetComponents(&ownerComponents))) continue;
      bool lists = false;
      for (int at = 1; at <= ownerComponents.Size() && !lists; ++at)
        lists = Identity(ownerComponents[at].get()) == Identity(component);
      QORListValQORBaseUnknown_var ownerDimensions;
      holds = lists && QORTPSLinkedObjectsOf<QORITPSAdvDim>(linked[index].get(), ownerDimensions) &&
              AnalyseListOfDimension(ownerDimensions, iStrict);
    }
    if (!holds) return false;
  }
  return true;
}

// Tells whether a surface set, or one linked to it, carries its size. iRecurse opens the
// components of a composite set; the recursive calls pass false, so components are opened one
// level deep only.
bool QORETPSExpertTolWiDRFWnd::DimensionedSize(QORBaseUnknown* iTTRS, bool iRecurse, bool iStrict, bool iArea,
                                               std::vector<QORBaseUnknown*>& ioVisited) {
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  if (!ttrs) return false;
  // Recorded before any recursion, so that sets linked in a circle cannot call each other
  // endlessly.
  ioVisited.push_back(Identity(iTTRS));
  bool result = false;
  int composite = 0;
  ttrs->IsComposite(&composite);
  if (composite) {
    if (CompositeDimensioned(iTTRS, iStrict, iArea)) return true;
    QORListValQORBaseUnknown_var components;
    if (iRecurse && SUCCEEDED(ttrs->GetComponents(&components))) {
      // Starts true and is refuted by the first component without a size; an empty list leaves it
      // true.
      result = true;
      // Without iStrict a set of three or more components is judged by its first two: of five
      // components two are examined, with iStrict all five.
      const int examined = (components.Size() >= 3 && !iStrict) ? 2 : components.Size();
      for (int position = 1; position <= examined; ++position) {
        QORBaseUnknown* component = components[position].get();
        // Components that are not surface sets with the advanced interface are passed over and do
        // not refute the result.
        if (!QORQuery<QORITTRS>(component) || !QORQuery<QORITTRSAdvanced>(component)) continue;
        // Only a component of advanced class 15, 16 or 17 in an area request is analysed strictly
        // and as an area.
        const bool wide =
            iArea && IsOneOf(AdvancedValue(component, &QORITTRSAdvanced::GetAdvancedClass, 0), {15, 16, 17});
        if (!DimensionedSize(component, false, wide, wide, ioVisited)) {
          result = false;
          break;
        }
      }
    }
  } else {
    QORListValQORBaseUnknown_var dimensions;
    result = QORTPSLinkedObjectsOf<QORITPSAdvDim>(iTTRS, dimensions) && dimensions.Size() > 0 &&
             AnalyseListOfDimension(dimensions, false);
  }
  if (!result) {
    // A surface set linked to this one may carry the size; each set is
    // tested once (sets may link each other).
    QORListValQORBaseUnknown_var linked;
    QORTPSLinkedObjectsOf<QORITTRS>(iTTRS, linked);
    for (int position = 1; position <= linked.Size() && !result; ++position) {
      QORBaseUnknown* other = linked[position].get();
      if (std::find(ioVisited.begin(), ioVisited.end(), Identity(other)) != ioVisited.end()) continue;
      // The visited list is shared with the nested call, while component recursion and area
      // handling are switched off for linked sets.
      result = DimensionedSize(other, false, true, false, ioVisited);
    }
  }
  return result;
}

// Looks up the datums of one compartment label, whose parts are separated by dashes. For "A-B" it
// tries "A", and tries "B" only if "A" gave no success.
void QORETPSExpertTolWiDRFWnd::SearchCompartment(const QORUnicodeString& iLabel, QORIUnknownList* iDatums,
                                                 unsigned char* ioFound) {
  const std::u16string label = iLabel.GetUTF16();
  std::size_t dash = label.find(u'-');
  // A label that begins with a dash is not searched at all.
  if (dash == 0) return;
  std::size_t start = 0;
  while (dash != std::u16string::npos) {
    // A dash at the end stops the search before the part in front of it is tried: "A-" searches
    // nothing, and "A-B-" tries only "A".
    if (dash == label.size() - 1) return;
    if (SUCCEEDED(SearchDatumSimpleTTRS(QORUnicodeString(label.substr(start, dash - start)), iDatums, ioFound))) return;
    start = dash + 1;
    dash = label.find(u'-', dash + 1);
  }
  // The part after the last dash, or the whole label when it has no dash.
  if (!*ioFound) SearchDatumSimpleTTRS(QORUnicodeString(label.substr(start)), iDatums, ioFound);
}

// Fills the advice members. The steps build on each other: the size result comes before the
// standard, which may withdraw advice2_, and the perpendicular test comes before advice11_.
HRESULT QORETPSExpertTolWiDRFWnd::Compute() {
  if (computed_) return S_OK;
  // Set before the work, so the work is attempted only once. If the type cannot be read, this call
  // fails, and later calls return S_OK with the members as they stand.
  computed_ = 1;
  QORBaseUnknown* tolerance = GetImpl();
  const bool levelFlag = OlderLevel(tolerance);
  QORTPSExpertToleranceQueries queries;
  int t = -1;
  if (FAILED(queries.GetToleranceType(tolerance, &t))) return E_FAIL;

  // An explicit context takes precedence over the tolerance's first surface set.
  QORBaseUnknown_var ttrs = context_;
  if (!ttrs) {
    QORTPSExpertAnnotationQueries annotationQueries;
    if (FAILED(annotationQueries.GetFirstTTRS(tolerance, ttrs.Out()))) ttrs = nullptr;
  }
  // These presets remain when there is no surface set. Class 6 matches none of the class tests
  // below, and flags 2 has none of the tested bits.
  int ttrsClass = 6, flags = 2;
  bool featureOfSize = false;
  if (ttrs) {
    if (QORITTRS_var asTTRS = QORQuery<QORITTRS>(ttrs)) asTTRS->GetClass(&ttrsClass);
    if (QORITTRSAdvanced_var advanced = QORQuery<QORITTRSAdvanced>(ttrs)) {
      int sizeKind = 0;
      advanced->GetSizeKind(&sizeKind);
      // A set that is not of size kind 1 itself may take the kind of its related set.
      if (sizeKind != 1) {
        QORITTRS_var asTTRS = QORQuery<QORITTRS>(ttrs);
        QORBaseUnknown_var related;
        if (asTTRS && SUCCEEDED(asTTRS->GetRelatedTTRS(related.Out())) && related)
          sizeKind = AdvancedValue(related.get(), &QORITTRSAdvanced::GetSizeKind, sizeKind);
      }
      advanced->GetFlags(&flags);
      if (sizeKind == 1) {
        featureOfSize = true;
      } else if (t == 12 || t == 13) {
        // For types 12 and 13 the components may qualify instead: every one with the advanced
        // interface must have size kind 1. Kinds 1 and 1 qualify, kinds 1 and 0 do not.
        QORITTRS_var asTTRS = QORQuery<QORITTRS>(ttrs);
        QORListValQORBaseUnknown_var components;
        if (asTTRS && SUCCEEDED(asTTRS->GetComponents(&components)) && components.Size() > 0) {
          featureOfSize = true;
          for (int position = 1; position <= components.Size(); ++position)
            if (QORQuery<QORITTRSAdvanced>(components[position].get()) &&
                AdvancedValue(components[position].get(), &QORITTRSAdvanced::GetSizeKind, 0) != 1)
              featureOfSize = false;
        }
      } else if (IsOneOf(t, {32, 33, 34})) {
        featureOfSize = QORTPSIsCanonicallyRespecified(ttrs.get());
      }
    }
    // The listed types skip the size search, which leaves advice2_ and advice4_ untouched.
    if (!IsOneOf(t, {19, 20, 21, 22, 23, 24, 25, 26, 38, 39, 41, 42})) {
      std::vector<QORBaseUnknown*> visited;
      // Types 12, 13 and 27 to 31 look into components, types 12, 13 and 30 do so strictly, and
      // flag bit 0x20000 turns on the area handling.
      const bool dimensioned = DimensionedSize(ttrs.get(), IsOneOf(t, {12, 13, 27, 28, 29, 30, 31}),
                                               IsOneOf(t, {12, 13, 30}), (flags & 0x20000) != 0, visited);
      advice2_ = featureOfSize && dimensioned;
      // 0 means no feature of size, 1 a feature of size without a dimension, 2 one with a
      // dimension. advice2_ is true only in the last case.
      advice4_ = featureOfSize ? (dimensioned ? 2 : 1) : 0;
    }
  }

  QORBaseUnknown_var frame;
  if (FAILED(queries.GetReferenceFrame(tolerance, frame.Out()))) frame = nullptr;
  if (QORITPSReferenceFrame_var reference = QORQuery<QORITPSReferenceFrame>(frame)) {
    QORIUnknownList* datums = nullptr;
    if (FAILED(reference->GetDatums(&datums)) || !datums) {
      advice5_ = 0;
      advice8_ = 0;
    } else {
      // The three label strings belong to this method once returned, so each must be taken over or
      // freed.
      char16_t* labels[3] = {nullptr, nullptr, nullptr};
      reference->GetDatumLabels(&labels[0], &labels[1], &labels[2]);
      for (int compartment = 0; compartment < 3; ++compartment) {
        const QORUnicodeString label = QORTakeWideString(labels[compartment]);
        labels[compartment] = nullptr;
        // The first empty label ends the search. With labels "A", empty and "C", only "A" is
        // searched, and the string of "C" is freed here because no later pass will take it.
        if (label.GetLengthInChar() == 0) {
          for (int rest = compartment + 1; rest < 3; ++rest) QORFreeWideString(labels[rest]);
          break;
        }
        SearchCompartment(label, datums, &compartments_[compartment]);
      }
      advice5_ = compartments_[0] || compartments_[1] || compartments_[2];
      // Types 23 to 26 clear both advices even if datums were found, but compartments_ keeps its
      // values for GetAdvice7.
      if (advice5_ && !IsOneOf(t, {23, 24, 25, 26})) {
        advice8_ = 2;
      } else {
        advice8_ = 0;
        advice5_ = 0;
      }
      // Balances the reference obtained from GetDatums, after the last search that uses the list.
      datums->Release();
    }
  }

  // Stay 0 when either geometry is missing, so the comparisons with 2 below fail.
  int r2 = 0, r3 = 0;
  if (ttrs && frame) {
    QORITTRS_var toleranced = QORQuery<QORITTRS>(ttrs);
    QORTPSExpertAnnotationQueries annotationQueries;
    QORBaseUnknown_var datum;
    QORITTRS_var datumTTRS;
    if (SUCCEEDED(annotationQueries.GetFirstTTRS(frame.get(), datum.Out()))) datumTTRS = QORQuery<QORITTRS>(datum);
    QORMathRGE *first = nullptr, *second = nullptr;
    if (toleranced && datumTTRS && SUCCEEDED(toleranced->GetGeometry(&first)) &&
        SUCCEEDED(datumTTRS->GetGeometry(&second)) && first && second) {
      int code = 0, fourth = 0, fifth = 0;
      // Only the codes are wanted, so the returned object is deleted at once.
      delete QORMathComputeRGE::ComputeRGE(first, second, &code, &r2, &r3, &fourth, &fifth);
    }
    // The geometries are owned here and freed on every path, even if only the first was obtained.
    delete first;
    delete second;
  }

  if (IsOneOf(t, {19, 20, 33, 38, 39})) advice9_ = advice10_ = 1;
  bool perpendicular = false;
  queries.IsPerpendicularDirectionValuated(tolerance, &perpendicular);
  if (perpendicular) advice12_ = 1;
  bool indicator = false;
  // The mask 0x680 combines bits 0x400, 0x200 and 0x80; any one of them is enough.
  if (t == 12 && (flags & 0x680) && IsOneOf(ttrsClass, {1, 3, 5})) indicator = true;
  // For older annotations the type alone does not suffice: the relative geometry must also give
  // code 2. Types 0, 1, 3, 4, 6 and 7 look at r3 only.
  if (ttrsClass == 1 && levelFlag &&
      ((IsOneOf(t, {9, 10, 14, 15, 16, 17, 35, 36}) && (r2 == 2 || r3 == 2)) ||
       (IsOneOf(t, {0, 1, 3, 4, 6, 7}) && r3 == 2)))
    indicator = true;
  // Newer annotations need no geometry code: class 1 or 4 with type 0 to 18, 27 to 31 or 35 to 37
  // is enough.
  if ((ttrsClass == 1 || ttrsClass == 4) && !levelFlag &&
      (IsOneOf(t, {27, 28, 29, 30, 31, 35, 36, 37}) || (t >= 0 && t <= 18)))
    indicator = true;
  if (indicator) {
    advice9_ = 1;
    // Offered only for a feature of size whose perpendicular direction is not already set, so
    // Compute never sets advice11_ together with advice12_.
    if (!perpendicular && featureOfSize) advice11_ = 1;
  }

  QORTPSExpertSetQueries setQueries;
  QORUnicodeString standard;
  setQueries.GetStandardName(tolerance, standard);
  const bool ansi = standard == QORUnicodeString("ANSI");
  if (ansi || standard == QORUnicodeString("ASME")) {
    // Type 12 gets the advice even without a surface set; the other types need one.
    if ((ttrs && IsOneOf(t, {19, 20, 21, 22, 33, 34, 38, 39, 41, 42})) || t == 12) advice1_ = 1;
    // Overrides the size result above; advice4_ keeps its value.
    if (IsOneOf(t, {14, 15, 16, 17, 18, 35, 36, 37})) advice2_ = 0;
  }
  // For "ANSI" only; "ASME" does not set it.
  if (ansi) advice3_ = 1;
  return S_OK;
}

HRESULT QORETPSExpertTolWiDRFWnd::StoredByte(unsigned char iValue, bool* oAdvice) {
  *oAdvice = iValue != 0;
  return S_OK;
}

// Generates the getters of the stored flags. The result of Compute is dropped, so a getter answers
// S_OK even when the tolerance type could not be read.
#define QOR_STORED_BYTE(Number, Member)                                \
  HRESULT QORETPSExpertTolWiDRFWnd::GetAdvice##Number(bool* oAdvice) { \
    if (!oAdvice) return E_FAIL;                                       \
    Compute();                                                         \
    return StoredByte(Member, oAdvice);                                \
  }
QOR_STORED_BYTE(1, advice1_)
QOR_STORED_BYTE(2, advice2_)
QOR_STORED_BYTE(3, advice3_)
QOR_STORED_BYTE(5, advice5_)
QOR_STORED_BYTE(9, advice9_)
QOR_STORED_BYTE(10, advice10_)
QOR_STORED_BYTE(11, advice11_)
QOR_STORED_BYTE(12, advice12_)
#undef QOR_STORED_BYTE

HRESULT QORETPSExpertTolWiDRFWnd::GetAdvice4(int* oAdvice) {
  if (!oAdvice) return E_FAIL;
  // Unlike the generated getters, this one returns the failure of a first Compute, and still
  // writes the stored value.
  HRESULT result = computed_ ? S_OK : Compute();
  *oAdvice = advice4_;
  return result;
}

HRESULT QORETPSExpertTolWiDRFWnd::GetAdvice8(int* oAdvice) {
  if (!oAdvice) return E_FAIL;
  HRESULT result = computed_ ? S_OK : Compute();
  *oAdvice = advice8_;
  return result;
}

// Gives the search result of each compartment, including for types 23 to 26, where GetAdvice5
// answers false.
HRESULT QORETPSExpertTolWiDRFWnd::GetAdvice7(bool* oFirst, bool* oSecond, bool* oThird) {
  if (!oFirst || !oSecond || !oThird) return E_FAIL;
  HRESULT result = computed_ ? S_OK : Compute();
  *oFirst = compartments_[0] != 0;
  *oSecond = compartments_[1] != 0;
  *oThird = compartments_[2] != 0;
  return result;
}

// The qualified call names the adapter's implementation directly, so it does not come back to this
// override.
HRESULT QORETPSExpertTolWiDRFWnd::GetMatCondDatum(QORBaseUnknown* iDatum, int iCompartment, int* oModifier) {
  return QORTPSExpertDRFAdapter::GetMatCondDatum(iDatum, iCompartment, oModifier);
}

// Null is refused, so a context cannot be cleared this way. Once computed_ is set, a new context
// no longer changes the stored advices.
HRESULT QORETPSExpertTolWiDRFWnd::SetContext(QORBaseUnknown* iContext) {
  if (!iContext) return E_INVALIDARG;
  context_ = QORBaseUnknown_var(iContext);
  return S_OK;
}

HRESULT QORETPSExpertTolWiDRFWnd::GetAdvice13(bool* oAdvice) {
  // Written only when true; a null pointer is refused rather than written.
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  // Type -1 matches none of the tests, so if the type is not written the caller's value is left
  // alone.
  int t = -1;
  queries.GetToleranceType(GetImpl(), &t);
  if ((t >= 0 && t <= 8) || IsOneOf(t, {19, 20, 21, 22, 27, 28, 31, 32, 33, 34, 38, 39, 41, 42, 44})) *oAdvice = true;
  return S_OK;
}

// Written only when true, so the caller must preset the flag. It applies to types 0 to 18, 27 to
// 31 and 35 to 37.
HRESULT QORETPSExpertTolWiDRFWnd::GetAdvice14(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  int t = -1, ttrsClass = 6, flags = 2;
  queries.GetToleranceType(GetImpl(), &t);
  queries.GetTTRSClass(GetImpl(), &ttrsClass);
  queries.GetFirstTTRSFlags(GetImpl(), &flags);
  if (!((t >= 0 && t <= 18) || (t >= 27 && t <= 31) || (t >= 35 && t <= 37))) return S_OK;
  if (ttrsClass == 1) {
    bool composite = false;
    QORTPSExpertAnnotationQueries annotationQueries;
    QORBaseUnknown_var first;
    if (SUCCEEDED(annotationQueries.GetFirstTTRS(GetImpl(), first.Out())))
      if (QORITTRS_var asTTRS = QORQuery<QORITTRS>(first)) {
        int value = 0;
        asTTRS->IsComposite(&value);
        composite = value != 0;
      }
    // Class 1 qualifies with any bit of 0x680 or when it is not composite. A composite set with
    // flags 2 leaves the caller's value, since 2 has no bit in the mask.
    if ((flags & 0x680) || !composite) *oAdvice = true;
  } else if (ttrsClass == 3 && (flags & 0x680)) {
    *oAdvice = true;
  }
  return S_OK;
}

// Narrows GetAdvice13 to surface sets whose first component is of class 2. Every other case is
// S_OK with the flag left as it was.
HRESULT QORETPSExpertTolWiDRFWnd::GetAdvice15(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  // A local preset is needed because GetAdvice13 writes only true; the caller's own value could be
  // mistaken for its answer.
  bool first = false;
  GetAdvice13(&first);
  if (!first) return S_OK;
  QORTPSExpertAnnotationQueries annotationQueries;
  QORBaseUnknown_var ttrs;
  if (FAILED(annotationQueries.GetFirstTTRS(GetImpl(), ttrs.Out()))) return S_OK;
  QORITTRS_var asTTRS = QORQuery<QORITTRS>(ttrs);
  QORListValQORBaseUnknown_var components;
  if (!asTTRS || FAILED(asTTRS->GetComponents(&components)) || components.Size() == 0) return S_OK;
  // The first component's class: a surface set's, else a geometric element's.
  int componentClass = 6;
  if (QORITTRS_var component = QORQuery<QORITTRS>(components[1].get()))
    component->GetClass(&componentClass);
  else if (QORIRGE_var element = QORQuery<QORIRGE>(components[1].get()))
    element->GetClass(&componentClass);
  if (componentClass == 2) *oAdvice = true;
  return S_OK;
}

HRESULT QORETPSExpertTolWiDRFWnd::GetAdvice16(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  int t = -1, ttrsClass = 6, advancedClass = 0;
  queries.GetToleranceType(GetImpl(), &t);
  queries.GetTTRSClass(GetImpl(), &ttrsClass);
  queries.GetFirstTTRSAdvancedClass(GetImpl(), &advancedClass);
  // Only class 2 with advanced class 7 gets an answer; otherwise the flag is not written and
  // E_FAIL says so.
  if (ttrsClass != 2 || advancedClass != 7) return E_FAIL;
  *oAdvice = true;
  QORIZEKStandardServices_var service = StandardService();
  // Types 23 and 24 are turned to false when Operation39 confirms. The call still succeeds, so
  // false is a real answer here; without the service it stays true.
  if (service && service->Operation39(GetImpl(), 1) && (t == 23 || t == 24)) *oAdvice = false;
  return S_OK;
}

// The rule depends on the second level of the annotation. A positive answer is S_OK with true;
// otherwise it is E_FAIL and the flag is not written.
HRESULT QORETPSExpertTolWiDRFWnd::GetAdvice17(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  int t = -1;
  queries.GetToleranceType(GetImpl(), &t);
  bool answer = false;
  // Type 44 qualifies by itself only below level 26: at 25 it answers true, at 26 it must pass the
  // shifted profile test.
  if (QORTPSAnnotationSecondLevel(GetImpl()) < 26) {
    answer = IsPatternType(t) || t == 44;
  } else {
    // These types qualify only with the standard's flag set and advanced class 7; a missing
    // service counts as no.
    if (IsOneOf(t, {9, 10, 12, 29, 30})) {
      unsigned char isoFlag = 0;
      int standard = 0, version = 0, advancedClass = 0;
      QORIZEKStandardServices_var service = StandardService();
      queries.GetFirstTTRSAdvancedClass(GetImpl(), &advancedClass);
      answer = service && SUCCEEDED(service->GetObjectStandard(GetImpl(), &standard, &isoFlag, &version)) && isoFlag &&
               advancedClass == 7;
    }
    if (!answer) answer = IsPatternType(t);
    // Otherwise a shifted profile made invalid by an unequal-zone rule; an
    // answer the caller already holds true is not given again.
    if (!answer) {
      // The caller's flag is read here, so it must be initialised before the call.
      if (*oAdvice) return E_FAIL;
      answer = QORTPSIsShiftedProfileOfUnequalZone(GetImpl());
    }
  }
  if (!answer) return E_FAIL;
  *oAdvice = true;
  return S_OK;
}

HRESULT QORETPSExpertTolWiDRFWnd::GetAdvice19(bool* oAdvice) {
  // Written only when true; the result stays E_FAIL in every case, as the
  // callers of this advice expect.
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  int t = -1, ttrsClass = 6;
  queries.GetToleranceType(GetImpl(), &t);
  queries.GetTTRSClass(GetImpl(), &ttrsClass);
  // The class preset 6 differs from 2, so a pattern type whose class is not written still gets
  // true.
  if ((IsPatternType(t) || t == 44) && ttrsClass != 2) *oAdvice = true;
  return E_FAIL;
}

HRESULT QORETPSExpertTolWiDRFWnd::GetAdvice20(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  int t = -1, advancedClass = 0;
  queries.GetToleranceType(GetImpl(), &t);
  queries.GetFirstTTRSAdvancedClass(GetImpl(), &advancedClass);
  // The advanced class preset 0 passes this test, so only a class that was read as 7 excludes a
  // pattern type.
  if (!IsPatternType(t) || advancedClass == 7) return E_FAIL;
  *oAdvice = true;
  return S_OK;
}

HRESULT QORETPSExpertTolWiDRFWnd::GetAdvice21(bool* oAdvice) {
  if (!oAdvice) return E_FAIL;
  QORTPSExpertToleranceQueries queries;
  int first = 0, second = 0, third = 0;
  // The query's result is passed back as it is, so the caller can tell a failed read from a frame
  // without customization. One nonzero value of the three is enough for true.
  HRESULT result = queries.GetRefFrameCustomization(GetImpl(), &first, &second, &third);
  if (SUCCEEDED(result) && (first || second || third)) *oAdvice = true;
  return result;
}
