/*
 * Binds the diagnostic interface to "QORTPSReferenceFrame"; Diagnose runs no check, and the type
 * check bypasses the base and leaves both outputs to QORTPSCheckTypeSatisfied.
 */
#include "QORETPSExpertDiagRefFrame.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagRefFrame, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSReferenceFrame")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagRefFrame, QORTieReuse)

HRESULT QORETPSExpertDiagRefFrame::Diagnose(int iIsAsme) { return ReturnNotImplemented(iIsAsme); }

HRESULT QORETPSExpertDiagRefFrame::CheckTypeRegardingTTRSOrPlane(QORListValQORString** oNewList, int* oStatus) {
  return QORTPSCheckTypeSatisfied(oNewList, oStatus);
}
