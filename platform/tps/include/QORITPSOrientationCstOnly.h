// Whether a compartment of a reference frame constrains orientation only.
//
//   IsOrientationConstraintOnly(iCompartment, oOnly)   1 when it does, else 0.
//
// Failures: a null out-pointer gives E_POINTER; a compartment other than 1, 2
// or 3 gives E_INVALIDARG.
#pragma once

#include "QORInterface.h"

#define QORITPSOrientationCstOnly_OPERATIONS(OP) \
  OP(HRESULT, IsOrientationConstraintOnly, (int iCompartment, int* oOnly), (iCompartment, oOnly))
QOR_DECLARE_INTERFACE(QORITPSOrientationCstOnly, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSOrientationCstOnly_OPERATIONS)
