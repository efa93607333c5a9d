#include "QORProjectionPtSur.h"

#include <new>

#include "QORGeomSurface.h"

namespace {
int gCreated = 0;
}

QORProjectionPtSur::QORProjectionPtSur(QORPoint* iPoint, QORSurface* iSurface, bool iAlongDirection, int iSkill)
    : point_(iPoint), surface_(iSurface), alongDirection_(iAlongDirection), skill_(iSkill) {
  point_->AddRef();
  surface_->AddRef();
  ++gCreated;
}

QORProjectionPtSur::~QORProjectionPtSur() {
  point_->Release();
  surface_->Release();
}

HRESULT QORProjectionPtSur::Run() {
  solutions_.clear();
  if (alongDirection_) return E_FAIL;
  return surface_->GetKernelSurface().Project(point_->GetPoint(), solutions_);
}

HRESULT QORProjectionPtSur::GetParam(int iIndex, QORSurParam& oParam) const {
  if (iIndex < 0 || iIndex >= GetNumberOfSolutions()) return E_INVALIDARG;
  oParam = solutions_[static_cast<size_t>(iIndex)];
  return S_OK;
}

int QORProjectionPtSur::CreatedCount() { return gCreated; }
void QORProjectionPtSur::ResetCreatedCount() { gCreated = 0; }

QORProjectionPtSur* QORWQZCreateProjection(QORGeoFactory* iFactory, QORSoftwareConfiguration*, QORPoint* iPoint,
                                           QORSurface* iSurface, const QORMathVector* iDirection, int iSkill) {
  if (!iFactory || !iPoint || !iSurface) return nullptr;
  return new (std::nothrow) QORProjectionPtSur(iPoint, iSurface, iDirection != nullptr, iSkill);
}
