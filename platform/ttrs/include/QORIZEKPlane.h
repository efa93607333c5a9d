// A plane of the annotation model (construction geometry or the plane behind a
// surface-set element).
//
//   GetSupport(oSupport)   the object that supports the plane (reference for
//                          the caller); null and E_FAIL when it has none.
// E_POINTER for a null out-pointer.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKPlane_OPERATIONS(OP) \
  OP(HRESULT, GetSupport, (QORBaseUnknown** oSupport), (oSupport))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKPlane, QORBaseUnknown, "QORTPSInterfaces", QORIZEKPlane_OPERATIONS)
