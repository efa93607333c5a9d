// A 3D representation of surfaces: a custom representation whose primitives
// are facets (QOR3DPlanarFaceGP), the kind the polyhedral clash reads.
#pragma once

#include "QOR3DCustomRep.h"

class QORSurfacicRep : public QOR3DCustomRep {
  QOR_VISU_DECLARE_CLASS(QORSurfacicRep)
 public:
  QORSurfacicRep() = default;
  static QORSurfacicRep* CreateRep();  // null when it cannot be allocated

 protected:
  ~QORSurfacicRep() override = default;
};
