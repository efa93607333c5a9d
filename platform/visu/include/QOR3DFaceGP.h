// Base of the 3D primitives of facets (faces): their vertices and their
// triangle strips can be read out as copies (QOR3DBoundingGP::Arrays).
#pragma once

#include "QOR3DBoundingGP.h"

class QOR3DFaceGP : public QOR3DBoundingGP {
  QOR_VISU_DECLARE_CLASS(QOR3DFaceGP)
 public:
  // New copies of the vertices and of the strips (null arrays for none);
  // E_OUTOFMEMORY (nothing handed out) when a copy cannot be made.
  virtual HRESULT GetArrays(Arrays& oArrays) const = 0;
};
