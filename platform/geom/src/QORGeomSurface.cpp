/*
 * Wraps a modeler surface together with the parameter box it is used in, and builds, evaluates,
 * projects onto and recognizes such surfaces. MakeAnalytic and FromFace fill the shared native
 * data; the const methods then only read it and fail when it is absent. RecognizePlane and
 * RecognizeCylinder turn a surface of any form back into an analytic description. Exceptions of
 * the modeler are caught in each method that calls it directly and become an empty result or an
 * error code.
 */
#include "QORGeomSurface.h"

#include <BRepTools.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <GeomAPI_IntCS.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <GeomConvert.hxx>
#include <GeomLib_IsPlanarSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_Surface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <new>

#include "QORGeomNative.h"

// The box is the surface's own for MakeAnalytic and the face's for FromFace. It does not trim the
// surface, which can still be evaluated outside it.
struct QORGeomSurface::Native {
  Handle(Geom_Surface) surface;
  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
};

namespace {
gp_Ax3 FrameOf(const QORMathPoint& iOrigin, const QORMathVector& iAxis, const QORMathVector& iReference) {
  const QORMathVector axis = iAxis.Normalized();
  // Removes the part of the reference along the axis: axis (0, 0, 1) and reference (1, 0, 5) leave
  // (1, 0, 0).
  QORMathVector reference = iReference - (iReference * axis) * axis;
  gp_Ax3 frame(QORToPnt(iOrigin), gp_Dir(QORToVec(axis)));
  // A reference parallel to the axis leaves nearly nothing here, and gp_Dir cannot be built from a
  // zero vector; the frame then keeps the X direction that gp_Ax3 chose itself.
  if (reference.Norm() > 1e-12) frame.SetXDirection(gp_Dir(QORToVec(reference)));
  return frame;
}
QORMathVector FromVec(const gp_Vec& v) { return QORMathVector(v.X(), v.Y(), v.Z()); }
}  // namespace

QORGeomSurface QORGeomSurface::MakeAnalytic(QORGeomShape::Surface iKind, const QORMathPoint& iOrigin,
                                            const QORMathVector& iAxis, const QORMathVector& iReference,
                                            double iRadius, double iMinorRadius, double iHalfAngle) {
  QORGeomSurface result;
  try {
    const gp_Ax3 frame = FrameOf(iOrigin, iAxis, iReference);
    Handle(Geom_Surface) surface;
    switch (iKind) {
      case QORGeomShape::Surface::Plane:
        surface = new Geom_Plane(frame);
        break;
      case QORGeomShape::Surface::Cylinder:
        surface = new Geom_CylindricalSurface(frame, iRadius);
        break;
      case QORGeomShape::Surface::Cone:
        // The radius at the origin is zero, so iOrigin is the cone's apex and iRadius plays no
        // part.
        surface = new Geom_ConicalSurface(frame, iHalfAngle, 0.0);
        break;
      case QORGeomShape::Surface::Sphere:
        surface = new Geom_SphericalSurface(frame, iRadius);
        break;
      case QORGeomShape::Surface::Torus:
        surface = new Geom_ToroidalSurface(frame, iRadius, iMinorRadius);
        break;
      case QORGeomShape::Surface::Other:
        return result;
    }
    auto native = std::make_shared<Native>();
    native->surface = surface;
    // A plane, cylinder or cone reports huge values for its endless directions; Project looks for
    // these before it builds a search window.
    surface->Bounds(native->u0, native->u1, native->v0, native->v1);
    result.native_ = native;
  } catch (const Standard_Failure&) {
    result.native_.reset();
  }
  return result;
}

QORGeomSurface QORGeomSurface::FromFace(const QORGeomShape& iFace) {
  QORGeomSurface result;
  if (iFace.GetKind() != QORGeomShape::Kind::Face || !iFace.GetNative()) return result;
  try {
    const TopoDS_Face& face = TopoDS::Face(iFace.GetNative()->shape);
    // False leaves the adaptor unrestricted by the face's bounds; the box is taken from UVBounds
    // below.
    BRepAdaptor_Surface adaptor(face, Standard_False);
    Handle(Geom_Surface) surface = adaptor.Surface().Surface();
    if (surface.IsNull()) return result;
    // The adaptor hands out the surface without the face's location, so a moved face needs the
    // transformation applied here. Without it, points would be evaluated at the unmoved place.
    if (adaptor.Trsf().Form() != gp_Identity)
      surface = Handle(Geom_Surface)::DownCast(surface->Transformed(adaptor.Trsf()));
    if (surface.IsNull()) return result;
    auto native = std::make_shared<Native>();
    native->surface = surface;
    BRepTools::UVBounds(face, native->u0, native->u1, native->v0, native->v1);
    result.native_ = native;
  } catch (const Standard_Failure&) {
    result.native_.reset();
  }
  return result;
}

HRESULT QORGeomSurface::Bounds(double& oUMin, double& oUMax, double& oVMin, double& oVMax) const {
  if (!native_) return E_FAIL;
  oUMin = native_->u0;
  oUMax = native_->u1;
  oVMin = native_->v0;
  oVMax = native_->v1;
  return S_OK;
}

// Each output may be null when it is not wanted. A point where the derivatives are parallel or
// vanish, such as a sphere's pole, still gives S_OK but a zero normal, so callers must test its
// length.
HRESULT QORGeomSurface::Eval(double iU, double iV, QORMathPoint* oPoint, QORMathVector* oDu, QORMathVector* oDv,
                             QORMathVector* oNormal) const {
  if (!native_) return E_FAIL;
  try {
    gp_Pnt p;
    gp_Vec du, dv;
    native_->surface->D1(iU, iV, p, du, dv);
    if (oPoint) *oPoint = QORFromPnt(p);
    if (oDu) *oDu = FromVec(du);
    if (oDv) *oDv = FromVec(dv);
    if (oNormal) {
      const gp_Vec n = du.Crossed(dv);
      *oNormal = n.Magnitude() > 1e-15 ? FromVec(n / n.Magnitude()) : QORMathVector(0, 0, 0);
    }
    return S_OK;
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
}

HRESULT QORGeomSurface::Project(const QORMathPoint& iPoint, std::vector<QORMathPoint2D>& oParams) const {
  oParams.clear();
  if (!native_) return E_FAIL;
  try {
    // The search covers a box around the face's (or the surface's own) box:
    // periodic surfaces give each solution once, in their first period.
    const double du = native_->u1 - native_->u0, dv = native_->v1 - native_->v0;
    // An endless box would push the window limits out to meaningless numbers, so such a surface is
    // searched without limits. A finite box is widened by half its size on each side: 0 to 10
    // becomes -5 to 15.
    const bool finite = du < 1e8 && dv < 1e8;
    GeomAPI_ProjectPointOnSurf projection;
    if (finite)
      projection.Init(QORToPnt(iPoint), native_->surface, native_->u0 - 0.5 * du, native_->u1 + 0.5 * du,
                      native_->v0 - 0.5 * dv, native_->v1 + 0.5 * dv);
    else
      projection.Init(QORToPnt(iPoint), native_->surface);
    // No projection found is not an error: S_OK comes with an empty list, so callers must look at
    // its size.
    if (!projection.IsDone()) return S_OK;
    for (int i = 1; i <= projection.NbPoints(); ++i) {
      double u = 0.0, v = 0.0;
      projection.Parameters(i, u, v);
      oParams.emplace_back(u, v);
    }
    return S_OK;
  } catch (const Standard_Failure&) {
    oParams.clear();
    return E_FAIL;
  }
}

// Returns a new curve, or null for an empty surface, a range that does not rise, or a failure.
QORCurve* QORGeomSurface::IsoCurve(bool iAlongU, double iFixed, double iLow, double iHigh) const {
  if (!native_ || !(iHigh > iLow)) return nullptr;
  try {
    // A curve running along U keeps V fixed, hence VIso for iAlongU. iLow and iHigh are then
    // limits in the direction that varies.
    Handle(Geom_Curve) iso = iAlongU ? native_->surface->VIso(iFixed) : native_->surface->UIso(iFixed);
    if (iso.IsNull()) return nullptr;
    auto native = std::make_unique<QORCurve::Native>();
    native->curve = new Geom_TrimmedCurve(iso, iLow, iHigh);
    native->first = iLow;
    native->last = iHigh;
    return new (std::nothrow) QORCurve(std::move(native));
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

// oAnalytic is assigned only once everything has succeeded. Its parameter box is copied from this
// surface and is not converted to the found plane's own parameters.
HRESULT QORGeomSurface::RecognizePlane(double iTolerance, QORGeomShape::Analytic& oAnalytic) const {
  if (!native_) return E_FAIL;
  try {
    GeomLib_IsPlanarSurface test(native_->surface, iTolerance);
    if (!test.IsPlanar()) return E_FAIL;
    const gp_Pln plane = test.Plan();
    const gp_Ax3& frame = plane.Position();
    gp_Dir z = frame.Direction();
    // In a left-handed frame the main direction is opposite to X cross Y; reversing it makes axis
    // and reference describe a right-handed frame.
    if (!frame.Direct()) z.Reverse();
    const gp_Dir x = frame.XDirection();
    QORGeomShape::Analytic result;
    result.surface = QORGeomShape::Surface::Plane;
    result.origin = QORFromPnt(frame.Location());
    result.axis = QORMathVector(z.X(), z.Y(), z.Z());
    result.reference = QORMathVector(x.X(), x.Y(), x.Z());
    result.u0 = native_->u0;
    result.u1 = native_->u1;
    result.v0 = native_->v0;
    result.v1 = native_->v1;
    oAnalytic = result;
    return S_OK;
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
}

// Samples points and unit normals on a grid, derives an axis, centre and radius from two of them,
// then accepts the cylinder only if the whole sample agrees. oAnalytic is untouched on failure.
HRESULT QORGeomSurface::RecognizeCylinder(double iTolerance, QORGeomShape::Analytic& oAnalytic) const {
  if (!native_) return E_FAIL;
  constexpr int kGrid = 5;
  std::vector<QORMathPoint> points;
  std::vector<QORMathVector> normals;
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      // Dividing by kGrid - 1 makes the samples reach both ends of the box: 0 to 8 gives 0, 2, 4,
      // 6 and 8.
      const double u = native_->u0 + (native_->u1 - native_->u0) * i / (kGrid - 1);
      const double v = native_->v0 + (native_->v1 - native_->v0) * j / (kGrid - 1);
      QORMathPoint point;
      QORMathVector normal;
      if (FAILED(Eval(u, v, &point, nullptr, nullptr, &normal)) || normal.Norm() <= 0.0) return E_FAIL;
      points.push_back(point);
      normals.push_back(normal);
    }
  }
  // The axis: square to the two normals that differ most.
  size_t first = 0, second = 0;
  double widest = 0.0;
  for (size_t a = 0; a < normals.size(); ++a)
    for (size_t b = a + 1; b < normals.size(); ++b) {
      // For unit normals this length is the sine of their angle, so opposite normals count as
      // little as equal ones; neither pair would fix an axis.
      const double sine = (normals[a] ^ normals[b]).Norm();
      if (sine > widest) {
        widest = sine, first = a, second = b;
      }
    }
  // Normals that are all nearly parallel, as on a plane, define no axis. The limit also keeps the
  // denominator below away from zero, since it is this sine squared.
  if (widest < 1e-3) return E_FAIL;
  const QORMathVector axis = (normals[first] ^ normals[second]).Normalized();
  // On a sphere or cone the normals do not all lie square to one direction, so they are refused
  // here.
  for (const QORMathVector& normal : normals)
    if (std::fabs(normal * axis) > 1e-6) return E_FAIL;
  // The centre: where the two normal lines meet, across the axis.
  const QORMathVector n1 = normals[first], n2 = normals[second];
  const QORMathVector w = points[second] - points[first];
  const double c = n1 * n2;
  const double denominator = 1.0 - c * c;
  // For radius 2 about Z, take points (2, 0, 0) and (0, 2, 1) with outward normals: w is (-2, 2,
  // 1), c is 0, t is -2 and the centre is (0, 0, 0). The sign of t lets inward normals work too.
  const double t = ((w * n1) - c * (w * n2)) / denominator;
  QORMathPoint centre = points[first] + t * n1;
  // Keeps the centre level with the first chosen point, so the origin lies at that sample's height
  // along the axis.
  centre = centre - ((centre - points[first]) * axis) * axis;
  const auto fromAxis = [&](const QORMathPoint& iPoint) {
    const QORMathVector d = iPoint - centre;
    return (d - (d * axis) * axis).Norm();
  };
  const double radius = fromAxis(points[first]);
  if (!(radius > iTolerance)) return E_FAIL;
  for (const QORMathPoint& point : points)
    if (std::fabs(fromAxis(point) - radius) > iTolerance) return E_FAIL;
  QORGeomShape::Analytic result;
  result.surface = QORGeomShape::Surface::Cylinder;
  result.origin = centre;
  result.axis = axis;
  const QORMathVector radial = points[0] - centre;
  // The zero angle points at the first grid sample, the corner u0, v0 of the box.
  result.reference = (radial - (radial * axis) * axis).Normalized();
  result.radius = radius;
  result.u0 = 0.0;
  result.u1 = 2.0 * M_PI;
  result.v0 = native_->v0;
  result.v1 = native_->v1;
  oAnalytic = result;
  return S_OK;
}

// Takes no minor radius or half angle and passes both as zero.
QORGeomShape QORGeomSurface::MakeFreeFormFace(QORGeomShape::Surface iKind, const QORMathPoint& iOrigin,
                                              const QORMathVector& iAxis, const QORMathVector& iReference,
                                              double iRadius, double iUMin, double iUMax, double iVMin,
                                              double iVMax) {
  const QORGeomSurface analytic = MakeAnalytic(iKind, iOrigin, iAxis, iReference, iRadius, 0.0, 0.0);
  if (analytic.IsNull()) return QORGeomShape();
  try {
    // Trimming comes first because a B-spline needs finite limits, which a plane or cylinder
    // lacks.
    Handle(Geom_RectangularTrimmedSurface) trimmed =
        new Geom_RectangularTrimmedSurface(analytic.native_->surface, iUMin, iUMax, iVMin, iVMax);
    Handle(Geom_BSplineSurface) spline = GeomConvert::SurfaceToBSplineSurface(trimmed);
    if (spline.IsNull()) return QORGeomShape();
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    // The limits are read back from the spline itself, so the face covers exactly its range.
    spline->Bounds(u0, u1, v0, v1);
    BRepBuilderAPI_MakeFace face(spline, u0, u1, v0, v1, 1e-7);
    if (!face.IsDone()) return QORGeomShape();
    return QORWrapShape(face.Face());
  } catch (const Standard_Failure&) {
    return QORGeomShape();
  }
}

HRESULT QORGeomIntersectCurvePlane(const QORCurve& iCurve, const QORMathPlane& iPlane,
                                   std::vector<QORMathPoint2D>& oPlaneParams) {
  oPlaneParams.clear();
  const QORMathVector normal = iPlane.GetNormal();
  if (normal.Norm() <= 0.0) return E_FAIL;
  try {
    const QORCurve::Native& curve = iCurve.GetNative();
    // The curve is cut to its own range first, so hits on the geometry beyond first and last are
    // not reported.
    Handle(Geom_Curve) bounded = new Geom_TrimmedCurve(curve.curve, curve.first, curve.last);
    Handle(Geom_Plane) plane = new Geom_Plane(QORToPnt(iPlane.GetOrigin()), gp_Dir(QORToVec(normal)));
    GeomAPI_IntCS intersection(bounded, plane);
    if (!intersection.IsDone()) return E_FAIL;
    for (int i = 1; i <= intersection.NbPoints(); ++i) {
      double u = 0.0, v = 0.0;
      // The parameters come from iPlane, since the modeler's plane was built from origin and
      // normal alone and chose its own X direction.
      iPlane.GetParams(QORFromPnt(intersection.Point(i)), u, v);
      oPlaneParams.emplace_back(u, v);
    }
    return S_OK;
  } catch (const Standard_Failure&) {
    oPlaneParams.clear();
    return E_FAIL;
  }
}
