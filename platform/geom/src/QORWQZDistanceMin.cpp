/*
 * Finds the curve parameter nearest to a point within the curve's limits, and keeps a tally of
 * such computations by kind. Construction references the curve and reads its limits, Run searches,
 * and GetParam answers only after a successful run.
 */
#include "QORWQZDistanceMin.h"

#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <new>
#include <vector>

#include "QORGeomNative.h"

namespace {
// Indexed by the value of QORDistanceMinKind, so a new kind needs a larger array and a matching
// reset.
int counts[2] = {0, 0};
}

int QORWQZDistanceMinCount(QORDistanceMinKind iKind) { return counts[static_cast<int>(iKind)]; }
void QORWQZCountDistanceMin(QORDistanceMinKind iKind) { ++counts[static_cast<int>(iKind)]; }
void QORWQZResetDistanceMinCounts() { counts[0] = counts[1] = 0; }

QORDistanceMinPtCrv::QORDistanceMinPtCrv(const QORMathPoint& iPoint, QORCurve* iCurve)
    : point_(iPoint), curve_(iCurve) {
  curve_->AddRef();
  // The limits are read once; Run does not ask the curve for them again.
  curve_->GetLimits(limits_);
}

QORDistanceMinPtCrv::~QORDistanceMinPtCrv() { curve_->Release(); }

HRESULT QORDistanceMinPtCrv::Run() {
  done_ = false;
  // The limits may come in reverse order, while the adaptor needs the lower parameter first.
  const double low = std::min(limits_.GetLow().GetValue(), limits_.GetHigh().GetValue());
  const double high = std::max(limits_.GetLow().GetValue(), limits_.GetHigh().GetValue());
  try {
    const Handle(Geom_Curve)& curve = curve_->GetNative().curve;
    const gp_Pnt target = QORToPnt(point_);
    GeomAdaptor_Curve adaptor(curve, low, high);
    Extrema_ExtPC extrema(target, adaptor);
    // The extrema are only the places where the curve is perpendicular to the direction of the
    // point, so the ends must compete too. For a segment from x = 0 to 10 and the point (15, 3)
    // the foot at 15 is outside, and the end at 10 wins with a distance of about 5.83.
    std::vector<double> params = {low, high};
    if (extrema.IsDone())
      for (int i = 1; i <= extrema.NbExt(); ++i) params.push_back(extrema.Point(i).Parameter());
    double best = -1.0;
    for (double t : params) {
      const double distance = curve->Value(t).Distance(target);
      // A negative best means that nothing is chosen yet. The strict comparison keeps the earlier
      // candidate on a tie, so the low end comes before the high end and both before the extrema.
      if (best < 0.0 || distance < best) {
        best = distance;
        param_ = QORCrvParam(t);
      }
    }
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
  done_ = true;
  return S_OK;
}

HRESULT QORDistanceMinPtCrv::GetParam(QORCrvParam& oParam) const {
  if (!done_) return E_FAIL;
  oParam = param_;
  return S_OK;
}

QORDistanceMinPtCrv* QORWQZCreateDistanceMin(QORGeoFactory*, QORSoftwareConfiguration*, const QORMathPoint& iPoint,
                                             QORCurve* iCurve, int) {
  if (!iCurve) return nullptr;
  auto* distance = new (std::nothrow) QORDistanceMinPtCrv(iPoint, iCurve);
  if (distance) QORWQZCountDistanceMin(QORDistanceMinKind::PointCurve);
  return distance;
}
