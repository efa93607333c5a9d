// The thread geometry specification of a datum. The operations are known by
// their slots only; slot 24 brings the specification up to date after the
// datum's label changed (its result is not used).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKThreadGeometrySpecification_OPERATIONS(OP) \
  OP(HRESULT, Operation16, (), ())                        \
  OP(HRESULT, Operation17, (), ())                        \
  OP(HRESULT, Operation18, (), ())                        \
  OP(HRESULT, Operation19, (), ())                        \
  OP(HRESULT, Operation20, (), ())                        \
  OP(HRESULT, Operation21, (), ())                        \
  OP(HRESULT, Operation22, (), ())                        \
  OP(HRESULT, Operation23, (), ())                        \
  OP(HRESULT, Operation24, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKThreadGeometrySpecification, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKThreadGeometrySpecification_OPERATIONS)
