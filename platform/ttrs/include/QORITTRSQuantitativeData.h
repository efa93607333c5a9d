// Quantities of a surface set as the model measures it.
//
//   GetLength(oLength)   the set's length in model units.
//
// Failures: a null out-pointer gives E_POINTER; a set that cannot measure its
// length gives E_FAIL and leaves the output as it was.
#pragma once

#include "QORInterface.h"

#define QORITTRSQuantitativeData_OPERATIONS(OP) OP(HRESULT, GetLength, (double* oLength), (oLength))
QOR_DECLARE_INTERFACE(QORITTRSQuantitativeData, QORBaseUnknown, "QORTTRSInterfaces",
                      QORITTRSQuantitativeData_OPERATIONS)
