/*
 * Binds the diagnostic interface to "QORTPSNonSemanticTarget"; Diagnose runs no check and passes
 * its argument to ReturnNotImplemented.
 */
#include "QORETPSExpertDiagNSTarget.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagNSTarget, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSNonSemanticTarget")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagNSTarget, QORTieReuse)

HRESULT QORETPSExpertDiagNSTarget::Diagnose(int iIsAsme) { return ReturnNotImplemented(iIsAsme); }
