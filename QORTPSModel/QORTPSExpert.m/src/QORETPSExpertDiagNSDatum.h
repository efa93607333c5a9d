// The rule diagnosis of non-semantic datums: QORETPSExpertDiagNSDatum answers
// QORITPSExpertDiagnostic on "QORTPSNonSemanticDatum"
// (see QORETPSExpertDiagAdapt).
#pragma once

#include "QORETPSExpertDiagAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSExpertDiagNSDatum : public QORETPSExpertDiagAdapt {
  QOR_DECLARE_CLASS(QORETPSExpertDiagNSDatum)
 public:
  HRESULT Diagnose(int iIsAsme) override;
};
