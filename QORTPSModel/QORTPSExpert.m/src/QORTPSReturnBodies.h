// The shared bodies of interface operations that a class declares without
// work of its own. Each takes whatever the operation takes, ignores it, writes
// no out-parameter and answers:
//   ReturnNotImplemented   E_NOTIMPL: the class does not implement the operation;
//   ReturnOk               S_OK: there is nothing to do (an int or byte read
//                          answered by it reads 0).
#pragma once

#include "QORTypes.h"

HRESULT ReturnNotImplemented();
HRESULT ReturnOk();

template <class... Args>
HRESULT ReturnNotImplemented(const Args&...) {
  return ReturnNotImplemented();
}

template <class... Args>
HRESULT ReturnOk(const Args&...) {
  return ReturnOk();
}
