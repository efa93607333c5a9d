// An object that builds its own path in the model tree (from the root down
// to itself).
//
//   Operation16(iMode, oPath)   a new path for the caller (Release); iMode 0
//                               only (E_INVALIDARG otherwise); E_FAIL and
//                               null when the object has none; E_POINTER for
//                               a null out-pointer.
#pragma once

#include "QORInterface.h"
#include "QORPathElement.h"

// clang-format off
#define QORIBuildPath_OPERATIONS(OP) \
  OP(HRESULT, Operation16, (int iMode, QORPathElement** oPath), (iMode, oPath))
// clang-format on
QOR_DECLARE_INTERFACE(QORIBuildPath, QORBaseUnknown, "QORTPSInterfaces", QORIBuildPath_OPERATIONS)
