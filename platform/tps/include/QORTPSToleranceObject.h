// Stand-in of a geometric tolerance of the annotation model: an annotation
// (QORTPSAnnotation: attributes, surface sets, set...) of a tolerance's late
// type that a test gives the tolerance's own interfaces.
//
// Each interface is answered through a facet only once its role is given
// (SetToleranceAnswers, or a setter below): QORITPSToleranceZone (value by
// index, zone form), QORITPSCompositeTolerance (second and third segment
// values), QORITPSAssociatedRefFrame (the frame, held with a reference),
// QORITPSDynamicProfile (three flags), QORITPSShiftedProfileTolerance
// (presence only), QORITPSTolerancePerUnitBasisRestrictiveValue (a value),
// QORITPSUnitBasisRefinement (flag and value type), QORITPSToleranceUnitBasisValue
// (length and width), QORITPSProjectedToleranceZone (a length) and
// QORITPSMaterialCondition (the tolerance's own modifiers by index; it has no
// datum compartments: E_INVALIDARG). Every call received is recorded
// (ToleranceCalls) and any operation can be made to fail by name (Fail:
// E_FAIL).
#pragma once

#include <map>
#include <set>
#include <string>

#include "QORStandInCalls.h"
#include "QORTPSAnnotation.h"
#include "QORVar.h"

class QORTPSToleranceObject : public QORTPSAnnotation {
 public:
  enum ToleranceRole : unsigned {
    RoleToleranceZone = 1u << 0,
    RoleCompositeTolerance = 1u << 1,
    RoleAssociatedRefFrame = 1u << 2,
    RoleDynamicProfile = 1u << 3,
    RoleShiftedProfile = 1u << 4,
    RoleRestrictiveValue = 1u << 5,
    RoleUnitBasisRefinement = 1u << 6,
    RoleUnitBasisValue = 1u << 7,
    RoleProjectedZone = 1u << 8,
    RoleMaterialCondition = 1u << 9,
    RoleSemanticGDT = 1u << 10,
  };

  // A tolerance of the late type (for example "QORTPSToleranceWithDRF").
  explicit QORTPSToleranceObject(const char* iLateType);

  void SetToleranceAnswers(unsigned iRoles) { toleranceRoles_ = iRoles; }
  void GiveToleranceRole(unsigned iRoles) { toleranceRoles_ |= iRoles; }
  unsigned ToleranceAnswers() const { return toleranceRoles_; }

  // QORITPSToleranceZone: the value of an index (an index without value
  // fails with E_INVALIDARG) and the zone form (0 unless set).
  void SetZoneValue(int iIndex, double iValue);
  void SetZoneForm(int iForm);
  // QORITPSCompositeTolerance.
  void SetSegmentValues(double iSecond, double iThird);
  // QORITPSAssociatedRefFrame: the frame (null: the tolerance has none, the
  // query answers S_OK with null).
  void SetReferenceFrame(QORBaseUnknown* iFrame);
  // QORITPSDynamicProfile.
  void SetDynamicProfileFlags(int iFirst, int iSecond, int iThird);
  // QORITPSTolerancePerUnitBasisRestrictiveValue.
  void SetRestrictiveValue(double iValue);
  // QORITPSUnitBasisRefinement.
  void SetUnitBasisRefinement(unsigned char iFlag, int iValueType);
  // QORITPSToleranceUnitBasisValue.
  void SetUnitBasisValues(double iLength, double iWidth);
  // QORITPSProjectedToleranceZone.
  void SetProjectedLength(double iLength);
  // QORITPSMaterialCondition: the modifier at an index (another index fails
  // with E_INVALIDARG).
  void SetMaterialConditionAt(int iIndex, int iModifier);
  // QORIZEKSemanticGDT: with a reference frame or not, the type code and the
  // secondary type code.
  void SetSemanticGDT(bool iWithDRF, int iType, int iSecondary = 0) {
    GiveToleranceRole(RoleSemanticGDT);
    withDRF_ = iWithDRF;
    semanticType_ = iType;
    secondaryType_ = iSecondary;
  }

  void Fail(const std::string& iOperation) { failures_.insert(iOperation); }
  bool Fails(const std::string& iOperation) const { return failures_.count(iOperation) != 0; }

  const QORStandInCalls& ToleranceCalls() const { return toleranceCalls_; }
  void ClearToleranceCalls() { toleranceCalls_.Clear(); }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SemanticGDTFacet;
  bool withDRF_ = false;
  int semanticType_ = 0;
  int secondaryType_ = 0;
  class ToleranceZoneFacet;
  class CompositeToleranceFacet;
  class AssociatedRefFrameFacet;
  class DynamicProfileFacet;
  class ShiftedProfileFacet;
  class RestrictiveValueFacet;
  class UnitBasisRefinementFacet;
  class UnitBasisValueFacet;
  class ProjectedZoneFacet;
  class MaterialConditionFacet;

  unsigned toleranceRoles_ = 0;
  std::map<int, double> zoneValues_;
  int zoneForm_ = 0;
  double segments_[2] = {0.0, 0.0};
  QORBaseUnknown_var frame_;
  int dynamicFlags_[3] = {0, 0, 0};
  double restrictiveValue_ = 0.0;
  unsigned char refinementFlag_ = 0;
  int refinementValueType_ = 0;
  double unitBasis_[2] = {0.0, 0.0};
  double projectedLength_ = 0.0;
  std::map<int, int> materialConditions_;
  std::set<std::string> failures_;
  QORStandInCalls toleranceCalls_;
};
