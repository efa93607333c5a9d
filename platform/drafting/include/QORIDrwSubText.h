// A sub-text of a drafting text, handed over by handle (to the simple-text
// operations of datum features, datum targets and roughness symbols). Its content is the
// drafting model's; the module only passes it on or releases it.
#pragma once

#include "QORInterface.h"

#define QORIDrwSubText_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIDrwSubText, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwSubText_OPERATIONS)
