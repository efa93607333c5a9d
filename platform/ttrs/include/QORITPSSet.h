// An annotation set of the model.
//
//   IsActive(oActive)   1 when the set is the document's active set, else 0.
//                       E_POINTER for a null out-pointer.
#pragma once

#include "QORInterface.h"

#define QORITPSSet_OPERATIONS(OP) OP(HRESULT, IsActive, (int* oActive), (oActive))
QOR_DECLARE_INTERFACE(QORITPSSet, QORBaseUnknown, "QORTPSInterfaces", QORITPSSet_OPERATIONS)
