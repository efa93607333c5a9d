// The rule diagnosis of non-semantic geometric tolerances: QORETPSExpertDiagNSGDT answers
// QORITPSExpertDiagnostic on "QORTPSNonSemanticGDT"
// (see QORETPSExpertDiagAdapt).
#pragma once

#include "QORETPSExpertDiagAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSExpertDiagNSGDT : public QORETPSExpertDiagAdapt {
  QOR_DECLARE_CLASS(QORETPSExpertDiagNSGDT)
 public:
  // Its rule checks are not built yet: answers E_NOTIMPL and records
  // nothing, so the object stays not diagnosed.
  HRESULT Diagnose(int iIsAsme) override;
};
