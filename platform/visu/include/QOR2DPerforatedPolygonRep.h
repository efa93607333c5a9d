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
  // A polygon from point counts and (x, y) floats: the first polygon is the
  // outer contour, the others its holes; the int is kept as given. Null when
  // there is no polygon or it cannot be allocated.
  static QOR2DPerforatedPolygonRep* CreateRep(int iPolygonCount, const int* iCounts, const float* iPoints, int iValue);
  int GetValue() const { return value_; }
  // The motif the polygon is filled with (an object of the pattern's, held
  // with a reference; null for none).
  void SetMotif(QORBaseUnknown* iMotif);
  QORBaseUnknown* GetMotif() const { return motif_; }
  const std::vector<float>& GetOuterContour() const { return outer_; }
  int GetHoleCount() const { return static_cast<int>(holes_.size()); }
  const std::vector<float>& GetHole(int iIndex) const { return holes_.at(static_cast<std::size_t>(iIndex)); }

 protected:
  ~QOR2DPerforatedPolygonRep() override;
  void AddOwnGeometry(QOR2DBoundingBox& ioBox) const override;

 private:
  std::vector<float> outer_;
  std::vector<std::vector<float>> holes_;
  int value_ = 0;
  QORBaseUnknown* motif_ = nullptr;
};
