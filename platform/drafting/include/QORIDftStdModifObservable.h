// A document that tells its observers when its drafting standard changes.
//
//   AddObserver(observer)      adds an observer (held with a reference).
//   RemoveObserver(observer)   removes it; S_FALSE when it was not there.
#pragma once

#include "QORIDftStdModifObserver.h"
#include "QORInterface.h"

// clang-format off
#define QORIDftStdModifObservable_OPERATIONS(OP) \
  OP(HRESULT, AddObserver, (QORIDftStdModifObserver* iObserver), (iObserver)) \
  OP(HRESULT, RemoveObserver, (QORIDftStdModifObserver* iObserver), (iObserver))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftStdModifObservable, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDftStdModifObservable_OPERATIONS)
