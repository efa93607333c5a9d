/*
 * Binds the diagnostic interface to "QORTPSRestrictedArea"; Diagnose runs no check and passes its
 * argument to ReturnNotImplemented.
 */
#include "QORETPSExpertDiagRestrictedArea.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagRestrictedArea, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSRestrictedArea")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagRestrictedArea, QORTieReuse)

HRESULT QORETPSExpertDiagRestrictedArea::Diagnose(int iIsAsme) { return ReturnNotImplemented(iIsAsme); }
