// The 3D visu of a construction thread: the current representations of its
// three elements, coloured by the thread's status.
#pragma once

#include "QORE3DGeoVisuGeometryAdapt.h"

class QORE3DGeoVisuTPSThread : public QORE3DGeoVisuGeometryAdapt {
  QOR_DECLARE_CLASS(QORE3DGeoVisuTPSThread)
 public:
  QORE3DGeoVisuTPSThread() = default;
  ~QORE3DGeoVisuTPSThread() override = default;

  QORRep* BuildRep() override;
  // The pick is decoded by the visualization manager, as for any visu.
  HRESULT DecodeGraphic(QORPickPath& iPickPath, QORPathElement& oPathElement) override;
};
