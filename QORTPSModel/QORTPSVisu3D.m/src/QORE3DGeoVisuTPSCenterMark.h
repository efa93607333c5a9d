// The 3D visu of a center mark: the current representations of the
// elements it references, shown themselves or by copies of their lines,
// with the lines restyled when the center mark asks it, coloured by the
// center mark's status.
#pragma once

#include "QORE3DGeoVisuGeometryAdapt.h"

class QORE3DGeoVisuTPSCenterMark : public QORE3DGeoVisuGeometryAdapt {
  QOR_DECLARE_CLASS(QORE3DGeoVisuTPSCenterMark)
 public:
  QORE3DGeoVisuTPSCenterMark() = default;
  ~QORE3DGeoVisuTPSCenterMark() override = default;

  QORRep* BuildRep() override;
};
