#include "QORRGEGeometryServices.h"

#include "QORIBRepAccess.h"

#include "QORFace.h"
#include "QORIRGE.h"
#include "QORSurface.h"

namespace {
int TypeOf(const QORSurface& iSurface) {
  switch (iSurface.GetKind()) {
    case QORSurface::Kind::Plane:
      return QORRGEGeometryServices::Plane;
    case QORSurface::Kind::Cone:
      return QORRGEGeometryServices::Cone;
    case QORSurface::Kind::Cylinder:
      return QORRGEGeometryServices::Cylinder;
    case QORSurface::Kind::Sphere:
      return QORRGEGeometryServices::Sphere;
    case QORSurface::Kind::Torus:
      return QORRGEGeometryServices::Torus;
  }
  return 0;
}
}  // namespace

QORRGEGeometryServices::~QORRGEGeometryServices() { Forget(); }

void QORRGEGeometryServices::Forget() {
  if (found_) found_->Release();
  found_ = nullptr;
  foundType_ = 0;
}

HRESULT QORRGEGeometryServices::SetSearchedType(int iType) {
  if (iType < Any || iType > Torus) return E_INVALIDARG;
  searchedType_ = iType;
  return S_OK;
}

HRESULT QORRGEGeometryServices::SearchGeometry(QORBaseUnknown* iRGE, int iMode) {
  Forget();
  if (!iRGE || iMode != 0) return E_INVALIDARG;
  QORIRGE_var rge = QORQuery<QORIRGE>(iRGE);
  if (!rge) return E_FAIL;
  QORBaseUnknown_var geometry;
  if (FAILED(rge->GetGeometry(geometry.Out())) || !geometry) return E_FAIL;
  auto* face = dynamic_cast<QORFace*>(geometry.get());
  QORSurface* surface = face ? face->GetSurface() : nullptr;
  if (!surface) return E_FAIL;
  const int type = TypeOf(*surface);
  if (searchedType_ != Any && type != searchedType_) return E_FAIL;
  surface->AddRef();
  found_ = surface;
  foundType_ = type;
  return S_OK;
}

HRESULT QORRGEGeometryServices::GetConeAngleAndApex(double& oAngle, QORMathPoint& oApex, QORMathLine& oAxis) const {
  if (foundType_ != Cone || !found_) return E_FAIL;
  oAngle = 2.0 * found_->GetHalfAngle();
  oApex = found_->GetOrigin();
  oAxis = QORMathLine(found_->GetOrigin(), found_->GetAxis());
  return S_OK;
}

HRESULT QORRGEGeometryServices::GetTorusRadiiAndAxis(double& oMajorRadius, double& oMinorRadius,
                                                     QORMathLine& oAxis) const {
  if (foundType_ != Torus || !found_) return E_FAIL;
  oMajorRadius = found_->GetRadius();
  oMinorRadius = found_->GetMinorRadius();
  oAxis = QORMathLine(found_->GetOrigin(), found_->GetAxis());
  return S_OK;
}

HRESULT QORRGEGeometryServices::GetCorrespondingBRepAccess(QORBaseUnknown* iAccess, QORBaseUnknown** oBRepAccess) {
  if (!oBRepAccess) return E_POINTER;
  *oBRepAccess = nullptr;
  if (!iAccess || !QORQuery<QORIMmiGeometryAccess>(iAccess)) return E_FAIL;
  QORIBRepAccess_var access = QORQuery<QORIBRepAccess>(iAccess);
  if (!access) return E_FAIL;
  *oBRepAccess = access.get();
  access->AddRef();
  return S_OK;
}
