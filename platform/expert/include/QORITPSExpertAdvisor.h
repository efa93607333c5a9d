// The expert advisor of a surface set: the platform advisor's advice
// rewritten for a pattern or a reference annotation, the kinds of
// specification already on the set, and the restriction of a record to a
// feature type.
//
//   SetTTRS(ttrs) / SetReferenceFrameTTRS(ttrs) / SetReferenceAnnotation(a)
//                                   kept with a reference (null allowed).
//   GetExistingTolerances(out)      adds the kinds present on the set.
//   FilterByFeatureType(type, inOut)   clears what the feature type does not admit.
//   ComputeAdvice(in, oCode, out, unused)   the advice code.
#pragma once

#include "QORInterface.h"
#include "QORTPSExpertTolerances.h"

using QORTTRSFeatureType = int;

// clang-format off
#define QORITPSExpertAdvisor_OPERATIONS(OP)                                                             \
  OP(HRESULT, SetTTRS, (QORBaseUnknown * iTTRS), (iTTRS))                                               \
  OP(HRESULT, SetReferenceFrameTTRS, (QORBaseUnknown * iTTRS), (iTTRS))                                 \
  OP(HRESULT, SetReferenceAnnotation, (QORBaseUnknown * iAnnotation), (iAnnotation))                    \
  OP(HRESULT, GetExistingTolerances, (QORTPSExpertTolerances * oTolerances), (oTolerances))             \
  OP(HRESULT, FilterByFeatureType, (const QORTTRSFeatureType* iType, QORTPSExpertTolerances* ioTolerances), \
     (iType, ioTolerances))                                                                             \
  OP(HRESULT, ComputeAdvice, (void* iIn, int* oAdviceCode, void* oOut, int iUnused), (iIn, oAdviceCode, oOut, iUnused))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSExpertAdvisor, QORBaseUnknown, "QORTPSInterfaces", QORITPSExpertAdvisor_OPERATIONS)
