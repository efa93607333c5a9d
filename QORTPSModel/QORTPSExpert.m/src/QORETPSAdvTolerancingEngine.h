// The advisor tolerancing engine of a surface set (late type QORMmrTTRS),
// answered through its basic-object adapter: which kinds of specification are
// admissible on the set, alone or against a reference frame (the context), in
// the ISO or the ASME reading.
#pragma once

#include <functional>
#include <initializer_list>

#include "QORExtensionMacros.h"
#include "QORITPSAdvisorTolerancingEngine.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORRawCollint.h"
#include "QORTPSExpertTolerances.h"

#include "QORIZEKTTRS.h"
#include "QORMathPlane.h"
#include "QORRawCollPV.h"
#include "QORSysSimpleHashTable.h"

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

  // ---- reference-frame analysis -------------------------------------------
  // The frame's analysis: fills the association code, the location and
  // orientation datum lists and the reference-frame variants.
  HRESULT AnalyseReferenceFrame(QORIZEKTTRS* iTTRS, int* oAssociationCase, QORListValQORBaseUnknown_var& oLocation,
                                QORListValQORBaseUnknown_var& oOrientation, QORRawCollint& oVariants);
  // Its detailed path, through the frame's table of datums and modifiers.
  HRESULT AnalyseDegreesOfFreedom(QORIZEKTTRS* iTTRS, int* oAssociationCase, QORListValQORBaseUnknown_var& oLocation,
                                  QORListValQORBaseUnknown_var& oOrientation, QORRawCollint& oVariants);
  // The ISO reading of the table's modifiers into the two datum lists.
  HRESULT AnalyseDatumModifiers(const QORSysSimpleHashTable& iTable, QORListValQORBaseUnknown_var& ioLocation,
                                QORListValQORBaseUnknown_var& ioOrientation);
  // The association code of the surface set against a list of datum surface sets.
  HRESULT ComputeAssociationCase(QORBaseUnknown* iTTRS, const QORListValQORBaseUnknown_var& iDatums, int* oCode);
  // 1 when the code is one of the class set of the class (0 spherical ... 5 complex).
  static bool IsInClassSet(int iCode, int iClass);

  // ---- reference-frame element lists --------------------------------------
  // Replaces the element lists by those of the datums (none for an empty list).
  void BuildDRFElementLists(const QORListValQORBaseUnknown_var& iDatums);
  HRESULT AddDRFElements(const QORListValQORBaseUnknown_var& iDatums, QORRawCollPV& ioPoints, QORRawCollPV& ioLines,
                         QORRawCollPV& ioPlanes);
  void FreeDRFElementLists();
  const DRFElementLists* DRFElements() const { return drfElements_; }
  // The median plane of a surface set of feature type 37 with two components.
  HRESULT ComputeMedianPlane(const QORBaseUnknown_var& iTTRS, QORMathPlane& oPlane);
  // Whether the line of the second surface set is parallel to the plane of the first.
  bool IsLineParallelToPlane(const QORIZEKTTRS_var& iPlaneTTRS, const QORIZEKTTRS_var& iLineTTRS);

  // ---- predicates on the toleranced set against the element lists ----------
  bool IsAxisOnDRFLine(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines);
  bool IsAxisOnTwoDRFPlanes(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPlanes);
  bool IsAxisThroughTwoDRFPoints(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPoints);
  bool IsAxisPerpendicularToDRF(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines, const QORRawCollPV& iPlanes);
  bool IsAxisParallelToDRF(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines, const QORRawCollPV& iPlanes);
  bool IsRevoluteAxisInDRFPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPlanes);
  bool IsDRFPointInTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPoints);
  bool IsDRFPlaneOnTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPlanes);
  bool IsDRFLineInTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines);
  bool AreTwoDRFLinesInTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines);
  bool AreDRFPointAndLineInTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPoints, const QORRawCollPV& iLines);
  bool AreThreeDRFPointsInTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPoints);
  bool IsDRFPerpendicularToTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines, const QORRawCollPV& iPlanes);
  bool IsDRFParallelToTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines, const QORRawCollPV& iPlanes);
  bool IsCenterOnDRFPoint(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPoints);
  bool IsCenterOnDRFLine(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines);
  bool IsCenterOnTwoDRFPlanes(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPlanes);
  bool IsCenterOnDRFLineAndPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines, const QORRawCollPV& iPlanes);
  bool IsCenterOnTwoDRFLines(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines);
  bool IsCenterOnThreeDRFPlanes(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPlanes);

  // The precision of the surface set's model (0 linear, 1 angular); false
  // when the model gives none.
  bool ReadModelPrecision(int iType, double& oValue);

  // ---- steps shared by the handlers ----------------------------------------
  // The material-modifier test of the frame: whether it is marked, and the result.
  HRESULT IsDRFWithoutMaterialModifier(bool* oMarked);
  // Its forms: M (marked and a success), M (2018) (ASME against a 2009
  // revision only), M (marked).
  bool PassesMaterialModifierTest();
  bool PassesMaterialModifierTest2018();
  bool IsMaterialModifierTestMarked();
  // The plane-and-axis test (the datum as the plane, the set as the line)
  // and its reversed form.
  bool PlaneAndAxisTest(QORIZEKTTRS* iTTRS, const QORListValQORBaseUnknown_var& iLocation);
  bool PlaneAndAxisTestReversed(QORIZEKTTRS* iTTRS, const QORListValQORBaseUnknown_var& iLocation);
  // A213 while the surface set's versioning level is below 25 (or unknown).
  void VersioningGate();
  // Frees the element lists and keeps in the first record only the
  // tolerances with a reference frame of the variants left.
  void ReferenceFrameTail(QORRawCollint& ioVariants);
  // Bit 0x4000 gives the flag numbers of a rule, bit 4 alone each number
  // plus one: the offset to add, 0 or 1; -1 when neither bit is set.
  static int FlagOffsetOfBits(int iBits) { return (iBits & 0x4000) ? 0 : (iBits & 0x4) ? 1 : -1; }

  // ---- state, for diagnostics ---------------------------------------------
  const int* StandardModeCell() const { return standardMode_; }
  QORBaseUnknown* Context() const { return context_; }
  QORBaseUnknown* PreviousContext() const { return previousContext_; }
  const QORTPSExpertTolerances* FirstRecord() const { return first_; }
  const QORTPSExpertTolerances* SecondRecord() const { return second_; }
  const QORTPSExpertTolerances* ThirdRecord() const { return third_; }
  const int* Asme2018Cell() const { return asme2018_; }
  const int* VersioningCell() const { return versioning_; }

  // The rule of one feature type against the context, from the frame's
  // analysis (the dispatcher's last step).
  void ApplyRuleWithContext(int iFeatureType, QORIZEKTTRS* iTTRS, int iClass, int iBits, int iSubtype,
                            int iAssociationCase, QORListValQORBaseUnknown_var& iLocation,
                            QORListValQORBaseUnknown_var& iOrientation, QORRawCollint& iVariants,
                            QORListValQORBaseUnknown_var& iMembers);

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
  // The code against the orientation datum list when the analysis gave none.
  void ApplyAssociationFallback(QORIZEKTTRS* iTTRS, int& ioAssociationCase,
                                const QORListValQORBaseUnknown_var& iOrientation);
  // The handlers of the axis feature types against the context.
  void HandleFeatureType23(QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase, QORListValQORBaseUnknown_var& iLocation,
                           QORListValQORBaseUnknown_var& iOrientation, QORRawCollint& iVariants);
  void HandleFeatureType24(QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase, QORListValQORBaseUnknown_var& iLocation,
                           QORListValQORBaseUnknown_var& iOrientation, QORRawCollint& iVariants);
  void HandleFeatureType25(QORIZEKTTRS* iTTRS, int iAssociationCase, QORListValQORBaseUnknown_var& iLocation,
                           QORListValQORBaseUnknown_var& iOrientation, QORRawCollint& iVariants);
  void HandleFeatureTypes49And50(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase,
                                 QORListValQORBaseUnknown_var& iLocation, QORListValQORBaseUnknown_var& iOrientation,
                                 QORRawCollint& iVariants);
  // What types 23, 24 and 25 share.
  void HandleCylindricalFeatureType(int iFeatureType, QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase,
                                    QORListValQORBaseUnknown_var& iLocation, QORListValQORBaseUnknown_var& iOrientation,
                                    QORRawCollint& iVariants);
  // The rules against a frame decided by the class set of the code.
  void ApplyClassSetRule(int iFeatureType, QORIZEKTTRS* iTTRS, int iClass, int iSubtype, int iAssociationCase,
                         const QORListValQORBaseUnknown_var& iOrientation, QORListValQORBaseUnknown_var& iMembers);
  // The centre rules of feature types 21 and 46.
  void ApplyCentreRule21(QORIZEKTTRS* iTTRS, int iAssociationCase, QORListValQORBaseUnknown_var& iLocation,
                         QORRawCollint& iVariants);
  void ApplyCentreRule46(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase,
                         QORListValQORBaseUnknown_var& iLocation, QORRawCollint& iVariants);
  // The handlers of the other feature types against the context.
  using Datums = QORListValQORBaseUnknown_var;
  void HandleFeatureType20(QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase, Datums& iLocation,
                           Datums& iOrientation, QORRawCollint& iVariants);
  void HandleFeatureType22(QORIZEKTTRS* iTTRS, int iAssociationCase, Datums& iLocation, Datums& iOrientation,
                           QORRawCollint& iVariants);
  void HandleFeatureType26(QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase, Datums& iLocation,
                           Datums& iOrientation, QORRawCollint& iVariants);
  void HandleFeatureTypes27And85(QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase, Datums& iLocation,
                                 Datums& iOrientation, QORRawCollint& iVariants);
  void HandleFeatureType28(QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase, Datums& iLocation,
                           Datums& iOrientation, QORRawCollint& iVariants);
  void HandleRevoluteAxis(int iFeatureType, QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase, Datums& iLocation,
                          Datums& iOrientation, QORRawCollint& iVariants);
  void HandleFeatureType35(QORIZEKTTRS* iTTRS, int iAssociationCase, Datums& iLocation, Datums& iOrientation,
                           QORRawCollint& iVariants);
  void HandleFeatureType36(QORIZEKTTRS* iTTRS, int iAssociationCase, Datums& iLocation, Datums& iOrientation,
                           QORRawCollint& iVariants);
  void HandleFeatureType37(QORIZEKTTRS* iTTRS, int iAssociationCase, Datums& iLocation, Datums& iOrientation,
                           QORRawCollint& iVariants);
  void HandlePrismaticPlane(int iFeatureType, QORIZEKTTRS* iTTRS, int iAssociationCase, Datums& iLocation,
                            Datums& iOrientation, QORRawCollint& iVariants);
  void HandleFeatureType47(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase, Datums& iLocation,
                           Datums& iOrientation, QORRawCollint& iVariants);
  void HandleFeatureType48(QORIZEKTTRS* iTTRS, int iAssociationCase, Datums& iLocation, Datums& iOrientation,
                           QORRawCollint& iVariants);
  void HandleFeatureType51(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase, Datums& iLocation,
                           Datums& iOrientation, QORRawCollint& iVariants);
  void HandleFeatureType52(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase, Datums& iLocation,
                           Datums& iOrientation, QORRawCollint& iVariants);
  void HandleFeatureTypes53And54(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase, Datums& iLocation,
                                 Datums& iOrientation, QORRawCollint& iVariants);
  void HandleFeatureType55(int iClass, int iAssociationCase);
  void HandleFeatureTypes59And61(int iClass, int iAssociationCase);
  void HandleFeatureType64(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase, Datums& iLocation,
                           Datums& iOrientation, QORRawCollint& iVariants, Datums& iMembers);
  void HandleFeatureType65(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase, Datums& iLocation,
                           Datums& iOrientation, QORRawCollint& iVariants, Datums& iMembers);
  // Types 66 and 73 (planar), 67 to 69 (cylindrical), 71 and 72 (revolute).
  void HandlePlanarGroup(int iFeatureType, QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase, Datums& iLocation,
                         Datums& iOrientation, QORRawCollint& iVariants, Datums& iMembers);
  void HandleAxisGroup(int iFeatureType, QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase, Datums& iLocation,
                       Datums& iOrientation, QORRawCollint& iVariants, Datums& iMembers);
  void AxisGroupLocationRule(QORIZEKTTRS* iTTRS, int iCode, bool iSecondFlags);
  void AxisGroupOrientationRule(QORIZEKTTRS* iTTRS, bool iWithParallel);
  void HandleFeatureType70(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase, Datums& iLocation,
                           Datums& iOrientation, QORRawCollint& iVariants, Datums& iMembers);
  void HandleFeatureTypes76To79(int iClass, int iAssociationCase, Datums& iMembers);
  // The rules of types 45 and 63 without a context, by the members.
  void HandleFeatureType45(QORIZEKTTRS* iTTRS, int iClass, int iBits, Datums& iMembers);
  void HandleFeatureType63(int iClass, int iBits, Datums& iMembers);
  // The handler run once more against the orientation datums when they give
  // another code or are not the location datums; true when it ran.
  using SecondListRun = std::function<void(int, Datums&, Datums&, QORRawCollint&)>;
  bool RunSecondListPass(QORIZEKTTRS* iTTRS, int iAssociationCase, const Datums& iLocation,
                         const Datums& iOrientation, const SecondListRun& iRun);
  // Builds the element lists from the location datums; true when there are lists.
  bool BuildLists(const Datums& iLocation);
  // ISO, the plane-and-axis test holds, and the axis lies in a datum plane.
  bool RevoluteAxisInPlaneIso(QORIZEKTTRS* iTTRS, const Datums& iLocation);
  // The handlers' guard: the first and second records and the mode cell.
  bool HandlerRecordsPresent() const { return first_ && second_ && standardMode_; }
  // Whether the handler runs itself once more against the orientation datum
  // list, and with which code.
  bool NeedsSecondListPass(QORIZEKTTRS* iTTRS, int iAssociationCase, const QORListValQORBaseUnknown_var& iLocation,
                           const QORListValQORBaseUnknown_var& iOrientation, int* oPassCase);
  // The annotation set of the surface set's document, with a reference.
  HRESULT FindAnnotationSet(QORBaseUnknown** oSet);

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
  // While a computation runs: a computation led back to this engine through
  // members (a member list that contains the set, directly or further down)
  // is refused rather than run inside the one that holds the records.
  bool computing_ = false;
};
