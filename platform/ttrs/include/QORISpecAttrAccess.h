// Named attributes of a model object (a set, a note...).
//
//   GetDouble(iName, oValue)    the attribute's value as a number; E_FAIL
//                               when the object has no such attribute.
//   GetBoolean(iName, oValue)   the attribute's value as 0 or 1; E_FAIL when
//                               the attribute is missing or not set.
//   ListPointingObjects(iid, iFirst, iSecond)   a new list of the objects that
//                               point at the object and answer the interface
//                               iid, in order; the caller deletes it. Never
//                               null (an empty list when none).
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

#define QORISpecAttrAccess_OPERATIONS(OP)                                                              \
  OP(HRESULT, GetDouble, (const char* iName, double* oValue), (iName, oValue))                         \
  OP(HRESULT, GetBoolean, (const char* iName, int* oValue), (iName, oValue))                           \
  OP(QORListValQORBaseUnknown_var*, ListPointingObjects, (const QORIID& iid, int iFirst, int iSecond), \
     (iid, iFirst, iSecond))
QOR_DECLARE_INTERFACE(QORISpecAttrAccess, QORBaseUnknown, "QORTPSInterfaces", QORISpecAttrAccess_OPERATIONS)
