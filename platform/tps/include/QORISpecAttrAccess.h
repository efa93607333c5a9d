// Named attributes of a model object (a set, a note...).
//
//   GetDouble(iName, oValue)    the attribute's value as a number; E_FAIL
//                               when the object has no such attribute.
//   GetBoolean(iName, oValue)   the attribute's value as 0 or 1; E_FAIL when
//                               the attribute is missing or not set.
#pragma once

#include "QORInterface.h"

#define QORISpecAttrAccess_OPERATIONS(OP)                                             \
  OP(HRESULT, GetDouble, (const char* iName, double* oValue), (iName, oValue)) \
  OP(HRESULT, GetBoolean, (const char* iName, int* oValue), (iName, oValue))
QOR_DECLARE_INTERFACE(QORISpecAttrAccess, QORBaseUnknown, "QORTPSInterfaces", QORISpecAttrAccess_OPERATIONS)
