/*
 * Gives access to clash results and the polylines of their intersection curves.
 */
#include "QORPolyInterferenceList.h"

#include <new>

HRESULT QORPolyClashInterf::GetIntersectionCurve(QORIPolyCurveIterator** oCurve) const {
  if (!oCurve) return E_POINTER;
  *oCurve = nullptr;
  if (curve_.empty()) return E_FAIL;
  *oCurve = new (std::nothrow) QORPolyCurve(curve_);
  return *oCurve ? S_OK : E_OUTOFMEMORY;
}

// Positions start at 1: Get(1) returns items_[0], and Get(0) returns null.
const QORPolyClashInterf* QORPolyInterferenceList::Get(int iPosition) const {
  if (iPosition < 1 || iPosition > Size()) return nullptr;
  return items_[static_cast<std::size_t>(iPosition - 1)].get();
}

int QORPolyCurve::GetVertexCount() const {
  // A finished iterator reports 0 vertices, which also makes GetVertex fail before it indexes
  // polylines_.
  return IsDone() ? 0 : static_cast<int>(polylines_[current_].vertices.size());
}

HRESULT QORPolyCurve::GetVertex(int iIndex, double oPosition[3]) const {
  if (!oPosition || iIndex < 0 || iIndex >= GetVertexCount()) return E_FAIL;
  polylines_[current_].vertices[static_cast<std::size_t>(iIndex)].GetCoord(oPosition);
  return S_OK;
}
