// The PLM link service, the component "QORPLMLinkable".
//
//   GetPLMObject(iLinkable, oPLMObject)   the PLM object of a linkable object
//                                         (a reference for the caller).
//                                         E_INVALIDARG for a null linkable object,
//                                         E_POINTER for a null out-pointer, E_FAIL
//                                         when the object lies in no PLM object.
#pragma once

#include "QORILinkableObject.h"

#define QORIPLMLinkable_OPERATIONS(OP) \
  OP(HRESULT, GetPLMObject, (QORILinkableObject * iLinkable, QORBaseUnknown * *oPLMObject), (iLinkable, oPLMObject))
QOR_DECLARE_INTERFACE(QORIPLMLinkable, QORBaseUnknown, "QORPLMInterfaces", QORIPLMLinkable_OPERATIONS)
