// The platform's dimension service, component 82 of QORZEKInstantiateComponent
// (in the platform's default table); a new one is made for each creation. It
// answers QORIZEKDimensionConversion and records every conversion asked, with
// the identity of the dimension, process-wide until Reset (in
// QORResetPlatform).
#pragma once

#include "QORObject.h"
#include "QORStandInCalls.h"

class QORZEKDimensionService : public QORObject {
 public:
  QORZEKDimensionService();
  static QORBaseUnknown* Create();

  static const QORStandInCalls& Calls();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ConversionFacet;
  class SameSizeFacet;
};
