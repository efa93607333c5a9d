// The subscription state of a drafting component: IsSubscribed answers
// non-zero while the component follows its model.
#pragma once

#include "QORInterface.h"

#define QORIDrwSubscriber_OPERATIONS(OP) OP(int, IsSubscribed, (), ())
QOR_DECLARE_INTERFACE(QORIDrwSubscriber, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwSubscriber_OPERATIONS)
