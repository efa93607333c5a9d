// The 3D grid of an annotation view: shown or hidden.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKView3DGrid_OPERATIONS(OP) \
  OP(HRESULT, ShowGrid, (), ())          \
  OP(HRESULT, HideGrid, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKView3DGrid, QORBaseUnknown, "QORTPSInterfaces", QORIZEKView3DGrid_OPERATIONS)
