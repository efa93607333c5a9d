// A datum reference frame of the annotation model: up to three compartments
// (1 primary, 2 secondary, 3 tertiary), each naming datums.
//
//   GetCompartmentDatums(iCompartment, oDatums)
//                                   replaces the list's contents with the datums
//                                   of the compartment (positions from 1).
//   GetCompartmentValue(iCompartment, oValue)
//                                   the compartment's value (0 when it carries none).
//   GetDatums(oDatums)              every datum of the frame, in order, as a new
//                                   list (reference for the caller).
//   GetDatumLabels(oPrimary, oSecondary, oTertiary)
//                                   the labels of compartments 1 to 3 as wide
//                                   strings that the caller frees; null for an
//                                   empty compartment.
//
// Failures: a null out-pointer gives E_POINTER; a compartment other than 1, 2
// or 3 gives E_INVALIDARG.
#pragma once

#include "QORIUnknownList.h"
#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

#define QORITPSReferenceFrame_OPERATIONS(OP)                                                      \
  OP(HRESULT, GetCompartmentDatums, (int iCompartment, QORListValQORBaseUnknown_var* oDatums),    \
     (iCompartment, oDatums))                                                                     \
  OP(HRESULT, GetCompartmentValue, (int iCompartment, int* oValue), (iCompartment, oValue))       \
  OP(HRESULT, GetDatums, (QORIUnknownList * *oDatums), (oDatums))                                 \
  OP(HRESULT, GetDatumLabels, (char16_t** oPrimary, char16_t** oSecondary, char16_t** oTertiary), \
     (oPrimary, oSecondary, oTertiary))
QOR_DECLARE_INTERFACE(QORITPSReferenceFrame, QORBaseUnknown, "QORTPSInterfaces", QORITPSReferenceFrame_OPERATIONS)
