// A drafting link (reference-counted): what a leader's end is attached to.
// A configurable stand-in: a test gives it the element it designates (held
// with a reference) and its state; every call is counted.
//
//   GetElement(oElement)   the designated element (the handle is reset first);
//                          E_FAIL and a null handle when it designates nothing.
//   GetLinkState()         the link's state, as the drafting model keeps it
//                          (0 at creation).
//   GetLinkedObject(oObject)  the designated element with a reference for the
//                          caller (null when none); E_POINTER for a null
//                          out-pointer.
#pragma once

#include "QORBaseUnknown.h"
#include "QORVar.h"

class DrwLinkB : public QORBaseUnknown {
 public:
  DrwLinkB() = default;
  void SetElement(QORBaseUnknown* iElement) { element_ = iElement; }
  void SetLinkState(int iState) { state_ = iState; }

  HRESULT GetElement(QORBaseUnknown_var& oElement) {
    ++calls_;
    oElement = element_;
    return element_ ? S_OK : E_FAIL;
  }
  HRESULT GetLinkedObject(QORBaseUnknown** oObject) {
    ++calls_;
    if (!oObject) return E_POINTER;
    *oObject = QORBaseUnknown_var(element_).Detach();
    return S_OK;
  }
  int GetLinkState() {
    ++calls_;
    return state_;
  }
  int GetCallCount() const { return calls_; }

 private:
  QORBaseUnknown_var element_;
  int state_ = 0;
  int calls_ = 0;
};
