// The basic-dimension expert: which basic dimensions locate a second surface
// set relative to a first, and which construction geometries they need.
//
//   SetFirstTTRS(ttrs, elements) / SetSecondTTRS(ttrs, elements)
//                         a surface set and the list of its elementary sets
//                         (QORITTRS, QORITTRSList); E_FAIL for a null one.
//   SetGeometryProvider(list)   the sets of the construction geometries.
//   ComputeBasicDimensions()    computes the records.
//   GetBasicDimensions(list) / GetConstructedGeometries(list)
//                         appends the records (QORTPSBasicDimData*,
//                         QORTPSCGData*, owned by the expert) to the list,
//                         created when null (the list is the caller's).
#pragma once

#include "QORInterface.h"
#include "QORRawCollPV.h"

// clang-format off
#define QORIZEKBasicDimensionExpert_OPERATIONS(OP)                                               \
  OP(HRESULT, SetFirstTTRS, (QORBaseUnknown * iTTRS, QORBaseUnknown* iElements), (iTTRS, iElements))  \
  OP(HRESULT, SetSecondTTRS, (QORBaseUnknown * iTTRS, QORBaseUnknown* iElements), (iTTRS, iElements)) \
  OP(HRESULT, SetGeometryProvider, (QORBaseUnknown * iList), (iList))                            \
  OP(HRESULT, ComputeBasicDimensions, (), ())                                                    \
  OP(HRESULT, GetBasicDimensions, (QORRawCollPV * &ioList), (ioList))                            \
  OP(HRESULT, GetConstructedGeometries, (QORRawCollPV * &ioList), (ioList))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKBasicDimensionExpert, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKBasicDimensionExpert_OPERATIONS)
