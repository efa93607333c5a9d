// The alert of an annotation set on changes of the part's main design table.
//
//   Connect()      starts following the design table.
//   Disconnect()   stops it.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKMainDesignTableChangeAlert_OPERATIONS(OP) \
  OP(HRESULT, Connect, (), ()) \
  OP(HRESULT, Disconnect, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKMainDesignTableChangeAlert, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKMainDesignTableChangeAlert_OPERATIONS)
