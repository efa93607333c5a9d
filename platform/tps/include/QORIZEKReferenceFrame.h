// A reference frame as the host's reference-frame service reads it
// (QORIZEKDRFServices::GetDRFHashTable). It has no operations of its own.
#pragma once

#include "QORInterface.h"

#define QORIZEKReferenceFrame_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIZEKReferenceFrame, QORBaseUnknown, "QORTPSInterfaces", QORIZEKReferenceFrame_OPERATIONS)
