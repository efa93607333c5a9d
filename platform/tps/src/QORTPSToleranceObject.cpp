/*
 * Plays a tolerance annotation that can offer several tolerance interfaces at once. Each setter
 * here first gives the role that belongs to its data and then stores the value. QueryOwnInterface
 * offers a facet when the matching bit in toleranceRoles_ is set, and that facet reads the owner's
 * fields. The facets log their calls in the owner's toleranceCalls_, so the order of calls across
 * interfaces is kept.
 */
#include "QORTPSToleranceObject.h"

#include "QORITPSDimensionInterfaces.h"
#include "QORITPSMaterialCondition.h"
#include "QORIZEKSemanticGDT.h"

#include "QORITPSToleranceInterfaces.h"

class QORTPSToleranceObject::ToleranceZoneFacet : public QORFacet<QORITPSToleranceZone, QORTPSToleranceObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetValue(int iIndex, double* oValue) override {
    owner().toleranceCalls_.Record("QORITPSToleranceZone", "GetValue", iIndex);
    if (!oValue) return E_POINTER;
    // Failures are looked up by the bare operation name, without the interface. One made for
    // "GetValue" therefore hits this getter and the one of RestrictiveValueFacet alike.
    if (owner().Fails("GetValue")) return E_FAIL;
    auto found = owner().zoneValues_.find(iIndex);
    // An index that was never set is an invalid argument, not a zero value, and the output stays
    // untouched.
    if (found == owner().zoneValues_.end()) return E_INVALIDARG;
    *oValue = found->second;
    return S_OK;
  }
  HRESULT GetZoneForm(int* oForm) override {
    owner().toleranceCalls_.Record("QORITPSToleranceZone", "GetZoneForm");
    if (!oForm) return E_POINTER;
    if (owner().Fails("GetZoneForm")) return E_FAIL;
    *oForm = owner().zoneForm_;
    return S_OK;
  }
};

class QORTPSToleranceObject::CompositeToleranceFacet
    : public QORFacet<QORITPSCompositeTolerance, QORTPSToleranceObject> {
 public:
  using QORFacet::QORFacet;
  // The array starts at the second segment: it sits at index 0 and the third at index 1, the order
  // in which SetSegmentValues stores them.
  HRESULT GetSecondSegmentValue(double* oValue) override { return Segment("GetSecondSegmentValue", 0, oValue); }
  HRESULT GetThirdSegmentValue(double* oValue) override { return Segment("GetThirdSegmentValue", 1, oValue); }

 private:
  // The name passed in serves both the log and the failure lookup, so it must match the public
  // method.
  HRESULT Segment(const char* iOperation, int iIndex, double* oValue) {
    owner().toleranceCalls_.Record("QORITPSCompositeTolerance", iOperation);
    if (!oValue) return E_POINTER;
    if (owner().Fails(iOperation)) return E_FAIL;
    *oValue = owner().segments_[iIndex];
    return S_OK;
  }
};

class QORTPSToleranceObject::AssociatedRefFrameFacet
    : public QORFacet<QORITPSAssociatedRefFrame, QORTPSToleranceObject> {
 public:
  using QORFacet::QORFacet;
  // The output is cleared before the failure lookup, so a failing call leaves null behind. With no
  // frame set the answer is S_OK and null, which means callers must test the pointer as well as
  // the result.
  HRESULT GetReferenceFrame(QORBaseUnknown** oFrame) override {
    owner().toleranceCalls_.Record("QORITPSAssociatedRefFrame", "GetReferenceFrame");
    if (!oFrame) return E_POINTER;
    *oFrame = nullptr;
    if (owner().Fails("GetReferenceFrame")) return E_FAIL;
    // The owner keeps its own reference in frame_; the AddRef gives the caller a separate one to
    // release.
    if (owner().frame_) {
      *oFrame = owner().frame_.get();
      (*oFrame)->AddRef();
    }
    return S_OK;
  }
};

class QORTPSToleranceObject::DynamicProfileFacet : public QORFacet<QORITPSDynamicProfile, QORTPSToleranceObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetFirstFlag(int* oFlag) override { return Flag("GetFirstFlag", 0, oFlag); }
  HRESULT GetSecondFlag(int* oFlag) override { return Flag("GetSecondFlag", 1, oFlag); }
  HRESULT GetThirdFlag(int* oFlag) override { return Flag("GetThirdFlag", 2, oFlag); }

 private:
  // The index follows SetDynamicProfileFlags: after flags 1, 0, 1 the second getter reads index 1
  // and writes 0.
  HRESULT Flag(const char* iOperation, int iIndex, int* oFlag) {
    owner().toleranceCalls_.Record("QORITPSDynamicProfile", iOperation);
    if (!oFlag) return E_POINTER;
    if (owner().Fails(iOperation)) return E_FAIL;
    *oFlag = owner().dynamicFlags_[iIndex];
    return S_OK;
  }
};

// Has no methods beyond the interface itself, so the role shows only in whether the query
// succeeds. No setter below gives this role.
class QORTPSToleranceObject::ShiftedProfileFacet
    : public QORFacet<QORITPSShiftedProfileTolerance, QORTPSToleranceObject> {
 public:
  using QORFacet::QORFacet;
};

// Records the call and answers a failure made by name, or writes the value.
#define QOR_TOLERANCE_ANSWER(Itf, Operation, Out, Value)            \
  owner().toleranceCalls_.Record(#Itf, #Operation);                \
  if (!(Out)) return E_POINTER;                                     \
  if (owner().Fails(#Operation)) return E_FAIL;                     \
  *(Out) = (Value);

class QORTPSToleranceObject::RestrictiveValueFacet
    : public QORFacet<QORITPSTolerancePerUnitBasisRestrictiveValue, QORTPSToleranceObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetValue(double* oValue) override {
    // The macro expands to several statements and brings its own final semicolon, so it must not
    // stand as the body of an unbraced if. It returns only on error; on success control reaches
    // the S_OK after it.
    QOR_TOLERANCE_ANSWER(QORITPSTolerancePerUnitBasisRestrictiveValue, GetValue, oValue, owner().restrictiveValue_)
    return S_OK;
  }
};

class QORTPSToleranceObject::UnitBasisRefinementFacet
    : public QORFacet<QORITPSUnitBasisRefinement, QORTPSToleranceObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetRefinementFlag(unsigned char* oFlag) override {
    QOR_TOLERANCE_ANSWER(QORITPSUnitBasisRefinement, GetRefinementFlag, oFlag, owner().refinementFlag_)
    return S_OK;
  }
  HRESULT GetRefinementValueType(int* oType) override {
    QOR_TOLERANCE_ANSWER(QORITPSUnitBasisRefinement, GetRefinementValueType, oType, owner().refinementValueType_)
    return S_OK;
  }
};

class QORTPSToleranceObject::UnitBasisValueFacet
    : public QORFacet<QORITPSToleranceUnitBasisValue, QORTPSToleranceObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetValues(double* oLength, double* oWidth) override {
    // Only the length pointer is required, since the macro checks just that one. A null width
    // pointer is accepted and skipped, and on an error neither value is written.
    QOR_TOLERANCE_ANSWER(QORITPSToleranceUnitBasisValue, GetValues, oLength, owner().unitBasis_[0])
    if (oWidth) *oWidth = owner().unitBasis_[1];
    return S_OK;
  }
};

class QORTPSToleranceObject::ProjectedZoneFacet
    : public QORFacet<QORITPSProjectedToleranceZone, QORTPSToleranceObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetLength(double* oLength) override {
    QOR_TOLERANCE_ANSWER(QORITPSProjectedToleranceZone, GetLength, oLength, owner().projectedLength_)
    return S_OK;
  }
};

class QORTPSToleranceObject::MaterialConditionFacet
    : public QORFacet<QORITPSMaterialCondition, QORTPSToleranceObject> {
 public:
  using QORFacet::QORFacet;
  // No datum data is kept, so a valid pointer gets E_INVALIDARG and a null one E_POINTER; the
  // output is not written in either case. GetDatumMaterialCondition answers the same way.
  HRESULT GetNumberOfDatums(int iCompartment, int* oCount) override {
    owner().toleranceCalls_.Record("QORITPSMaterialCondition", "GetNumberOfDatums", iCompartment);
    return oCount ? E_INVALIDARG : E_POINTER;
  }
  HRESULT GetDatumMaterialCondition(int iCompartment, int iDatum, int* oModifier) override {
    owner().toleranceCalls_.Record("QORITPSMaterialCondition", "GetDatumMaterialCondition", iCompartment, iDatum);
    return oModifier ? E_INVALIDARG : E_POINTER;
  }
  // The one getter here backed by stored data: it finds what SetMaterialConditionAt put under the
  // same index, and gives E_INVALIDARG for an index without an entry.
  HRESULT GetMaterialCondition(int iIndex, int* oModifier) override {
    owner().toleranceCalls_.Record("QORITPSMaterialCondition", "GetMaterialCondition", iIndex);
    if (!oModifier) return E_POINTER;
    if (owner().Fails("GetMaterialCondition")) return E_FAIL;
    auto found = owner().materialConditions_.find(iIndex);
    if (found == owner().materialConditions_.end()) return E_INVALIDARG;
    *oModifier = found->second;
    return S_OK;
  }
};
#undef QOR_TOLERANCE_ANSWER

QORTPSToleranceObject::QORTPSToleranceObject(const char* iLateType) : QORTPSAnnotation(iLateType) {}

// The role must be given along with the value, because without it QueryOwnInterface does not offer
// the facet that reads the value. Setting an index again overwrites its value.
void QORTPSToleranceObject::SetZoneValue(int iIndex, double iValue) {
  GiveToleranceRole(RoleToleranceZone);
  zoneValues_[iIndex] = iValue;
}

// Shares its role with SetZoneValue. When only the form has been set, the facet is available but
// its GetValue answers E_INVALIDARG for each index.
void QORTPSToleranceObject::SetZoneForm(int iForm) {
  GiveToleranceRole(RoleToleranceZone);
  zoneForm_ = iForm;
}

void QORTPSToleranceObject::SetSegmentValues(double iSecond, double iThird) {
  GiveToleranceRole(RoleCompositeTolerance);
  segments_[0] = iSecond;
  segments_[1] = iThird;
}

// A null frame is accepted: the role is still given, and GetReferenceFrame then succeeds with a
// null output.
void QORTPSToleranceObject::SetReferenceFrame(QORBaseUnknown* iFrame) {
  GiveToleranceRole(RoleAssociatedRefFrame);
  frame_ = QORBaseUnknown_var(iFrame);
}

void QORTPSToleranceObject::SetDynamicProfileFlags(int iFirst, int iSecond, int iThird) {
  GiveToleranceRole(RoleDynamicProfile);
  dynamicFlags_[0] = iFirst;
  dynamicFlags_[1] = iSecond;
  dynamicFlags_[2] = iThird;
}

void QORTPSToleranceObject::SetRestrictiveValue(double iValue) {
  GiveToleranceRole(RoleRestrictiveValue);
  restrictiveValue_ = iValue;
}

// Both values belong to one role and are replaced together, so a caller changing one must pass the
// other again.
void QORTPSToleranceObject::SetUnitBasisRefinement(unsigned char iFlag, int iValueType) {
  GiveToleranceRole(RoleUnitBasisRefinement);
  refinementFlag_ = iFlag;
  refinementValueType_ = iValueType;
}

void QORTPSToleranceObject::SetUnitBasisValues(double iLength, double iWidth) {
  GiveToleranceRole(RoleUnitBasisValue);
  unitBasis_[0] = iLength;
  unitBasis_[1] = iWidth;
}

void QORTPSToleranceObject::SetProjectedLength(double iLength) {
  GiveToleranceRole(RoleProjectedZone);
  projectedLength_ = iLength;
}

void QORTPSToleranceObject::SetMaterialConditionAt(int iIndex, int iModifier) {
  GiveToleranceRole(RoleMaterialCondition);
  materialConditions_[iIndex] = iModifier;
}
// These getters do not consult the failures made by name. IsWithDRF returns its flag directly and
// has no way to report an error, while the two type getters leave the result code to
// QORHandOutValue.
class QORTPSToleranceObject::SemanticGDTFacet : public QORFacet<QORIZEKSemanticGDT, QORTPSToleranceObject> {
 public:
  using QORFacet::QORFacet;
  bool IsWithDRF() override {
    owner().toleranceCalls_.Record("QORIZEKSemanticGDT", "IsWithDRF");
    return owner().withDRF_;
  }
  HRESULT GetToleranceType(int* oType) override {
    owner().toleranceCalls_.Record("QORIZEKSemanticGDT", "GetToleranceType");
    return QORHandOutValue(owner().semanticType_, oType);
  }
  HRESULT GetSecondaryTypeCode(int* oCode) override {
    owner().toleranceCalls_.Record("QORIZEKSemanticGDT", "GetSecondaryTypeCode");
    return QORHandOutValue(owner().secondaryType_, oCode);
  }
};

// Both the identifier and the role bit must match. After SetProjectedLength(5.0) alone, a request
// for the projected zone gets its facet and GetLength gives 5.0, whereas a request for the
// composite tolerance falls through to QORTPSAnnotation. A new facet needs its own role bit and a
// line here before the final return.
HRESULT QORTPSToleranceObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKSemanticGDT && (toleranceRoles_ & RoleSemanticGDT))
    return ProvideFacet<SemanticGDTFacet>(oObject);
  if (iid == IID_QORITPSToleranceZone && (toleranceRoles_ & RoleToleranceZone))
    return ProvideFacet<ToleranceZoneFacet>(oObject);
  if (iid == IID_QORITPSCompositeTolerance && (toleranceRoles_ & RoleCompositeTolerance))
    return ProvideFacet<CompositeToleranceFacet>(oObject);
  if (iid == IID_QORITPSAssociatedRefFrame && (toleranceRoles_ & RoleAssociatedRefFrame))
    return ProvideFacet<AssociatedRefFrameFacet>(oObject);
  if (iid == IID_QORITPSDynamicProfile && (toleranceRoles_ & RoleDynamicProfile))
    return ProvideFacet<DynamicProfileFacet>(oObject);
  if (iid == IID_QORITPSShiftedProfileTolerance && (toleranceRoles_ & RoleShiftedProfile))
    return ProvideFacet<ShiftedProfileFacet>(oObject);
  if (iid == IID_QORITPSTolerancePerUnitBasisRestrictiveValue && (toleranceRoles_ & RoleRestrictiveValue))
    return ProvideFacet<RestrictiveValueFacet>(oObject);
  if (iid == IID_QORITPSUnitBasisRefinement && (toleranceRoles_ & RoleUnitBasisRefinement))
    return ProvideFacet<UnitBasisRefinementFacet>(oObject);
  if (iid == IID_QORITPSToleranceUnitBasisValue && (toleranceRoles_ & RoleUnitBasisValue))
    return ProvideFacet<UnitBasisValueFacet>(oObject);
  if (iid == IID_QORITPSProjectedToleranceZone && (toleranceRoles_ & RoleProjectedZone))
    return ProvideFacet<ProjectedZoneFacet>(oObject);
  if (iid == IID_QORITPSMaterialCondition && (toleranceRoles_ & RoleMaterialCondition))
    return ProvideFacet<MaterialConditionFacet>(oObject);
  return QORTPSAnnotation::QueryOwnInterface(iid, oObject);
}
