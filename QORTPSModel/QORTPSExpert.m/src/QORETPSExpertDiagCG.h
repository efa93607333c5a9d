// The rule diagnosis of construction geometry: QORETPSExpertDiagCG answers
// QORITPSExpertDiagnostic on "TPSCGPoint", "TPSCGLine", "TPSCGPlane", "TPSCGCircle", "TPSCGCylinder", "TPSCGCurve",
// "TPSCGThread", "TPSPointExplicit", "TPSPoint", "TPSLineExplicit", "TPSLine", "TPSCircleExplicit", "TPSCircle",
// "TPSCurve", "TPSPlaneExplicit", "TPSPlane", "TPSCylinder", "TPSThread", "TPSCGExtendedCylinder" (see
// QORETPSExpertDiagAdapt).
#pragma once

#include "QORETPSExpertDiagAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSExpertDiagCG : public QORETPSExpertDiagAdapt {
  QOR_DECLARE_CLASS(QORETPSExpertDiagCG)
 public:
  // Its rule checks are not built yet: answers E_NOTIMPL and records
  // nothing, so the object stays not diagnosed.
  HRESULT Diagnose(int iIsAsme) override;
};
