// The canonicity re-specification of a surface set: how the set was
// re-specified from its canonical form.
//
//   GetRespecState(oState)   the re-specification state; the surface-set model
//                            gives 0 (not re-specified), 1 (re-specified) or 2
//                            (re-specified and its link replaced).
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "QORInterface.h"

#define QORITTRSCanonicityRespec_OPERATIONS(OP) OP(HRESULT, GetRespecState, (int* oState), (oState))
QOR_DECLARE_INTERFACE(QORITTRSCanonicityRespec, QORBaseUnknown, "QORTTRSInterfaces",
                      QORITTRSCanonicityRespec_OPERATIONS)
