// A drafting ditto: a detail instance that shows a note. Only whether an
// object answers it is used.
#pragma once

#include "QORInterface.h"

#define QORIDftDitto_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIDftDitto, QORBaseUnknown, "QORDraftingInterfaces", QORIDftDitto_OPERATIONS)
