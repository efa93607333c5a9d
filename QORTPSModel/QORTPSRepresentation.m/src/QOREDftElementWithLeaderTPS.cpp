#include "QOREDftElementWithLeaderTPS.h"

#include "QORIDftElementWithLeader.h"
#include "QueryDrawingComponentInterface.h"

QOR_DEFINE_CLASS(QOREDftElementWithLeaderTPS, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSRoughness", "QORTPSWeld", "QORTPSNoa", "QORTPSNonSemanticDatum",
                 "QORTPSNonSemanticGDT", "QORTPSNonSemanticTarget", "QORTPSDatum", "QORTPSTarget",
                 "QORTPSToleranceWithoutDRF", "QORTPSToleranceWithDRF", "QORTPSCoordDim", "QORTPSUndefinedEdgeSymbol",
                 "QORTPSBalloon", "QORTPSTable", "QORTPSTransitionSpecification", "QORTPSNonSemanticGroupOfDims",
                 "QORTPSLabel")
QOR_DEFINE_TIE(QORIDftElementWithLeader, QOREDftElementWithLeaderTPS, QORTieNew)

HRESULT QOREDftElementWithLeaderTPS::GetLeaderCount(int* oCount) {
  QORIDftElementWithLeader_var element = QueryDrawingComponent<QORIDftElementWithLeader>(this);
  return element ? element->GetLeaderCount(oCount) : E_FAIL;
}

HRESULT QOREDftElementWithLeaderTPS::GetLeader(int iIndex, QORBaseUnknown** oLeader) {
  QORIDftElementWithLeader_var element = QueryDrawingComponent<QORIDftElementWithLeader>(this);
  return element ? element->GetLeader(iIndex, oLeader) : E_FAIL;
}

HRESULT QOREDftElementWithLeaderTPS::GetLeaderPoint(int iIndex, QORMathPoint2D* oPoint) {
  QORIDftElementWithLeader_var element = QueryDrawingComponent<QORIDftElementWithLeader>(this);
  return element ? element->GetLeaderPoint(iIndex, oPoint) : E_FAIL;
}
