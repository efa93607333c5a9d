/*
 * Measures a surface set, such as radii, lengths, widths and angles, from the surfaces of its
 * faces. SetTTRS comes first, since the measures fail with E_FAIL when Model finds no set; only
 * GetModelPrecision can take another object instead. Surfaces are picked by kind in face order, so
 * the order of the faces decides which ones are measured. Output values are written only on
 * success.
 */
#include "QORTTRSGeometryServices.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "QORMathConstants.h"
#include "QORMmrTTRSObject.h"
#include "QORSurface.h"

namespace {
// Returns borrowed pointers in face order, valid only while the set keeps its faces. Faces without
// a surface are left out.
std::vector<const QORSurface*> SurfacesOf(const QORMmrTTRSObject& iSet, QORSurface::Kind iKind) {
  std::vector<const QORSurface*> surfaces;
  for (QORFace* face : iSet.Faces())
    if (face->GetSurface() && face->GetSurface()->GetKind() == iKind) surfaces.push_back(face->GetSurface());
  return surfaces;
}

// The distances between parallel planes, one per pair of parallel planes met
// in face order (each plane used once).
std::vector<double> ParallelPlaneDistances(const std::vector<const QORSurface*>& iPlanes) {
  std::vector<double> distances;
  std::vector<bool> used(iPlanes.size(), false);
  for (size_t i = 0; i < iPlanes.size(); ++i) {
    if (used[i]) continue;
    // Pairs each plane with the next free parallel one. Planes at x=0, y=0, x=20 and y=10, in that
    // order, give 20 and then 10.
    for (size_t j = i + 1; j < iPlanes.size(); ++j) {
      if (used[j] || !iPlanes[i]->GetAxis().IsParallel(iPlanes[j]->GetAxis())) continue;
      const QORMathVector offset = iPlanes[j]->GetOrigin() - iPlanes[i]->GetOrigin();
      // Projecting on the axis removes any sideways shift between the origins: an offset of (5, 3,
      // 10) along the unit axis (0, 0, 1) gives 10. The absolute value is needed because the sign
      // depends on which plane comes first.
      distances.push_back(std::fabs(offset.DotProduct(iPlanes[i]->GetAxis())));
      // Marking both planes keeps them out of later pairs: three parallel planes at 0, 4 and 10
      // give the single distance 4.
      used[i] = used[j] = true;
      break;
    }
  }
  return distances;
}
}  // namespace

HRESULT QORTTRSGeometryServices::SetTTRS(QORBaseUnknown* iTTRS) {
  // A null set is refused and the set given before stays in use.
  if (!iTTRS) return E_INVALIDARG;
  ttrs_ = iTTRS;
  return S_OK;
}

// Looked up anew on each call; callers must turn a null result into E_FAIL.
QORMmrTTRSObject* QORTTRSGeometryServices::Model() const { return QORMmrTTRSObject::FromObject(ttrs_.get()); }

HRESULT QORTTRSGeometryServices::GetModelPrecision(double& oValue, QORResolutionType iType, QORBaseUnknown* iContext) {
  // Type 0 asks for the linear precision, type 1 for the angular one.
  if (iType != 0 && iType != 1) return E_INVALIDARG;
  // A given context replaces the held set completely: if it leads to no model, the call fails and
  // does not fall back on the held set.
  QORMmrTTRSObject* model = iContext ? QORMmrTTRSObject::FromObject(iContext) : Model();
  if (!model || model->PrecisionFail()) return E_FAIL;
  const double value = iType == 0 ? model->LinearPrecision() : model->AngularPrecision();
  // A precision equal to QORdoubleMax is not copied, yet the result is S_OK. Callers should
  // therefore put their default in oValue before the call.
  if (value != QORdoubleMax) oValue = value;
  return S_OK;
}

HRESULT QORTTRSGeometryServices::FirstRadius(std::initializer_list<int> iKinds, double& oRadius) const {
  QORMmrTTRSObject* model = Model();
  if (!model) return E_FAIL;
  // Faces form the outer loop, so face order decides and not the order of iKinds. With a sphere
  // face ahead of a cylinder face, GetCircleRadius returns the sphere's radius although cylinder
  // is listed first.
  for (QORFace* face : model->Faces()) {
    const QORSurface* surface = face->GetSurface();
    if (!surface) continue;
    for (int kind : iKinds)
      if (static_cast<int>(surface->GetKind()) == kind) {
        oRadius = surface->GetRadius();
        return S_OK;
      }
  }
  return E_FAIL;
}

HRESULT QORTTRSGeometryServices::GetSphereRadius(double& oRadius) {
  return FirstRadius({static_cast<int>(QORSurface::Kind::Sphere)}, oRadius);
}

HRESULT QORTTRSGeometryServices::GetCylinderRadius(double& oRadius) {
  return FirstRadius({static_cast<int>(QORSurface::Kind::Cylinder)}, oRadius);
}

HRESULT QORTTRSGeometryServices::GetFirstTorusRadius(double& oRadius) {
  return FirstRadius({static_cast<int>(QORSurface::Kind::Torus)}, oRadius);
}

HRESULT QORTTRSGeometryServices::GetCircleRadius(double& oRadius) {
  return FirstRadius({static_cast<int>(QORSurface::Kind::Cylinder), static_cast<int>(QORSurface::Kind::Sphere),
                      static_cast<int>(QORSurface::Kind::Torus)},
                     oRadius);
}

HRESULT QORTTRSGeometryServices::GetConeAngleAndApex(double& oAngle, QORMathPoint& oApex, double& oHeight) {
  QORMmrTTRSObject* model = Model();
  if (!model) return E_FAIL;
  std::vector<const QORSurface*> cones = SurfacesOf(*model, QORSurface::Kind::Cone);
  if (cones.empty()) return E_FAIL;
  const QORSurface& cone = *cones.front();
  double uMin, uMax, vMin, vMax;
  cone.GetParamBox(uMin, uMax, vMin, vMax);
  // The full opening angle: a half angle of 30 degrees is returned as 60, in the unit that
  // GetHalfAngle uses.
  oAngle = 2.0 * cone.GetHalfAngle();
  oApex = cone.GetOrigin();
  // Treats the v range as a length along the slope and projects it on the axis: v from 0 to 10
  // with a half angle of 60 degrees gives a height of 5.
  oHeight = std::fabs(vMax - vMin) * std::cos(cone.GetHalfAngle());
  return S_OK;
}

HRESULT QORTTRSGeometryServices::GetCylTabSlotDistance(double& oDistance) {
  QORMmrTTRSObject* model = Model();
  if (!model) return E_FAIL;
  std::vector<const QORSurface*> cylinders = SurfacesOf(*model, QORSurface::Kind::Cylinder);
  if (cylinders.size() < 2) return E_FAIL;
  const QORSurface& first = *cylinders[0];
  const QORSurface& second = *cylinders[1];
  const QORMathLine axis(first.GetOrigin(), first.GetAxis());
  // Both tests are needed for a common axis: cylinders standing side by side are parallel too, and
  // only the distance of the second origin from the first axis tells them apart. Coaxial radii of
  // 10 and 7 then give 3.
  if (!first.GetAxis().IsParallel(second.GetAxis()) || axis.DistanceTo(second.GetOrigin()) > 1.0e-9) return E_FAIL;
  oDistance = std::fabs(first.GetRadius() - second.GetRadius());
  return S_OK;
}

HRESULT QORTTRSGeometryServices::GetLengthWidthForElongPinHole(double& oLength, double& oWidth, double& oRadius) {
  QORMmrTTRSObject* model = Model();
  if (!model) return E_FAIL;
  std::vector<const QORSurface*> cylinders = SurfacesOf(*model, QORSurface::Kind::Cylinder);
  if (cylinders.size() < 2) return E_FAIL;
  const QORSurface& first = *cylinders[0];
  const QORSurface& second = *cylinders[1];
  if (!first.GetAxis().IsParallel(second.GetAxis())) return E_FAIL;
  const QORMathLine axis(first.GetOrigin(), first.GetAxis());
  const double r = first.GetRadius();
  // The overall length adds a radius at each end to the distance between the axes, using the first
  // cylinder's radius for both. Radius 3 and axes 10 apart give length 16 and width 6.
  oLength = axis.DistanceTo(second.GetOrigin()) + 2.0 * r;
  oWidth = 2.0 * r;
  oRadius = r;
  return S_OK;
}

HRESULT QORTTRSGeometryServices::GetLengthWidthForRectPinHole(double& oLength, double& oWidth) {
  QORMmrTTRSObject* model = Model();
  if (!model) return E_FAIL;
  std::vector<double> distances = ParallelPlaneDistances(SurfacesOf(*model, QORSurface::Kind::Plane));
  if (distances.size() < 2) return E_FAIL;
  // Uses the first two pairs found. Ordering them by size makes the result the same whichever pair
  // comes first: 10 and 20 give length 20 and width 10 either way.
  oLength = std::max(distances[0], distances[1]);
  oWidth = std::min(distances[0], distances[1]);
  return S_OK;
}

HRESULT QORTTRSGeometryServices::GetLengthWidthRadiusForRectRoundPinHole(double& oLength, double& oWidth,
                                                                         double& oRadius) {
  QORMmrTTRSObject* model = Model();
  if (!model) return E_FAIL;
  std::vector<const QORSurface*> cylinders = SurfacesOf(*model, QORSurface::Kind::Cylinder);
  if (cylinders.empty()) return E_FAIL;
  double length = 0.0, width = 0.0;
  // The outputs are filled together after both the cylinder and the plane pairs are found, so a
  // failure leaves all three unchanged.
  HRESULT result = GetLengthWidthForRectPinHole(length, width);
  if (FAILED(result)) return result;
  oLength = length;
  oWidth = width;
  oRadius = cylinders.front()->GetRadius();
  return S_OK;
}

HRESULT QORTTRSGeometryServices::GetTabSlotDistance(double& oDistance) {
  QORMmrTTRSObject* model = Model();
  if (!model) return E_FAIL;
  std::vector<double> distances = ParallelPlaneDistances(SurfacesOf(*model, QORSurface::Kind::Plane));
  if (distances.empty()) return E_FAIL;
  // Only the first parallel pair counts; further pairs do not change the result.
  oDistance = distances.front();
  return S_OK;
}

HRESULT QORTTRSGeometryServices::GetAngleForPrismaticAngTabSlot(double& oAngle) {
  QORMmrTTRSObject* model = Model();
  if (!model) return E_FAIL;
  std::vector<const QORSurface*> planes = SurfacesOf(*model, QORSurface::Kind::Plane);
  if (planes.size() < 2) return E_FAIL;
  // Measured between the axes of the first two planes in face order. Parallel planes are not
  // refused.
  oAngle = planes[0]->GetAxis().GetAngleTo(planes[1]->GetAxis());
  return S_OK;
}
