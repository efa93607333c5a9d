// The advisor tolerancing engine of a surface set (late type QORMmrTTRS),
// answered through its basic-object adapter: which kinds of specification are
// admissible on the set, alone or against a reference frame (the context), in
// the ISO or the ASME reading.
#pragma once

#include <initializer_list>

#include "QORExtensionMacros.h"
#include "QORITPSAdvisorTolerancingEngine.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORRawCollint.h"
#include "QORTPSExpertTolerances.h"

class QORIZEKTTRS;
struct DRFElementLists;

class QORETPSAdvTolerancingEngine : public QORITPSAdvisorTolerancingEngine {
  QOR_DECLARE_CLASS(QORETPSAdvTolerancingEngine)
 public:
  QORETPSAdvTolerancingEngine();
  ~QORETPSAdvTolerancingEngine() override;

  HRESULT SetStandardMode(int iMode) override;
  HRESULT SetContext(QORBaseUnknown* iReferenceFrame) override;
  HRESULT ComputeTolerances(QORRawCollint* iFeatureTypes) override;
  HRESULT GetTolerances(QORTPSExpertTolerances* oTolerances, bool iWithOthers) override;
  HRESULT GetFilteredTolerances(QORTPSExpertTolerances* oTolerances, int iFilter) override;

  // ---- helpers of the dispatcher and the rules ----------------------------
  // Fills the ASME-2018 cell from the annotation set of the surface set's
  // document (only with a mode cell and while the cell is absent).
  void ReadAsme2018Applied();
  // Fills the versioning cell (1 for a versioning level of 25 or more) while absent.
  void ReadTTRSVersioning();
  // The admissible kinds that every surface set of the list admits in this
  // engine's mode and context, folded into the first record.
  void ComputeForTTRSList(QORListValQORBaseUnknown_var& iTTRSList);
  // The first surface set of the datum when one is given, else of the
  // context (a reference for the caller). E_FAIL without a context, for a
  // null out-pointer, or when any step gives nothing.
  HRESULT GetDatumTTRS(QORBaseUnknown** oTTRS, const QORBaseUnknown_var& iDatum = QORBaseUnknown_var());
  // Evaluates one feature type into the records.
  HRESULT ComputeForFeatureType(int iFeatureType);

  // Same-size tests over the members of the surface set (1 or 0).
  int HaveSameConeAngle(QORListValQORBaseUnknown_var& iMembers);
  int HaveSameCylTabSlotDistance(QORListValQORBaseUnknown_var& iMembers);
  int HaveSameElongPinHoleSize(QORListValQORBaseUnknown_var& iMembers);
  int HaveSameRectPinHoleSize(QORListValQORBaseUnknown_var& iMembers);
  int HaveSameRectRoundPinHoleSize(QORListValQORBaseUnknown_var& iMembers);
  int HaveSameTabSlotDistance(QORListValQORBaseUnknown_var& iMembers);
  int HaveSameAngularTabSlotAngle(QORListValQORBaseUnknown_var& iMembers);
  int HaveSameThreadSize(QORListValQORBaseUnknown_var& iMembers);
  int HaveSameThreadDesignation(QORListValQORBaseUnknown_var& iMembers);
  int AreCoplanar(QORListValQORBaseUnknown_var& iMembers);
  // Whether the surface set is a composite planar set of faces lying in one
  // plane with one orientation.
  bool HaveCoplanarComponentFaces();

  // ---- state, for diagnostics ---------------------------------------------
  const int* StandardModeCell() const { return standardMode_; }
  QORBaseUnknown* Context() const { return context_; }
  QORBaseUnknown* PreviousContext() const { return previousContext_; }
  const QORTPSExpertTolerances* FirstRecord() const { return first_; }
  const QORTPSExpertTolerances* SecondRecord() const { return second_; }
  const QORTPSExpertTolerances* ThirdRecord() const { return third_; }
  const int* Asme2018Cell() const { return asme2018_; }
  const int* VersioningCell() const { return versioning_; }

 private:
  // The rules without a reference frame, by feature type.
  void ApplyRuleWithoutContext(int iFeatureType, QORIZEKTTRS* iTTRS, int iFirstCode, int iClass, int iBits,
                               int iSubtype, int iOwnCase, QORListValQORBaseUnknown_var& iMembers);
  void ApplyBitRule(int iFeatureType, QORIZEKTTRS* iTTRS, int iBits);
  void ApplyFeatureType28(QORIZEKTTRS* iTTRS, int iBits);
  void ApplyFeatureType32(QORIZEKTTRS* iTTRS, int iBits, int iSubtype);
  void ApplyFeatureType48();
  void CheckSameChamferSize(QORListValQORBaseUnknown_var& iMembers);
  // A113 when the surface set is a chamfer.
  void ChamferTest(QORBaseUnknown* iTTRS);
  void AnalyseFeatureType42(int iOwnCase, QORListValQORBaseUnknown_var& iMembers);
  void HandleFeatureType72WithoutContext(QORListValQORBaseUnknown_var& iMembers);
  void HandleFeatureType54WithoutContext(int iClass, QORListValQORBaseUnknown_var& iMembers);
  void HandleToriWithoutContext(const int iFlags[4], QORListValQORBaseUnknown_var& iMembers);
  // The frame's analysis; fills the association code, the datum lists and
  // the reference-frame variants.
  HRESULT AnalyseReferenceFrame(QORIZEKTTRS* iTTRS, int* oAssociationCase, QORListValQORBaseUnknown_var& oLocation,
                                QORListValQORBaseUnknown_var& oOrientation, QORRawCollint& oVariants);
  // The annotation set of the surface set's document, with a reference.
  HRESULT FindAnnotationSet(QORBaseUnknown** oSet);
  void FreeDRFElementLists();

  bool Iso() const { return standardMode_ && *standardMode_ == 0; }
  bool Asme() const { return standardMode_ && *standardMode_ == 1; }
  // Set flags of the first and of the second result record.
  void SetFirstFlags(int iFlag) { first_->Set(iFlag); }
  void SetSecondFlags(int iFlag) { second_->Set(iFlag); }
  void SetFirstFlags(std::initializer_list<int> iFlags) {
    for (int flag : iFlags) first_->Set(flag);
  }
  void SetSecondFlags(std::initializer_list<int> iFlags) {
    for (int flag : iFlags) second_->Set(flag);
  }

  int* standardMode_ = nullptr;
  QORBaseUnknown* context_ = nullptr;
  QORBaseUnknown* previousContext_ = nullptr;
  QORTPSExpertTolerances* first_ = nullptr;
  QORTPSExpertTolerances* second_ = nullptr;
  QORTPSExpertTolerances* third_ = nullptr;
  DRFElementLists* drfElements_ = nullptr;
  int* asme2018_ = nullptr;
  int* versioning_ = nullptr;
};
