// The rule diagnosis of non-semantic datum targets: QORETPSExpertDiagNSTarget answers
// QORITPSExpertDiagnostic on "QORTPSNonSemanticTarget"
// (see QORETPSExpertDiagAdapt).
#pragma once

#include "QORETPSExpertDiagAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSExpertDiagNSTarget : public QORETPSExpertDiagAdapt {
  QOR_DECLARE_CLASS(QORETPSExpertDiagNSTarget)
 public:
  // Its rule checks are not built yet: answers E_NOTIMPL and records
  // nothing, so the object stays not diagnosed.
  HRESULT Diagnose(int iIsAsme) override;
};
