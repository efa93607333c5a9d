// A 3D marker primitive: points (3 floats each, copied) drawn with a symbol
// (an int of the host's symbol codes, kept as given).
#pragma once

#include <vector>

#include "QORGraphicPrimitive.h"

class QOR3DMarkerGP : public QORGraphicPrimitive {
  QOR_VISU_DECLARE_CLASS(QOR3DMarkerGP)
 public:
  QOR3DMarkerGP(const float* iPoints, int iCount, int iSymbol);
  int GetPointCount() const { return static_cast<int>(points_.size() / 3); }
  const float* GetPoints() const { return points_.empty() ? nullptr : points_.data(); }
  int GetSymbolType() const { return symbol_; }
  void AddTo3DSphere(QOR3DBoundingSphere& ioSphere) const override;

 private:
  friend class QOR3DMarkerGPEditHelper;
  std::vector<float> points_;
  int symbol_;
};
