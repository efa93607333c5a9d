// The rule diagnosis of restricted areas: QORETPSExpertDiagRestrictedArea answers
// QORITPSExpertDiagnostic on "QORTPSRestrictedArea"
// (see QORETPSExpertDiagAdapt).
#pragma once

#include "QORETPSExpertDiagAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSExpertDiagRestrictedArea : public QORETPSExpertDiagAdapt {
  QOR_DECLARE_CLASS(QORETPSExpertDiagRestrictedArea)
 public:
  // Its rule checks are not built yet: answers E_NOTIMPL and records
  // nothing, so the object stays not diagnosed.
  HRESULT Diagnose(int iIsAsme) override;
};
