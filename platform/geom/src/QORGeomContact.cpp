/*
 * Finds where two shapes touch and decides whether their directions agree there. Intersect yields
 * the shared part, CellPoint picks one representative point for it, and NormalAt and TangentAt
 * give a shape's direction at that point; IsContactCompatible chains these and compares the
 * directions. Shapes are ranked by dimension, 2 for faces, 1 for edges and 0 for vertices, and
 * that rank selects both the intersection method and the comparison. Modeler exceptions caught on
 * the way become a null shape or E_FAIL.
 */
#include "QORGeomContact.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <memory>

#include "QORGeomNative.h"

namespace {
// The null case needs an object that outlives the call, because a reference is returned.
const TopoDS_Shape& ShapeOf(const QORGeomShape& iShape) {
  static const TopoDS_Shape none;
  return iShape.GetNative() ? iShape.GetNative()->shape : none;
}

TopAbs_ShapeEnum CellKind(int iDimension) {
  return iDimension == 2 ? TopAbs_FACE : iDimension == 1 ? TopAbs_EDGE : TopAbs_VERTEX;
}

// A boolean operation can succeed with an empty compound, which is not null, so its result is
// searched for actual cells.
bool HasCells(const TopoDS_Shape& iShape) {
  if (iShape.IsNull()) return false;
  for (int dimension = 2; dimension >= 0; --dimension)
    if (TopExp_Explorer(iShape, CellKind(dimension)).More()) return true;
  return false;
}

double Distance(const TopoDS_Shape& iFirst, const TopoDS_Shape& iSecond) {
  BRepExtrema_DistShapeShape distance(iFirst, iSecond);
  // -1 marks a failed computation; real distances are not negative, so callers test for below zero
  // before comparing with a tolerance.
  return distance.IsDone() && distance.NbSolution() > 0 ? distance.Value() : -1.0;
}

// The vertices of one shape that lie on the other (for a shape of points,
// which the boolean operations do not take).
TopoDS_Shape VerticesOn(const TopoDS_Shape& iPoints, const TopoDS_Shape& iOther, double iTolerance) {
  TopoDS_Builder builder;
  TopoDS_Compound found;
  builder.MakeCompound(found);
  bool any = false;
  for (TopExp_Explorer vertex(iPoints, TopAbs_VERTEX); vertex.More(); vertex.Next()) {
    const double distance = Distance(vertex.Current(), iOther);
    if (distance < 0.0 || distance > iTolerance) continue;
    builder.Add(found, vertex.Current());
    any = true;
  }
  return any ? TopoDS_Shape(found) : TopoDS_Shape();
}
}  // namespace

// Looks for the highest kind first, so a box, which also has edges and vertices, gives 2; a solid
// is not told apart from its faces. Null and empty shapes give -1.
int QORGeomContact::Dimension(const QORGeomShape& iShape) {
  const TopoDS_Shape& shape = ShapeOf(iShape);
  if (shape.IsNull()) return -1;
  for (int dimension = 2; dimension >= 0; --dimension)
    if (TopExp_Explorer(shape, CellKind(dimension)).More()) return dimension;
  return -1;
}

QORGeomShape QORGeomContact::Intersect(const QORGeomShape& iFirst, const QORGeomShape& iSecond, double iTolerance) {
  const TopoDS_Shape& first = ShapeOf(iFirst);
  const TopoDS_Shape& second = ShapeOf(iSecond);
  if (first.IsNull() || second.IsNull()) return QORGeomShape();
  try {
    // Shapes made of points alone are matched by distance; iTolerance is used only on these two
    // paths.
    if (Dimension(iFirst) == 0) return QORWrapShape(VerticesOn(first, second, iTolerance));
    if (Dimension(iSecond) == 0) return QORWrapShape(VerticesOn(second, first, iTolerance));
    BRepAlgoAPI_Common common(first, second);
    if (common.IsDone() && HasCells(common.Shape())) return QORWrapShape(common.Shape());
    // Two faces crossing along a line share no area, so their common part has no cells; the
    // section then supplies the line as edges.
    BRepAlgoAPI_Section section(first, second);
    if (section.IsDone() && HasCells(section.Shape())) return QORWrapShape(section.Shape());
  } catch (const Standard_Failure&) {
  }
  return QORGeomShape();
}

HRESULT QORGeomContact::CellPoint(const QORGeomShape& iShape, int iDimension, QORMathPoint& oPoint) {
  const TopoDS_Shape& shape = ShapeOf(iShape);
  if (shape.IsNull() || iDimension < 0 || iDimension > 2) return E_FAIL;
  TopExp_Explorer cell(shape, CellKind(iDimension));
  if (!cell.More()) return E_FAIL;
  try {
    if (iDimension == 0) {
      // The nearest point of a vertex to itself is its own position.
      BRepExtrema_DistShapeShape itself(cell.Current(), cell.Current());
      if (!itself.IsDone() || itself.NbSolution() == 0) return E_FAIL;
      oPoint = QORFromPnt(itself.PointOnShape1(1));
    } else if (iDimension == 1) {
      BRepAdaptor_Curve curve(TopoDS::Edge(cell.Current()));
      oPoint = QORFromPnt(curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter())));
    } else {
      GProp_GProps properties;
      BRepGProp::SurfaceProperties(cell.Current(), properties);
      oPoint = QORFromPnt(properties.CentreOfMass());
    }
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QORGeomContact::NormalAt(const QORGeomShape& iShape, const QORMathPoint& iPoint, double iTolerance,
                                 QORMathVector& oNormal) {
  const TopoDS_Shape& shape = ShapeOf(iShape);
  const TopoDS_Vertex vertex = BRepBuilderAPI_MakeVertex(QORToPnt(iPoint));
  try {
    for (TopExp_Explorer cell(shape, TopAbs_FACE); cell.More(); cell.Next()) {
      const double distance = Distance(vertex, cell.Current());
      if (distance < 0.0 || distance > iTolerance) continue;
      const TopoDS_Face& face = TopoDS::Face(cell.Current());
      // false leaves the surface untrimmed by the face's bounds; the distance test above has
      // already placed the point within tolerance of the face.
      BRepAdaptor_Surface surface(face, false);
      // The projection works on the underlying surface before the face's placement, so the point
      // is taken back into that frame; D1 applies the placement again.
      const gp_Pnt local = QORToPnt(iPoint).Transformed(surface.Trsf().Inverted());
      GeomAPI_ProjectPointOnSurf projection(local, surface.Surface().Surface());
      if (projection.NbPoints() == 0) continue;
      double u = 0.0, v = 0.0;
      projection.LowerDistanceParameters(u, v);
      gp_Pnt point;
      gp_Vec du, dv;
      surface.D1(u, v, point, du, dv);
      gp_Vec normal = du.Crossed(dv);
      // The derivatives are parallel or zero at places such as a sphere's pole, where no normal
      // can be formed; another face may still serve.
      if (normal.Magnitude() <= 1.0e-12) continue;
      normal.Normalize();
      if (face.Orientation() == TopAbs_REVERSED) normal.Reverse();
      oNormal = QORMathVector(normal.X(), normal.Y(), normal.Z());
      return S_OK;
    }
  } catch (const Standard_Failure&) {
  }
  return E_FAIL;
}

HRESULT QORGeomContact::TangentAt(const QORGeomShape& iShape, const QORMathPoint& iPoint, double iTolerance,
                                  QORMathVector& oTangent) {
  const TopoDS_Shape& shape = ShapeOf(iShape);
  const TopoDS_Vertex vertex = BRepBuilderAPI_MakeVertex(QORToPnt(iPoint));
  try {
    for (TopExp_Explorer cell(shape, TopAbs_EDGE); cell.More(); cell.Next()) {
      const double distance = Distance(vertex, cell.Current());
      if (distance < 0.0 || distance > iTolerance) continue;
      const TopoDS_Edge& edge = TopoDS::Edge(cell.Current());
      BRepAdaptor_Curve curve(edge);
      // An edge may carry no 3D curve of its own, which leaves nothing to project on.
      if (curve.Curve().Curve().IsNull()) continue;
      const double first = curve.FirstParameter(), last = curve.LastParameter();
      const gp_Pnt local = QORToPnt(iPoint).Transformed(curve.Trsf().Inverted());
      GeomAPI_ProjectPointOnCurve projection(local, curve.Curve().Curve(), first, last);
      const double parameter = projection.NbPoints() > 0 ? projection.LowerDistanceParameter() : first;
      gp_Pnt point;
      gp_Vec tangent;
      curve.D1(parameter, point, tangent);
      if (tangent.Magnitude() <= 1.0e-12) continue;
      // The edge's orientation is not applied, so the sign is that of the curve; being orthogonal
      // to a normal does not depend on it.
      tangent.Normalize();
      oTangent = QORMathVector(tangent.X(), tangent.Y(), tangent.Z());
      return S_OK;
    }
  } catch (const Standard_Failure&) {
  }
  return E_FAIL;
}

bool QORGeomContact::IsContactCompatible(const QORGeomShape& iFirst, const QORGeomShape& iSecond, double iTolerance) {
  const QORGeomShape common = Intersect(iFirst, iSecond, iTolerance);
  const int firstDimension = Dimension(iFirst);
  const int secondDimension = Dimension(iSecond);
  QORMathPoint point;
  if (common.IsNull() || FAILED(CellPoint(common, Dimension(common), point))) return false;
  QORMathVector firstNormal(1.0, 0.0, 0.0), secondNormal(1.0, 0.0, 0.0);
  const bool firstFound = SUCCEEDED(NormalAt(iFirst, point, iTolerance, firstNormal));
  const bool secondFound = SUCCEEDED(NormalAt(iSecond, point, iTolerance, secondNormal));
  if (firstDimension == 0 || secondDimension == 0) return true;
  if (firstDimension == 1 || secondDimension == 1) {
    const bool firstIsWire = firstDimension == 1;
    QORMathVector tangent;
    if (FAILED(TangentAt(firstIsWire ? iFirst : iSecond, point, iTolerance, tangent))) return false;
    // A wire fits a face when it runs within the tangent plane: tangent (1,0,0) against normal
    // (0,0,1) passes, tangent (0,0,1) does not.
    return tangent.IsOrthogonal(firstIsWire ? secondNormal : firstNormal);
  }
  // Both flags are needed because the two starting values (1,0,0) would count as parallel if
  // neither normal were found.
  return firstFound && secondFound && firstNormal.IsParallel(secondNormal);
}

QORGeomShape QORGeomContact::MakeEdge(const QORCurve& iCurve, double iFirst, double iLast) {
  return QORGeomShape::MakeEdge(iCurve, QORCrvParam(iFirst), QORCrvParam(iLast));
}

QORGeomShape QORGeomContact::MakeVertex(const QORMathPoint& iPoint) { return QORGeomShape::MakeVertex(iPoint); }
