// The cache of an object's semantic status: ClearCache forgets what was
// computed, so that the next status read computes it anew.
#pragma once
#include "QORInterface.h"
// clang-format off
#define QORIZEKSemanticStatusCacheManagement_OPERATIONS(OP) \
  OP(HRESULT, ClearCache, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKSemanticStatusCacheManagement, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKSemanticStatusCacheManagement_OPERATIONS)
