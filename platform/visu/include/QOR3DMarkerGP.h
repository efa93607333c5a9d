// A 3D primitive of markers: iCount points given as 3 x iCount floats
// (copied), each drawn with the symbol (the host's code, kept as given).
#pragma once

#include <vector>

#include "QOR3DBoundingGP.h"

class QOR3DMarkerGP : public QOR3DBoundingGP {
  QOR_VISU_DECLARE_CLASS(QOR3DMarkerGP)
 public:
  QOR3DMarkerGP(const float* iPoints, int iCount, int iSymbol = 0);
  int GetPointCount() const { return static_cast<int>(points_.size() / 3); }
  const float* GetPoints() const { return points_.empty() ? nullptr : points_.data(); }
  // The points as the primitive keeps them (null and 0 for none).
  void GetReadOnly(const float*& oPoints, int& oCount) const;
  int GetSymbolType() const { return symbol_; }
  void AddTo3DSphere(QOR3DBoundingSphere& ioSphere) const override;

 private:
  friend class QOR3DMarkerGPEditHelper;
  std::vector<float> points_;
  int symbol_;
};
