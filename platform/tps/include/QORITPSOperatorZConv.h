// The Z operator: whether an offset Z along the normal of an annotation's
// plane is acceptable for the annotation, and, when it is not, an acceptable
// one (a Z at which the moved plane still meets the annotation's surface set).
//
//   SetAnnotation(annotation)  the annotation (a reference is taken); reads
//                              its support plane and plane type.
//   SetZ(z)                    the Z under test.
//   Compute()                  decides whether the Z is valid.
//   IsZValid(oValid)           0 or 1 after Compute.
//   GetZ(oZ)                   the Z, or a valid one found; E_FAIL when none.
#pragma once

#include "QORITPS.h"
#include "QORInterface.h"

// clang-format off
#define QORITPSOperatorZConv_OPERATIONS(OP)                         \
  OP(HRESULT, SetAnnotation, (QORITPS* iAnnotation), (iAnnotation)) \
  OP(HRESULT, SetZ, (double iZ), (iZ))                              \
  OP(HRESULT, Compute, (), ())                                      \
  OP(HRESULT, IsZValid, (unsigned char* oValid), (oValid))          \
  OP(HRESULT, GetZ, (double* oZ), (oZ))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSOperatorZConv, QORBaseUnknown, "QORTPSInterfaces", QORITPSOperatorZConv_OPERATIONS)
