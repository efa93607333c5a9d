// Stand-in of a drafting element (late type "QORDrwElement"): answers
// QORIDrwElementKind with the kind a test gives it (1 at start), or with a
// failure code; counts the GetKind calls.
#pragma once

#include "QORObject.h"
#include "QORTypes.h"

class QORDrwElementStandIn : public QORObject {
 public:
  explicit QORDrwElementStandIn(int iKind = 1) : QORObject("QORDrwElement"), kind_(iKind) {}
  void SetKind(int iKind) { kind_ = iKind; }
  void SetKindResult(HRESULT iResult) { result_ = iResult; }
  int GetKindCalls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class KindFacet;
  int kind_;
  HRESULT result_ = S_OK;
  int calls_ = 0;
};
