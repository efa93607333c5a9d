/*
 * Asks the platform's surface-set advisor for advice on the held surface set and, when that set is
 * composite and its class and flag bits call for it, swaps the advice code for one from this
 * module's own tables. ComputeAdvice drives this: it reads the standard first, since the ISO flag
 * and the version go to the platform advisor and also pick the older or the newer rules. The
 * surface set must be given beforehand; the reference frame is optional. Without a reference
 * annotation, or when no rule matches, the rewrite fails and the platform's code stands.
 */
#include "QORTPSExpertAdvisor.h"

#include <initializer_list>

#include "IsOneOf.h"
#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORETPSTolerancingExpert.h"
#include "QORGetEnv.h"
#include "QORITPSComponent.h"
#include "QORITPSDimVisu.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORITTRSExpertAdvisor.h"
#include "QORITTRSFeatureType.h"
#include "QORIZEKSemanticGDT.h"
#include "QORIZEKStandardServices.h"
#include "QORTPSExpertServices.h"
#include "QORTPSPurify.h"
#include "QORVar.h"

QOR_DEFINE_CLASS(QORTPSExpertAdvisor, QORComponent, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSExpertAdvisor")
QOR_DEFINE_TIE(QORITPSExpertAdvisor, QORTPSExpertAdvisor, QORTieNew)
QOR_DEFINE_CREATION_BY_NAME(QORTPSExpertAdvisor)

namespace {

constexpr int StandardServiceComponent = 0;
constexpr const char* kSourceFile = "QORTPSModel\\QORTPSExpert.m\\src\\QORTPSExpertAdvisor";
// Passed to QORAssertionReport as a fixed number, so it does not follow when code is moved.
constexpr int kAdvisorAssertionLine = 578;

}  // namespace

// The class tracks itself, as the tolerancing expert does.
QORTPSExpertAdvisor::QORTPSExpertAdvisor() {
  if (QORTPSPurifyEnv) QORTPSPurifyPush(this);
}

QORTPSExpertAdvisor::~QORTPSExpertAdvisor() {
  if (QORTPSPurifyEnv) QORTPSPurifyPop(this);
  if (ttrs_) ttrs_->Release();
  if (referenceFrame_) referenceFrame_->Release();
  if (referenceAnnotation_) referenceAnnotation_->Release();
}

HRESULT QORTPSExpertAdvisor::SetTTRS(QORBaseUnknown* iTTRS) {
  // The destructor releases this pointer, so the field has to own a reference; a plain assignment
  // here would leave that release unmatched.
  QORReplaceHeld(ttrs_, iTTRS);
  return S_OK;
}

HRESULT QORTPSExpertAdvisor::SetReferenceFrameTTRS(QORBaseUnknown* iTTRS) {
  QORReplaceHeld(referenceFrame_, iTTRS);
  return S_OK;
}

HRESULT QORTPSExpertAdvisor::SetReferenceAnnotation(QORBaseUnknown* iAnnotation) {
  QORReplaceHeld(referenceAnnotation_, iAnnotation);
  return S_OK;
}

HRESULT QORTPSExpertAdvisor::ComputeAdvice(void* iIn, int* oAdviceCode, void* oOut, int) {
  if (!oOut || !ttrs_ || !oAdviceCode) return E_FAIL;

  QORIZEKStandardServices_var standard;
  if (SUCCEEDED(
          QORZEKInstantiateComponent(StandardServiceComponent, IID_QORIZEKStandardServices, standard.OutPointer())) &&
      standard) {
    // Writes straight into the members. When the service cannot be created they keep their earlier
    // values, at first 0 and 0, which lead to "ASME" and the older rules.
    int number = 0;
    standard->GetObjectStandard(QORBaseUnknown_var(ttrs_).get(), &number, &isoFlag_, &version_);
  }
  standardName_ = isoFlag_ != 0 ? "ISO" : "ASME";

  QORITTRSExpertAdvisor_var advisor;
  CreateQORITTRSExpertAdvisor(advisor.Out());
  if (!advisor) {
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, kAdvisorAssertionLine);
    return E_UNEXPECTED;
  }
  if (referenceAnnotation_) advisor->SetPatternMode(true);
  // The flag is turned round for the platform advisor: 1 is passed as 0, other values as 1.
  advisor->SetTTRS(ttrs_, isoFlag_ == 1 ? 0 : 1, version_);
  if (referenceFrame_) advisor->SetTTRSRefFrame(referenceFrame_);
  advisor->ComputeAdvice(iIn, oAdviceCode, oOut, 0, false, false);
  advisor = nullptr;

  // The result of the rewrite is not passed on: its E_FAIL just means that the platform's code
  // remains in oAdviceCode.
  if (!NeedsAdviceRewrite()) return S_OK;
  // Version 3 counts as newer just with a zero ISO flag and ZEK_ISO1101_2012_NOT unset; version 3
  // with flag 1 takes the older rules.
  const bool newer = version_ >= 4 || (version_ == 3 && isoFlag_ == 0 && !QORGetEnv("ZEK_ISO1101_2012_NOT"));
  if (newer)
    RewriteAdviceNewer(oAdviceCode);
  else
    RewriteAdviceOlder(oAdviceCode);
  return S_OK;
}

bool QORTPSExpertAdvisor::NeedsAdviceRewrite() {
  if (!ttrs_) return false;
  const bool composite = IsComposite();
  int bits = 0, advancedClass = 0;
  if (QORITTRSAdvanced_var advanced = QORITTRSAdvanced_var::FromQuery(ttrs_)) {
    advanced->GetFlags(&bits);
    advanced->GetAdvancedClass(&advancedClass);
  }
  bool highLevel = false;
  {
    QORETPSTolerancingExpert expert;
    expert.SetTolerancedFeature(QORITTRS_var::FromQuery(ttrs_).get());
    highLevel = expert.IsTolerancedFeatureHighLevel();
  }
  if (highLevel || !composite) return false;
  const unsigned b = static_cast<unsigned>(bits);
  if (IsOneOf(advancedClass, {2, 3, 4, 5, 7, 8, 9, 14, 19})) return true;
  if (IsOneOf(advancedClass, {10, 11, 15, 16, 17})) return false;
  if (advancedClass == 6) return (b & (0x80u | 0x10u | 0x40u | 0x800u | 0xC1008u | 4u | 0x2000u)) != 0;
  // For the remaining classes the bits decide. With 0x20000 alone the platform's code is kept;
  // with no bit set, or with 0x20000 and 4 together, it is rewritten; 0x40 keeps it even beside 4.
  const bool keeps = (b & 0x1308u) == 0 && (b & 0x80u) == 0 && (b & 0xC0400u) == 0 &&
                     ((b & 0x840u) != 0 || ((b & 16u) == 0 && (b & 4u) == 0 && (b & 0x20000u) != 0));
  return !keeps;
}

HRESULT QORTPSExpertAdvisor::RewriteAdviceOlder(int* ioAdviceCode) { return RewriteAdvice(false, ioAdviceCode); }

HRESULT QORTPSExpertAdvisor::RewriteAdviceNewer(int* ioAdviceCode) { return RewriteAdvice(true, ioAdviceCode); }

HRESULT QORTPSExpertAdvisor::RewriteAdvice(bool iNewer, int* ioAdviceCode) {
  if (!ttrs_ || !referenceAnnotation_ || !ioAdviceCode) return E_FAIL;

  if (QORQuery<QORITPSAdvDim>(referenceAnnotation_)) {
    QORITPSComponent_var component = QORITPSComponent_var::FromQuery(referenceAnnotation_);
    if (!component || QORQuery<QORITPSDimVisu>(component.get())) return E_FAIL;
    QORTPSExpertTolerances record;
    QORTPSExpertServices services;
    if (FAILED(services.FillTolerancesOfDimension(component.get(), record))) return E_FAIL;
    const std::initializer_list<int> older = {74, 77, 83, 88, 90};
    const std::initializer_list<int> newer = {131, 132, 133, 134, 135, 182, 183, 184, 185, 186};
    bool any = false;
    for (int flag : iNewer ? newer : older) any = any || record.Get(flag);
    if (!any) return E_FAIL;
    *ioAdviceCode = iNewer ? PatternFeatureType() : 4;
    return S_OK;
  }

  QORIZEKSemanticGDT_var tolerance = QORIZEKSemanticGDT_var::FromQuery(referenceAnnotation_);
  if (!tolerance) return E_FAIL;
  int c = 0;
  tolerance->GetToleranceType(&c);
  int code = 0;
  // The same type code is looked up in another table once the tolerance has a reference frame:
  // under the older rules 12 gives 2 without a frame and 4 with one.
  if (!tolerance->IsWithDRF()) {
    if (IsOneOf(c, {1, 4, 7, 10, 12, 14, 16, 28, 31}))
      code = iNewer ? 45 : 2;
    else if (IsOneOf(c, {2, 8}))
      code = iNewer ? 35 : 3;
    else if (IsOneOf(c, {26, 30}))
      code = iNewer ? FirstFeatureTypeOr4541() : (IsComposite() ? 2 : 1);
    else if (IsOneOf(c, {17, 18, 20, 24, 25}))
      code = iNewer ? PatternFeatureType() : 4;
    else
      return E_FAIL;
  } else if (iNewer) {
    if (IsOneOf(c, {1, 4, 7, 10, 15, 17, 20, 22, 24, 26, 35, 36, 37, 39, 42}))
      code = 45;
    else if (c == 2)
      code = 36;
    else if (IsOneOf(c, {5, 8, 11, 18}))
      code = 35;
    else if (IsOneOf(c, {12, 13, 30}))
      code = PatternFeatureType();
    else if (IsOneOf(c, {38, 41}))
      code = FirstFeatureTypeOr4541();
    else
      return E_FAIL;
  } else {
    // The grouping differs from the newer one for two codes: 2 gives 3 here but 36 there, and 30
    // gives 2 here but the pattern's feature type there.
    if (IsOneOf(c, {1, 4, 7, 10, 15, 17, 20, 22, 24, 26, 30, 35, 36, 37, 39, 42}))
      code = 2;
    else if (IsOneOf(c, {2, 5, 8, 11, 18}))
      code = 3;
    else if (IsOneOf(c, {12, 13}))
      code = 4;
    else if (IsOneOf(c, {38, 41}))
      code = IsComposite() ? 2 : 1;
    else
      return E_FAIL;
  }
  *ioAdviceCode = code;
  return S_OK;
}

int QORTPSExpertAdvisor::PatternFeatureType() {
  QORTTRSExpertAdvisor advisor;
  // The arguments are fixed at 0 and 4 instead of isoFlag_ and version_, so the standard read in
  // ComputeAdvice has no part in this type.
  advisor.SetTTRS(ttrs_, 0, 4);
  advisor.SetTTRSRefFrame(nullptr);
  int type = 0;
  advisor.GetFeatureTypeForPattern(&type);
  return type;
}

int QORTPSExpertAdvisor::FirstFeatureTypeOr4541() {
  QORRawCollint types;
  if (QORITTRSFeatureType_var featureTypes = QORITTRSFeatureType_var::FromQuery(ttrs_))
    featureTypes->GetFeatureTypes(&types, 2);
  // The list counts from 1, so this is its first entry.
  if (types.Size() > 0) return types[1];
  return IsComposite() ? 45 : 41;
}

bool QORTPSExpertAdvisor::IsComposite() {
  int composite = 0;
  if (QORITTRS_var ttrs = QORITTRS_var::FromQuery(ttrs_)) ttrs->IsComposite(&composite);
  return composite != 0;
}

int QORTPSExpertAdvisor::ComponentCount() {
  QORListValQORBaseUnknown_var components;
  if (QORITTRS_var ttrs = QORITTRS_var::FromQuery(ttrs_)) ttrs->GetComponents(&components);
  return components.Size();
}
