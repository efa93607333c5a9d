// The host's view service, component 45 of QORTPSInstantiateComponentBase
// (interface QORITPSViewService). What GetViewObject gives for a view is the
// object a test (or the host program) ties to it; nothing for other views.
// The service holds a reference on every tied object until Reset.
#pragma once

#include "QORObject.h"
#include "QORStandInCalls.h"

class QORTPSViewService : public QORObject {
 public:
  QORTPSViewService();
  static QORBaseUnknown* Create();

  // Ties iObject to iView (both compared by identity); null unties.
  static void Tie(QORBaseUnknown* iView, QORBaseUnknown* iObject);
  static void Reset();
  static const QORStandInCalls& Calls();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServiceFacet;
};
