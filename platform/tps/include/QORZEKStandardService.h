// The platform's standard service, component 0 of QORZEKInstantiateComponent
// (bound at platform start); a new one is made for each creation. It answers
// QORIZEKStandardServices with the standard a test gave each object
// (SetObjectStandard; an object is known by its identity until it dies) and
// counts the questions it was asked.
#pragma once

#include "QORIZEKStandardServices.h"
#include "QORObject.h"

class QORZEKStandardService : public QORObject {
 public:
  QORZEKStandardService();
  static QORBaseUnknown* Create();

  static void SetObjectStandard(QORBaseUnknown* iObject, int iStandard, unsigned char iIsoFlag, int iVersion);
  // GetObjectStandard calls since the last reset.
  static int Questions();
  // Forgets every standard given and the count.
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServicesFacet;
};
