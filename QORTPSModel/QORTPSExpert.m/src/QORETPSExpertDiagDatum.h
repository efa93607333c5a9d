// The rule diagnosis of semantic datums: QORETPSExpertDiagDatum answers
// QORITPSExpertDiagnostic on "QORTPSDatum"
// (see QORETPSExpertDiagAdapt).
#pragma once

#include "QORETPSExpertDiagAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSExpertDiagDatum : public QORETPSExpertDiagAdapt {
  QOR_DECLARE_CLASS(QORETPSExpertDiagDatum)
 public:
  HRESULT Diagnose(int iIsAsme) override;
};
