// A support plane that tells its observers when its view plane changes.
//
//   AddObserver(object)      adds an observer (each call adds it once more).
//   RemoveObserver(object)   removes one entry of the observer; S_FALSE when
//                            it was not there.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIViewPlaneObservable_OPERATIONS(OP) \
  OP(HRESULT, AddObserver, (QORBaseUnknown* iObserver), (iObserver)) \
  OP(HRESULT, RemoveObserver, (QORBaseUnknown* iObserver), (iObserver))
// clang-format on
QOR_DECLARE_INTERFACE(QORIViewPlaneObservable, QORBaseUnknown, "QORTPSInterfaces", QORIViewPlaneObservable_OPERATIONS)
