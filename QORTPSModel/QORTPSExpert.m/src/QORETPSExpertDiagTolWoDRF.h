// The rule diagnosis of geometric tolerances without a reference frame: QORETPSExpertDiagTolWoDRF answers
// QORITPSExpertDiagnostic on "QORTPSToleranceWithoutDRF"
// (see QORETPSExpertDiagAdapt).
#pragma once

#include "QORETPSExpertDiagAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSExpertDiagTolWoDRF : public QORETPSExpertDiagAdapt {
  QOR_DECLARE_CLASS(QORETPSExpertDiagTolWoDRF)
 public:
  // Its rule checks are not built yet: answers E_NOTIMPL and records
  // nothing, so the object stays not diagnosed.
  HRESULT Diagnose(int iIsAsme) override;
};
