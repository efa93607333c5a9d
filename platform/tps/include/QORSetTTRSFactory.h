// The platform's TTRS factory of an annotation set (QORITTRSFactory), given by
// the model service (QORIZEKSetTTRSFactory of QORZEKModelServices). A
// composition makes a composite surface set stand-in (QORMmrTTRSObject of
// class 5) of the surface sets given, in order, and keeps it: the same list
// gives the same set until Reset. Every call is recorded (Calls); a test can
// make the factory unavailable or a composition fail.
#pragma once

#include <vector>

#include "QORITTRSFactory.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORSetTTRSFactory : public QORObject {
 public:
  QORSetTTRSFactory();

  static const QORStandInCalls& Calls();
  // GetTTRSFactory fails while set.
  static void SetUnavailable(bool iUnavailable);
  // Every composition fails while set.
  static void SetComposeFails(bool iFails);
  // The composition of exactly this list (by identities, in order) fails.
  static void FailCompositionOf(const std::vector<QORBaseUnknown*>& iTTRS);
  static bool Unavailable();
  // Forgets the calls, the sets made and the failures.
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class FactoryFacet;
};
