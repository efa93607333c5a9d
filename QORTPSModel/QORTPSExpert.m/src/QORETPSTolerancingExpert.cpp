/*
 * Holds one toleranced surface set, optionally a reference frame, and the record of admissible
 * specifications computed for them. Each Set operation that the interface offers clears computed_,
 * so GetTolerances answers only after a compute call that follows the last change.
 * ComputeTolerances chooses the rules by whether a frame is held; ComputeInclinationTolerance
 * fills the same record from the three components read by SetTolerancedFeatureComponents. The
 * toleranced set has to be given before the frame, because the analysis of the frame derives the
 * association case between the two only when a toleranced set is already held.
 */
#include "QORETPSTolerancingExpert.h"

#include "QORComponentFactory.h"
#include "QORGetEnv.h"
#include "QORITTRS.h"
#include "QORIZEKStandardServices.h"
#include "QORTPSPurify.h"
#include "QORTTRSBaseServices.h"

QOR_DEFINE_CLASS(QORETPSTolerancingExpert, QORComponent, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORETPSTolerancingExpert")
QOR_DEFINE_TIE(QORITPSTolerancingExpert, QORETPSTolerancingExpert, QORTieNew)
QOR_DEFINE_CREATION_BY_NAME(QORETPSTolerancingExpert)

namespace {
constexpr int StandardServiceComponent = 0;
}  // namespace

// The class tracks itself (its constructor and destructor run also on a
// caller's storage, where no creation function does it).
QORETPSTolerancingExpert::QORETPSTolerancingExpert() {
  if (QORTPSPurifyEnv) QORTPSPurifyPush(this);
}

QORETPSTolerancingExpert::~QORETPSTolerancingExpert() {
  if (QORTPSPurifyEnv) QORTPSPurifyPop(this);
  // Both surface sets are raw pointers on which this object holds one reference each.
  if (toleranced_) toleranced_->Release();
  if (referenceFrame_) referenceFrame_->Release();
}

// The reference frame, the text, the material modifier and the ISO option are left as they were.
void QORETPSTolerancingExpert::ResetTolerancedFeature() {
  if (toleranced_) toleranced_->Release();
  toleranced_ = nullptr;
  class_ = 6;
  composite_ = 0;
  bits_ = 0;
  ownCase_ = 0;
  advancedClass_ = 0;
  multiplicity_ = 0;
  for (int i = 0; i < 3; ++i) {
    // A component counts as not simple until the analysis has shown that it is.
    notSimple_[i] = 1;
    componentClass_[i] = 0;
    lines_[i] = QORMathLine();
  }
  highLevel_ = 0;
  sameConeAngle_ = 0;
}

// Answers S_OK for a null set too; the object then holds no toleranced set, and the compute calls
// are the ones that return E_FAIL.
HRESULT QORETPSTolerancingExpert::SetTolerancedFeature(QORITTRS* iTTRS) {
  ResetTolerancedFeature();
  AnalyseTolerancedFeature(iTTRS);
  computed_ = 0;
  // Follows the analysis because it asks for the standard of the set now held in toleranced_.
  ComputeIso1101Option();
  return S_OK;
}

void QORETPSTolerancingExpert::ComputeIso1101Option() {
  iso1101_ = 0;
  unsigned char isoFlag = 0;
  int version = 0;
  QORIZEKStandardServices_var service;
  if (SUCCEEDED(
          QORZEKInstantiateComponent(StandardServiceComponent, IID_QORIZEKStandardServices, service.OutPointer())) &&
      service) {
    int standard = 0;
    QORITTRS_var ttrs(toleranced_);
    service->GetObjectStandard(ttrs.get(), &standard, &isoFlag, &version);
  }
  // Version 4 or more switches the option on whatever the flag says; version 3 needs isoFlag 0 and
  // the environment variable unset. Without the service, version stays 0 and the option is off.
  if (version >= 4 || (version == 3 && isoFlag == 0 && !QORGetEnv("ZEK_ISO1101_2012_NOT"))) iso1101_ = 1;
}

// A null argument removes the frame, after which ComputeTolerances applies the rules without one.
HRESULT QORETPSTolerancingExpert::SetReferenceFrameTTRS(QORITTRS* iReferenceFrame) {
  if (referenceFrame_) referenceFrame_->Release();
  referenceFrame_ = nullptr;
  referenceClass_ = 6;
  referenceComposite_ = 0;
  referenceCase_ = 0;
  referenceAdvancedClass_ = 0;
  AnalyseReferenceFrame(iReferenceFrame);
  computed_ = 0;
  return S_OK;
}

HRESULT QORETPSTolerancingExpert::ComputeTolerances() {
  result_.Reset();
  if (!toleranced_) return E_FAIL;
  if (referenceFrame_)
    ApplyRulesWithReferenceFrame();
  else
    ApplyRulesWithoutReferenceFrame();
  computed_ = 1;
  return S_OK;
}

HRESULT QORETPSTolerancingExpert::GetTolerances(QORTPSExpertTolerances* oTolerances) {
  if (!oTolerances || !computed_) return E_FAIL;
  *oTolerances = result_;
  return S_OK;
}

HRESULT QORETPSTolerancingExpert::SetTolerancedFeatureComponents(QORITTRS* iTTRS) {
  ResetTolerancedFeature();
  AnalyseTolerancedFeatureComponents(iTTRS);
  computed_ = 0;
  return S_OK;
}

// With a reference frame, or with components that fit no case below, the record is left empty and
// the call still succeeds.
HRESULT QORETPSTolerancingExpert::ComputeInclinationTolerance() {
  if (!toleranced_) return E_FAIL;
  result_.Reset();
  if (!referenceFrame_) {
    const int t1 = componentClass_[0], t2 = componentClass_[1], t3 = componentClass_[2];
    const bool simple1 = notSimple_[0] == 0;
    // Testing component 1 alone for being simple is enough: the analysis writes an advanced class
    // only for simple components, so a 7 in t2 or t3 implies it.
    if (class_ == 3 && ownCase_ == 262 && simple1 && t1 == 7 && t2 == 7 && t3 == 7) {
      const QORMathVector& d1 = lines_[0].GetDirection();
      const QORMathVector& d2 = lines_[1].GetDirection();
      const QORMathVector& d3 = lines_[2].GetDirection();
      if (!d1.IsParallel(d2) && !d1.IsOrthogonal(d2) && !d1.IsParallel(d3) && !d1.IsOrthogonal(d3)) result_.Set(113);
    } else if (class_ == 4 && simple1 && t1 == 5) {
      auto oneOf = [](int iClass, int iFirst, int iSecond) { return iClass == iFirst || iClass == iSecond; };
      // Admits the classes 8 and 8, 7 and 8, or 8 and 7 for components 2 and 3, but not 7 and 7.
      if ((ownCase_ == 351 || ownCase_ == 253) && oneOf(t2, 7, 8) && oneOf(t3, 7, 8) && !(t2 == 7 && t3 == 7))
        result_.Set(113);
      // Leaves only 5 with 7, in either order. Case 253 is tried against both conditions, but no
      // pair meets both, as the one above admits no 5.
      if ((ownCase_ == 551 || ownCase_ == 253) && oneOf(t2, 5, 7) && oneOf(t3, 5, 7) && t2 != t3) result_.Set(113);
    }
  }
  computed_ = 1;
  return S_OK;
}

HRESULT QORETPSTolerancingExpert::SetToleranceText(const QORUnicodeString& iText, const int* iLevel) {
  text_ = iText;
  // The text is searched from level 2 on; below that, or without a level, materialModifier_ keeps
  // its value.
  if (iLevel && *iLevel >= 2) {
    materialModifier_ =
        (iText.SearchSubString(QORUnicodeString("(M)")) >= 0 || iText.SearchSubString(QORUnicodeString("(L)")) >= 0)
            ? 1
            : 0;
  }
  computed_ = 0;
  return S_OK;
}

bool QORETPSTolerancingExpert::IsTolerancedFeatureHighLevel() {
  if (!toleranced_) return false;
  QORITTRS_var ttrs(toleranced_);
  return QORTTRSBaseServices::IsHighLevelTTRS(ttrs);
}

void QORETPSTolerancingExpert::Set(std::initializer_list<int> iFlags) {
  for (int flag : iFlags) result_.Set(flag);
}

void QORETPSTolerancingExpert::SetByOption(std::initializer_list<int> iWithout, std::initializer_list<int> iWith) {
  Set(iso1101_ ? iWith : iWithout);
}

void QORETPSTolerancingExpert::SetUnmodified(std::initializer_list<int> iFlags) {
  if (!materialModifier_) Set(iFlags);
}
