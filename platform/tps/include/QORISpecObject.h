// A specification object of the host's feature model.
//
//   GetContainer(oContainer)   the object's container (reference for the
//                              caller), null when none.
#pragma once

#include "QORInterface.h"

#define QORISpecObject_OPERATIONS(OP) OP(HRESULT, GetContainer, (QORBaseUnknown * *oContainer), (oContainer))
QOR_DECLARE_INTERFACE(QORISpecObject, QORBaseUnknown, "QORSpecInterfaces", QORISpecObject_OPERATIONS)
