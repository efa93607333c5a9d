// The direction of a dimension given by a surface set: SetDirectionTTRS hands
// the model the surface set that orients the dimension being edited (null:
// E_INVALIDARG).
#pragma once

#include "QORITTRS.h"
#include "QORInterface.h"

#define QORITPSDirectionTTRS_OPERATIONS(OP) OP(HRESULT, SetDirectionTTRS, (QORITTRS * iTTRS), (iTTRS))
QOR_DECLARE_INTERFACE(QORITPSDirectionTTRS, QORBaseUnknown, "QORTPSInterfaces", QORITPSDirectionTTRS_OPERATIONS)
