// The annotation model's toolbox.
//
// AddDelegationBetweenTPSDFT makes the annotation's drafting annotation
// delegate to the annotation (the model's own bookkeeping before a build):
// the toolbox records, per annotation, how many times it was asked.
// E_INVALIDARG for a null annotation.
//
// UpdateViewProfil updates the view profile of an annotation set (the flag
// is the host's); it answers what a test set (S_OK at start), E_INVALIDARG
// for a null set. Every call is recorded (a set as its identity's address).
#pragma once

#include "QORITPS.h"
#include "QORIZEKSet.h"
#include "QORStandInCalls.h"

class QORTPSModelToolBox {
 public:
  static HRESULT AddDelegationBetweenTPSDFT(QORITPS* iAnnotation);
  static HRESULT UpdateViewProfil(const QORIZEKSet_var& iSet, unsigned char iFlag);
  static void SetUpdateViewProfilResult(HRESULT iResult);

  // How many delegations were set up for the object (by identity).
  static int DelegationCount(QORBaseUnknown* iObject);
  static const QORStandInCalls& Calls();
  static void ClearCalls();
};
