// A container that provides the drafting settings of its content.
//
//   GetProviderStatus(oStatus)   the provider's load status (0: not loaded).
#pragma once

#include "QORInterface.h"

#define QORIDibSettingsProvider_OPERATIONS(OP) OP(HRESULT, GetProviderStatus, (int* oStatus), (oStatus))
QOR_DECLARE_INTERFACE(QORIDibSettingsProvider, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDibSettingsProvider_OPERATIONS)
