// The visualization management of an annotation set.
//
//   IsVisuActive()   true while the set's visualization is active.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKSetVisuManagement_OPERATIONS(OP) \
  OP(bool, IsVisuActive, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKSetVisuManagement, QORBaseUnknown, "QORTPSInterfaces", QORIZEKSetVisuManagement_OPERATIONS)
