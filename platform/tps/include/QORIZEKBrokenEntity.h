// An annotation whose geometry can be broken (its surface sets lost).
//
//   IsBroken(oBroken)   1 when the annotation is broken, else 0.
#pragma once

#include "QORInterface.h"

#define QORIZEKBrokenEntity_OPERATIONS(OP) OP(HRESULT, IsBroken, (int* oBroken), (oBroken))
QOR_DECLARE_INTERFACE(QORIZEKBrokenEntity, QORBaseUnknown, "QORTPSInterfaces", QORIZEKBrokenEntity_OPERATIONS)
