// The 3D visu of texts, flag notes, tolerances, datums and targets of the
// drafting kind, welds, roughness symbols, balloons, labels, captures and
// most other annotation types: the common annotation visu, with the
// platform's own highlight look for basic dimensions.
#pragma once

#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORExtensionMacros.h"

class QORE3DGeoVisuTPS : public QORE3DGeoVisuTPSAdapt {
  QOR_DECLARE_CLASS(QORE3DGeoVisuTPS)
 public:
  QORE3DGeoVisuTPS() = default;
  ~QORE3DGeoVisuTPS() override = default;

  HRESULT BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) override;
};
