// Construction geometry of the annotation model.
//
//   GetGeometryType(oType)   the kind code of the geometry (host codes).
//   GetSet(oSet)             the annotation set that holds it (reference for
//                            the caller).
// E_POINTER for a null out-pointer.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKGeometry_OPERATIONS(OP)                   \
  OP(HRESULT, GetGeometryType, (int* oType), (oType))    \
  OP(HRESULT, GetSet, (QORBaseUnknown** oSet), (oSet))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKGeometry, QORBaseUnknown, "QORTPSInterfaces", QORIZEKGeometry_OPERATIONS)
