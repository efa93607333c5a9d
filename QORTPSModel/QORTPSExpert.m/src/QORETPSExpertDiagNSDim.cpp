#include "QORETPSExpertDiagNSDim.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagNSDim, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSNonSemanticDimension")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagNSDim, QORTieReuse)

HRESULT QORETPSExpertDiagNSDim::Diagnose(int iIsAsme) { return ReturnNotImplemented(iIsAsme); }
