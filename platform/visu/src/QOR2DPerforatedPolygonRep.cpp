#include "QOR2DPerforatedPolygonRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QOR2DPerforatedPolygonRep, QOR2DRep)

QOR2DPerforatedPolygonRep::QOR2DPerforatedPolygonRep(const float* iOuter, int iCount) {
  if (iOuter && iCount > 0) outer_.assign(iOuter, iOuter + 2 * static_cast<std::size_t>(iCount));
}

QOR2DPerforatedPolygonRep* QOR2DPerforatedPolygonRep::CreateRep(const float* iOuter, int iCount) {
  return new (std::nothrow) QOR2DPerforatedPolygonRep(iOuter, iCount);
}

HRESULT QOR2DPerforatedPolygonRep::AddHole(const float* iPoints, int iCount) {
  if (!iPoints || iCount <= 0) return E_INVALIDARG;
  holes_.emplace_back(iPoints, iPoints + 2 * static_cast<std::size_t>(iCount));
  return S_OK;
}

void QOR2DPerforatedPolygonRep::AddOwnGeometry(QOR2DBoundingBox& ioBox) const {
  // Holes lie inside the outer contour: it alone bounds the polygon.
  for (std::size_t i = 0; i + 1 < outer_.size(); i += 2) ioBox.AddPoint(outer_[i], outer_[i + 1]);
}
