// The requirement tolerancing engine of a surface set (late type QORMmrTTRS):
// for one kind of requirement, which kinds of specification are admissible.
// It runs the advisor engine of the same surface set under the standard of
// the document that holds it, then narrows the caller's record: the record
// receives the fixed flags of the requirement kind and is intersected with
// the engine's answer.
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORITPSRequirementTolerancingEngine.h"
#include "QORRawCollint.h"
#include "QORTPSExpertTolerances.h"

class QORETPSRequirementTolerancingEngine : public QORETPSExtensionBase {
  QOR_DECLARE_CLASS(QORETPSRequirementTolerancingEngine)
 public:
  HRESULT ComputeRequirementTolerances(int iRequirementKind, QORBaseUnknown* iReferenceFrame,
                                       QORRawCollint* iFeatureTypes, QORTPSExpertTolerances* ioTolerances);
  HRESULT ComputeFilteredRequirementTolerances(int iRequirementKind, QORBaseUnknown* iReferenceFrame,
                                               QORRawCollint* iFeatureTypes, int iFilter,
                                               QORTPSExpertTolerances* ioTolerances);

  // 1 when the standard of the surface set's document is named with "ANSI"
  // or "ASME", else 0 (also when no standard is found, with E_FAIL).
  HRESULT ReadStandardMode(int& oMode);
  // ioTolerances := (ioTolerances with the kind's flags) and the engine's record.
  static void ApplyRequirementKind(int iRequirementKind, QORTPSExpertTolerances& ioEngineRecord,
                                   QORTPSExpertTolerances& ioTolerances);

 private:
  // Both operations: the engine's record is read with GetTolerances (filter 0)
  // or GetFilteredTolerances (the filter).
  HRESULT Compute(int iRequirementKind, QORBaseUnknown* iReferenceFrame, QORRawCollint* iFeatureTypes,
                  const int* iFilter, QORTPSExpertTolerances* ioTolerances);
};
