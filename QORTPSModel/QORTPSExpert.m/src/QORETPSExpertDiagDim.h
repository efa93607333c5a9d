// The rule diagnosis of semantic dimensions: QORETPSExpertDiagDim answers
// QORITPSExpertDiagnostic on "QORTPSDimension"
// (see QORETPSExpertDiagAdapt).
#pragma once

#include "QORETPSExpertDiagAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSExpertDiagDim : public QORETPSExpertDiagAdapt {
  QOR_DECLARE_CLASS(QORETPSExpertDiagDim)
 public:
  // Runs the checks of a semantic dimension once, in order: the kinds of
  // tolerance admitted on its surface set (and its separate sets), its value
  // and limits, its texts, its ISO 14405 size modifiers and indicators, its
  // common-tolerance modifiers, and the restricted areas of its specific
  // cross sections. A dimension shown as a size visualization is not
  // diagnosed. Always S_OK.
  HRESULT Diagnose(int iIsAsme) override;
};
