// The platform's size-dimension placement service, component 26 of
// QORTPSInstantiateComponent (an entry of the platform's service table); a new one is made at
// each creation. GetDefaultLayoutRatio answers the ratio set here (3.8 at
// start), or fails with the result set by SetResult; every call is counted.
#pragma once

#include "QORITPSDimPlacementServices.h"
#include "QORObject.h"

class QORTPSDimPlacementServices : public QORObject {
 public:
  QORTPSDimPlacementServices();
  static QORBaseUnknown* Create();

  static void SetDefaultLayoutRatio(float iRatio);
  static void SetResult(HRESULT iResult);
  static int GetCallCount();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServicesFacet;
};
