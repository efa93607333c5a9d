// The drafting standard of an element.
//
// QORIDrwStandard: a drafting standard (presence: what GetStandard of
//   QORIDftElementWithStandard gives is asked for it).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDrwStandard_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIDrwStandard, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwStandard_OPERATIONS)

// clang-format on
