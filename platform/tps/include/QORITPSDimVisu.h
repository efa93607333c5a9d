// Answered by dimensions: only whether an annotation answers it is used.
#pragma once

#include "QORInterface.h"

#define QORITPSDimVisu_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORITPSDimVisu, QORBaseUnknown, "QORTPSInterfaces", QORITPSDimVisu_OPERATIONS)
