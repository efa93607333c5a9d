// What a dimension says of the trailing modifiers of its size, each through
// an interface of its own (slot 16 of each is not used here):
//
//   QORIZEKEnvelopConditionDataAccess::GetEnvelopCondition(oValue)   (slot 17)
//       the envelope value (1: the envelope requirement applies).
//   QORITPSStatisticalTolerancing::GetStatisticalTolerancing(oValue) (slot 17)
//       1 when the size is toleranced statistically.
//   QORITPSFreeState::GetFreeState(oValue)                           (slot 17)
//       the free-state value (0: the size holds in the free state).
//   QORITPSContinuousFeature                                          presence:
//       the dimension is a continuous feature.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKEnvelopConditionDataAccess_OPERATIONS(OP) \
  OP(HRESULT, Operation16, (), ())                       \
  OP(HRESULT, GetEnvelopCondition, (int* oValue), (oValue))
QOR_DECLARE_INTERFACE(QORIZEKEnvelopConditionDataAccess, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKEnvelopConditionDataAccess_OPERATIONS)

#define QORITPSStatisticalTolerancing_OPERATIONS(OP) \
  OP(HRESULT, Operation16, (), ())                   \
  OP(HRESULT, GetStatisticalTolerancing, (unsigned char* oValue), (oValue))
QOR_DECLARE_INTERFACE(QORITPSStatisticalTolerancing, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSStatisticalTolerancing_OPERATIONS)

#define QORITPSFreeState_OPERATIONS(OP) \
  OP(HRESULT, Operation16, (), ())      \
  OP(HRESULT, GetFreeState, (int* oValue), (oValue))
QOR_DECLARE_INTERFACE(QORITPSFreeState, QORBaseUnknown, "QORTPSInterfaces", QORITPSFreeState_OPERATIONS)

#define QORITPSContinuousFeature_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORITPSContinuousFeature, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSContinuousFeature_OPERATIONS)
// clang-format on
