// A support plane of the annotation model: the plane an annotation lies in.
//
//   GetPlane(oPlane)   the plane's geometry; E_FAIL when the object carries
//                      none (the model nodes and parts that answer the
//                      interface for its presence only).
#pragma once

#include "QORInterface.h"
#include "QORMathPlane.h"

// clang-format off
#define QORIDibSupportPlane_OPERATIONS(OP) OP(HRESULT, GetPlane, (QORMathPlane& oPlane), (oPlane))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDibSupportPlane, QORBaseUnknown, "QORTPSInterfaces", QORIDibSupportPlane_OPERATIONS)
