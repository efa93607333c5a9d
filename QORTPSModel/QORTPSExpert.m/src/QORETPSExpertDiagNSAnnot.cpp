/*
 * Binds the diagnostic interface to eleven text-like annotation types with one shared Diagnose,
 * which has no rules to run and only passes its argument to ReturnOk.
 */
#include "QORETPSExpertDiagNSAnnot.h"

#include "QORITPSExpertDiagnostic.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QORETPSExpertDiagNSAnnot, QORCacheExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSWeld", "QORTPSRoughness", "QORTPSNoa", "QORTPSCoordDim",
                 "QORTPSUndefinedEdgeSymbol", "QORTPSTransitionSpecification", "QORTPSTable", "QORTPSBalloon",
                 "QORTPSLabel")
QOR_DEFINE_TIE(QORITPSExpertDiagnostic, QORETPSExpertDiagNSAnnot, QORTieReuse)

HRESULT QORETPSExpertDiagNSAnnot::Diagnose(int iIsAsme) { return ReturnOk(iIsAsme); }
