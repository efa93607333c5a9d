/*
 * Binds the diagnostic interface to "QORTPSToleranceWithoutDRF"; Diagnose runs no check and passes
 * its argument to ReturnNotImplemented.
 */
#include "QORETPSExpertDiagTolWoDRF.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagTolWoDRF, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSToleranceWithoutDRF")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagTolWoDRF, QORTieReuse)

HRESULT QORETPSExpertDiagTolWoDRF::Diagnose(int iIsAsme) { return ReturnNotImplemented(iIsAsme); }
