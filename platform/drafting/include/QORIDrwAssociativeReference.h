// A drafting object that refers associatively to a model object (the
// reference at the end of a drafting leader). Presence only.
#pragma once

#include "QORInterface.h"

#define QORIDrwAssociativeReference_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIDrwAssociativeReference, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwAssociativeReference_OPERATIONS)
