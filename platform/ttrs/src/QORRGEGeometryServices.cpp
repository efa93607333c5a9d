#include "QORRGEGeometryServices.h"

#include "QORIBRepAccess.h"

#include "QORFace.h"
#include "QORIRGE.h"
#include "QORTolerance.h"
#include "QORGeomSurface.h"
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
    case QORSurface::Kind::Kernel:
      break;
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
  switch (iType) {
    case Any:
    case Cylinder:
    case Cone:
    case Sphere:
    case Torus:
    case Plane:
    case Fillet:
      searchedType_ = iType;
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}

HRESULT QORRGEGeometryServices::SearchGeometry(QORBaseUnknown* iRGE, int iMode) {
  Forget();
  if (!iRGE || (iMode != 0 && iMode != 1)) return E_INVALIDARG;
  QORIRGE_var rge = QORQuery<QORIRGE>(iRGE);
  if (!rge) return E_FAIL;
  QORBaseUnknown_var geometry;
  if (FAILED(rge->GetGeometry(geometry.Out())) || !geometry) return E_FAIL;
  auto* face = dynamic_cast<QORFace*>(geometry.get());
  QORSurface* surface = face ? face->GetSurface() : nullptr;
  if (!surface) return E_FAIL;
  if (searchedType_ == Fillet) {
    if (!(face->GetFilletRadius() > 0.0)) return E_FAIL;
    surface->AddRef();
    found_ = surface;
    foundType_ = Fillet;
    filletRadius_ = face->GetFilletRadius();
    return S_OK;
  }
  int type = TypeOf(*surface);
  QORSurface* seen = surface;
  if (type == 0 && iMode == 0) {
    // A free-form surface that lies in a plane is seen as that plane...
    QORGeomShape::Analytic analytic;
    if (SUCCEEDED(surface->GetKernelSurface().RecognizePlane(QORGetDefaultTolerance().EpsgForLengthTest(),
                                                             analytic))) {
      seen = QORSurface::CreatePlane(analytic.origin, analytic.axis);
      seen->SetFrame(analytic.origin, analytic.axis, analytic.reference);
      seen->SetParamBox(analytic.u0, analytic.u1, analytic.v0, analytic.v1);
      type = Plane;
    } else if (SUCCEEDED(surface->GetKernelSurface().RecognizeCylinder(
                   QORGetDefaultTolerance().EpsgForLengthTest(), analytic))) {
      // And one that lies on a cylinder as that cylinder.
      seen = QORSurface::CreateCylinder(analytic.origin, analytic.axis, analytic.radius);
      seen->SetFrame(analytic.origin, analytic.axis, analytic.reference);
      seen->SetParamBox(analytic.u0, analytic.u1, analytic.v0, analytic.v1);
      type = Cylinder;
    }
  }
  if (type == 0 || (searchedType_ != Any && type != searchedType_)) {
    if (seen != surface) seen->Release();
    return E_FAIL;
  }
  if (seen == surface) surface->AddRef();
  found_ = seen;
  foundType_ = type;
  return S_OK;
}

HRESULT QORRGEGeometryServices::GetSurface(QORSurface** oSurface) const {
  if (!oSurface) return E_POINTER;
  *oSurface = found_;
  if (!found_) return E_FAIL;
  found_->AddRef();
  return S_OK;
}

HRESULT QORRGEGeometryServices::GetRadiusOfFillet(double& oRadius) const {
  if (foundType_ != Fillet) return E_FAIL;
  oRadius = filletRadius_;
  return S_OK;
}

HRESULT QORRGEGeometryServices::GetCylinderRadius(double& oRadius) const {
  if (foundType_ != Cylinder || !found_) return E_FAIL;
  oRadius = found_->GetRadius();
  return S_OK;
}

HRESULT QORRGEGeometryServices::GetSurfaceAxis(QORMathAxis& oAxis) const {
  if (!found_ || (foundType_ != Cylinder && foundType_ != Cone && foundType_ != Sphere && foundType_ != Torus))
    return E_FAIL;
  oAxis = QORMathAxis(found_->GetOrigin(), found_->GetReference(), found_->GetAxis() ^ found_->GetReference(),
                      found_->GetAxis());
  return S_OK;
}

HRESULT QORRGEGeometryServices::GetPlaneAxis(QORMathAxis& oAxis) const {
  if (foundType_ != Plane || !found_) return E_FAIL;
  oAxis = QORMathAxis(found_->GetOrigin(), found_->GetReference(), found_->GetAxis() ^ found_->GetReference(),
                      found_->GetAxis());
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
