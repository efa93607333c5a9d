/*
 * Binds the diagnostic interface to "QORTPSNonSemanticGDT"; Diagnose runs no check and passes its
 * argument to ReturnNotImplemented.
 */
#include "QORETPSExpertDiagNSGDT.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagNSGDT, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSNonSemanticGDT")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagNSGDT, QORTieReuse)

HRESULT QORETPSExpertDiagNSGDT::Diagnose(int iIsAsme) { return ReturnNotImplemented(iIsAsme); }
