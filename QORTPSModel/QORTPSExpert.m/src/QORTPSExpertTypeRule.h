// The expert services' type rule, "TPSRuleTypeNotAllowedRegardingTTRS": is
// the kind of specification an annotation is admissible on its surface set,
// alone or with respect to a datum reference frame? The advisor engine of the
// surface set (or, when it fails, the tolerancing expert) gives the record of
// admissible kinds, which is compared with the record of the annotation's own
// kinds (a section of the expert services: no state, built on the caller's
// storage; its engines and experts live for the length of one call).
#pragma once

#include "QORBaseUnknown.h"
#include "QORString.h"
#include "QORTPSExpertTolerances.h"

class QORTPSExpertTypeRule {
 public:
  QORTPSExpertTypeRule() = default;
  virtual ~QORTPSExpertTypeRule();

  // The rule: E_FAIL for a null feature; the expert's failure when neither
  // the engine nor the expert can compute (status untouched).
  HRESULT CheckTypeNotAllowedRegardingTTRS(QORBaseUnknown* iFeature, QORBaseUnknown* iReferenceFrameTTRS,
                                           const QORTPSExpertTolerances& iAnnotationKinds, int* oStatus,
                                           QORString& ioRuleId, int iIsAsme);
  // The engine's admissible kinds, OR-ed over every reference frame linked to
  // the reference-frame surface set (the first frame computed last).
  HRESULT ComputeAdmissibleTolerances(QORBaseUnknown* iFeature, QORBaseUnknown* iReferenceFrameTTRS,
                                      QORTPSExpertTolerances& oAdmissible, int iIsAsme);
  // The comparison (always S_OK): admissible when a flag is set in both
  // records (0 to 253 but 94, 98, 111 to 114, 119 and 187), when flag 113 is
  // set in the annotation's record and in the expert's inclination record, or
  // when the annotation's flag 49 meets the admissible flag 119.
  HRESULT CheckToleranceKindsAgainstAdmissible(QORBaseUnknown* iFeature, const QORTPSExpertTolerances& iAnnotationKinds,
                                               const QORTPSExpertTolerances& iAdmissible, int* oStatus,
                                               QORString& ioRuleId);
};
