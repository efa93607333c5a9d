#include "QORSurface.h"

#include <cmath>
#include <cstring>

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
    : _kind(iKind), _origin(iOrigin), _axis(iAxis.IsNull() ? QORMathVector(0, 0, 1) : iAxis.Normalized()) {
  _reference = SquareTo(_axis);
}

QORSurface* QORSurface::CreatePlane(const QORMathPoint& iOrigin, const QORMathVector& iNormal) {
  auto* surface = new QORSurface(Kind::Plane, iOrigin, iNormal);
  surface->SetParamBox(-1.0, 1.0, -1.0, 1.0);
  return surface;
}

QORSurface* QORSurface::CreateCylinder(const QORMathPoint& iOrigin, const QORMathVector& iAxis, double iRadius) {
  auto* surface = new QORSurface(Kind::Cylinder, iOrigin, iAxis);
  surface->_radius = iRadius;
  return surface;
}

QORSurface* QORSurface::CreateCone(const QORMathPoint& iApex, const QORMathVector& iAxis, double iHalfAngle) {
  auto* surface = new QORSurface(Kind::Cone, iApex, iAxis);
  surface->_halfAngle = iHalfAngle;
  return surface;
}

QORSurface* QORSurface::CreateSphere(const QORMathPoint& iCentre, double iRadius) {
  auto* surface = new QORSurface(Kind::Sphere, iCentre, QORMathVector(0, 0, 1));
  surface->_radius = iRadius;
  surface->SetParamBox(0.0, 6.283185307179586, -1.5707963267948966, 1.5707963267948966);
  return surface;
}

QORSurface* QORSurface::CreateTorus(const QORMathPoint& iCentre, const QORMathVector& iAxis, double iMajorRadius,
                                    double iMinorRadius) {
  auto* surface = new QORSurface(Kind::Torus, iCentre, iAxis);
  surface->_radius = iMajorRadius;
  surface->_minorRadius = iMinorRadius;
  surface->SetParamBox(0.0, 6.283185307179586, 0.0, 6.283185307179586);
  return surface;
}

int QORSurface::IsAKindOf(const char* iClassName) const {
  return iClassName && std::strcmp(iClassName, ClassName()) == 0;
}

void QORSurface::SetParamBox(double iUMin, double iUMax, double iVMin, double iVMax) {
  _uMin = iUMin;
  _uMax = iUMax;
  _vMin = iVMin;
  _vMax = iVMax;
}

void QORSurface::GetParamBox(double& oUMin, double& oUMax, double& oVMin, double& oVMax) const {
  oUMin = _uMin;
  oUMax = _uMax;
  oVMin = _vMin;
  oVMax = _vMax;
}

QORMathVector QORSurface::Radial(double iU) const {
  const QORMathVector w = _axis.CrossProduct(_reference);
  QORMathVector radial = _reference;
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
  switch (_kind) {
    case Kind::Plane:
      offset = _reference * u + _axis.CrossProduct(_reference) * v;
      break;
    case Kind::Cylinder:
      offset = Radial(u) * _radius + _axis * v;
      break;
    case Kind::Cone:
      offset = Radial(u) * (v * std::sin(_halfAngle)) + _axis * (v * std::cos(_halfAngle));
      break;
    case Kind::Sphere:
      offset = Radial(u) * (_radius * std::cos(v)) + _axis * (_radius * std::sin(v));
      break;
    case Kind::Torus:
      offset = Radial(u) * (_radius + _minorRadius * std::cos(v)) + _axis * (_minorRadius * std::sin(v));
      break;
  }
  oPoint = _origin + offset;
}

void QORSurface::EvalNormal(const QORMathPoint2D& iParam, QORMathVector& oNormal) const {
  const double u = iParam.GetX(), v = iParam.GetY();
  switch (_kind) {
    case Kind::Plane:
      oNormal = _axis;
      return;
    case Kind::Cylinder:
      oNormal = Radial(u);
      return;
    case Kind::Cone: {
      QORMathVector radial = Radial(u), along = _axis;
      radial *= std::cos(_halfAngle);
      along *= std::sin(_halfAngle);
      radial -= along;
      oNormal = radial;
      return;
    }
    case Kind::Sphere: {
      QORMathVector radial = Radial(u), along = _axis;
      radial *= std::cos(v);
      along *= std::sin(v);
      radial += along;
      oNormal = radial;
      return;
    }
    case Kind::Torus: {
      QORMathVector radial = Radial(u), along = _axis;
      radial *= std::cos(v);
      along *= std::sin(v);
      radial += along;
      oNormal = radial;
      return;
    }
  }
}
