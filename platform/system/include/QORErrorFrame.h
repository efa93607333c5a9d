// The platform's exception frame around a callable: runs iBody; a QORError
// that it throws is caught and flushed. True when iBody ran to its end.
//
//   if (!QORRunInErrorFrame([&] { specObject->Update(nullptr); })) return E_FAIL;
#pragma once

#include <utility>

#include "QORError.h"

template <class Body>
bool QORRunInErrorFrame(Body&& iBody) {
  try {
    std::forward<Body>(iBody)();
    return true;
  } catch (QORError& error) {
    error.Flush();
    return false;
  }
}
