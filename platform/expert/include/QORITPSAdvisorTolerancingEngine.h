// The advisor tolerancing engine of a surface set: which kinds of
// specification are admissible on it, alone or against a reference frame (the
// context), in the ISO (mode 0) or the ASME (mode 1) reading.
//
//   SetStandardMode(mode)                     0 ISO, 1 ASME; E_INVALIDARG otherwise.
//   SetContext(referenceFrame)                the frame of the next computation, or null.
//   ComputeTolerances(featureTypes)           runs over the given feature types, or the
//                                             surface set's own when null.
//   GetTolerances(out, withOthers)            the first record, with the second and the
//                                             third merged in when withOthers is true.
//   GetFilteredTolerances(out, filter)        the second record; filter 1 keeps the size
//                                             specifications, 2 the geometrical ones.
#pragma once

#include "QORInterface.h"
#include "QORRawCollint.h"
#include "QORTPSExpertTolerances.h"

#define QORITPSAdvisorTolerancingEngine_OPERATIONS(OP)                                                             \
  OP(HRESULT, SetStandardMode, (int iMode), (iMode))                                                               \
  OP(HRESULT, SetContext, (QORBaseUnknown * iReferenceFrame), (iReferenceFrame))                                   \
  OP(HRESULT, ComputeTolerances, (QORRawCollint * iFeatureTypes), (iFeatureTypes))                                 \
  OP(HRESULT, GetTolerances, (QORTPSExpertTolerances * oTolerances, bool iWithOthers), (oTolerances, iWithOthers)) \
  OP(HRESULT, GetFilteredTolerances, (QORTPSExpertTolerances * oTolerances, int iFilter), (oTolerances, iFilter))
QOR_DECLARE_INTERFACE(QORITPSAdvisorTolerancingEngine, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSAdvisorTolerancingEngine_OPERATIONS)
