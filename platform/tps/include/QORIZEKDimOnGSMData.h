// The data a dimension on the cylinders or planes of a general surface set
// keeps for its placement.
//
//   GetRelativeTolerance(ioRatio)   the part of the dimension's value by
//                                   which its drawn length may differ from it
//                                   (filled into the double given).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKDimOnGSMData_OPERATIONS(OP) OP(HRESULT, GetRelativeTolerance, (double* ioRatio), (ioRatio))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKDimOnGSMData, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDimOnGSMData_OPERATIONS)
