// The rule diagnosis of non-semantic dimensions: QORETPSExpertDiagNSDim answers
// QORITPSExpertDiagnostic on "QORTPSNonSemanticDimension"
// (see QORETPSExpertDiagAdapt).
#pragma once

#include "QORETPSExpertDiagAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSExpertDiagNSDim : public QORETPSExpertDiagAdapt {
  QOR_DECLARE_CLASS(QORETPSExpertDiagNSDim)
 public:
  // Runs once: the kinds of tolerance its drafting type stands for against
  // its surface set, then the limits of size of its drafting tolerance.
  // Always S_OK.
  HRESULT Diagnose(int iIsAsme) override;
  // The base check; then, on a dimension model, the drafting-type test alone
  // decides: status 1, or 2 with a new list holding only
  // "TPSRuleTypeKORegardingTTRSOrPlane" (the base's list is discarded).
  HRESULT CheckTypeRegardingTTRSOrPlane(QORListValQORString** oNewList, int* oStatus) override;
};
