// An annotation set that holds the result of an analysis (presence only).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKResultSet_OPERATIONS(OP)
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKResultSet, QORBaseUnknown, "QORTPSInterfaces", QORIZEKResultSet_OPERATIONS)
