// The annotation model's toolbox.
//
// AddDelegationBetweenTPSDFT makes the annotation's drafting annotation
// delegate to the annotation (the model's own bookkeeping before a build):
// the toolbox records, per annotation, how many times it was asked.
// E_INVALIDARG for a null annotation. Every call is recorded.
#pragma once

#include "QORITPS.h"
#include "QORStandInCalls.h"

class QORTPSModelToolBox {
 public:
  static HRESULT AddDelegationBetweenTPSDFT(QORITPS* iAnnotation);

  // How many delegations were set up for the object (by identity).
  static int DelegationCount(QORBaseUnknown* iObject);
  static const QORStandInCalls& Calls();
  static void ClearCalls();
};
