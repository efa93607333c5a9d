// An instance of the product structure: GetReference gives what it instantiates
// (reference for the caller).
#pragma once

#include "QORInterface.h"

#define QORIPLMNavInstance_OPERATIONS(OP) OP(HRESULT, GetReference, (QORBaseUnknown * *oReference), (oReference))
QOR_DECLARE_INTERFACE(QORIPLMNavInstance, QORBaseUnknown, "QORTPSInterfaces", QORIPLMNavInstance_OPERATIONS)
