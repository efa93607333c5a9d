// The inclusion operator: whether a second surface set lies within a first
// one. Result 0: apart; 1: near, but the second is not wholly on the first;
// 2: the second lies within the first.
//
//   SetFirstTTRS(ttrs), SetSecondTTRS(ttrs)   the two sets (references taken).
//   RefreshRepPath()     takes the first set's related set again.
//   SetRepOption()       axis and plane reps are added to the first set's
//                        rep, so that axes and planes take part.
//   Compute()            needs both sets.
//   GetResult(oResult)   after Compute.
#pragma once

#include "QORITTRS.h"
#include "QORInterface.h"

// clang-format off
#define QORITPSOperatorIncludedTTRS_OPERATIONS(OP)             \
  OP(HRESULT, SetFirstTTRS, (QORITTRS* iTTRS), (iTTRS))        \
  OP(HRESULT, SetSecondTTRS, (QORITTRS* iTTRS), (iTTRS))       \
  OP(HRESULT, RefreshRepPath, (), ())                          \
  OP(HRESULT, SetRepOption, (), ())                            \
  OP(HRESULT, Compute, (), ())                                 \
  OP(HRESULT, GetResult, (int* oResult), (oResult))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSOperatorIncludedTTRS, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSOperatorIncludedTTRS_OPERATIONS)
