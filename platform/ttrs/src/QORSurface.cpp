#include "QORSurface.h"

#include "QORPlane.h"

#include <cmath>
#include <cstring>

#include "QORCylinder.h"
#include "QORError.h"
#include "QORGeometry.h"
#include "QORGeomSurface.h"
#include "QORCurve.h"

namespace {
// A unit vector square to the axis: the axis crossed with the unit axis it is
// least aligned with.
QORMathVector SquareTo(const QORMathVector& iAxis) {
  const double ax = std::fabs(iAxis.GetX()), ay = std::fabs(iAxis.GetY()), az = std::fabs(iAxis.GetZ());
  QORMathVector other = (ax <= ay && ax <= az) ? QORMathVector(1, 0, 0)
                        : (ay <= az)           ? QORMathVector(0, 1, 0)
                                               : QORMathVector(0, 0, 1);
  return iAxis.CrossProduct(other).Normalized();
}
}  // namespace

QORSurface::QORSurface(Kind iKind, const QORMathPoint& iOrigin, const QORMathVector& iAxis)
    : kind_(iKind), origin_(iOrigin), axis_(iAxis.IsNull() ? QORMathVector(0, 0, 1) : iAxis.Normalized()) {
  reference_ = SquareTo(axis_);
}

QORSurface* QORSurface::CreatePlane(const QORMathPoint& iOrigin, const QORMathVector& iNormal) {
  QORSurface* surface = new QORPlane(iOrigin, iNormal);
  surface->SetParamBox(-1.0, 1.0, -1.0, 1.0);
  return surface;
}

QORSurface* QORSurface::CreateCylinder(const QORMathPoint& iOrigin, const QORMathVector& iAxis, double iRadius) {
  auto* surface = new QORSurface(Kind::Cylinder, iOrigin, iAxis);
  surface->radius_ = iRadius;
  return surface;
}

QORSurface* QORSurface::CreateCone(const QORMathPoint& iApex, const QORMathVector& iAxis, double iHalfAngle) {
  auto* surface = new QORSurface(Kind::Cone, iApex, iAxis);
  surface->halfAngle_ = iHalfAngle;
  return surface;
}

QORSurface* QORSurface::CreateSphere(const QORMathPoint& iCentre, double iRadius) {
  auto* surface = new QORSurface(Kind::Sphere, iCentre, QORMathVector(0, 0, 1));
  surface->radius_ = iRadius;
  surface->SetParamBox(0.0, 6.283185307179586, -1.5707963267948966, 1.5707963267948966);
  return surface;
}

QORSurface* QORSurface::CreateTorus(const QORMathPoint& iCentre, const QORMathVector& iAxis, double iMajorRadius,
                                    double iMinorRadius) {
  auto* surface = new QORSurface(Kind::Torus, iCentre, iAxis);
  surface->radius_ = iMajorRadius;
  surface->minorRadius_ = iMinorRadius;
  surface->SetParamBox(0.0, 6.283185307179586, 0.0, 6.283185307179586);
  return surface;
}

QORSurface* QORSurface::CreateOnBRepFace(const QORGeomShape& iFace, int* oSense) {
  QORGeomShape::Analytic analytic;
  if (FAILED(iFace.GetAnalytic(analytic))) return nullptr;
  QORSurface* surface = nullptr;
  switch (analytic.surface) {
    case QORGeomShape::Surface::Plane:
      surface = CreatePlane(analytic.origin, analytic.axis);
      break;
    case QORGeomShape::Surface::Cylinder:
      surface = CreateCylinder(analytic.origin, analytic.axis, analytic.radius);
      break;
    case QORGeomShape::Surface::Cone:
      surface = CreateCone(analytic.origin, analytic.axis, analytic.halfAngle);
      break;
    case QORGeomShape::Surface::Sphere:
      surface = CreateSphere(analytic.origin, analytic.radius);
      break;
    case QORGeomShape::Surface::Torus:
      surface = CreateTorus(analytic.origin, analytic.axis, analytic.radius, analytic.minorRadius);
      break;
    case QORGeomShape::Surface::Other:
      return nullptr;
  }
  surface->SetFrame(analytic.origin, analytic.axis, analytic.reference);
  surface->SetParamBox(analytic.u0, analytic.u1, analytic.v0, analytic.v1);
  if (oSense) *oSense = analytic.sense;
  return surface;
}

void QORSurface::SetFrame(const QORMathPoint& iOrigin, const QORMathVector& iAxis, const QORMathVector& iReference) {
  origin_ = iOrigin;
  axis_ = iAxis.IsNull() ? QORMathVector(0, 0, 1) : iAxis.Normalized();
  const QORMathVector square = iReference - (iReference * axis_) * axis_;
  reference_ = square.Norm() > 1e-12 ? square.Normalized() : SquareTo(axis_);
}

int QORSurface::IsAKindOf(const char* iClassName) const {
  if (!iClassName) return 0;
  if (std::strcmp(iClassName, ClassName()) == 0 || std::strcmp(iClassName, QORGeometry::ClassName()) == 0) return 1;
  return kind_ == Kind::Cylinder && std::strcmp(iClassName, QORCylinder::ClassName()) == 0;
}

QORGeoFactory* QORSurface::GetContainer(int iKind, int iMode) const {
  return iKind == 1 && iMode == 8 ? container_ : nullptr;
}

void QORSurface::SetContainer(QORGeoFactory* iFactory) {
  if (iFactory) iFactory->AddRef();
  if (container_) container_->Release();
  container_ = iFactory;
}

QORSurface::~QORSurface() {
  if (container_) container_->Release();
  if (referenceSurface_) referenceSurface_->Release();
}

QORSurface* QORSurface::GetReferenceSurface() const {
  if (referenceThrows_) throw QORError("QORSurfaceReferenceError");
  return referenceSurface_;
}

void QORSurface::SetReferenceSurface(QORSurface* iReference) {
  if (iReference) iReference->AddRef();
  if (referenceSurface_) referenceSurface_->Release();
  referenceSurface_ = iReference;
}

void QORSurface::SetParamBox(double iUMin, double iUMax, double iVMin, double iVMax) {
  uMin_ = iUMin;
  uMax_ = iUMax;
  vMin_ = iVMin;
  vMax_ = iVMax;
}

void QORSurface::GetParamBox(double& oUMin, double& oUMax, double& oVMin, double& oVMax) const {
  oUMin = uMin_;
  oUMax = uMax_;
  oVMin = vMin_;
  oVMax = vMax_;
}

QORMathVector QORSurface::Radial(double iU) const {
  const QORMathVector w = axis_.CrossProduct(reference_);
  QORMathVector radial = reference_;
  radial *= std::cos(iU);
  QORMathVector side = w;
  side *= std::sin(iU);
  radial += side;
  return radial;
}

void QORSurface::EvalPoint(const QORMathPoint2D& iParam, QORMathPoint& oPoint) const {
  const double u = iParam.GetX(), v = iParam.GetY();
  // Each kind is its radial (or first) direction and its axis, each scaled.
  QORMathVector offset;
  switch (kind_) {
    case Kind::Plane:
      offset = reference_ * u + axis_.CrossProduct(reference_) * v;
      break;
    case Kind::Cylinder:
      offset = Radial(u) * radius_ + axis_ * v;
      break;
    case Kind::Cone:
      offset = Radial(u) * (v * std::sin(halfAngle_)) + axis_ * (v * std::cos(halfAngle_));
      break;
    case Kind::Sphere:
      offset = Radial(u) * (radius_ * std::cos(v)) + axis_ * (radius_ * std::sin(v));
      break;
    case Kind::Torus:
      offset = Radial(u) * (radius_ + minorRadius_ * std::cos(v)) + axis_ * (minorRadius_ * std::sin(v));
      break;
    case Kind::Kernel:
      if (kernel_ && SUCCEEDED(kernel_->Eval(u, v, &oPoint, nullptr, nullptr, nullptr))) return;
      break;
  }
  oPoint = origin_ + offset;
}

void QORSurface::EvalNormal(const QORMathPoint2D& iParam, QORMathVector& oNormal) const {
  const double u = iParam.GetX(), v = iParam.GetY();
  switch (kind_) {
    case Kind::Plane:
      oNormal = axis_;
      return;
    case Kind::Cylinder:
      oNormal = Radial(u);
      return;
    case Kind::Cone: {
      QORMathVector radial = Radial(u), along = axis_;
      radial *= std::cos(halfAngle_);
      along *= std::sin(halfAngle_);
      radial -= along;
      oNormal = radial;
      return;
    }
    case Kind::Sphere: {
      QORMathVector radial = Radial(u), along = axis_;
      radial *= std::cos(v);
      along *= std::sin(v);
      radial += along;
      oNormal = radial;
      return;
    }
    case Kind::Torus: {
      QORMathVector radial = Radial(u), along = axis_;
      radial *= std::cos(v);
      along *= std::sin(v);
      radial += along;
      oNormal = radial;
      return;
    }
    case Kind::Kernel:
      oNormal = QORMathVector(0, 0, 0);
      if (kernel_) kernel_->Eval(u, v, nullptr, nullptr, nullptr, &oNormal);
      return;
  }
}

QORGeomShape::Surface QORSurface::GetGeomSurface() const {
  switch (kind_) {
    case Kind::Plane:
      return QORGeomShape::Surface::Plane;
    case Kind::Cylinder:
      return QORGeomShape::Surface::Cylinder;
    case Kind::Cone:
      return QORGeomShape::Surface::Cone;
    case Kind::Sphere:
      return QORGeomShape::Surface::Sphere;
    case Kind::Torus:
      return QORGeomShape::Surface::Torus;
    case Kind::Kernel:
      break;
  }
  return QORGeomShape::Surface::Other;
}

QORSurface* QORSurface::CreateOnKernelFace(const QORGeomShape& iFace) {
  QORGeomSurface kernel = QORGeomSurface::FromFace(iFace);
  if (kernel.IsNull()) return nullptr;
  auto* surface = new QORSurface(Kind::Kernel, QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1));
  surface->kernel_ = std::make_shared<QORGeomSurface>(kernel);
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  kernel.Bounds(u0, u1, v0, v1);
  surface->SetParamBox(u0, u1, v0, v1);
  return surface;
}

void QORSurface::EvalFirstDeriv(const QORSurParam& iParam, QORMathVector& oDu, QORMathVector& oDv) const {
  const double u = iParam.GetX(), v = iParam.GetY();
  const QORMathVector w = axis_.CrossProduct(reference_);
  // The derivative of the radial direction along u.
  const QORMathVector tangent = w * std::cos(u) - reference_ * std::sin(u);
  switch (kind_) {
    case Kind::Plane:
      oDu = reference_;
      oDv = w;
      return;
    case Kind::Cylinder:
      oDu = tangent * radius_;
      oDv = axis_;
      return;
    case Kind::Cone:
      oDu = tangent * (v * std::sin(halfAngle_));
      oDv = Radial(u) * std::sin(halfAngle_) + axis_ * std::cos(halfAngle_);
      return;
    case Kind::Sphere:
      oDu = tangent * (radius_ * std::cos(v));
      oDv = Radial(u) * (-radius_ * std::sin(v)) + axis_ * (radius_ * std::cos(v));
      return;
    case Kind::Torus:
      oDu = tangent * (radius_ + minorRadius_ * std::cos(v));
      oDv = Radial(u) * (-minorRadius_ * std::sin(v)) + axis_ * (minorRadius_ * std::cos(v));
      return;
    case Kind::Kernel:
      oDu = oDv = QORMathVector(0, 0, 0);
      if (kernel_) kernel_->Eval(u, v, nullptr, &oDu, &oDv, nullptr);
      return;
  }
}

const QORGeomSurface& QORSurface::GetKernelSurface() const {
  if (!kernel_)
    kernel_ = std::make_shared<QORGeomSurface>(QORGeomSurface::MakeAnalytic(GetGeomSurface(), origin_, axis_,
                                                                            reference_, radius_, minorRadius_,
                                                                            halfAngle_));
  return *kernel_;
}

QORCurve* QORSurface::CreateIsoCurve(QORGeoFactory* iFactory, int iKind, const QORSurParam& iParam) const {
  if (!iFactory || (iKind != 1 && iKind != 2)) return nullptr;
  const bool alongU = iKind == 2;
  QORCurve* curve = alongU ? GetKernelSurface().IsoCurve(true, iParam.GetY(), uMin_, uMax_)
                           : GetKernelSurface().IsoCurve(false, iParam.GetX(), vMin_, vMax_);
  if (!curve) return nullptr;
  iFactory->Keep(curve);
  return curve;
}
