// A filled 2D polygon with holes, drawn with the rep's own attribute set.
// Contours are 2 x count floats, copied.
#pragma once

#include <vector>

#include "QOR2DRep.h"

class QOR2DPerforatedPolygonRep : public QOR2DRep {
  QOR_VISU_DECLARE_CLASS(QOR2DPerforatedPolygonRep)
 public:
  QOR2DPerforatedPolygonRep(const float* iOuter, int iCount);
  static QOR2DPerforatedPolygonRep* CreateRep(const float* iOuter, int iCount);

  HRESULT AddHole(const float* iPoints, int iCount);  // E_INVALIDARG for no point
  const std::vector<float>& GetOuterContour() const { return outer_; }
  int GetHoleCount() const { return static_cast<int>(holes_.size()); }
  const std::vector<float>& GetHole(int iIndex) const { return holes_.at(static_cast<std::size_t>(iIndex)); }

 protected:
  ~QOR2DPerforatedPolygonRep() override = default;
  void AddOwnGeometry(QOR2DBoundingBox& ioBox) const override;

 private:
  std::vector<float> outer_;
  std::vector<std::vector<float>> holes_;
};
