/*
 * Attaches the diagnosis interface to the basic dimension type, with a Diagnose that only returns
 * the shared not-implemented answer.
 */
#include "QORETPSExpertDiagBasicDim.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagBasicDim, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSBasicDim")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagBasicDim, QORTieReuse)

HRESULT QORETPSExpertDiagBasicDim::Diagnose(int iIsAsme) { return ReturnNotImplemented(iIsAsme); }
