// The dimension service's conversions of an advanced dimension after its
// values were scaled: ConvertDoubledValues after a radius became a diameter
// (values doubled), ConvertHalvedValues after the reverse (values halved).
// A null dimension gives E_INVALIDARG.
#pragma once

#include "QORITPSDimensionInterfaces.h"
#include "QORInterface.h"

// clang-format off
#define QORIZEKDimensionConversion_OPERATIONS(OP) \
  OP(HRESULT, ConvertDoubledValues, (QORITPSAdvDim * iDimension), (iDimension)) \
  OP(HRESULT, ConvertHalvedValues, (QORITPSAdvDim * iDimension), (iDimension))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKDimensionConversion, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKDimensionConversion_OPERATIONS)
