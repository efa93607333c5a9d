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
//   SetLeaderDistance(iDistance)   the distance of the leader from the
//                          annotation, given by address (kept; recorded in
//                          Calls with the other writes).
// As a specification object (QORISpecObject) a link gives the father a test
// sets (the drafting annotation it belongs to, held with a reference).
#pragma once

#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORVar.h"

class DrwLinkB : public QORObject {
 public:
  DrwLinkB() : QORObject("DrwLinkB") {}
  void SetFather(QORBaseUnknown* iFather) { father_ = iFather; }
  QORBaseUnknown* Father() const { return father_.get(); }
  void SetElement(QORBaseUnknown* iElement) { element_ = iElement; }
  void SetLinkState(int iState) { state_ = iState; }

  HRESULT GetElement(QORBaseUnknown_var& oElement) {
    ++calls_;
    oElement = element_;
    return element_ ? S_OK : E_FAIL;
  }
  int GetLinkState() {
    ++calls_;
    return state_;
  }
  HRESULT GetLinkedObject(QORBaseUnknown** oObject) {
    ++calls_;
    if (!oObject) return E_POINTER;
    *oObject = QORBaseUnknown_var(element_).Detach();
    return S_OK;
  }
  HRESULT SetLeaderDistance(double* iDistance) {
    ++calls_;
    if (!iDistance) return E_POINTER;
    record_.Record("DrwLinkB", "SetLeaderDistance", *iDistance);
    distance_ = *iDistance;
    hasDistance_ = true;
    return S_OK;
  }
  int GetCallCount() const { return calls_; }
  double LeaderDistance() const { return distance_; }
  bool HasLeaderDistance() const { return hasDistance_; }
  const QORStandInCalls& Calls() const { return record_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  QORBaseUnknown_var father_;
  QORBaseUnknown_var element_;
  int state_ = 0;
  int calls_ = 0;
  double distance_ = 0.0;
  bool hasDistance_ = false;
  QORStandInCalls record_;
};
