/*
 * Keeps a reference frame in memory: setters fill the owner's containers, and one facet per
 * interface reads them back. QueryOwnInterface hands out a facet while its bit in frameRoles_ is
 * set and passes other requests on to the annotation base class. Facet methods record the call in
 * frameCalls_ before they check anything, so refused calls are logged too. They read the owner on
 * each call, so a setter used after a facet was handed out still changes its answers. Failures
 * registered in failures_ are consulted through Fails.
 */
#include "QORTPSReferenceFrameObject.h"

#include <new>

#include "QORITPSMaterialCondition.h"
#include "QORITPSOrientationCstOnly.h"
#include "QORITPSReferenceFrame.h"
#include "QORITPSSituationFeatures.h"
#include "QORIUnknownListImpl.h"
#include "QORIZEKReferenceFrame.h"
#include "QORWideString.h"

class QORTPSReferenceFrameObject::ReferenceFrameFacet
    : public QORFacet<QORITPSReferenceFrame, QORTPSReferenceFrameObject> {
 public:
  using QORFacet::QORFacet;
  // Assigns the compartment's whole list to the caller's list, replacing what was in it. On an
  // error return the caller's list is left as it was.
  HRESULT GetCompartmentDatums(int iCompartment, QORListValQORBaseUnknown_var* oDatums) override {
    owner().frameCalls_.Record("QORITPSReferenceFrame", "GetCompartmentDatums", iCompartment);
    if (!oDatums) return E_POINTER;
    // The number indexes compartmentDatums_ directly, so this test has to come before the read.
    if (!IsCompartment(iCompartment)) return E_INVALIDARG;
    if (owner().Fails("GetCompartmentDatums", iCompartment)) return E_FAIL;
    *oDatums = owner().compartmentDatums_[iCompartment];
    return S_OK;
  }
  HRESULT GetCompartmentValue(int iCompartment, int* oValue) override {
    owner().frameCalls_.Record("QORITPSReferenceFrame", "GetCompartmentValue", iCompartment);
    if (!oValue) return E_POINTER;
    if (!IsCompartment(iCompartment)) return E_INVALIDARG;
    if (owner().Fails("GetCompartmentValue", iCompartment)) return E_FAIL;
    *oValue = owner().compartmentValues_[iCompartment];
    return S_OK;
  }
  // Builds a new list on every call. The caller receives one reference to it and must release it.
  HRESULT GetDatums(QORIUnknownList** oDatums) override {
    owner().frameCalls_.Record("QORITPSReferenceFrame", "GetDatums");
    if (!oDatums) return E_POINTER;
    *oDatums = nullptr;
    // The out pointer is already null here, so a registered failure leaves the caller with null
    // and not with a stale pointer.
    if (owner().Fails("GetDatums")) return E_FAIL;
    QORIUnknownListImpl* impl = new (std::nothrow) QORIUnknownListImpl();
    if (!impl) return E_OUTOFMEMORY;
    QORIUnknownList* list = nullptr;
    // The query adds a reference for list, and the Release below drops the one from creation,
    // leaving exactly the caller's. If the query yields nothing, that Release ends the object.
    impl->QueryInterface(IID_QORIUnknownList, reinterpret_cast<void**>(&list));
    impl->Release();
    if (!list) return E_OUTOFMEMORY;
    unsigned index = 0;
    // Positions passed to Add start at 0 and follow the order of AddDatum calls, while
    // compartments and situation features count from 1.
    for (const QORBaseUnknown_var& datum : owner().datums_) list->Add(index++, datum.get());
    *oDatums = list;
    return S_OK;
  }
  // Needs all three out pointers, even if the caller wants one label. A compartment without a
  // label is no error: its pointer stays null and the result is still S_OK.
  HRESULT GetDatumLabels(char16_t** oPrimary, char16_t** oSecondary, char16_t** oTertiary) override {
    owner().frameCalls_.Record("QORITPSReferenceFrame", "GetDatumLabels");
    if (!oPrimary || !oSecondary || !oTertiary) return E_POINTER;
    // Slot 0 is padding, so that a compartment number indexes outs and labels_ alike: outs[2] is
    // oSecondary and receives labels_[2].
    char16_t** outs[4] = {nullptr, oPrimary, oSecondary, oTertiary};
    for (int compartment = 1; compartment <= 3; ++compartment) *outs[compartment] = nullptr;
    if (owner().Fails("GetDatumLabels")) return E_FAIL;
    for (int compartment = 1; compartment <= 3; ++compartment)
      if (owner().labels_[compartment]) *outs[compartment] = QORAllocWideString(*owner().labels_[compartment]);
    return S_OK;
  }
};

class QORTPSReferenceFrameObject::SituationFeaturesFacet
    : public QORFacet<QORITPSSituationFeatures, QORTPSReferenceFrameObject> {
 public:
  using QORFacet::QORFacet;
  // The count may have been fixed by SetSituationFeatureCount, so it need not match the number of
  // features GetSituationFeatureTTRS can return.
  HRESULT GetNumberOfSituationFeatures(int iKind, int iCompartment, int* oCount) override {
    owner().frameCalls_.Record("QORITPSSituationFeatures", "GetNumberOfSituationFeatures", iKind, iCompartment);
    if (!oCount) return E_POINTER;
    if (!IsCompartment(iCompartment)) return E_INVALIDARG;
    if (owner().Fails("GetNumberOfSituationFeatures", iCompartment)) return E_FAIL;
    *oCount = owner().SituationFeatureCount(iKind, iCompartment);
    return S_OK;
  }
  // iIndex counts from 1. With two features stored for a kind and compartment, 1 and 2 succeed,
  // while 0 and 3 give E_INVALIDARG. The kind must match exactly here; kind 0 does not stand for
  // all kinds as it does in SituationFeatureCount.
  HRESULT GetSituationFeatureTTRS(int iKind, int iCompartment, int iIndex, QORBaseUnknown** oTTRS) override {
    owner().frameCalls_.Record("QORITPSSituationFeatures", "GetSituationFeatureTTRS", iKind, iCompartment, iIndex);
    if (!oTTRS) return E_POINTER;
    *oTTRS = nullptr;
    if (!IsCompartment(iCompartment)) return E_INVALIDARG;
    if (owner().Fails("GetSituationFeatureTTRS", iCompartment)) return E_FAIL;
    // Uses find because operator[] would add an empty list for each pair asked about. The
    // reference handed out below is taken by a temporary and detached, so the caller must release
    // it.
    auto found = owner().situationFeatures_.find({iKind, iCompartment});
    if (found == owner().situationFeatures_.end() || iIndex < 1 || iIndex > found->second.Size()) return E_INVALIDARG;
    *oTTRS = QORBaseUnknown_var(found->second[iIndex]).Detach();
    return S_OK;
  }
};

class QORTPSReferenceFrameObject::OrientationCstOnlyFacet
    : public QORFacet<QORITPSOrientationCstOnly, QORTPSReferenceFrameObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsOrientationConstraintOnly(int iCompartment, int* oOnly) override {
    owner().frameCalls_.Record("QORITPSOrientationCstOnly", "IsOrientationConstraintOnly", iCompartment);
    if (!oOnly) return E_POINTER;
    if (!IsCompartment(iCompartment)) return E_INVALIDARG;
    if (owner().Fails("IsOrientationConstraintOnly", iCompartment)) return E_FAIL;
    *oOnly = owner().orientationOnly_[iCompartment];
    return S_OK;
  }
};

// Looks compartments up in the materials_ map and does not use IsCompartment: a number is valid
// once SetMaterialCondition has been called for it. Registered failures are tested first, so
// E_FAIL wins over E_INVALIDARG for an unknown compartment.
class QORTPSReferenceFrameObject::MaterialConditionFacet
    : public QORFacet<QORITPSMaterialCondition, QORTPSReferenceFrameObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetNumberOfDatums(int iCompartment, int* oCount) override {
    owner().frameCalls_.Record("QORITPSMaterialCondition", "GetNumberOfDatums", iCompartment);
    if (!oCount) return E_POINTER;
    if (owner().Fails("GetNumberOfDatums", iCompartment)) return E_FAIL;
    auto found = owner().materials_.find(iCompartment);
    if (found == owner().materials_.end()) return E_INVALIDARG;
    *oCount = found->second.count;
    // S_FALSE is a success code, so SUCCEEDED accepts it; the count has been written in both
    // cases.
    return found->second.answersFalse ? S_FALSE : S_OK;
  }
  HRESULT GetDatumMaterialCondition(int iCompartment, int iDatum, int* oModifier) override {
    owner().frameCalls_.Record("QORITPSMaterialCondition", "GetDatumMaterialCondition", iCompartment, iDatum);
    if (!oModifier) return E_POINTER;
    if (owner().Fails("GetDatumMaterialCondition", iCompartment)) return E_FAIL;
    auto found = owner().materials_.find(iCompartment);
    if (found == owner().materials_.end() || iDatum < 1 || iDatum > found->second.count) return E_INVALIDARG;
    // A modifier stored for this very datum wins; otherwise datum 1 gets firstModifier and later
    // ones 0. After SetMaterialCondition(1, 2, 5, false) with no stored modifiers, datum 1 gives
    // 5, datum 2 gives 0, and datum 3 was already refused by the range test.
    auto given = owner().datumModifiers_.find({iCompartment, iDatum});
    if (given != owner().datumModifiers_.end())
      *oModifier = given->second;
    else
      *oModifier = iDatum == 1 ? found->second.firstModifier : 0;
    return S_OK;
  }
  // A frame has no modifier of its own (its datums carry them).
  HRESULT GetMaterialCondition(int iIndex, int* oModifier) override {
    owner().frameCalls_.Record("QORITPSMaterialCondition", "GetMaterialCondition", iIndex);
    if (!oModifier) return E_POINTER;
    return E_INVALIDARG;
  }
};

// Overrides nothing: it exists so that a query for the interface succeeds when the role bit is
// set.
class QORTPSReferenceFrameObject::ZEKReferenceFrameFacet
    : public QORFacet<QORIZEKReferenceFrame, QORTPSReferenceFrameObject> {
 public:
  using QORFacet::QORFacet;
};

QORTPSReferenceFrameObject::QORTPSReferenceFrameObject() : QORTPSAnnotation("QORTPSReferenceFrame", QORTPSRole::TPS) {}

// Feeds GetDatums alone. The compartment lists are separate, so a datum that belongs to a
// compartment must also go through AddCompartmentDatum.
void QORTPSReferenceFrameObject::AddDatum(QORBaseUnknown* iDatum) { datums_.Append(QORBaseUnknown_var(iDatum)); }

// A number that IsCompartment rejects is dropped silently, as in the other setters with this
// guard.
void QORTPSReferenceFrameObject::AddCompartmentDatum(int iCompartment, QORBaseUnknown* iDatum) {
  if (IsCompartment(iCompartment)) compartmentDatums_[iCompartment].Append(QORBaseUnknown_var(iDatum));
}

void QORTPSReferenceFrameObject::SetCompartmentValue(int iCompartment, int iValue) {
  if (IsCompartment(iCompartment)) compartmentValues_[iCompartment] = iValue;
}

void QORTPSReferenceFrameObject::SetCompartmentLabel(int iCompartment, const QORUnicodeString& iLabel) {
  if (IsCompartment(iCompartment)) labels_[iCompartment] = iLabel;
}

// Stores under any compartment number, but the facet refuses numbers that fail IsCompartment, so
// such entries cannot be read through it.
void QORTPSReferenceFrameObject::AddSituationFeature(int iKind, int iCompartment, QORBaseUnknown* iTTRS) {
  situationFeatures_[{iKind, iCompartment}].Append(QORBaseUnknown_var(iTTRS));
}

void QORTPSReferenceFrameObject::SetSituationFeatureCount(int iKind, int iCompartment, int iCount) {
  situationCounts_[{iKind, iCompartment}] = iCount;
}

void QORTPSReferenceFrameObject::SetOrientationConstraintOnly(int iCompartment, int iOnly) {
  if (IsCompartment(iCompartment)) orientationOnly_[iCompartment] = iOnly;
}

// Replaces the compartment's earlier record as a whole; entries in datumModifiers_ stay and still
// take precedence.
void QORTPSReferenceFrameObject::SetMaterialCondition(int iCompartment, int iDatumCount, int iFirstModifier,
                                                      bool iAnswersFalse) {
  materials_[iCompartment] = Material{iDatumCount, iFirstModifier, iAnswersFalse};
}

void QORTPSReferenceFrameObject::AddHashEntry(const QORUnicodeString& iKey, QORBaseUnknown* iDatum,
                                              std::initializer_list<const char*> iModifiers) {
  QORListValQORUnicodeString modifiers;
  for (const char* modifier : iModifiers) modifiers.Append(QORUnicodeString(modifier));
  AddHashEntry(iKey, iDatum, modifiers);
}

// Entries keep the order of the calls, and a repeated key adds a second entry without replacing
// the first.
void QORTPSReferenceFrameObject::AddHashEntry(const QORUnicodeString& iKey, QORBaseUnknown* iDatum,
                                              const QORListValQORUnicodeString& iModifiers) {
  hashEntries_.push_back(HashEntry{iKey, QORBaseUnknown_var(iDatum), iModifiers});
}

// A failure stored under compartment 0 hits the operation for every compartment. One stored as
// {"GetCompartmentValue", 2} fails compartment 2 and lets 1 and 3 through.
bool QORTPSReferenceFrameObject::Fails(const std::string& iOperation, int iCompartment) const {
  return failures_.count({iOperation, 0}) != 0 || (iCompartment != 0 && failures_.count({iOperation, iCompartment}));
}

// A fixed count for the exact pair wins over counting; otherwise kind 0 sums all kinds. With 2
// features under {1, 1} and 3 under {2, 1}, kind 0 gives 5. Fixing {2, 1} at 7 makes kind 2 answer
// 7, but kind 0 still answers 5 because it sums stored features.
int QORTPSReferenceFrameObject::SituationFeatureCount(int iKind, int iCompartment) const {
  auto set = situationCounts_.find({iKind, iCompartment});
  if (set != situationCounts_.end()) return set->second;
  int count = 0;
  for (const auto& [key, features] : situationFeatures_)
    if (key.second == iCompartment && (iKind == 0 || key.first == iKind)) count += features.Size();
  return count;
}

// Gives null for an annotation that is not a reference frame.
QORTPSReferenceFrameObject* QORTPSReferenceFrameObject::FromObject(QORBaseUnknown* iObject) {
  return dynamic_cast<QORTPSReferenceFrameObject*>(QORTPSAnnotation::From(iObject));
}

HRESULT QORTPSReferenceFrameObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSReferenceFrame && (frameRoles_ & RoleReferenceFrame))
    return ProvideFacet<ReferenceFrameFacet>(oObject);
  if (iid == IID_QORITPSSituationFeatures && (frameRoles_ & RoleSituationFeatures))
    return ProvideFacet<SituationFeaturesFacet>(oObject);
  if (iid == IID_QORITPSOrientationCstOnly && (frameRoles_ & RoleOrientationCstOnly))
    return ProvideFacet<OrientationCstOnlyFacet>(oObject);
  if (iid == IID_QORITPSMaterialCondition && (frameRoles_ & RoleMaterialCondition))
    return ProvideFacet<MaterialConditionFacet>(oObject);
  if (iid == IID_QORIZEKReferenceFrame && (frameRoles_ & RoleZEKReferenceFrame))
    return ProvideFacet<ZEKReferenceFrameFacet>(oObject);
  return QORTPSAnnotation::QueryOwnInterface(iid, oObject);
}
