/*
 * Gives a point's coordinates and, on request, a new orientation object; an atomic counter tracks
 * how many of those are alive.
 */
#include "QORMfPoint.h"

#include <atomic>
#include <new>

namespace {

std::atomic<long> liveOrientations{0};

class Orientation : public QORBaseUnknown {
 public:
  Orientation() { ++liveOrientations; }
  ~Orientation() override { --liveOrientations; }
};

}  // namespace

HRESULT QORMfPoint::GetPosition(double oPosition[3], QORBaseUnknown** oOrientation) {
  if (!oPosition) return E_POINTER;
  point_.GetCoord(oPosition);
  // When memory runs out this is null although S_OK follows.
  if (oOrientation) *oOrientation = new (std::nothrow) Orientation();
  return S_OK;
}

long QORMfPoint::LiveOrientations() { return liveOrientations; }

HRESULT QORMfPoint::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid != IID_QORIMfPoint) return QORIMfPoint::QueryOwnInterface(iid, oObject);
  // The pointer handed out carries its own reference, which the caller must release.
  AddRef();
  *oObject = static_cast<QORIMfPoint*>(this);
  return S_OK;
}
