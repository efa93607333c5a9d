// Whether an annotation may be modified by the user.
#pragma once

#include "QORInterface.h"

#define QORITPSModifiable_OPERATIONS(OP) OP(HRESULT, IsModifiable, (bool* oModifiable), (oModifiable))
QOR_DECLARE_INTERFACE(QORITPSModifiable, QORBaseUnknown, "QORTPSInterfaces", QORITPSModifiable_OPERATIONS)
