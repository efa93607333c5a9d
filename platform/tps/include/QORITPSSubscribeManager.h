// The object that manages the subscriptions of an annotation set (given by
// the set service, ZEK 46): Update brings the set's subscriptions up to date.
#pragma once
#include "QORInterface.h"
// clang-format off
#define QORITPSSubscribeManager_OPERATIONS(OP) \
  OP(HRESULT, Update, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSSubscribeManager, QORBaseUnknown, "QORTPSInterfaces", QORITPSSubscribeManager_OPERATIONS)
