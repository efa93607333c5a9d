// An annotation that may stand in the set as a proxy of an annotation of
// another model.
//
//   IsProxy(oProxy)   1 when the annotation is a proxy, else 0.
#pragma once

#include "QORInterface.h"

#define QORIZEKMCXProxy_OPERATIONS(OP) OP(HRESULT, IsProxy, (int* oProxy), (oProxy))
QOR_DECLARE_INTERFACE(QORIZEKMCXProxy, QORBaseUnknown, "QORTPSInterfaces", QORIZEKMCXProxy_OPERATIONS)
