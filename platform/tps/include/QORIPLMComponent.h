// A component of the PLM model (a product or a representation). Callers use
// it for its identity: two components are the same when IsEqual says so.
//   GetComponentName(oName)   the component's name (a new wide string for the
//                             caller, QORFreeWideString).
#pragma once

#include "QORInterface.h"

#define QORIPLMComponent_OPERATIONS(OP) OP(HRESULT, GetComponentName, (char16_t** oName), (oName))
QOR_DECLARE_INTERFACE(QORIPLMComponent, QORBaseUnknown, "QORPLMInterfaces", QORIPLMComponent_OPERATIONS)
