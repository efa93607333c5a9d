/*
 * Builds boxes, analytic faces, edges, vertices and compounds, and answers questions about them:
 * kind, sub-shapes, surfaces, curves, measures and triangles. A QORGeomShape is a handle on a
 * shared Native; the factories signal failure with a null shape, and the queries test for null or
 * the wrong kind before they work on the modeler's shape. Solids are composed from simpler pieces:
 * faces are made one by one, sewn into a shell and closed into a solid.
 */
#include "QORGeomShape.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <Extrema_ExtPC.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <new>

#include "QORGeomNative.h"

namespace {

QORGeomShape Wrap(const TopoDS_Shape& iShape) { return QORWrapShape(iShape); }

// The map keeps each sub-shape once, ignoring orientation: a box's edges are met twice, once per
// adjoining face, yet 12 are listed, each oriented as first met. Map indices start at 1.
std::vector<QORGeomShape> SubShapes(const QORGeomShape::Native* iNative, TopAbs_ShapeEnum iKind) {
  std::vector<QORGeomShape> shapes;
  if (!iNative) return shapes;
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(iNative->shape, iKind, map);
  for (int i = 1; i <= map.Extent(); ++i) shapes.push_back(Wrap(map(i)));
  return shapes;
}

}  // namespace

QORGeomShape::QORGeomShape() = default;
QORGeomShape::~QORGeomShape() = default;
QORGeomShape::QORGeomShape(const QORGeomShape&) = default;
QORGeomShape& QORGeomShape::operator=(const QORGeomShape&) = default;
QORGeomShape::QORGeomShape(std::shared_ptr<Native> iNative) : native_(std::move(iNative)) {}

QORGeomShape QORGeomShape::MakeBox(const QORMathPoint& iCorner, double iDx, double iDy, double iDz) {
  // The negated comparisons also turn away NaN, which a test for <= 0 would let through.
  if (!(iDx > 0.0) || !(iDy > 0.0) || !(iDz > 0.0)) return QORGeomShape();
  const QORMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  // Three faces start at iCorner and run along the positive axes, three start at the opposite
  // corner and run back. For corner (0,0,0) and sizes 2, 3, 4, far is (2,3,4), and the top face
  // runs 2 along -x and 3 along -y at z = 4.
  const QORMathPoint far = iCorner + QORMathVector(iDx, iDy, iDz);
  // Six faces, each with its outward normal (first ^ second), sewn into a
  // closed shell that bounds the solid.
  const QORGeomShape faces[6] = {
      MakeRectangle(iCorner, y, x, 0.0, iDy, 0.0, iDx),  // bottom, normal -z
      MakeRectangle(far, -x, -y, 0.0, iDx, 0.0, iDy),    // top, normal +z
      MakeRectangle(iCorner, x, z, 0.0, iDx, 0.0, iDz),  // front, normal -y
      MakeRectangle(far, -z, -x, 0.0, iDz, 0.0, iDx),    // back, normal +y
      MakeRectangle(iCorner, z, y, 0.0, iDz, 0.0, iDy),  // left, normal -x
      MakeRectangle(far, -y, -z, 0.0, iDy, 0.0, iDz),    // right, normal +x
  };
  try {
    // The faces are built separately, with 24 edges between them; sewing merges coincident ones
    // within 1e-6 into 12 shared edges, without which no closed shell forms.
    BRepBuilderAPI_Sewing sewing(1e-6);
    for (const QORGeomShape& face : faces) {
      if (face.IsNull()) return QORGeomShape();
      sewing.Add(face.native_->shape);
    }
    sewing.Perform();
    const TopoDS_Shape sewn = sewing.SewedShape();
    // If sewing ends in something other than a shell, or the solid is not done, the sewn shape is
    // still returned, so a non-null result need not be of kind Solid.
    if (sewn.ShapeType() != TopAbs_SHELL) return Wrap(sewn);
    BRepBuilderAPI_MakeSolid solid(TopoDS::Shell(sewn));
    if (!solid.IsDone()) return Wrap(sewn);
    return Wrap(solid.Shape());
  } catch (const Standard_Failure&) {
    return QORGeomShape();
  }
}

// Spans iU0..iU1 along iFirst and iV0..iV1 along the part of iSecond perpendicular to it.
// Directions are normalised, so the ranges are lengths: with iFirst (2,0,0), iSecond (1,1,0) and U
// from 0 to 3, the side is 3 long and V runs along (0,1,0). Parallel vectors give a null shape.
QORGeomShape QORGeomShape::MakeRectangle(const QORMathPoint& iOrigin, const QORMathVector& iFirst,
                                         const QORMathVector& iSecond, double iU0, double iU1, double iV0, double iV1) {
  const QORMathVector normal = iFirst ^ iSecond;
  if (normal.Norm() <= 0.0 || !(iU1 > iU0) || !(iV1 > iV0)) return QORGeomShape();
  try {
    const gp_Ax3 frame(QORToPnt(iOrigin), gp_Dir(QORToVec(normal)), gp_Dir(QORToVec(iFirst)));
    BRepBuilderAPI_MakeFace face(new Geom_Plane(frame), iU0, iU1, iV0, iV1, 1e-7);
    if (!face.IsDone()) return QORGeomShape();
    return Wrap(face.Shape());
  } catch (const Standard_Failure&) {
    return QORGeomShape();
  }
}

// iReference fixes where u = 0 lies around iAxis; the ranges follow the modeler's own
// parametrisation, with angles in radians. iRadius is read for cylinder, sphere and torus,
// iMinorRadius for the torus alone, iHalfAngle for the cone alone.
QORGeomShape QORGeomShape::MakeAnalyticFace(Surface iSurface, const QORMathPoint& iOrigin, const QORMathVector& iAxis,
                                            const QORMathVector& iReference, double iRadius, double iMinorRadius,
                                            double iHalfAngle, double iU0, double iU1, double iV0, double iV1) {
  if (iAxis.Norm() <= 0.0 || !(iU1 > iU0) || !(iV1 > iV0)) return QORGeomShape();
  try {
    const gp_Ax3 frame(QORToPnt(iOrigin), gp_Dir(QORToVec(iAxis)), gp_Dir(QORToVec(iReference)));
    Handle(Geom_Surface) surface;
    switch (iSurface) {
      case Surface::Plane:
        surface = new Geom_Plane(frame);
        break;
      case Surface::Cylinder:
        surface = new Geom_CylindricalSurface(frame, iRadius);
        break;
      case Surface::Cone:
        // Reference radius 0: the apex at the origin, v the distance from it.
        surface = new Geom_ConicalSurface(frame, iHalfAngle, 0.0);
        break;
      case Surface::Sphere:
        surface = new Geom_SphericalSurface(frame, iRadius);
        break;
      case Surface::Torus:
        surface = new Geom_ToroidalSurface(frame, iRadius, iMinorRadius);
        break;
      case Surface::Other:
        return QORGeomShape();
    }
    BRepBuilderAPI_MakeFace face(surface, iU0, iU1, iV0, iV1, 1e-7);
    if (!face.IsDone()) return QORGeomShape();
    return Wrap(face.Shape());
  } catch (const Standard_Failure&) {
    return QORGeomShape();
  }
}

// Entries without a Native are skipped. An empty list gives an empty compound, which has kind
// Compound and dimension -1, not a null shape.
QORGeomShape QORGeomShape::MakeCompound(const std::vector<QORGeomShape>& iShapes) {
  TopoDS_Compound compound;
  TopoDS_Builder builder;
  builder.MakeCompound(compound);
  for (const QORGeomShape& shape : iShapes)
    if (shape.native_) builder.Add(compound, shape.native_->shape);
  return Wrap(compound);
}

QORGeomShape::Kind QORGeomShape::GetKind() const {
  if (!native_ || native_->shape.IsNull()) return Kind::Null;
  switch (native_->shape.ShapeType()) {
    case TopAbs_COMPOUND:
    case TopAbs_COMPSOLID:
      return Kind::Compound;
    case TopAbs_SOLID:
      return Kind::Solid;
    case TopAbs_SHELL:
      return Kind::Shell;
    case TopAbs_FACE:
      return Kind::Face;
    // Wires and edges share a kind, so code that needs a single edge has to check the modeler's
    // type as well, as GetCurve does.
    case TopAbs_WIRE:
    case TopAbs_EDGE:
      return Kind::Edge;
    case TopAbs_VERTEX:
      return Kind::Vertex;
    default:
      return Kind::Null;
  }
}

// Two handles without a Native are the same; one with and one without are not. Otherwise the test
// is identity of the underlying shape and placement, whatever the orientation: two boxes built
// with equal sizes differ.
bool QORGeomShape::IsSame(const QORGeomShape& iOther) const {
  if (!native_ || !iOther.native_) return native_ == iOther.native_;
  return native_->shape.IsSame(iOther.native_->shape);
}

std::vector<QORGeomShape> QORGeomShape::Faces() const { return SubShapes(native_.get(), TopAbs_FACE); }
std::vector<QORGeomShape> QORGeomShape::Edges() const { return SubShapes(native_.get(), TopAbs_EDGE); }

QORGeomShape::Surface QORGeomShape::GetSurface() const {
  if (GetKind() != Kind::Face) return Surface::Other;
  try {
    switch (BRepAdaptor_Surface(TopoDS::Face(native_->shape)).GetType()) {
      case GeomAbs_Plane:
        return Surface::Plane;
      case GeomAbs_Cylinder:
        return Surface::Cylinder;
      case GeomAbs_Cone:
        return Surface::Cone;
      case GeomAbs_Sphere:
        return Surface::Sphere;
      case GeomAbs_Torus:
        return Surface::Torus;
      default:
        return Surface::Other;
    }
  } catch (const Standard_Failure&) {
    return Surface::Other;
  }
}

HRESULT QORGeomShape::GetPlane(QORMathPoint& oOrigin, QORMathVector& oNormal) const {
  if (GetSurface() != Surface::Plane) return E_FAIL;
  const TopoDS_Face& face = TopoDS::Face(native_->shape);
  const gp_Pln plane = BRepAdaptor_Surface(face).Plane();
  gp_Dir normal = plane.Axis().Direction();
  if (face.Orientation() == TopAbs_REVERSED) normal.Reverse();
  oOrigin = QORFromPnt(plane.Location());
  oNormal = QORMathVector(normal.X(), normal.Y(), normal.Z());
  return S_OK;
}

namespace {

// Parameter steps on a direction of curvature radius iRadius: chords that stay
// within the sag and turn by at most the angle.
int Steps(double iRange, double iRadius, double iSag, double iAngle) {
  // A chord across angle t on radius R has sag R(1 - cos(t/2)), hence t = 2 acos(1 - sag/R). For R
  // = 10, sag 0.1 and a wider angle limit, t is about 0.283, and a full turn takes 6.283 / 0.283 =
  // 22.2, so 23 steps.
  double step = iAngle;
  // Above the sag, acos gets an argument between 0 and 1; for smaller radii the angle limit alone
  // decides.
  if (iRadius > iSag) step = std::min(step, 2.0 * std::acos(1.0 - iSag / iRadius));
  // The 1e-9 absorbs rounding, so 4.0000000001 gives 4 steps, not 5. At least one step is returned
  // because Tessellate divides by the count.
  return std::max(1, static_cast<int>(std::ceil(std::fabs(iRange) / step - 1e-9)));
}

}  // namespace

// Samples (nu + 1) x (nv + 1) points row by row, u running fastest, with three floats for each in
// oVertices and oNormals; oTriangles holds zero-based point indices, three to a triangle. Points
// of dropped cells stay in the arrays, so the indices need no renumbering.
HRESULT QORGeomShape::Tessellate(double iSag, double iAngle, std::vector<float>& oVertices,
                                 std::vector<float>& oNormals, std::vector<int>& oTriangles) const {
  oVertices.clear();
  oNormals.clear();
  oTriangles.clear();
  if (GetKind() != Kind::Face || !(iSag > 0.0) || !(iAngle > 0.0)) return E_FAIL;
  try {
    // A grid over the face's parameter box, the grid's cells kept where the
    // face is (its boundary classifies their centres).
    const TopoDS_Face& face = TopoDS::Face(native_->shape);
    BRepAdaptor_Surface surface(face);
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    int nu = 1, nv = 1;
    switch (surface.GetType()) {
      case GeomAbs_Plane:
        break;
      case GeomAbs_Cylinder:
        nu = Steps(u1 - u0, surface.Cylinder().Radius(), iSag, iAngle);
        break;
      case GeomAbs_Cone:
        nu =
            Steps(u1 - u0, std::max(std::fabs(v0), std::fabs(v1)) * std::sin(surface.Cone().SemiAngle()), iSag, iAngle);
        break;
      case GeomAbs_Sphere:
        nu = Steps(u1 - u0, surface.Sphere().Radius(), iSag, iAngle);
        nv = Steps(v1 - v0, surface.Sphere().Radius(), iSag, iAngle);
        break;
      case GeomAbs_Torus:
        // The outer equator is the widest circle around the axis: radii 10 and 2 give 12 for u,
        // while v turns on the tube's radius 2.
        nu = Steps(u1 - u0, surface.Torus().MajorRadius() + surface.Torus().MinorRadius(), iSag, iAngle);
        nv = Steps(v1 - v0, surface.Torus().MinorRadius(), iSag, iAngle);
        break;
      default:
        // Other surfaces offer no single radius to work from, so the grid is fixed whatever the
        // sag and angle.
        nu = nv = 16;
        break;
    }
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    for (int j = 0; j <= nv; ++j) {
      for (int i = 0; i <= nu; ++i) {
        const double u = u0 + (u1 - u0) * i / nu;
        const double v = v0 + (v1 - v0) * j / nv;
        gp_Pnt p;
        gp_Vec du, dv;
        surface.D1(u, v, p, du, dv);
        gp_Vec n = du.Crossed(dv);
        // At a sphere's pole du vanishes; storing a zero normal keeps the array in step with the
        // vertices and avoids normalising a zero vector.
        if (n.Magnitude() > 1e-12)
          n.Normalize();
        else
          n = gp_Vec(0, 0, 0);
        if (reversed) n.Reverse();
        oVertices.insert(oVertices.end(), {float(p.X()), float(p.Y()), float(p.Z())});
        oNormals.insert(oNormals.end(), {float(n.X()), float(n.Y()), float(n.Z())});
      }
    }
    BRepClass_FaceClassifier classifier;
    for (int j = 0; j < nv; ++j) {
      for (int i = 0; i < nu; ++i) {
        const gp_Pnt2d centre(u0 + (u1 - u0) * (i + 0.5) / nu, v0 + (v1 - v0) * (j + 0.5) / nv);
        classifier.Perform(face, centre, 1e-7);
        if (classifier.State() == TopAbs_OUT) continue;
        // Corners of the cell: a and b along u, c and d one row up. With nu = 2, cell i = 1, j = 0
        // has 1, 2, 4 and 5.
        const int a = j * (nu + 1) + i, b = a + 1, c = a + nu + 1, d = c + 1;
        // The winding follows the normals: a, b, c turns with du ^ dv, and a reversed face, whose
        // normals were flipped above, needs the opposite order.
        if (reversed)
          oTriangles.insert(oTriangles.end(), {a, c, b, b, c, d});
        else
          oTriangles.insert(oTriangles.end(), {a, b, c, b, d, c});
      }
    }
  } catch (const Standard_Failure&) {
    oVertices.clear();
    oNormals.clear();
    oTriangles.clear();
    return E_FAIL;
  }
  return oTriangles.empty() ? E_FAIL : S_OK;
}

double QORGeomShape::Area() const {
  if (IsNull()) return 0.0;
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(native_->shape, properties);
  return properties.Mass();
}

// Orientation sets the sign: outward faces, as MakeBox arranges them, give a positive volume, 24
// for a 2 x 3 x 4 box.
double QORGeomShape::Volume() const {
  if (IsNull()) return 0.0;
  GProp_GProps properties;
  BRepGProp::VolumeProperties(native_->shape, properties);
  return properties.Mass();
}

// Hands over a newly allocated curve; oFirst and oLast give the edge's own range, while the
// curve's native range may be wider.
QORCurve* QORGeomShape::GetCurve(QORCrvParam& oFirst, QORCrvParam& oLast) const {
  if (GetKind() != Kind::Edge || native_->shape.ShapeType() != TopAbs_EDGE) return nullptr;
  try {
    BRepAdaptor_Curve adaptor(TopoDS::Edge(native_->shape));
    Handle(Geom_Curve) curve = adaptor.Curve().Curve();
    if (curve.IsNull()) return nullptr;
    // Transformed makes a moved copy, so the edge's placement ends up in the curve without
    // altering geometry that other edges may share.
    if (adaptor.Trsf().Form() != gp_Identity) curve = Handle(Geom_Curve)::DownCast(curve->Transformed(adaptor.Trsf()));
    const double first = adaptor.FirstParameter();
    const double last = adaptor.LastParameter();
    auto native = std::make_unique<QORCurve::Native>();
    native->curve = curve;
    // A bounded curve keeps its full range: an edge over 0.2..0.6 of a curve defined on 0..1
    // yields native 0..1, oFirst 0.2 and oLast 0.6. An edge over 0..5 of a line yields 0..5 for
    // both.
    native->first = curve->FirstParameter();
    native->last = curve->LastParameter();
    // Unbounded curves (lines) and periodic ones keep the edge's range.
    if (curve->IsPeriodic() || Precision::IsInfinite(native->first) || Precision::IsInfinite(native->last)) {
      native->first = first;
      native->last = last;
    }
    oFirst = QORCrvParam(first);
    oLast = QORCrvParam(last);
    return new (std::nothrow) QORCurve(std::move(native));
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

QORGeomShape QORGeomShape::MakeVertex(const QORMathPoint& iPoint) {
  try {
    return Wrap(BRepBuilderAPI_MakeVertex(QORToPnt(iPoint)).Shape());
  } catch (const Standard_Failure&) {
    return QORGeomShape();
  }
}

QORGeomShape QORGeomShape::MakeEdge(const QORCurve& iCurve, const QORCrvParam& iLow, const QORCrvParam& iHigh) {
  if (!(iHigh.GetValue() > iLow.GetValue())) return QORGeomShape();
  try {
    BRepBuilderAPI_MakeEdge edge(iCurve.GetNative().curve, iLow.GetValue(), iHigh.GetValue());
    if (!edge.IsDone()) return QORGeomShape();
    return Wrap(edge.Shape());
  } catch (const Standard_Failure&) {
    return QORGeomShape();
  }
}

// iHoleX and iHoleY are absolute coordinates, not offsets from iCorner, and the hole runs right
// through along z.
QORGeomShape QORGeomShape::MakeBoxWithHole(const QORMathPoint& iCorner, double iDx, double iDy, double iDz,
                                           double iHoleX, double iHoleY, double iRadius) {
  if (!(iDx > 0.0) || !(iDy > 0.0) || !(iDz > 0.0) || !(iRadius > 0.0)) return QORGeomShape();
  try {
    // The tool: a cylinder reaching past both ends, its lateral face and two
    // discs sewn into a closed solid, cut out of the box.
    const double z0 = iCorner.GetZ() - 1.0, height = iDz + 2.0;
    // With iCorner at z = 0 and iDz = 4 the tool runs from -1 to 5; the overshoot keeps its discs
    // from coinciding with the box's faces.
    const QORMathPoint base(iHoleX, iHoleY, z0);
    const QORGeomShape side = MakeAnalyticFace(Surface::Cylinder, base, QORMathVector(0, 0, 1), QORMathVector(1, 0, 0),
                                               iRadius, 0.0, 0.0, 0.0, 2.0 * M_PI, 0.0, height);
    if (side.IsNull()) return QORGeomShape();
    BRepBuilderAPI_Sewing sewing(1e-6);
    sewing.Add(side.native_->shape);
    for (int end = 0; end < 2; ++end) {
      // The bottom disc faces -z and the top one +z, outward from the tool at both ends.
      const gp_Ax2 frame(gp_Pnt(iHoleX, iHoleY, z0 + end * height), end ? gp_Dir(0, 0, 1) : gp_Dir(0, 0, -1));
      BRepBuilderAPI_MakeEdge circle(gp_Circ(frame, iRadius));
      BRepBuilderAPI_MakeWire wire(circle.Edge());
      BRepBuilderAPI_MakeFace disc(gp_Pln(gp_Ax3(frame)), wire.Wire());
      if (!disc.IsDone()) return QORGeomShape();
      sewing.Add(disc.Shape());
    }
    sewing.Perform();
    const TopoDS_Shape sewn = sewing.SewedShape();
    if (sewn.ShapeType() != TopAbs_SHELL) return QORGeomShape();
    BRepBuilderAPI_MakeSolid tool(TopoDS::Shell(sewn));
    const QORGeomShape box = MakeBox(iCorner, iDx, iDy, iDz);
    if (!tool.IsDone() || box.IsNull()) return QORGeomShape();
    BRepAlgoAPI_Cut cut(box.native_->shape, tool.Shape());
    if (!cut.IsDone()) return QORGeomShape();
    // The cut's result comes in a compound, so GetKind reports Compound; Domains() reaches the
    // solid inside.
    return Wrap(cut.Shape());
  } catch (const Standard_Failure&) {
    return QORGeomShape();
  }
}

// The highest dimension found counts, so a compound of a solid and an edge gives 3, where
// QORGeomContact::Dimension gives 2.
int QORGeomShape::GetDimension() const {
  if (IsNull()) return -1;
  const TopoDS_Shape& shape = native_->shape;
  if (TopExp_Explorer(shape, TopAbs_SOLID).More()) return 3;
  if (TopExp_Explorer(shape, TopAbs_FACE).More()) return 2;
  if (TopExp_Explorer(shape, TopAbs_EDGE).More()) return 1;
  if (TopExp_Explorer(shape, TopAbs_VERTEX).More()) return 0;
  return -1;
}

namespace {

// Flattens nested compounds: {solid, {face, edge}} becomes solid, face, edge. Shells and wires
// stay whole, and a shape present twice is listed twice. The iterator passes the compound's
// placement and orientation on to its parts.
void CollectDomains(const TopoDS_Shape& iShape, std::vector<QORGeomShape>& oDomains) {
  if (iShape.ShapeType() != TopAbs_COMPOUND && iShape.ShapeType() != TopAbs_COMPSOLID) {
    oDomains.push_back(Wrap(iShape));
    return;
  }
  for (TopoDS_Iterator it(iShape); it.More(); it.Next()) CollectDomains(it.Value(), oDomains);
}

}  // namespace

std::vector<QORGeomShape> QORGeomShape::Domains() const {
  std::vector<QORGeomShape> domains;
  if (!IsNull()) CollectDomains(native_->shape, domains);
  return domains;
}

HRESULT QORGeomShape::GetVertexPoint(QORMathPoint& oPoint) const {
  if (GetKind() != Kind::Vertex) return E_FAIL;
  try {
    BRepExtrema_DistShapeShape self(native_->shape, native_->shape);
    if (!self.IsDone() || self.NbSolution() < 1) return E_FAIL;
    oPoint = QORFromPnt(self.PointOnShape1(1));
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
  return S_OK;
}

// Gives 1 or -1 for the first occurrence and 0 when absent. Neighbouring faces of a box use their
// shared edge in opposite senses, so pass the face as container to get the sense in that face.
int QORGeomShape::GetOrientationIn(const QORGeomShape& iContainer) const {
  if (IsNull() || iContainer.IsNull()) return 0;
  const TopoDS_Shape& mine = native_->shape;
  for (TopExp_Explorer it(iContainer.native_->shape, mine.ShapeType()); it.More(); it.Next())
    if (it.Current().IsSame(mine)) return it.Current().Orientation() == TopAbs_REVERSED ? -1 : 1;
  return 0;
}

HRESULT QORGeomShape::NearestOnEdges(const QORMathPoint& iPoint, QORMathPoint& oPoint, QORMathVector& oTangent) const {
  if (IsNull()) return E_FAIL;
  bool found = false;
  double best = 0.0;
  try {
    const gp_Pnt target = QORToPnt(iPoint);
    for (TopExp_Explorer it(native_->shape, TopAbs_EDGE); it.More(); it.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(it.Current());
      BRepAdaptor_Curve curve;
      try {
        curve.Initialize(edge);
      } catch (const Standard_Failure&) {
        continue;  // an edge without a curve (degenerate)
      }
      // Interior extrema are feet of perpendiculars and may not exist: for a straight edge from x
      // = 0 to 10 and target (12,1,0), the end at 10 wins.
      Extrema_ExtPC extrema(target, curve);
      // The edge's ends compete with the interior extrema.
      std::vector<double> params = {curve.FirstParameter(), curve.LastParameter()};
      if (extrema.IsDone())
        for (int i = 1; i <= extrema.NbExt(); ++i) params.push_back(extrema.Point(i).Parameter());
      for (double t : params) {
        gp_Pnt p;
        gp_Vec d1;
        curve.D1(t, p, d1);
        const double distance = p.Distance(target);
        if (found && distance >= best) continue;
        // Checked before anything is recorded, so a point without a usable tangent is passed over
        // even if it is nearest, and oPoint and oTangent come from the same candidate.
        if (d1.Magnitude() <= gp::Resolution()) continue;
        found = true;
        best = distance;
        oPoint = QORFromPnt(p);
        d1.Normalize();
        if (edge.Orientation() == TopAbs_REVERSED) d1.Reverse();
        oTangent = QORMathVector(d1.X(), d1.Y(), d1.Z());
      }
    }
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
  return found ? S_OK : E_FAIL;
}

// Describes a face by the values that MakeAnalyticFace takes, plus sense. The result is assembled
// in a local and assigned at the end, so oAnalytic is untouched on failure.
HRESULT QORGeomShape::GetAnalytic(Analytic& oAnalytic) const {
  if (GetKind() != Kind::Face) return E_FAIL;
  try {
    const TopoDS_Face& face = TopoDS::Face(native_->shape);
    BRepAdaptor_Surface adaptor(face, Standard_False);
    Analytic result;
    gp_Ax3 frame;
    switch (adaptor.GetType()) {
      case GeomAbs_Plane:
        result.surface = Surface::Plane;
        frame = adaptor.Plane().Position();
        break;
      case GeomAbs_Cylinder:
        result.surface = Surface::Cylinder;
        frame = adaptor.Cylinder().Position();
        result.radius = adaptor.Cylinder().Radius();
        break;
      case GeomAbs_Sphere:
        result.surface = Surface::Sphere;
        frame = adaptor.Sphere().Position();
        result.radius = adaptor.Sphere().Radius();
        break;
      case GeomAbs_Torus:
        result.surface = Surface::Torus;
        frame = adaptor.Torus().Position();
        result.radius = adaptor.Torus().MajorRadius();
        result.minorRadius = adaptor.Torus().MinorRadius();
        break;
      case GeomAbs_Cone:
        // Only cones whose apex is the frame's origin keep the parametrisation.
        if (std::fabs(adaptor.Cone().RefRadius()) > Precision::Confusion()) return E_FAIL;
        result.surface = Surface::Cone;
        frame = adaptor.Cone().Position();
        result.halfAngle = adaptor.Cone().SemiAngle();
        break;
      default:
        return E_FAIL;
    }
    BRepTools::UVBounds(face, result.u0, result.u1, result.v0, result.v1);
    const gp_Dir x = frame.XDirection();
    gp_Dir z = frame.Direction();
    if (!frame.Direct()) {
      // Turning the axis over negates v, and a cone's radius, v sin(half-angle), would turn
      // negative with it, so such a cone is refused.
      if (result.surface == Surface::Cone) return E_FAIL;
      // A left-handed frame: the axis turned over makes it right-handed with the
      // same second direction; the plane keeps its normal (X ^ Y), the other
      // surfaces run v the other way and their normal turns inside.
      z.Reverse();
      if (result.surface != Surface::Plane) {
        result.sense = -1;
        // A height v along the old axis is -v along the new one, so the bounds trade places as
        // well as signs: 2..5 becomes -5..-2.
        const double v0 = result.v0;
        result.v0 = -result.v1;
        result.v1 = -v0;
      }
    }
    result.origin = QORFromPnt(frame.Location());
    result.axis = QORMathVector(z.X(), z.Y(), z.Z());
    result.reference = QORMathVector(x.X(), x.Y(), x.Z());
    oAnalytic = result;
    return S_OK;
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
}
