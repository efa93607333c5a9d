// Whether an annotation set is visualized: IsVisualized writes 1 or 0.
#pragma once

#include "QORInterface.h"

#define QORITPSSetVisu_OPERATIONS(OP) OP(HRESULT, IsVisualized, (unsigned char* oShown), (oShown))
QOR_DECLARE_INTERFACE(QORITPSSetVisu, QORBaseUnknown, "QORTPSInterfaces", QORITPSSetVisu_OPERATIONS)
