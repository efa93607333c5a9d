// Base of the graphic primitives that custom representations draw.
//
// A primitive is reference counted: it starts with one reference, held by its
// creator. A custom representation that receives a primitive (AddGP, Modify,
// its constructor) adopts that reference and releases it when it lets the
// primitive go; a caller that wants to keep using the primitive takes its own
// reference first.
#pragma once

#include "QOR2DBoundingBox.h"
#include "QOR3DBoundingSphere.h"
#include "QORBaseUnknown.h"
#include "QORVisuClass.h"

class QORGraphicPrimitive : public QORBaseUnknown {
  QOR_VISU_DECLARE_CLASS(QORGraphicPrimitive)
 public:
  QORGraphicPrimitive();
  ~QORGraphicPrimitive() override;

  // Extends the box (2D primitives) or the sphere (3D primitives) with the
  // primitive's geometry; the default adds nothing.
  virtual void AddTo2DBox(QOR2DBoundingBox& ioBox) const;
  virtual void AddTo3DSphere(QOR3DBoundingSphere& ioSphere) const;

  // Primitives alive in the process, for leak checks in tests.
  static long GetLivePrimitiveCount();
};
