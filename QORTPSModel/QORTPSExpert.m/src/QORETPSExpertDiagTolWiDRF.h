// The rule diagnosis of geometric tolerances with a reference frame: QORETPSExpertDiagTolWiDRF answers
// QORITPSExpertDiagnostic on "QORTPSToleranceWithDRF"
// (see QORETPSExpertDiagAdapt).
#pragma once

#include "QORETPSExpertDiagAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSExpertDiagTolWiDRF : public QORETPSExpertDiagAdapt {
  QOR_DECLARE_CLASS(QORETPSExpertDiagTolWiDRF)
 public:
  // Its rule checks are not built yet: answers E_NOTIMPL and records
  // nothing, so the object stays not diagnosed.
  HRESULT Diagnose(int iIsAsme) override;
};
