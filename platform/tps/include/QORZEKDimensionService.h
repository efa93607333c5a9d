// The platform's dimension service, component 82 of QORZEKInstantiateComponent
// (in the platform's default table); a new one is made for each creation. It
// answers QORIZEKDimensionConversion and QORIZEKDimensionServices and records
// every call, with the identities of the objects passed, process-wide until
// Reset (in QORResetPlatform).
//
// Its judgements are configured process-wide: a restricted area is acceptable
// (status 1) unless a verdict was given for it; datums are accepted as
// intersection planes and direction features unless refused; the
// intersection plane check applies unless said otherwise.
#pragma once

#include "QORBaseUnknown.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORZEKDimensionService : public QORObject {
 public:
  QORZEKDimensionService();
  static QORBaseUnknown* Create();

  static const QORStandInCalls& Calls();
  static void Reset();

  // The status and reason identifier CheckRestrictedArea gives for an area.
  static void SetAreaVerdict(QORBaseUnknown* iArea, int iStatus, const char* iRuleId);
  static void SetIntersectionPlaneAccepted(bool iAccepted);
  static void SetDirectionFeatureAccepted(bool iAccepted);
  static void SetIntersectionPlaneCheckApplicable(bool iApplicable);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ConversionFacet;
  class ServicesFacet;
  class SameSizeFacet;
};
