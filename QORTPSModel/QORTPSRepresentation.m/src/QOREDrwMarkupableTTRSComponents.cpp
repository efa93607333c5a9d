// QOREDrwMarkupableTTRS: the faces of the surface set coplanar with the
// support plane, and the frames of the surface set's components.
#include <algorithm>
#include <new>
#include <vector>

#include "QOR3DBagRep.h"
#include "QOR3DPointRep.h"
#include "QORDistancePointBody.h"
#include "QOREDrwMarkupableTTRS.h"
#include "QOREDrwMarkupableTTRSGeometry.h"
#include "QORGlobalFunctions2.h"
#include "QORIJvdScalesServices.h"
#include "QORIRGETopology.h"
#include "QORITTRS.h"
#include "QORMathConstants.h"
#include "QOROwnedRep.h"
#include "QORPolyVisuBVHMinimalDistance.h"
#include "QORRepPath.h"
#include "QORTPSModelToolBox.h"
#include "QORTTRSGeometryServices.h"
#include "QORTTRSStructServices.h"
#include "QORTolerance.h"

// Lowers ioBest, a squared distance, and moves ioPoint with it when a coplanar face lies strictly
// nearer than what the caller already holds; every early return leaves both as they came. A
// composite set is searched component by component, a plain one as its own single component.
void QOREDrwMarkupableTTRS::NearestOnCoplanarFaces(const QORMathPoint& iPoint, QORMathPoint& ioPoint, double& ioBest) {
  QORITTRS_var ttrs = QORQuery<QORITTRS>(GetImpl());
  if (!ttrs || !supportPlane_) return;
  QORListValQORBaseUnknown_var components;
  int composite = 0;
  if (SUCCEEDED(ttrs->IsComposite(&composite)) && composite == 1)
    QORTTRSStructServices::GetComponentsList(GetImpl(), 0, &components);
  else
    components.Append(QORBaseUnknown_var(GetImpl()));
  // The support plane moved to pass through the point.
  QORMathPlane throughPoint(*supportPlane_);
  // Only the copy moves, so supportPlane_ keeps its origin. The coplanarity test then asks about
  // the plane parallel to the support plane at the point's own depth, whatever that depth is.
  throughPoint.SetOrigin(iPoint);
  QOROwnedRep<QOR3DBagRep> faces(QOR3DBagRep::CreateRep());
  if (!faces) return;
  for (const QORBaseUnknown_var& component : components) {
    if (!QORQuery<QORITTRS>(component)) continue;
    if (QORTPSModelToolBox::CheckIfCoplanerWithTTRS(&throughPoint, component.get()) != 1) continue;
    // Raised as soon as one component passes the test, before a distance is known, and not lowered
    // in this function; it can be true although ioPoint did not change.
    coplanarFaces_ = true;
    QORTPSModelToolBox::GetTTRSRep(component.get(), faces.get());
  }
  if (faces->GetChildCount() == 0) return;
  QOROwnedRep<QOR3DPointRep> point(QOR3DPointRep::CreateRep(iPoint, 6));
  if (!point) return;
  QORRepPath pointPath, facesPath;
  pointPath.AddRep(point.get());
  facesPath.AddRep(faces.get());
  // The tolerance of the surface set's scale: the default one, its lengths
  // multiplied by a scale above 1.
  QORTolerance tolerance = QORGetDefaultTolerance();
  QORIJvdScalesServices* scales = nullptr;
  if (SUCCEEDED(QORGlobalFunctions2::GetScalesServices(&scales)) && scales) {
    int scale = 1;
    // tolerance is a copy, so the shared default stays as it is. Squared lengths grow with the
    // square of the scale: at scale 10 the length resolution is multiplied by 10 and the squared
    // one by 100.
    if (SUCCEEDED(scales->GetObjectScale(GetImpl(), &scale)) && scale > 1) {
      tolerance.SetEpsgForLengthTest(tolerance.EpsgForLengthTest() * scale);
      tolerance.SetEpsgForSquareLengthTest(tolerance.EpsgForSquareLengthTest() * scale * scale);
    }
    scales->Release();
  }
  QORPolyVisuBVHMinimalDistance distance(tolerance, pointPath, facesPath);
  QORMathPoint onFaces, onPoint;
  double value = 0.0;
  if (FAILED(distance.Run()) || FAILED(distance.GetResult(onFaces, onPoint, value))) return;
  const double square = (onFaces - iPoint).SquareNorm();
  if (square < ioBest) {
    ioBest = square;
    ioPoint = onFaces;
  }
}

namespace {

// The bodies that hold an element's cells, each once (null entries left out).
std::vector<QORBody*> BodiesOf(QORIRGETopology* iTopology) {
  std::vector<QORBody*> bodies;
  QORListValQORBaseUnknown_var* cells = nullptr;
  QORListValQORBaseUnknown_var* domains = nullptr;
  if (SUCCEEDED(iTopology->GetCellsAndDomains(&cells, &domains)) && domains) {
    for (int position = 1; position <= domains->Size(); ++position) {
      auto* body = dynamic_cast<QORBody*>((*domains)[position].get());
      if (body && std::find(bodies.begin(), bodies.end(), body) == bodies.end()) bodies.push_back(body);
    }
  }
  // The lists hold references; the bodies stay alive with their elements.
  delete cells;
  delete domains;
  return bodies;
}

}  // namespace

// Finds the component whose bodies lie nearest to the point and returns a new copy of its
// placement, which the caller deletes; on failure *oPlacement is null. With iInverse the point is
// in the surface set's frame and is brought into each component's frame before measuring; without
// it the point is taken as already in component coordinates.
HRESULT QOREDrwMarkupableTTRS::NearestComponentPlacement(const QORMathPoint& iPoint, bool iInverse,
                                                         QORMathTransformation** oPlacement) {
  *oPlacement = nullptr;
  QORListValQORBaseUnknown_var components;
  if (FAILED(QORTTRSStructServices::GetComponentsList(GetImpl(), 3, &components)) || components.Size() == 0)
    return E_FAIL;
  // Stays at the largest double when the precision cannot be read; the first distance measured is
  // then within it and ends the search.
  double precision = QORdoubleMax;
  QORTTRSGeometryServices geometry;
  if (SUCCEEDED(geometry.SetTTRS(GetImpl()))) geometry.GetModelPrecision(precision, 0);
  bool found = false;
  double best = 0.0;
  QORMathTransformation nearest;
  for (int position = 1; position <= components.Size() && !(found && best <= precision); ++position) {
    QORIRGETopology_var topology = QORQuery<QORIRGETopology>(components[position].get());
    // One component without topology, or without bodies, fails the whole search, even when an
    // earlier one gave a distance.
    if (!topology) return E_FAIL;
    const std::vector<QORBody*> bodies = BodiesOf(topology.get());
    if (bodies.empty()) return E_FAIL;
    QORMathTransformation placement;
    QORMathTransformation* given = nullptr;
    if (SUCCEEDED(topology->GetTransformation(&given)) && given) placement = *given;
    delete given;
    QORMathPoint point = iPoint;
    if (iInverse && !placement.IsIdentity()) {
      QORMathTransformation inverse;
      if (FAILED(placement.Inverse(inverse))) return E_FAIL;
      // For a placement that shifts by (10, 0, 0), the point (12, 0, 0) is measured at (2, 0, 0)
      // against the body's own geometry.
      point = inverse * iPoint;
    }
    for (QORBody* body : bodies) {
      // Within the model precision no other body can be nearer.
      if (found && best <= precision) break;
      QORDistancePointBody_var distance =
          QORDistancePointBody_var::Adopt(QORWQZCreateDistancePointBody(body->GetFactory(), point, body, 3));
      double value = 0.0;
      if (!distance || FAILED(distance->Run()) || FAILED(distance->GetDistance(value))) continue;
      if (!found || value < best) {
        found = true;
        best = value;
        nearest = placement;
      }
    }
  }
  if (!found) return E_FAIL;
  *oPlacement = new (std::nothrow) QORMathTransformation(nearest);
  return *oPlacement ? S_OK : E_FAIL;
}

// Answers S_OK even when no placement is found or it cannot be inverted: the output then equals
// the input point. With either pointer null nothing is written.
HRESULT QOREDrwMarkupableTTRS::ToComponentFrame(QORMathPoint* oPoint, QORBaseUnknown*, int, const QORMathPoint* iPoint,
                                                QORBaseUnknown*, int, int, void*) {
  if (!oPoint || !iPoint) return S_OK;
  *oPoint = *iPoint;
  QORMathTransformation* placement = nullptr;
  if (SUCCEEDED(NearestComponentPlacement(*iPoint, true, &placement)) && placement && !placement->IsIdentity()) {
    QORMathTransformation inverse;
    if (SUCCEEDED(placement->Inverse(inverse))) *oPoint = inverse * *iPoint;
  }
  delete placement;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::FromComponentFrame(QORMathPoint* oPoint, const QORMathPoint* iPoint, QORBaseUnknown*,
                                                  int, int, void*, void*) {
  if (!iPoint) return E_FAIL;
  QORMathPoint result = *iPoint;
  QORMathTransformation* placement = nullptr;
  HRESULT hr = S_OK;
  if (SUCCEEDED(NearestComponentPlacement(*iPoint, false, &placement)) && placement && !placement->IsIdentity()) {
    result = *placement * *iPoint;
  } else {
    // An identity placement is treated like a failed search: both go to MarkupPoint, whose status
    // becomes the answer, while a real placement gives S_OK.
    hr = MarkupPoint(*iPoint, nullptr, result);
  }
  delete placement;
  if (oPoint) *oPoint = result;
  return hr;
}
