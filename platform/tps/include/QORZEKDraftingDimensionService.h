// The platform's drafting dimension service, component 52 of
// QORZEKInstantiateComponent (in the platform's default table); a new one is
// made for each creation. It answers QORIZEKDraftingDimensionServices: the kind
// of a drafting dimension is its drafting type (QORIDrwDimDimension
// GetDimensionType), its second code the one a test gave (0 unless set); the
// conversion gives the types a test gave a (kind, second code) pair, and fails
// for a pair without. Every call is recorded process-wide until Reset (in
// QORResetPlatform).
#pragma once

#include "QORObject.h"
#include "QORStandInCalls.h"

class QORZEKDraftingDimensionService : public QORObject {
 public:
  QORZEKDraftingDimensionService();
  static QORBaseUnknown* Create();

  static void SetSecondCode(int iSecond);
  static void SetConversion(int iKind, int iSecond, int iMain, int iSub);
  static const QORStandInCalls& Calls();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServicesFacet;
};
