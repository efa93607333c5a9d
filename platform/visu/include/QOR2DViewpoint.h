// A private 2D viewpoint: what an object attaches a drafting object's 2D visu
// to, so that the visualization manager builds and keeps its representation.
// The manager attaches and detaches it as it does a 3D viewpoint (it has no
// rotation of its own: the identity).
#pragma once

#include "QOR3DViewpoint.h"

class QOR2DViewpoint : public QOR3DViewpoint {
 public:
  QOR2DViewpoint() = default;
};
