/*
 * Attaches one diagnosis extension to a list of point, line, plane, circle, cylinder, curve and
 * thread types. Diagnose starts no run, so the inherited status and rule list queries keep
 * failing.
 */
#include "QORETPSExpertDiagCG.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagCG, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked, "TPSCGPoint",
                 "TPSCGLine", "TPSCGPlane", "TPSCGCircle", "TPSCGCylinder", "TPSCGCurve", "TPSCGThread",
                 "TPSPointExplicit", "TPSPoint", "TPSLineExplicit", "TPSLine", "TPSCircleExplicit", "TPSCircle",
                 "TPSCurve", "TPSPlaneExplicit", "TPSPlane", "TPSCylinder", "TPSThread", "TPSCGExtendedCylinder")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagCG, QORTieReuse)

HRESULT QORETPSExpertDiagCG::Diagnose(int iIsAsme) { return ReturnNotImplemented(iIsAsme); }
