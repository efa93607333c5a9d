// The 3D position of an annotation.
//
//   GetSupportPlane()   the support plane the annotation lies in (a null
//                       handle when it has none).
#pragma once

#include "QORIDibSupportPlane.h"
#include "QORInterface.h"

// clang-format off
#define QORIAnn3DPosition_OPERATIONS(OP) \
  OP(QORIDibSupportPlane_var, GetSupportPlane, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIAnn3DPosition, QORBaseUnknown, "QORTPSInterfaces", QORIAnn3DPosition_OPERATIONS)
