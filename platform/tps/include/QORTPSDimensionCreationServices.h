// The platform's dimension creation service, component 44 of
// QORTPSInstantiateComponent (an entry of the platform's service table; a new
// one for each creation). It hands out the dimension a test gives it
// (SetDimension; none: no dimension and E_FAIL) with the result a test sets
// (S_OK at start), and records every call with its arguments in order
// (Calls: the objects, the view and the dimension by address, the
// definition's kind and the kinds as "9,10,..."). Reset (in QORResetPlatform)
// forgets all of it.
#pragma once

#include "QORITPSDimensionCreationServices.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORTPSDimensionCreationServices : public QORObject {
 public:
  QORTPSDimensionCreationServices() : QORObject("QORTPSDimensionCreationServices") {}
  static QORBaseUnknown* Create();

  static void SetDimension(QORBaseUnknown* iDimension);
  static void SetResult(HRESULT iResult);
  static const QORStandInCalls& Calls();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServicesFacet;
};
