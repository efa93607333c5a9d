// A restricted area of the annotation model: GetTTRS gives the surface set it
// restricts (reference for the caller; null when none).
#pragma once

#include "QORITTRS.h"
#include "QORInterface.h"

#define QORIZEKRestrictedArea_OPERATIONS(OP) OP(HRESULT, GetTTRS, (QORITTRS * *oTTRS), (oTTRS))
QOR_DECLARE_INTERFACE(QORIZEKRestrictedArea, QORBaseUnknown, "QORTPSInterfaces", QORIZEKRestrictedArea_OPERATIONS)
