// A reference geometric element: one surface of a simple surface set.
//
//   GetClass(oClass)            the class of the element (as QORITTRS::GetClass).
//   GetGeometry(oObject)        the geometric object behind it (its face), a
//                               reference for the caller.
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "QORInterface.h"

#define QORIRGE_OPERATIONS(OP)                   \
  OP(HRESULT, GetClass, (int* oClass), (oClass)) \
  OP(HRESULT, GetGeometry, (QORBaseUnknown * *oObject), (oObject))
QOR_DECLARE_INTERFACE(QORIRGE, QORBaseUnknown, "QORTTRSInterfaces", QORIRGE_OPERATIONS)
