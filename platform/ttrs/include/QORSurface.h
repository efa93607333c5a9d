// A surface of the geometric modeler: a plane, cylinder, cone, sphere or
// torus in a frame (origin, unit axis, unit reference direction square to the
// axis; w = axis ^ reference). Parameters (u, v):
//   plane     origin + u ref + v w                           normal: axis
//   cylinder  origin + r (cos u ref + sin u w) + v axis      normal: radial
//   cone      apex (origin) + v (cos a axis + sin a radial)  normal: cos a radial - sin a axis
//             (a the half angle, v the distance from the apex along the surface)
//   sphere    origin + r (cos v radial + sin v axis)         normal: radial
//   torus     origin + (R + r cos v) radial + r sin v axis   normal: cos v radial + sin v axis
// where radial = cos u ref + sin u w. The parameter box [uMin, uMax] x [vMin, vMax]
// bounds the part of the surface in use (a cone's v range gives a chamfer's extent).
//
// A kernel surface (CreateOnKernelFace) is the modeler's own surface beneath a
// B-rep face (a B-spline, an offset...), in the modeler's parametrisation;
// its frame and radii are not used, its box is the face's.
//
// Evaluation: the point, the first derivatives (d/du, d/dv) and the unit
// normal at a parameter (QORSurParam: (u, v)); the domain is the parameter
// box (GetLowParam, GetHighParam, GetLimits). Iso curves (CreateIsoCurve):
// kind 1 along V (u fixed), kind 2 along U (v fixed), over the box, kept by
// the factory given (removed from it by the caller after use).
#pragma once

#include <memory>

#include "QORBaseUnknown.h"
#include "QORBody.h"
#include "QORGeomShape.h"
#include "QORMathPoint.h"
#include "QORMathPoint2D.h"
#include "QORMathVector.h"
#include "QORSurLimits.h"

class QORCurve;
class QORGeomSurface;

class QORSurface : public QORBaseUnknown {
 public:
  enum class Kind { Plane, Cylinder, Cone, Sphere, Torus, Kernel };

  // A plane (a QORPlane).
  static QORSurface* CreatePlane(const QORMathPoint& iOrigin, const QORMathVector& iNormal);
  static QORSurface* CreateCylinder(const QORMathPoint& iOrigin, const QORMathVector& iAxis, double iRadius);
  // iHalfAngle in radians.
  static QORSurface* CreateCone(const QORMathPoint& iApex, const QORMathVector& iAxis, double iHalfAngle);
  static QORSurface* CreateSphere(const QORMathPoint& iCentre, double iRadius);
  static QORSurface* CreateTorus(const QORMathPoint& iCentre, const QORMathVector& iAxis, double iMajorRadius,
                                 double iMinorRadius);
  // The analytic surface beneath a B-rep face, in the surface's own
  // orientation (not the face's), its box the face's parameter box; null for
  // other faces. oSense (optional): 1 when the modeler's normal of the face's
  // surface is this surface's normal, -1 when it is its opposite.
  static QORSurface* CreateOnBRepFace(const QORGeomShape& iFace, int* oSense = nullptr);

  // The modeler's surface beneath the B-rep face, whatever its kind; its
  // box the face's parameter box; null for a shape that is no face.
  static QORSurface* CreateOnKernelFace(const QORGeomShape& iFace);

  static constexpr const char* ClassName() { return "QORSurface"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  // Sets the frame: the unit axis and a unit reference square to it (the
  // reference made square to the axis; an arbitrary one when it is parallel).
  void SetFrame(const QORMathPoint& iOrigin, const QORMathVector& iAxis, const QORMathVector& iReference);

  Kind GetKind() const { return kind_; }
  // The geometric modeler's name of the kind.
  QORGeomShape::Surface GetGeomSurface() const;
  const QORMathPoint& GetOrigin() const { return origin_; }
  const QORMathVector& GetAxis() const { return axis_; }
  const QORMathVector& GetReference() const { return reference_; }
  // The radius of a cylinder or sphere, the major radius of a torus.
  double GetRadius() const { return radius_; }
  double GetMinorRadius() const { return minorRadius_; }
  double GetHalfAngle() const { return halfAngle_; }

  void SetParamBox(double iUMin, double iUMax, double iVMin, double iVMax);
  void GetParamBox(double& oUMin, double& oUMax, double& oVMin, double& oVMax) const;

  ~QORSurface() override;
  // The surface this one is built on (an offset's basis), without a reference
  // for the caller; null when the surface is its own reference. The modeler's
  // query may throw a QORError (SetReferenceSurfaceError) for tests of the
  // callers' error frames.
  QORSurface* GetReferenceSurface() const;
  void SetReferenceSurface(QORSurface* iReference);
  void SetReferenceSurfaceError(bool iThrows) { referenceThrows_ = iThrows; }
  // The container query: with 1 and 8 the geometric factory the surface was
  // made in (no reference for the caller); null for other arguments or a
  // surface of no factory. SetContainer holds a reference.
  QORGeoFactory* GetContainer(int iKind, int iMode) const;
  void SetContainer(QORGeoFactory* iFactory);

  void EvalPoint(const QORMathPoint2D& iParam, QORMathPoint& oPoint) const;
  // The unit normal of the surface's own orientation.
  void EvalNormal(const QORMathPoint2D& iParam, QORMathVector& oNormal) const;
  // The first derivatives along u and along v.
  void EvalFirstDeriv(const QORSurParam& iParam, QORMathVector& oDu, QORMathVector& oDv) const;
  QORSurParam GetParam(double iU, double iV) const { return QORSurParam(iU, iV); }
  // The corners of the parameter box.
  QORSurParam GetLowParam() const { return QORSurParam(uMin_, vMin_); }
  QORSurParam GetHighParam() const { return QORSurParam(uMax_, vMax_); }
  void GetLimits(QORSurLimits& oLimits) const { oLimits = QORSurLimits(uMin_, uMax_, vMin_, vMax_); }
  // The modeler's surface that this one is (built on demand for the analytic
  // kinds); for the projection and intersection operators.
  const QORGeomSurface& GetKernelSurface() const;
  // A new iso curve (see above), kept by the factory (one reference for the
  // caller); null for a null factory, another kind or a flat box.
  QORCurve* CreateIsoCurve(QORGeoFactory* iFactory, int iKind, const QORSurParam& iParam) const;

 protected:
  QORSurface(Kind iKind, const QORMathPoint& iOrigin, const QORMathVector& iAxis);

 private:
  QORMathVector Radial(double iU) const;

  Kind kind_;
  QORMathPoint origin_;
  QORMathVector axis_;
  QORMathVector reference_;
  double radius_ = 0.0;
  double minorRadius_ = 0.0;
  double halfAngle_ = 0.0;
  double uMin_ = 0.0, uMax_ = 6.283185307179586, vMin_ = 0.0, vMax_ = 1.0;
  QORSurface* referenceSurface_ = nullptr;  // one reference held
  bool referenceThrows_ = false;
  QORGeoFactory* container_ = nullptr;  // one reference held
  mutable std::shared_ptr<QORGeomSurface> kernel_;
};
