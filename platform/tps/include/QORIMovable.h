// An object of the model placed by a transformation (a product instance).
//
//   GetAbsPosition(oTransformation)   its placement from the root of the
//                                     model (E_POINTER for a null out-pointer).
#pragma once

#include "QORInterface.h"
#include "QORMathTransformation.h"

#define QORIMovable_OPERATIONS(OP) \
  OP(HRESULT, GetAbsPosition, (QORMathTransformation * oTransformation), (oTransformation))
QOR_DECLARE_INTERFACE(QORIMovable, QORBaseUnknown, "QORTPSInterfaces", QORIMovable_OPERATIONS)
