// An annotation shown with a dimension.
//
//   GetDimension(oDimension)   the dimension object (reference for the
//                              caller); null when none.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKDimVisu_OPERATIONS(OP) \
  OP(HRESULT, GetDimension, (QORBaseUnknown** oDimension), (oDimension))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKDimVisu, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDimVisu_OPERATIONS)
