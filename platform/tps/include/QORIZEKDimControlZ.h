// The Z control of an annotation: whether it is kept in its plane (zero Z).
//
//   SetZControl(iControl)   1 keeps the annotation in its plane, 0 frees it.
//   GetZControl(oControl)   the value set (E_POINTER for a null out-pointer).
#pragma once

#include "QORInterface.h"

#define QORIZEKDimControlZ_OPERATIONS(OP)              \
  OP(HRESULT, SetZControl, (int iControl), (iControl)) \
  OP(HRESULT, GetZControl, (int* oControl), (oControl))
QOR_DECLARE_INTERFACE(QORIZEKDimControlZ, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDimControlZ_OPERATIONS)
