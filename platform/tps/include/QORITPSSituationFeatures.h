// The situation features of a reference frame's compartments, by kind
// (0 any, 1 point, 2 line, 3 plane).
//
//   GetNumberOfSituationFeatures(iKind, iCompartment, oCount)
//                                   how many features of the kind the compartment has.
//   GetSituationFeatureTTRS(iKind, iCompartment, iIndex, oTTRS)
//                                   the surface set of the iIndex-th (from 1)
//                                   feature of the kind (reference for the caller).
//
// Failures: a null out-pointer gives E_POINTER; a compartment other than 1, 2
// or 3, or an index outside the features, gives E_INVALIDARG.
#pragma once

#include "QORInterface.h"

#define QORITPSSituationFeatures_OPERATIONS(OP)                                                                        \
  OP(HRESULT, GetNumberOfSituationFeatures, (int iKind, int iCompartment, int* oCount), (iKind, iCompartment, oCount)) \
  OP(HRESULT, GetSituationFeatureTTRS, (int iKind, int iCompartment, int iIndex, QORBaseUnknown** oTTRS),              \
     (iKind, iCompartment, iIndex, oTTRS))
QOR_DECLARE_INTERFACE(QORITPSSituationFeatures, QORBaseUnknown, "QORTPSInterfaces", QORITPSSituationFeatures_OPERATIONS)
