// An annotation that can be deactivated (kept in the model, not shown).
//
//   IsActivated(oActivated)   1 when the annotation is active, 0 when deactivated.
#pragma once

#include "QORInterface.h"

#define QORIZEKActivateDeactivate_OPERATIONS(OP) OP(HRESULT, IsActivated, (int* oActivated), (oActivated))
QOR_DECLARE_INTERFACE(QORIZEKActivateDeactivate, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKActivateDeactivate_OPERATIONS)
