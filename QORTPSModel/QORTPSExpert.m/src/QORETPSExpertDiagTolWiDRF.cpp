/*
 * Binds the diagnostic interface to "QORTPSToleranceWithDRF"; Diagnose runs no check and passes
 * its argument to ReturnNotImplemented.
 */
#include "QORETPSExpertDiagTolWiDRF.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagTolWiDRF, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSToleranceWithDRF")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagTolWiDRF, QORTieReuse)

HRESULT QORETPSExpertDiagTolWiDRF::Diagnose(int iIsAsme) { return ReturnNotImplemented(iIsAsme); }
