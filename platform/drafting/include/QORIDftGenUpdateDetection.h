// Update detection of a generated view: the stamp that the generator keeps
// with a generated view and compares at a later update (oStamp receives a new
// wide string for the caller, QORFreeWideString). The generator knows it by
// identifier only: the interface has no meta-object of its own, its tie's
// meta-object stands in the dictionary in its place.
#pragma once

#include "QORInterface.h"

#define QORIDftGenUpdateDetection_OPERATIONS(OP) OP(HRESULT, GetUpdateStamp, (char16_t** oStamp), (oStamp))
QOR_DECLARE_INTERFACE(QORIDftGenUpdateDetection, QORBaseUnknown, "QORDraftingGenInterfaces",
                      QORIDftGenUpdateDetection_OPERATIONS)
