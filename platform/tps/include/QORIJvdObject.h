// An object with knowledge attributes.
//
//   GetAttribute(iName, oValue)   the attribute of that name as a parameter
//                                 (reference for the caller); E_FAIL when the
//                                 object has none of that name.
// QORJvdSharedServices::GetValueAsString reads an attribute's value as text.
#pragma once

#include "QORIJvdParm.h"
#include "QORInterface.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORIJvdObject_OPERATIONS(OP) \
  OP(HRESULT, GetAttribute, (const QORUnicodeString& iName, QORIJvdParm** oValue), (iName, oValue))
// clang-format on
QOR_DECLARE_INTERFACE(QORIJvdObject, QORBaseUnknown, "QORKnowledgeInterfaces", QORIJvdObject_OPERATIONS)

struct QORJvdSharedServices {
  // The value of the object's attribute as text; E_FAIL for a null object or
  // an attribute it has not, else the parameter's answer.
  static HRESULT GetValueAsString(QORIJvdObject* iObject, const QORUnicodeString& iName, QORUnicodeString& oText);
};
