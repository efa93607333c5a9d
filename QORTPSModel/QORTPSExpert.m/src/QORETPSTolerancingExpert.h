// The tolerancing expert: for one toleranced surface set, and optionally the
// surface set of a reference frame, which kinds of specification are
// admissible, as an admissible-tolerance record.
//
// The rule checks and the expert advisor build it on their own storage and
// call its operations directly; it is also the component created by name
// "QORETPSTolerancingExpert", answering QORITPSTolerancingExpert through a tie.
//
// The Set... operations read once everything the rules test (the analysis,
// QORETPSTolerancingExpertAnalysis.cpp); ComputeTolerances applies the rules
// with a reference frame (QORETPSTolerancingExpertFrameRules.cpp) or without
// one (QORETPSTolerancingExpertRules.cpp).
#pragma once

#include <initializer_list>

#include "QORExtensionMacros.h"
#include "QORITPSTolerancingExpert.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORMathLine.h"
#include "QORTPSExpertTolerances.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

class QORETPSTolerancingExpert : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETPSTolerancingExpert)
 public:
  QORETPSTolerancingExpert();
  ~QORETPSTolerancingExpert() override;
  QORETPSTolerancingExpert(const QORETPSTolerancingExpert&) = delete;
  QORETPSTolerancingExpert& operator=(const QORETPSTolerancingExpert&) = delete;

  HRESULT SetTolerancedFeature(QORITTRS* iTTRS);
  HRESULT SetReferenceFrameTTRS(QORITTRS* iReferenceFrame);
  HRESULT ComputeTolerances();
  HRESULT GetTolerances(QORTPSExpertTolerances* oTolerances);
  HRESULT SetTolerancedFeatureComponents(QORITTRS* iTTRS);
  HRESULT ComputeInclinationTolerance();
  HRESULT SetToleranceText(const QORUnicodeString& iText, const int* iLevel);
  bool IsTolerancedFeatureHighLevel();

  // ---- the analysis of the surface sets -----------------------------------
  HRESULT AnalyseTolerancedFeature(QORITTRS* iTTRS);
  HRESULT AnalyseTolerancedFeatureComponents(QORITTRS* iTTRS);
  HRESULT AnalyseReferenceFrame(QORITTRS* iReferenceFrame);
  // The angle of the cone that the first element of a simple surface set lies
  // on. E_INVALIDARG for a null handle, E_FAIL when it lies on no cone.
  HRESULT ComputeConeAngle(QORITTRS_var iTTRS, double& oAngle);
  // Whether the lines of components 1 and 2 meet, the one of advanced class 3
  // being the reference; E_FAIL when neither is of advanced class 3.
  HRESULT DoComponentLinesMeet(bool& oMeet);
  // Whether an element of the toleranced surface set is of class 2.
  bool HasRGEOfClass2();

  // ---- state, for diagnostics ---------------------------------------------
  QORITTRS* TolerancedTTRS() const { return toleranced_; }
  QORITTRS* ReferenceFrameTTRS() const { return referenceFrame_; }
  int TolerancedClass() const { return class_; }
  int Composite() const { return composite_; }
  unsigned FeatureBits() const { return bits_; }
  int OwnAssociationCase() const { return ownCase_; }
  int AdvancedClass() const { return advancedClass_; }
  int Multiplicity() const { return multiplicity_; }
  int ReferenceClass() const { return referenceClass_; }
  int ReferenceComposite() const { return referenceComposite_; }
  int ReferenceAssociationCase() const { return referenceCase_; }
  int ReferenceAdvancedClass() const { return referenceAdvancedClass_; }
  bool IsComputed() const { return computed_ != 0; }
  // Components 1 to 3.
  int ComponentNotSimple(int iComponent) const { return notSimple_[iComponent - 1]; }
  int ComponentAdvancedClass(int iComponent) const { return componentClass_[iComponent - 1]; }
  const QORMathLine& ComponentLine(int iComponent) const { return lines_[iComponent - 1]; }
  bool MaterialModifier() const { return materialModifier_ != 0; }
  bool HighLevel() const { return highLevel_ != 0; }
  bool SameConeAngle() const { return sameConeAngle_ != 0; }
  bool Iso1101Option() const { return iso1101_ != 0; }

 private:
  void ResetTolerancedFeature();
  // Holds the toleranced set and reads its class and composite indicator.
  void StoreTolerancedTTRS(QORITTRS* iTTRS);
  // Feature bits, advanced class, multiplicity and own association case.
  void ReadAdvancedCodes(QORITTRSAdvanced* iAdvanced);
  void ComputeIso1101Option();
  // The geometry of a simple component, written into the line as its class
  // says; false when the component gives no geometry.
  static bool ReadComponentLine(QORITTRS* iComponent, QORMathLine& ioLine);
  // The rules with and without a reference frame.
  void ApplyRulesWithReferenceFrame();
  void ApplyGroup(int iGroup);
  void AddAxisToPlaneFlags();
  void ApplyComponentExpertRules();
  void ApplyRulesWithoutReferenceFrame();
  void ApplyFeatureRulesWithoutFrame();
  void ApplyComponentRulesWithoutFrame();
  void AddInclinedAxesFlags(int iVariant);
  void AddTorusRadiiFlags();
  void ApplyToleranceSchemaRules();

  // Record helpers: flags set to 1; by the ISO 1101:2012 option; when no
  // material modifier applies.
  void Set(std::initializer_list<int> iFlags);
  void SetByOption(std::initializer_list<int> iWithout, std::initializer_list<int> iWith);
  void SetUnmodified(std::initializer_list<int> iFlags);
  bool Has(unsigned iBits) const { return (bits_ & iBits) != 0; }
  bool Surface() const { return Has(0x4000) || composite_ == 0; }
  bool Bit4() const { return Has(4); }
  // Whether lines 1 and 2 meet as DoComponentLinesMeet answers (false on failure).
  bool LinesMeet();

  QORITTRS* toleranced_ = nullptr;
  QORITTRS* referenceFrame_ = nullptr;
  int class_ = 6;
  int composite_ = 0;
  unsigned bits_ = 0;
  int ownCase_ = 0;
  int advancedClass_ = 0;
  int multiplicity_ = 0;
  int referenceClass_ = 6;
  int referenceComposite_ = 0;
  int referenceCase_ = 0;
  int referenceAdvancedClass_ = 0;
  QORTPSExpertTolerances result_;
  unsigned char computed_ = 0;
  int notSimple_[3] = {1, 1, 1};
  int componentClass_[3] = {0, 0, 0};
  QORMathLine lines_[3];
  unsigned char materialModifier_ = 0;
  QORUnicodeString text_;
  unsigned char highLevel_ = 0;
  unsigned char sameConeAngle_ = 0;
  unsigned char iso1101_ = 0;
};
