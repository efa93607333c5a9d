// The dimension model of a drafting dimension, as the host's drafting asks a
// dimension for it.
//
//   IsTypeKORegardingTTRSOrPlane(iArgument)   not 0 when the dimension's type
//                                             does not suit its surface set or
//                                             plane (callers pass null).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDrwDimDimensionMdl_OPERATIONS(OP) \
  OP(int, IsTypeKORegardingTTRSOrPlane, (QORBaseUnknown* iArgument), (iArgument))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwDimDimensionMdl, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwDimDimensionMdl_OPERATIONS)
