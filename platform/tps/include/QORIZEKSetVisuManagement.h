// The visualization management of an annotation set.
//
//   IsVisuActive()          true while the set's visualization is active.
//   GetVisuState(oState)    the set's visualization state (a code of the
//                           host; 0: the set shows nothing).
//   IsSecondVisuMode()      true while the set is shown in its second mode.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKSetVisuManagement_OPERATIONS(OP) \
  OP(bool, IsVisuActive, (), ())                \
  OP(HRESULT, GetVisuState, (int* oState), (oState)) \
  OP(bool, IsSecondVisuMode, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKSetVisuManagement, QORBaseUnknown, "QORTPSInterfaces", QORIZEKSetVisuManagement_OPERATIONS)
