/*
 * Holds an outer contour and its holes as flat x, y lists copied from the caller, plus a counted
 * reference to a motif. The longer CreateRep splits one packed array into the contour, which comes
 * first, and the holes. The contour alone feeds the bounding box.
 */
#include "QOR2DPerforatedPolygonRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QOR2DPerforatedPolygonRep, QOR2DRep)

QOR2DPerforatedPolygonRep::QOR2DPerforatedPolygonRep(const float* iOuter, int iCount) {
  if (iOuter && iCount > 0) outer_.assign(iOuter, iOuter + 2 * static_cast<std::size_t>(iCount));
}

QOR2DPerforatedPolygonRep* QOR2DPerforatedPolygonRep::CreateRep(const float* iOuter, int iCount) {
  return new (std::nothrow) QOR2DPerforatedPolygonRep(iOuter, iCount);
}

QOR2DPerforatedPolygonRep* QOR2DPerforatedPolygonRep::CreateRep(int iPolygonCount, const int* iCounts,
                                                                const float* iPoints, int iValue) {
  if (iPolygonCount <= 0 || !iCounts || !iPoints || iCounts[0] <= 0) return nullptr;
  auto* rep = new (std::nothrow) QOR2DPerforatedPolygonRep(iPoints, iCounts[0]);
  if (!rep) return nullptr;
  rep->value_ = iValue;
  // Counts are in points and the offset is in floats: with counts 4 and 3 the contour takes floats
  // 0 to 7, the hole starts at 8 and a further polygon at 14.
  std::size_t offset = 2 * static_cast<std::size_t>(iCounts[0]);
  for (int polygon = 1; polygon < iPolygonCount; ++polygon) {
    // A polygon without points occupies no floats, so the offset stays where it is.
    if (iCounts[polygon] <= 0) continue;
    rep->AddHole(iPoints + offset, iCounts[polygon]);
    offset += 2 * static_cast<std::size_t>(iCounts[polygon]);
  }
  return rep;
}

QOR2DPerforatedPolygonRep::~QOR2DPerforatedPolygonRep() {
  if (motif_) motif_->Release();
}

void QOR2DPerforatedPolygonRep::SetMotif(QORBaseUnknown* iMotif) {
  // The new reference is taken before the old one is dropped; otherwise setting the motif already
  // held could destroy it in between. Null just clears the motif.
  if (iMotif) iMotif->AddRef();
  if (motif_) motif_->Release();
  motif_ = iMotif;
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
