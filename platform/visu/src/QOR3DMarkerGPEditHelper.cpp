/*
 * Changes the symbol of a marker already held by a rep: Reset must succeed before SetSymbolType
 * works, and successful edits are counted across all helpers.
 */
#include "QOR3DMarkerGPEditHelper.h"

namespace {
int edits = 0;
}

HRESULT QOR3DMarkerGPEditHelper::Reset(QORGraphicPrimitive* iMarker, QOR3DCustomRep* iRep) {
  // Cleared first, so a failed Reset also drops the marker chosen earlier.
  marker_ = nullptr;
  if (!iMarker || !iRep) return E_INVALIDARG;
  if (!iMarker->IsAKindOf("QOR3DMarkerGP")) return E_FAIL;
  for (int index = 0; index < iRep->GetGPSize(); ++index) {
    if (iRep->GetGP(index) != iMarker) continue;
    marker_ = static_cast<QOR3DMarkerGP*>(iMarker);
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QOR3DMarkerGPEditHelper::SetSymbolType(int iSymbol) {
  if (!marker_) return E_FAIL;
  marker_->symbol_ = iSymbol;
  ++edits;
  return S_OK;
}

int QOR3DMarkerGPEditHelper::EditCount() { return edits; }
void QOR3DMarkerGPEditHelper::ResetCount() { edits = 0; }
