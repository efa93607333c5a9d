// The 3D visu of datums: the annotation visu, highlighted by the visu of the
// datum target it was picked under, and carrying the current representations
// of its active related objects.
#pragma once

#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORExtensionMacros.h"

class QORE3DGeoVisuTPSDatumSimple : public QORE3DGeoVisuTPSAdapt {
  QOR_DECLARE_CLASS(QORE3DGeoVisuTPSDatumSimple)
 public:
  QORE3DGeoVisuTPSDatumSimple() = default;
  ~QORE3DGeoVisuTPSDatumSimple() override = default;

  // Picked under a datum target that has a visu: the target's highlight,
  // with this datum's kept representation added to the rep path first.
  HRESULT BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) override;
  // The current representations of the related objects (E_FAIL when one
  // could not be added, or the datum is deactivated or gives no list), then
  // the base's related representations.
  HRESULT AddRelatedElementReps(QORRep* iBag) override;
};
