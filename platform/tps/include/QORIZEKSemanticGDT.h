// A semantic geometric tolerance.
//
//   IsWithDRF()                       true for a tolerance with a reference frame.
//   GetToleranceType(oType)           its type code.
//   GetSecondaryTypeCode(oCode)       its secondary type code.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKSemanticGDT_OPERATIONS(OP)                        \
  OP(bool, IsWithDRF, (), ())                                    \
  OP(HRESULT, GetToleranceType, (int* oType), (oType))           \
  OP(HRESULT, GetSecondaryTypeCode, (int* oCode), (oCode))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKSemanticGDT, QORBaseUnknown, "QORTPSInterfaces", QORIZEKSemanticGDT_OPERATIONS)
