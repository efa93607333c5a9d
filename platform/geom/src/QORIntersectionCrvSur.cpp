/*
 * Intersects a curve with a plane surface and keeps the hits as parameter pairs on the plane. Run
 * fills the list that GetSurfaceParam reads, so it must come first.
 */
#include "QORIntersectionCrvSur.h"

#include <new>

#include "QORGeomSurface.h"

namespace {
// Counts constructions; destruction does not lower it.
int gCreated = 0;
}

QORIntersectionCrvSur::QORIntersectionCrvSur(QORCurve* iCurve, QORPlaneSurface* iSurface, int iSkill)
    : curve_(iCurve), surface_(iSurface), skill_(iSkill) {
  // Holds both objects until the destructor releases them. Neither pointer is tested here, so
  // QORPGMCreateIntersection refuses null first.
  curve_->AddRef();
  surface_->AddRef();
  ++gCreated;
}

QORIntersectionCrvSur::~QORIntersectionCrvSur() {
  curve_->Release();
  surface_->Release();
}

HRESULT QORIntersectionCrvSur::Run() {
  solutions_.clear();
  return QORGeomIntersectCurvePlane(*curve_, surface_->GetPlane(), solutions_);
}

HRESULT QORIntersectionCrvSur::GetSurfaceParam(int iIndex, QORMathPoint2D& oParam) const {
  // Indexes start at 0.
  if (iIndex < 0 || iIndex >= GetNumberOfSolutions()) return E_INVALIDARG;
  oParam = solutions_[static_cast<size_t>(iIndex)];
  return S_OK;
}

int QORIntersectionCrvSur::CreatedCount() { return gCreated; }
void QORIntersectionCrvSur::ResetCreatedCount() { gCreated = 0; }

QORIntersectionCrvSur* QORPGMCreateIntersection(QORGeoFactory* iFactory, QORCurve* iCurve, QORPlaneSurface* iSurface,
                                                int iSkill) {
  if (!iFactory || !iCurve || !iSurface) return nullptr;
  return new (std::nothrow) QORIntersectionCrvSur(iCurve, iSurface, iSkill);
}
