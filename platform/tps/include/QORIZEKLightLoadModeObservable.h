// A product that tells its observers when its light-load mode changes.
//
//   AddObserver(object)      adds an observer (held with a reference).
//   RemoveObserver(object)   removes it; S_FALSE when it was not there.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKLightLoadModeObservable_OPERATIONS(OP) \
  OP(HRESULT, AddObserver, (const QORBaseUnknown_var& iObserver), (iObserver)) \
  OP(HRESULT, RemoveObserver, (const QORBaseUnknown_var& iObserver), (iObserver))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKLightLoadModeObservable, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKLightLoadModeObservable_OPERATIONS)
