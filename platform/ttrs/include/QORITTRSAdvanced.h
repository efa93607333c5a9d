// Further codes of a surface set.
//
//   GetAssociationCase(oCase)        the set's own association code (100a + 10b + c).
//   GetAdvancedClass(oClass)         an int that refines the class.
//   GetMultiplicity(oCount)          how many like features the set gathers.
//   GetFlags(oBits)                  the feature bits.
//   GetSizeKind(oKind)               1 for a feature of size.
//   GetRepresentationCode(oCode)     the code of its representation.
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "QORInterface.h"

#define QORITTRSAdvanced_OPERATIONS(OP)                  \
  OP(HRESULT, GetAssociationCase, (int* oCase), (oCase)) \
  OP(HRESULT, GetAdvancedClass, (int* oClass), (oClass)) \
  OP(HRESULT, GetMultiplicity, (int* oCount), (oCount))  \
  OP(HRESULT, GetFlags, (int* oBits), (oBits))           \
  OP(HRESULT, GetSizeKind, (int* oKind), (oKind))        \
  OP(HRESULT, GetRepresentationCode, (int* oCode), (oCode))
QOR_DECLARE_INTERFACE(QORITTRSAdvanced, QORBaseUnknown, "QORTTRSInterfaces", QORITTRSAdvanced_OPERATIONS)
