// Quantities of a re-specified surface set: how much of a turn it covers.
//
//   GetCoverageValues(oA, oB)             two values; a / b is the part of a turn covered.
//   GetMinorAngles(o1, o2, o3, o4)        four angles in degrees.
//   GetHighAngles(o1, o2)                 two angles in degrees.
//
// An output that the set does not know is left as the caller preset it.
// Failures: a null out-pointer gives E_POINTER; a quantity the set cannot
// give at all gives E_FAIL.
#pragma once

#include "QORInterface.h"

#define QORITTRSRespecQuantDataManager_OPERATIONS(OP)                                             \
  OP(HRESULT, GetCoverageValues, (double* oA, double* oB), (oA, oB))                              \
  OP(HRESULT, GetMinorAngles, (double* o1, double* o2, double* o3, double* o4), (o1, o2, o3, o4)) \
  OP(HRESULT, GetHighAngles, (double* o1, double* o2), (o1, o2))
QOR_DECLARE_INTERFACE(QORITTRSRespecQuantDataManager, QORBaseUnknown, "QORTTRSInterfaces",
                      QORITTRSRespecQuantDataManager_OPERATIONS)
