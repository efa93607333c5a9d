// A surface of the geometric modeler (Open CASCADE) as the surface classes of
// higher layers use it: evaluation, projection of a point and iso curves.
//
//   MakeAnalytic(...)     a plane, cylinder, cone (apex at the origin), sphere
//                         or torus in the frame (origin, unit axis, unit
//                         reference), with the parametrisation of QORSurface.
//   FromFace(face)        the surface beneath a B-rep face, whatever its kind
//                         (B-spline and offset surfaces included), in the
//                         modeler's parametrisation; Bounds gives the face's
//                         parameter box.
//   Eval(u, v, ...)       the point, the two first derivatives (d/du, d/dv)
//                         and the unit normal (d/du ^ d/dv normalised; null
//                         when they are parallel); each output may be null.
//   Project(point, out)   the parameters of every orthogonal projection of
//                         the point, in the modeler's order (an empty list
//                         when there is none).
//   IsoCurve(alongU, fixed, low, high)
//                         a new curve (one reference for the caller): along U
//                         with v = fixed, or along V with u = fixed, bounded
//                         by [low, high]; null when the modeler cannot make it.
//   RecognizePlane(tolerance, out)
//                         the plane that a free-form surface lies in within
//                         the tolerance (the modeler's planarity test), in
//                         the frame of QORSurface's plane; E_FAIL otherwise.
//   RecognizeCylinder(tolerance, out)
//                         the cylinder that a free-form surface lies on
//                         within the tolerance: its normals at a grid of the
//                         box all square to one axis, its points all at one
//                         distance from it; E_FAIL otherwise.
//   MakeFreeFormFace(...) a face on the B-spline form of the analytic surface
//                         (MakeAnalytic's arguments) over the box: the same
//                         points, a free-form surface of the modeler.
// A null surface (default-constructed, or a failed construction) answers
// E_FAIL everywhere.
#pragma once

#include <memory>
#include <vector>

#include "QORCurve.h"
#include "QORGeomShape.h"
#include "QORMathPlane.h"
#include "QORMathPoint.h"
#include "QORMathPoint2D.h"
#include "QORMathVector.h"

class QORGeomSurface {
 public:
  QORGeomSurface() = default;
  static QORGeomSurface MakeAnalytic(QORGeomShape::Surface iKind, const QORMathPoint& iOrigin,
                                     const QORMathVector& iAxis, const QORMathVector& iReference, double iRadius,
                                     double iMinorRadius, double iHalfAngle);
  static QORGeomSurface FromFace(const QORGeomShape& iFace);

  bool IsNull() const { return !native_; }
  HRESULT Bounds(double& oUMin, double& oUMax, double& oVMin, double& oVMax) const;
  HRESULT Eval(double iU, double iV, QORMathPoint* oPoint, QORMathVector* oDu, QORMathVector* oDv,
               QORMathVector* oNormal) const;
  HRESULT Project(const QORMathPoint& iPoint, std::vector<QORMathPoint2D>& oParams) const;
  QORCurve* IsoCurve(bool iAlongU, double iFixed, double iLow, double iHigh) const;
  HRESULT RecognizePlane(double iTolerance, QORGeomShape::Analytic& oAnalytic) const;
  HRESULT RecognizeCylinder(double iTolerance, QORGeomShape::Analytic& oAnalytic) const;
  static QORGeomShape MakeFreeFormFace(QORGeomShape::Surface iKind, const QORMathPoint& iOrigin,
                                       const QORMathVector& iAxis, const QORMathVector& iReference, double iRadius,
                                       double iUMin, double iUMax, double iVMin, double iVMax);

  struct Native;

 private:
  std::shared_ptr<Native> native_;
};

// The crossings of a curve (within its limits) with a plane: for each, the
// parameters of the crossing point on the plane (QORMathPlane::GetParams), in
// the modeler's order. E_FAIL when the modeler fails; S_OK with an empty list
// when they do not cross.
HRESULT QORGeomIntersectCurvePlane(const QORCurve& iCurve, const QORMathPlane& iPlane,
                                   std::vector<QORMathPoint2D>& oPlaneParams);
