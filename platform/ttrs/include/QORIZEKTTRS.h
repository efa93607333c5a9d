// The annotation model's reading of a surface set.
//
//   GetClass(oClass)                      the class (as QORITTRS::GetClass).
//   GetRGE(oRGE)                          its reference geometric element as a new
//                                         QORMathRGE that the caller deletes.
//   GetComponentTTRS(oMembers)            replaces the list's contents with the
//                                         surface sets that belong to it (positions from 1).
//   GetCharacteristics(oFirstCode, oClass, oBits, oSubtype)
//                                         a first code, the class, the characteristic
//                                         bits and a subtype code.
//   GetAssociationCase(iOther, oCase)     the association code of this set with
//                                         another: 100a + 10b + c, 0 when not computed.
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathRGE.h"

#define QORIZEKTTRS_OPERATIONS(OP)                                                           \
  OP(HRESULT, GetClass, (int* oClass), (oClass))                                             \
  OP(HRESULT, GetRGE, (QORMathRGE * *oRGE), (oRGE))                                          \
  OP(HRESULT, GetComponentTTRS, (QORListValQORBaseUnknown_var * oMembers), (oMembers))       \
  OP(HRESULT, GetCharacteristics, (int* oFirstCode, int* oClass, int* oBits, int* oSubtype), \
     (oFirstCode, oClass, oBits, oSubtype))                                                  \
  OP(HRESULT, GetAssociationCase, (QORBaseUnknown * iOther, int* oCase), (iOther, oCase))
QOR_DECLARE_INTERFACE(QORIZEKTTRS, QORBaseUnknown, "QORTTRSInterfaces", QORIZEKTTRS_OPERATIONS)
