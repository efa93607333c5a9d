// The rule diagnosis of reference frames: QORETPSExpertDiagRefFrame answers
// QORITPSExpertDiagnostic on "QORTPSReferenceFrame"
// (see QORETPSExpertDiagAdapt).
#pragma once

#include "QORETPSExpertDiagAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSExpertDiagRefFrame : public QORETPSExpertDiagAdapt {
  QOR_DECLARE_CLASS(QORETPSExpertDiagRefFrame)
 public:
  // Its rule checks are not built yet: answers E_NOTIMPL and records
  // nothing, so the object stays not diagnosed.
  HRESULT Diagnose(int iIsAsme) override;
  // A reference frame has no drafting type to check: status 1.
  HRESULT CheckTypeRegardingTTRSOrPlane(QORListValQORString** oNewList, int* oStatus) override;
};
