// Stand-in of a datum reference frame of the annotation model (late type
// "QORTPSReferenceFrame"): an annotation (QORTPSAnnotation, its own surface
// sets through QORITPS) that a test gives its datums, compartments,
// situation features, material conditions and the entries of its table of
// datums and modifiers.
//
// It answers, each through a facet that a test can switch off
// (SetFrameAnswers): QORITPSReferenceFrame, QORITPSSituationFeatures,
// QORITPSOrientationCstOnly, QORITPSMaterialCondition and
// QORIZEKReferenceFrame. Every call received through them is recorded
// (FrameCalls, with its arguments), and any of them can be made to fail
// (Fail: E_FAIL, for one compartment or for every call).
//
// Compartments 1, 2 and 3 exist for the frame's datums, values, labels,
// situation features and orientation constraints (empty, 0, none, 0, 0 unless
// set); for material conditions only the compartments given with
// SetMaterialCondition exist: asking for another fails with E_INVALIDARG.
// The count of situation features of kind 0 is that of every kind of the
// compartment unless set.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "QORListValQORUnicodeString.h"
#include "QORStandInCalls.h"
#include "QORTPSAnnotation.h"
#include "QORUnicodeString.h"

class QORTPSReferenceFrameObject : public QORTPSAnnotation {
 public:
  enum FrameRole : unsigned {
    RoleReferenceFrame = 1u << 0,
    RoleSituationFeatures = 1u << 1,
    RoleOrientationCstOnly = 1u << 2,
    RoleMaterialCondition = 1u << 3,
    RoleZEKReferenceFrame = 1u << 4,
    RoleAllFrame = 0x1Fu,
  };

  QORTPSReferenceFrameObject();

  void SetFrameAnswers(unsigned iRoles) { frameRoles_ = iRoles; }
  unsigned FrameAnswers() const { return frameRoles_; }

  // GetDatums: the frame's datums in order (held with a reference).
  void AddDatum(QORBaseUnknown* iDatum);
  // GetCompartmentDatums, GetCompartmentValue, GetDatumLabels.
  void AddCompartmentDatum(int iCompartment, QORBaseUnknown* iDatum);
  void SetCompartmentValue(int iCompartment, int iValue);
  void SetCompartmentLabel(int iCompartment, const QORUnicodeString& iLabel);
  // Situation features of a kind (1 point, 2 line, 3 plane) in a compartment,
  // in index order; SetSituationFeatureCount makes the count of a kind
  // (0 included) answer a given number.
  void AddSituationFeature(int iKind, int iCompartment, QORBaseUnknown* iTTRS);
  void SetSituationFeatureCount(int iKind, int iCompartment, int iCount);
  void SetOrientationConstraintOnly(int iCompartment, int iOnly);
  // A compartment of the material conditions: its datum count, the modifier
  // of its first datum (the others have 0), and whether GetNumberOfDatums
  // answers S_FALSE.
  void SetMaterialCondition(int iCompartment, int iDatumCount, int iFirstModifier, bool iAnswersFalse = false);
  // The modifier of one datum (from 1) of a compartment given with
  // SetMaterialCondition; it replaces the first-datum rule for that datum.
  void SetDatumMaterialCondition(int iCompartment, int iDatum, int iModifier) {
    datumModifiers_[{iCompartment, iDatum}] = iModifier;
  }
  // An entry of the table of datums and modifiers, in table order. The
  // service hands out copies (QORTPSDRFHashComp); the frame's own entries
  // are not counted among the live ones.
  struct HashEntry {
    QORUnicodeString key;
    QORBaseUnknown_var datum;
    QORListValQORUnicodeString modifiers;
  };
  void AddHashEntry(const QORUnicodeString& iKey, QORBaseUnknown* iDatum,
                    std::initializer_list<const char*> iModifiers);
  void AddHashEntry(const QORUnicodeString& iKey, QORBaseUnknown* iDatum, const QORListValQORUnicodeString& iModifiers);
  const std::vector<HashEntry>& HashEntries() const { return hashEntries_; }

  // The operation (by name) fails with E_FAIL: for one compartment, or for
  // every call with 0.
  void Fail(const std::string& iOperation, int iCompartment = 0) { failures_.insert({iOperation, iCompartment}); }
  bool Fails(const std::string& iOperation, int iCompartment = 0) const;

  const QORStandInCalls& FrameCalls() const { return frameCalls_; }
  void ClearFrameCalls() { frameCalls_.Clear(); }

  // The frame behind an object (null when the object is not one).
  static QORTPSReferenceFrameObject* FromObject(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ReferenceFrameFacet;
  class SituationFeaturesFacet;
  class OrientationCstOnlyFacet;
  class MaterialConditionFacet;
  class ZEKReferenceFrameFacet;
  struct Material {
    int count = 0;
    int firstModifier = 0;
    bool answersFalse = false;
  };
  static bool IsCompartment(int iCompartment) { return iCompartment >= 1 && iCompartment <= 3; }
  int SituationFeatureCount(int iKind, int iCompartment) const;

  unsigned frameRoles_ = RoleAllFrame;
  QORListValQORBaseUnknown_var datums_;
  QORListValQORBaseUnknown_var compartmentDatums_[4];
  int compartmentValues_[4] = {0, 0, 0, 0};
  std::optional<QORUnicodeString> labels_[4];
  std::map<std::pair<int, int>, QORListValQORBaseUnknown_var> situationFeatures_;
  std::map<std::pair<int, int>, int> situationCounts_;
  int orientationOnly_[4] = {0, 0, 0, 0};
  std::map<int, Material> materials_;
  std::map<std::pair<int, int>, int> datumModifiers_;
  std::vector<HashEntry> hashEntries_;
  std::set<std::pair<std::string, int>> failures_;
  QORStandInCalls frameCalls_;
};
