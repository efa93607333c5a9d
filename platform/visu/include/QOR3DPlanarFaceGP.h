// A 3D primitive of the facets of a planar face: a kind of QOR3DFaceGP,
// built and read alike.
#pragma once

#include "QOR3DFaceGP.h"

class QOR3DPlanarFaceGP : public QOR3DFaceGP {
  QOR_VISU_DECLARE_CLASS(QOR3DPlanarFaceGP)
 public:
  using QOR3DFaceGP::QOR3DFaceGP;
};
