// The tolerancing expert: which kinds of specification are admissible on a
// toleranced surface set, alone or against the surface set of a reference
// frame.
//
//   SetTolerancedFeature(ttrs)             the toleranced surface set (null: none).
//   SetReferenceFrameTTRS(drf)             the surface set of the reference frame (null: none).
//   ComputeTolerances()                    fills the expert's record; E_FAIL without a
//                                          toleranced surface set.
//   GetTolerances(out)                     copies the record; E_FAIL for null or before a
//                                          computation since the last Set... operation.
//   SetTolerancedFeatureComponents(ttrs)   the toleranced surface set, read by its three
//                                          components (for ComputeInclinationTolerance).
//   ComputeInclinationTolerance()          fills the record with the inclination rule.
//   SetToleranceText(text, level)          the tolerance's text; from level 2 on, its
//                                          material modifier is read from it.
#pragma once

#include "QORInterface.h"
#include "QORTPSExpertTolerances.h"
#include "QORUnicodeString.h"

class QORITTRS;

#define QORITPSTolerancingExpert_OPERATIONS(OP)                                       \
  OP(HRESULT, SetTolerancedFeature, (QORITTRS * iTTRS), (iTTRS))                      \
  OP(HRESULT, SetReferenceFrameTTRS, (QORITTRS * iReferenceFrame), (iReferenceFrame)) \
  OP(HRESULT, ComputeTolerances, (), ())                                              \
  OP(HRESULT, GetTolerances, (QORTPSExpertTolerances * oTolerances), (oTolerances))   \
  OP(HRESULT, SetTolerancedFeatureComponents, (QORITTRS * iTTRS), (iTTRS))            \
  OP(HRESULT, ComputeInclinationTolerance, (), ())                                    \
  OP(HRESULT, SetToleranceText, (const QORUnicodeString& iText, const int* iLevel), (iText, iLevel))
QOR_DECLARE_INTERFACE(QORITPSTolerancingExpert, QORBaseUnknown, "QORTPSInterfaces", QORITPSTolerancingExpert_OPERATIONS)
