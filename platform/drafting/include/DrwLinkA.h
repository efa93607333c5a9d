// A drafting link of the first kind (reference-counted): what a drafting
// annotation or a leader is attached to by its first link, up to two linked
// objects. A configurable stand-in: a test gives it the objects (each held
// with a reference, either may be null); every call is counted.
//
//   GetLinkedObjects(oFirst, oSecond)   the two linked objects, each with a
//                                       reference for the caller (null when
//                                       none); E_POINTER for a null
//                                       out-pointer.
#pragma once

#include "QORBaseUnknown.h"
#include "QORVar.h"

class DrwLinkA : public QORBaseUnknown {
 public:
  DrwLinkA() = default;
  void SetLinkedObjects(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond) {
    first_ = iFirst;
    second_ = iSecond;
  }
  HRESULT GetLinkedObjects(QORBaseUnknown** oFirst, QORBaseUnknown** oSecond) {
    ++calls_;
    if (!oFirst || !oSecond) return E_POINTER;
    *oFirst = QORBaseUnknown_var(first_).Detach();
    *oSecond = QORBaseUnknown_var(second_).Detach();
    return S_OK;
  }
  int GetCallCount() const { return calls_; }

 private:
  QORBaseUnknown_var first_;
  QORBaseUnknown_var second_;
  int calls_ = 0;
};
