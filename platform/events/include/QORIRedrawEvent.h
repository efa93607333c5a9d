// Asks the host to redraw what shows an object.
#pragma once

#include "QORInterface.h"

#define QORIRedrawEvent_OPERATIONS(OP) OP(HRESULT, Redraw, (), ())
QOR_DECLARE_INTERFACE(QORIRedrawEvent, QORBaseUnknown, "QORModelEventsInterfaces", QORIRedrawEvent_OPERATIONS)
