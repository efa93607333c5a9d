// The path of an object in the tree (a set, from the root of its product down
// to itself).
//
//   GetPathElement(oPath)   a new path (the caller releases it); E_FAIL and
//                           null when the object has none.
#pragma once

#include "QORInterface.h"
#include "QORVar.h"
#include "QORPathElement.h"

// clang-format off
#define QORIPathAccess_OPERATIONS(OP) \
  OP(HRESULT, GetPathElement, (QORPathElement** oPath), (oPath)) \
  OP(QORBaseUnknown_var, GetPath, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIPathAccess, QORBaseUnknown, "QORTPSInterfaces", QORIPathAccess_OPERATIONS)
