// The 3D visu of a set of center marks: the current representations of its
// center marks and, by the kind of set, of its related or linked elements,
// coloured by the set's status.
#pragma once

#include "QORE3DGeoVisuGeometryAdapt.h"

class QORE3DGeoVisuTPSCenterMarkSet : public QORE3DGeoVisuGeometryAdapt {
  QOR_DECLARE_CLASS(QORE3DGeoVisuTPSCenterMarkSet)
 public:
  QORE3DGeoVisuTPSCenterMarkSet() = default;
  ~QORE3DGeoVisuTPSCenterMarkSet() override = default;

  QORRep* BuildRep() override;
  // The pick is decoded by the visualization manager, as for any visu.
  HRESULT DecodeGraphic(QORPickPath& iPickPath, QORPathElement& oPathElement) override;
};
