// The requirement tolerancing engine of a surface set: for one kind of
// requirement, which kinds of specification are admissible on the set under
// the standard of its document.
//
//   ComputeRequirementTolerances(kind, referenceFrame, featureTypes, inOut)
//       inOut := (inOut with the kind's flags) and the advisor engine's answer.
//   ComputeFilteredRequirementTolerances(kind, referenceFrame, featureTypes, filter, inOut)
//       the same, the engine's answer filtered (1 size, 2 geometrical).
#pragma once

#include "QORInterface.h"
#include "QORRawCollint.h"
#include "QORTPSExpertTolerances.h"

// clang-format off
#define QORITPSRequirementTolerancingEngine_OPERATIONS(OP)                                              \
  OP(HRESULT, ComputeRequirementTolerances,                                                             \
     (int iRequirementKind, QORBaseUnknown* iReferenceFrame, QORRawCollint* iFeatureTypes,              \
      QORTPSExpertTolerances* ioTolerances),                                                            \
     (iRequirementKind, iReferenceFrame, iFeatureTypes, ioTolerances))                                  \
  OP(HRESULT, ComputeFilteredRequirementTolerances,                                                     \
     (int iRequirementKind, QORBaseUnknown* iReferenceFrame, QORRawCollint* iFeatureTypes, int iFilter, \
      QORTPSExpertTolerances* ioTolerances),                                                            \
     (iRequirementKind, iReferenceFrame, iFeatureTypes, iFilter, ioTolerances))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSRequirementTolerancingEngine, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSRequirementTolerancingEngine_OPERATIONS)
