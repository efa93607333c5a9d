// An observer of drafting-standard changes of a document (presence only: the
// document's observable keeps it).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDftStdModifObserver_OPERATIONS(OP)
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftStdModifObserver, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDftStdModifObserver_OPERATIONS)
