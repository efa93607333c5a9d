// Geometric queries on one reference geometric element (an object answering
// QORIRGE): the surface its face lies on, recognised by type.
//
// Types: 0 any, 1 plane, 2 cone, 3 cylinder, 4 sphere, 5 torus.
//
//   SetSearchedType(type)       the type the next search looks for (0, the
//                               default, accepts any); E_INVALIDARG otherwise.
//   SearchGeometry(rge, mode)   finds the surface of the element's face; mode
//                               0 is the only mode. E_INVALIDARG for a null
//                               element or another mode, E_FAIL when the
//                               object is no element, has no face or surface,
//                               or its surface is not of the searched type.
//   GetFoundType()              the type found by the last search, 0 when none.
//   GetConeAngleAndApex(angle, apex, axis)
//                               the cone found: the full angle at its apex
//                               (twice the half angle, radians), its apex and
//                               its axis line; E_FAIL when the last search
//                               found no cone.
//   GetTorusRadiiAndAxis(major, minor, axis)
//                               the torus found: its radii and its axis line;
//                               E_FAIL when the last search found no torus.
#pragma once

#include "QORBaseUnknown.h"
#include "QORMathLine.h"
#include "QORMathPoint.h"
#include "QORVar.h"

class QORSurface;

class QORRGEGeometryServices {
 public:
  enum Type { Any = 0, Plane = 1, Cone = 2, Cylinder = 3, Sphere = 4, Torus = 5 };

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
  HRESULT GetConeAngleAndApex(double& oAngle, QORMathPoint& oApex, QORMathLine& oAxis) const;
  HRESULT GetTorusRadiiAndAxis(double& oMajorRadius, double& oMinorRadius, QORMathLine& oAxis) const;

 private:
  void Forget();
  int searchedType_ = Any;
  int foundType_ = 0;
  QORSurface* found_ = nullptr;  // a reference held
};
