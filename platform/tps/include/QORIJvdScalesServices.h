// The host's scales of model objects (QORGlobalFunctions2::GetScalesServices).
//
//   GetObjectScale(object, oScale)   the scale the object is modelled in;
//                                    E_FAIL (output untouched) for an object
//                                    of no known scale, E_INVALIDARG for null.
#pragma once

#include "QORInterface.h"

#define QORIJvdScalesServices_OPERATIONS(OP) \
  OP(HRESULT, GetObjectScale, (QORBaseUnknown * iObject, int* oScale), (iObject, oScale))
QOR_DECLARE_INTERFACE(QORIJvdScalesServices, QORBaseUnknown, "QORJvdInterfaces", QORIJvdScalesServices_OPERATIONS)
