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
//   GetAttrKey(iName, oKey)     the key (positive) of an integer attribute;
//                               E_FAIL when the object has no such attribute.
//   TestAttributeValue(iKey)    S_OK when the attribute holds a value,
//                               S_FALSE when it holds none, E_INVALIDARG for
//                               a key the object does not know.
//   SetInteger(iKey, iValue, iIndex)   writes the value (index 0: the
//                               attribute's only value); E_INVALIDARG for an
//                               unknown key.
//   GetIntegerByKey(iKey, oValue), GetBooleanByKey(iKey, oValue)   the
//                               attribute's value; E_FAIL when it holds none,
//                               E_INVALIDARG for an unknown key.
//   GetObjectByKey(iKey, oObject)   the object the attribute holds (reference
//                               for the caller); E_FAIL when none.
//   SetBooleanByKey(iKey, iValue, iIndex)   writes a boolean value.
//   ListLinkedObjects()         a new list of the objects linked to the object
//                               (a surface set: its reference frames), in
//                               order; the caller deletes it. Null when the
//                               object keeps no links.
#pragma once

#include <string>

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

#define QORISpecAttrAccess_OPERATIONS(OP)                                                              \
  OP(HRESULT, GetDouble, (const char* iName, double* oValue), (iName, oValue))                         \
  OP(HRESULT, GetBoolean, (const char* iName, int* oValue), (iName, oValue))                           \
  OP(QORListValQORBaseUnknown_var*, ListPointingObjects, (const QORIID& iid, int iFirst, int iSecond), \
     (iid, iFirst, iSecond))                                                                           \
  OP(HRESULT, GetAttrKey, (const char* iName, int* oKey), (iName, oKey))                               \
  OP(HRESULT, TestAttributeValue, (int iKey), (iKey))                                                  \
  OP(HRESULT, SetInteger, (int iKey, int iValue, int iIndex), (iKey, iValue, iIndex))                  \
  OP(HRESULT, GetIntegerByKey, (int iKey, int* oValue), (iKey, oValue))                                \
  OP(HRESULT, GetBooleanByKey, (int iKey, int* oValue), (iKey, oValue))                                \
  OP(HRESULT, GetObjectByKey, (int iKey, QORBaseUnknown** oObject), (iKey, oObject))                   \
  OP(HRESULT, SetBooleanByKey, (int iKey, int iValue, int iIndex), (iKey, iValue, iIndex))             \
  OP(QORListValQORBaseUnknown_var*, ListLinkedObjects, (), ())
QOR_DECLARE_INTERFACE(QORISpecAttrAccess, QORBaseUnknown, "QORTPSInterfaces", QORISpecAttrAccess_OPERATIONS)
