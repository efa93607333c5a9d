// Geometric queries on one reference geometric element (an object answering
// QORIRGE): the surface its face lies on, recognised by type.
//
// Types (bits): 0 any, 1 cylinder, 2 cone, 4 sphere, 8 torus, 16 plane,
// 8192 fillet (a face marked as a rounded edge, QORFace::SetFilletRadius).
//
//   SetSearchedType(type)       the type the next search looks for (0, the
//                               default, accepts any); E_INVALIDARG otherwise.
//                               A fillet is found only when 8192 is searched;
//                               with any other type a fillet face is found as
//                               its surface's type.
//   SearchGeometry(rge, mode)   finds the surface of the element's face. Mode
//                               1 sees the analytic surfaces only; mode 0 also
//                               recognises a plane or a cylinder in a
//                               free-form (kernel) surface. E_INVALIDARG for a null element or
//                               another mode, E_FAIL when the object is no
//                               element, has no face or surface, or its
//                               surface is not of the searched type.
//   GetFoundType()              the type found by the last search, 0 when none.
//   GetSurface(oSurface)        the surface found (a reference for the caller).
//   GetRadiusOfFillet(radius)   the radius of the fillet found.
//   GetCylinderRadius(radius)   the radius of the cylinder found.
//   GetSurfaceAxis(axis)        the axis system of the cylinder, cone, sphere
//                               or torus found: its origin, its reference
//                               direction, the third direction of its frame
//                               and its axis (third).
//   GetPlaneAxis(axis)          the plane found: its origin, its two
//                               directions and its normal (third).
//   GetConeAngleAndApex(angle, apex, axis)
//                               the cone found: the full angle at its apex
//                               (twice the half angle, radians), its apex and
//                               its axis line.
//   GetTorusRadiiAndAxis(major, minor, axis)
//                               the torus found: its radii and its axis line.
// The queries of what was found answer E_FAIL when the last search found
// nothing of that type (E_POINTER for a null out-pointer).
#pragma once

#include "QORBaseUnknown.h"
#include "QORMathAxis.h"
#include "QORMathLine.h"
#include "QORMathPoint.h"
#include "QORVar.h"

class QORSurface;

class QORRGEGeometryServices {
 public:
  enum Type { Any = 0, Cylinder = 1, Cone = 2, Sphere = 4, Torus = 8, Plane = 16, Fillet = 8192 };

  QORRGEGeometryServices() = default;
  QORRGEGeometryServices(const QORRGEGeometryServices&) = delete;
  QORRGEGeometryServices& operator=(const QORRGEGeometryServices&) = delete;
  ~QORRGEGeometryServices();

  // The B-rep access of a geometry access (a reference for the caller): the
  // access object's own QORIBRepAccess; E_FAIL and null when it has none,
  // E_POINTER for a null out-pointer.
  static HRESULT GetCorrespondingBRepAccess(QORBaseUnknown* iAccess, QORBaseUnknown** oBRepAccess);

  HRESULT SetSearchedType(int iType);
  HRESULT SearchGeometry(QORBaseUnknown* iRGE, int iMode);
  int GetFoundType() const { return foundType_; }
  HRESULT GetSurface(QORSurface** oSurface) const;
  HRESULT GetRadiusOfFillet(double& oRadius) const;
  HRESULT GetCylinderRadius(double& oRadius) const;
  HRESULT GetSurfaceAxis(QORMathAxis& oAxis) const;
  HRESULT GetPlaneAxis(QORMathAxis& oAxis) const;
  HRESULT GetConeAngleAndApex(double& oAngle, QORMathPoint& oApex, QORMathLine& oAxis) const;
  HRESULT GetTorusRadiiAndAxis(double& oMajorRadius, double& oMinorRadius, QORMathLine& oAxis) const;

 private:
  void Forget();
  int searchedType_ = Any;
  int foundType_ = 0;
  double filletRadius_ = 0.0;
  QORSurface* found_ = nullptr;  // a reference held
};
