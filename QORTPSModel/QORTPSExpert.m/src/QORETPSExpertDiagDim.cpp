#include "QORETPSExpertDiagDim.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagDim, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSDimension")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagDim, QORTieReuse)

HRESULT QORETPSExpertDiagDim::Diagnose(int iIsAsme) { return ReturnNotImplemented(iIsAsme); }
