// The 3D visu of a reference geometric element of a surface set: a bag with
// the representation that the element's surface-set visu gives.
#pragma once

#include "QORExtIVisu.h"
#include "QORExtensionMacros.h"

class QORE3DGeoVisuRGE : public QORExtIVisu {
  QOR_DECLARE_CLASS(QORE3DGeoVisuRGE)
 public:
  QORE3DGeoVisuRGE() = default;
  ~QORE3DGeoVisuRGE() override = default;

  QORRep* BuildRep() override;
};
