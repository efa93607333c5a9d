// The rule diagnosis of text-like annotations (texts, notes, welds, roughness symbols, tables, ...):
// QORETPSExpertDiagNSAnnot answers QORITPSExpertDiagnostic on "QORTPSText", "QORTPSFlagNote", "QORTPSWeld",
// "QORTPSRoughness", "QORTPSNoa", "QORTPSCoordDim", "QORTPSUndefinedEdgeSymbol", "QORTPSTransitionSpecification",
// "QORTPSTable", "QORTPSBalloon", "QORTPSLabel" (see QORETPSExpertDiagAdapt).
#pragma once

#include "QORETPSExpertDiagAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSExpertDiagNSAnnot : public QORETPSExpertDiagAdapt {
  QOR_DECLARE_CLASS(QORETPSExpertDiagNSAnnot)
 public:
  // Nothing to check: S_OK, and the object stays not diagnosed (its result
  // queries keep answering E_FAIL; the generic checks work).
  HRESULT Diagnose(int iIsAsme) override;
};
