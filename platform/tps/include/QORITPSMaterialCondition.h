// The material-condition modifiers with which a reference frame references
// its datums (0 none, 1 and 2 material modifiers, 3 others).
//
//   GetNumberOfDatums(iCompartment, oCount)
//                                   the datums of the compartment; S_FALSE when
//                                   the compartment names none.
//   GetDatumMaterialCondition(iCompartment, iDatum, oModifier)
//                                   the modifier of the iDatum-th (from 1) datum
//                                   of the compartment.
//   GetMaterialCondition(iIndex, oModifier)
//                                   the object's own modifier at the index
//                                   (index 0: a tolerance's modifier of its
//                                   zone).
//
// Failures: a null out-pointer gives E_POINTER; a compartment that the frame
// does not have, a datum outside it, or an index without modifier, gives
// E_INVALIDARG.
#pragma once

#include "QORInterface.h"

#define QORITPSMaterialCondition_OPERATIONS(OP)                                           \
  OP(HRESULT, GetNumberOfDatums, (int iCompartment, int* oCount), (iCompartment, oCount)) \
  OP(HRESULT, GetDatumMaterialCondition, (int iCompartment, int iDatum, int* oModifier),  \
     (iCompartment, iDatum, oModifier))                                                 \
  OP(HRESULT, GetMaterialCondition, (int iIndex, int* oModifier), (iIndex, oModifier))
QOR_DECLARE_INTERFACE(QORITPSMaterialCondition, QORBaseUnknown, "QORTPSInterfaces", QORITPSMaterialCondition_OPERATIONS)
