// The same-size service of the annotation model (ZEK component 82).
//
//   GetSameSizeFeature(iDimension, oFeature)   the feature of the same size
//                                              as the dimension's (a
//                                              reference), or null and E_FAIL.
//   AdjustNewDimension(iDimension)             adjusts a dimension just made
//                                              to its feature's size family.
#pragma once

#include "QORInterface.h"

#define QORIZEKSameSizeServices_OPERATIONS(OP)                                                              \
  OP(HRESULT, GetSameSizeFeature, (QORBaseUnknown * iDimension, QORBaseUnknown** oFeature), (iDimension, oFeature)) \
  OP(HRESULT, AdjustNewDimension, (QORBaseUnknown * iDimension), (iDimension))
QOR_DECLARE_INTERFACE(QORIZEKSameSizeServices, QORBaseUnknown, "QORTPSInterfaces", QORIZEKSameSizeServices_OPERATIONS)
