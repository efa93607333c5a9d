/*
 * Decides whether the kinds set in an annotation's record are admissible on a surface set, by
 * building a record of admissible kinds and comparing the two flag by flag. The advisor engine
 * queried from the feature is tried first, with one computation per linked reference frame; when
 * that route fails, a tolerancing expert computes a substitute record. Both routes end in the same
 * comparison, which runs an expert of its own for the inclination flags and turns the outcome into
 * a status and a rule identifier.
 */
#include "QORTPSExpertTypeRule.h"

#include <memory>
#include <new>

#include "QORETPSTolerancingExpert.h"
#include "QORISpecAttrAccess.h"
#include "QORITPSAdvisorTolerancingEngine.h"
#include "QORITPSReferenceFrame.h"
#include "QORTPSExpertRuleCheck.h"
#include "QORVar.h"

namespace {
// Flags that take no part in the comparison of like flags.
bool IsSpecialFlag(int iFlag) {
  switch (iFlag) {
    case 94:
    case 98:
    case 111:
    case 112:
    case 113:
    case 114:
    case 119:
    case 187:
      return true;
    default:
      return false;
  }
}

// One shared ordinary flag is enough, so a further kind that is not admissible does not spoil the
// result. Special flags count only through the last two tests: 113 set in both iKinds and
// iAdmissible does not pass, because it has to be met by iInclination. An annotation with flag 49
// passes when 119 is admissible, even if 49 itself is not.
bool IsAdmissible(const QORTPSExpertTolerances& iKinds, const QORTPSExpertTolerances& iAdmissible,
                  const QORTPSExpertTolerances& iInclination) {
  for (int flag = 0; flag <= 253; ++flag)
    if (!IsSpecialFlag(flag) && iKinds.Get(flag) && iAdmissible.Get(flag)) return true;
  if (iInclination.Get(113) && iKinds.Get(113)) return true;
  return iAdmissible.Get(119) && iKinds.Get(49);
}

// The reference frame of a linked-object entry (null when it is not one).
QORITPSReferenceFrame_var FrameOf(const QORBaseUnknown_var& iEntry) {
  return iEntry ? QORQuery<QORITPSReferenceFrame>(iEntry) : QORITPSReferenceFrame_var();
}
}  // namespace

QORTPSExpertTypeRule::~QORTPSExpertTypeRule() = default;

HRESULT QORTPSExpertTypeRule::CheckTypeNotAllowedRegardingTTRS(QORBaseUnknown* iFeature,
                                                               QORBaseUnknown* iReferenceFrameTTRS,
                                                               const QORTPSExpertTolerances& iAnnotationKinds,
                                                               int* oStatus, QORString& ioRuleId, int iIsAsme) {
  if (!iFeature) return E_FAIL;
  QORTPSExpertTolerances admissible;
  // A failure here, such as a linked object that is no reference frame, does not settle the rule.
  // It leads to the expert, which is given the surface set itself instead of its linked frames and
  // fills a separate record, so nothing the engine route wrote before failing is compared.
  if (SUCCEEDED(ComputeAdmissibleTolerances(iFeature, iReferenceFrameTTRS, admissible, iIsAsme)))
    return CheckToleranceKindsAgainstAdmissible(iFeature, iAnnotationKinds, admissible, oStatus, ioRuleId);
  QORETPSTolerancingExpert expert;
  QORITTRS_var feature = QORQuery<QORITTRS>(iFeature);
  QORITTRS_var frame = QORQuery<QORITTRS>(iReferenceFrameTTRS);
  expert.SetTolerancedFeature(feature.get());
  expert.SetReferenceFrameTTRS(frame.get());
  HRESULT result = expert.ComputeTolerances();
  if (FAILED(result)) return result;
  QORTPSExpertTolerances fallback;
  expert.GetTolerances(&fallback);
  CheckToleranceKindsAgainstAdmissible(iFeature, iAnnotationKinds, fallback, oStatus, ioRuleId);
  return S_OK;
}

HRESULT QORTPSExpertTypeRule::ComputeAdmissibleTolerances(QORBaseUnknown* iFeature, QORBaseUnknown* iReferenceFrameTTRS,
                                                          QORTPSExpertTolerances& oAdmissible, int iIsAsme) {
  if (!iFeature) return E_INVALIDARG;
  QORITPSAdvisorTolerancingEngine_var engine = QORQuery<QORITPSAdvisorTolerancingEngine>(iFeature);
  if (!engine) return E_FAIL;
  engine->SetStandardMode(iIsAsme);
  std::unique_ptr<QORTPSExpertTolerances> accumulated;
  // Without a reference-frame surface set there is a single computation with a null context, and
  // accumulated stays null.
  if (!iReferenceFrameTTRS) {
    engine->SetContext(nullptr);
  } else {
    QORISpecAttrAccess_var attributes = QORQuery<QORISpecAttrAccess>(iReferenceFrameTTRS);
    if (!attributes) return E_FAIL;
    std::unique_ptr<QORListValQORBaseUnknown_var> frames(attributes->ListLinkedObjects());
    if (!frames || frames->Size() == 0) return E_FAIL;
    // The second to the last frame first, each computed and merged; the
    // first frame is the context of the final computation.
    for (int position = 2; position <= frames->Size(); ++position) {
      // Positions count from 1. With three linked frames, 2 and 3 are merged into accumulated,
      // then frame 1 fills oAdmissible, which takes in accumulated at the end; with one frame this
      // loop does not run.
      QORITPSReferenceFrame_var frame = FrameOf((*frames)[position]);
      if (!frame) return E_FAIL;
      engine->SetContext(frame.get());
      if (FAILED(engine->ComputeTolerances(nullptr))) return E_FAIL;
      QORTPSExpertTolerances record;
      engine->GetTolerances(&record, true);
      if (!accumulated) {
        accumulated.reset(new (std::nothrow) QORTPSExpertTolerances());
        if (!accumulated) return E_OUTOFMEMORY;
      }
      accumulated->MergeWith(record);
    }
    QORITPSReferenceFrame_var first = FrameOf((*frames)[1]);
    if (!first) return E_FAIL;
    engine->SetContext(first.get());
  }
  HRESULT result = engine->ComputeTolerances(nullptr);
  if (SUCCEEDED(result)) {
    result = engine->GetTolerances(&oAdmissible, true);
    if (accumulated) oAdmissible.MergeWith(*accumulated);
  }
  return result;
}

HRESULT QORTPSExpertTypeRule::CheckToleranceKindsAgainstAdmissible(QORBaseUnknown* iFeature,
                                                                   const QORTPSExpertTolerances& iAnnotationKinds,
                                                                   const QORTPSExpertTolerances& iAdmissible,
                                                                   int* oStatus, QORString& ioRuleId) {
  QORETPSTolerancingExpert expert;
  QORITTRS_var feature = QORQuery<QORITTRS>(iFeature);
  // This expert receives the feature alone, so the inclination record does not depend on the
  // reference frame or on the annotation's kinds.
  expert.SetTolerancedFeatureComponents(feature.get());
  expert.ComputeInclinationTolerance();
  QORTPSExpertTolerances inclination;
  expert.GetTolerances(&inclination);
  return QORTPSRuleVerdict(IsAdmissible(iAnnotationKinds, iAdmissible, inclination),
                           "TPSRuleTypeNotAllowedRegardingTTRS", oStatus, ioRuleId);
}
