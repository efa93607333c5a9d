// An annotation shown with associated dimensions.
//
//   Operation16(oObject)               the model's own use.
//   GetDimensionComponents(oList)      a new list of the dimension components
//                                      (reference for the caller).
#pragma once

#include "QORITPS.h"
#include "QORITPSList.h"
#include "QORInterface.h"

// clang-format off
#define QORITPSAssociatedDimVisu_OPERATIONS(OP) \
  OP(HRESULT, Operation16, (QORBaseUnknown** oObject), (oObject)) \
  OP(HRESULT, GetDimensionComponents, (QORITPSList** oList), (oList)) \
  OP(HRESULT, GetAssociatedDimensions, (QORITPSList** oList), (oList)) \
  OP(HRESULT, SetAssociatedDimension, (QORITPS* iDimension), (iDimension))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSAssociatedDimVisu, QORBaseUnknown, "QORTPSInterfaces", QORITPSAssociatedDimVisu_OPERATIONS)
