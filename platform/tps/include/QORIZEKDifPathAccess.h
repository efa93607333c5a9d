// The display path of an annotation.
//
//   GetPathElement()   a new path (the caller releases it), or null.
#pragma once

#include "QORInterface.h"
#include "QORPathElement.h"

// clang-format off
#define QORIZEKDifPathAccess_OPERATIONS(OP) \
  OP(QORPathElement*, GetPathElement, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKDifPathAccess, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDifPathAccess_OPERATIONS)
