/*
 * Binds the diagnostic interface to "QORTPSTarget"; Diagnose runs no check and passes its argument
 * to ReturnNotImplemented.
 */
#include "QORETPSExpertDiagTarget.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagTarget, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSTarget")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagTarget, QORTieReuse)

HRESULT QORETPSExpertDiagTarget::Diagnose(int iIsAsme) { return ReturnNotImplemented(iIsAsme); }
