// An object of the model that can be linked to its PLM object.
//
//   GetLinkedPLMObject(oObject)   the PLM object (the representation reference
//                                 the object lies in), a reference for the
//                                 caller; E_FAIL and null when it lies in none.
//   GetDocument()                 the document the object belongs to; a null
//                                 handle when none.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORILinkableObject_OPERATIONS(OP)                                  \
  OP(HRESULT, GetLinkedPLMObject, (QORBaseUnknown * *oObject), (oObject)) \
  OP(QORBaseUnknown_var, GetDocument, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORILinkableObject, QORBaseUnknown, "QORPLMInterfaces", QORILinkableObject_OPERATIONS)
