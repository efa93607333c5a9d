/*
 * Computes the surface parameters that answer to a point, in closed form for each kind of surface.
 * The point is expressed in the surface's own frame, turned into parameters, and brought into the
 * limits read once at construction. Run must succeed before GetParam gives anything.
 */
#include "QORDistanceMinPtSur.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr double kTurn = 6.283185307179586;

// An angle brought by whole turns to the turn that starts at the limit's low
// end, then into the limits.
double IntoAngleLimits(double iAngle, double iLow, double iHigh) {
  // With limits 0 to 1.5, an angle of -1 first becomes 5.283. That is 3.783 past the high end but
  // only 1 short of the next low end, so the result is 0.
  double angle = iAngle;
  while (angle < iLow) angle += kTurn;
  while (angle >= iLow + kTurn) angle -= kTurn;
  if (angle <= iHigh) return angle;
  // Past the high end: the nearer of the two ends along the circle.
  return (angle - iHigh) <= (iLow + kTurn - angle) ? iHigh : iLow;
}

double Clamp(double iValue, double iLow, double iHigh) { return std::min(std::max(iValue, iLow), iHigh); }

}  // namespace

QORDistanceMinPtSur::QORDistanceMinPtSur(const QORMathPoint& iPoint, QORSurface* iSurface)
    : point_(iPoint), surface_(iSurface) {
  // The surface must not be null here; QORWQZCreateDistanceMin refuses a null one before
  // constructing.
  surface_->AddRef();
  QORGetSurLimits(*surface_, limits_);
}

QORDistanceMinPtSur::~QORDistanceMinPtSur() { surface_->Release(); }

HRESULT QORDistanceMinPtSur::Run() {
  double uMin, uMax, vMin, vMax;
  limits_.Get(uMin, uMax, vMin, vMax);
  const QORMathVector axis = surface_->GetAxis();
  const QORMathVector reference = surface_->GetReference();
  const QORMathVector w = axis.CrossProduct(reference);
  const QORMathVector d = point_ - surface_->GetOrigin();
  // Coordinates of the point along the reference, w and the axis, measured from the surface's
  // origin. They are true lengths only if the axis and the reference are perpendicular unit
  // vectors.
  const double x = d * reference, y = d * w, z = d * axis;
  // For a point on the axis x and y are both 0 and atan2 gives 0, so the angle is still defined.
  const double u = std::atan2(y, x);
  const double rho = std::sqrt(x * x + y * y);
  double pu = 0.0, pv = 0.0;
  switch (surface_->GetKind()) {
    case QORSurface::Kind::Plane:
      pu = Clamp(x, uMin, uMax);
      pv = Clamp(y, vMin, vMax);
      break;
    case QORSurface::Kind::Cylinder:
      pu = IntoAngleLimits(u, uMin, uMax);
      pv = Clamp(z, vMin, vMax);
      break;
    case QORSurface::Kind::Cone: {
      const double a = surface_->GetHalfAngle();
      pu = IntoAngleLimits(u, uMin, uMax);
      // The dot product of (rho, z) with the generator direction (sin a, cos a): for a = 30
      // degrees, rho = 1 and z = 1.732 it is 2.
      pv = Clamp(z * std::cos(a) + rho * std::sin(a), vMin, vMax);
      break;
    }
    case QORSurface::Kind::Sphere:
      pu = IntoAngleLimits(u, uMin, uMax);
      // Since rho is never negative this latitude stays within a quarter turn either way, so plain
      // clamping is enough.
      pv = Clamp(std::atan2(z, rho), vMin, vMax);
      break;
    case QORSurface::Kind::Torus:
      pu = IntoAngleLimits(u, uMin, uMax);
      // The angle around the tube, taken from its centre circle at rho = GetRadius(). It can cover
      // a whole turn, so it needs the circular limits.
      pv = IntoAngleLimits(std::atan2(z, rho - surface_->GetRadius()), vMin, vMax);
      break;
    case QORSurface::Kind::Kernel:
      // Leaves before param_ and done_ are written, so this run provides no result.
      return E_FAIL;
  }
  param_ = QORMathPoint2D(pu, pv);
  done_ = true;
  return S_OK;
}

HRESULT QORDistanceMinPtSur::GetParam(QORMathPoint2D& oParam) const {
  if (!done_) return E_FAIL;
  oParam = param_;
  return S_OK;
}

void QORGetSurLimits(const QORSurface& iSurface, QORSurLimits& oLimits) {
  double uMin, uMax, vMin, vMax;
  iSurface.GetParamBox(uMin, uMax, vMin, vMax);
  oLimits = QORSurLimits(uMin, uMax, vMin, vMax);
}

QORDistanceMinPtSur* QORWQZCreateDistanceMin(QORGeoFactory*, QORSoftwareConfiguration*, const QORMathPoint& iPoint,
                                             QORSurface* iSurface, int, int) {
  if (!iSurface) return nullptr;
  auto* distance = new (std::nothrow) QORDistanceMinPtSur(iPoint, iSurface);
  if (distance) QORWQZCountDistanceMin(QORDistanceMinKind::PointSurface);
  return distance;
}
