// Operations of the geometric modeler that make new shapes from a shape:
// thickening, distances and moved copies.
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <TopTools_ListOfShape.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepOffset_MakeOffset.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Trsf.hxx>

#include "QORGeomNative.h"
#include "QORGeomShape.h"

namespace {

// One face thickened by the modeler's offset with thickening: the face and
// its offset by the thickness along the face's normal bound the solid.
TopoDS_Shape ThickenFace(const TopoDS_Face& iFace, double iThickness) {
  // Builds the solid in two calls. Initialize only stores the settings, so MakeOffsetShape must
  // follow before IsDone or Shape mean anything.
  BRepOffset_MakeOffset offset;
  // The last argument turns thickening on; without it the result would be the offset skin alone,
  // with no solid closed between it and the face.
  offset.Initialize(iFace, iThickness, 1e-7, BRepOffset_Skin, Standard_False, Standard_False, GeomAbs_Intersection,
                    Standard_True);
  offset.MakeOffsetShape();
  return offset.IsDone() ? offset.Shape() : TopoDS_Shape();
}

}  // namespace

// Each face is thickened on its own, so neighbouring faces give separate solids that are not
// fused. The result is all or nothing: one face that fails empties it. Zero thickness is refused
// because it encloses no volume.
QORGeomShape QORGeomShape::Thickened(double iThickness) const {
  if (!native_ || native_->shape.IsNull() || iThickness == 0.0) return QORGeomShape();
  try {
    std::vector<TopoDS_Shape> solids;
    for (TopExp_Explorer faces(native_->shape, TopAbs_FACE); faces.More(); faces.Next()) {
      TopoDS_Shape solid = ThickenFace(TopoDS::Face(faces.Current()), iThickness);
      if (solid.IsNull()) return QORGeomShape();
      solids.push_back(solid);
    }
    if (solids.empty()) return QORGeomShape();
    // One face gives its solid directly; a compound appears only for two or more, so callers can
    // meet either kind of shape.
    if (solids.size() == 1) return QORWrapShape(solids.front());
    TopoDS_Compound compound;
    TopoDS_Builder builder;
    builder.MakeCompound(compound);
    for (const TopoDS_Shape& solid : solids) builder.Add(compound, solid);
    return QORWrapShape(compound);
  } catch (const Standard_Failure&) {
    return QORGeomShape();
  }
}

// oDistance is written only on success and keeps its former value on E_FAIL.
HRESULT QORGeomShape::MinDistance(const QORGeomShape& iOther, double& oDistance) const {
  if (!native_ || native_->shape.IsNull() || !iOther.native_ || iOther.native_->shape.IsNull()) return E_FAIL;
  try {
    BRepExtrema_DistShapeShape distance(native_->shape, iOther.native_->shape);
    if (!distance.IsDone() || distance.NbSolution() == 0) return E_FAIL;
    oDistance = distance.Value();
    return S_OK;
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
}

QORGeomShape QORGeomShape::Transformed(const QORMath3x3Matrix& iMatrix, const QORMathVector& iTranslation) const {
  if (!native_ || native_->shape.IsNull()) return QORGeomShape();
  try {
    gp_Trsf transformation;
    // The values go in row by row with the translation as fourth column: the identity matrix with
    // translation (5, 0, 0) takes (1, 2, 3) to (6, 2, 3). A gp_Trsf can hold rotation, mirror,
    // uniform scale and translation, but not shear.
    transformation.SetValues(iMatrix.GetCoef(0, 0), iMatrix.GetCoef(0, 1), iMatrix.GetCoef(0, 2), iTranslation.GetX(),
                             iMatrix.GetCoef(1, 0), iMatrix.GetCoef(1, 1), iMatrix.GetCoef(1, 2), iTranslation.GetY(),
                             iMatrix.GetCoef(2, 0), iMatrix.GetCoef(2, 1), iMatrix.GetCoef(2, 2), iTranslation.GetZ());
    // The last argument asks for a copy of the geometry, so the moved shape does not share it with
    // this one.
    BRepBuilderAPI_Transform moved(native_->shape, transformation, Standard_True);
    return moved.IsDone() ? QORWrapShape(moved.Shape()) : QORGeomShape();
  } catch (const Standard_Failure&) {
    return QORGeomShape();
  }
}

QORGeomShape QORGeomShape::Reversed() const {
  if (!native_ || native_->shape.IsNull()) return QORGeomShape();
  return QORWrapShape(native_->shape.Reversed());
}

// Returns the first match in the order of Faces. Whole vectors are compared, so length and sense
// count too: for a face normal (0, 0, 1), both (0, 0, 2) and (0, 0, -1) are refused.
QORGeomShape QORGeomShape::PlanarFaceAlong(const QORMathVector& iNormal) const {
  for (const QORGeomShape& face : Faces()) {
    QORMathPoint origin;
    QORMathVector normal;
    if (SUCCEEDED(face.GetPlane(origin, normal)) && (normal - iNormal).Norm() < 1e-9) return face;
  }
  return QORGeomShape();
}

HRESULT QORGeomShape::RoundEdge(const QORGeomShape& iShape, const QORMathPoint& iNear, double iRadius,
                                QORGeomShape& oShape, QORGeomShape& oFillet) {
  // Written as a negated comparison so that a radius that is not a number is refused as well.
  if (!iShape.GetNative() || !(iRadius > 0.0)) return E_FAIL;
  try {
    const TopoDS_Shape& shape = iShape.GetNative()->shape;
    TopoDS_Edge nearest;
    double best = 0.0;
    for (TopExp_Explorer edges(shape, TopAbs_EDGE); edges.More(); edges.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
      BRepAdaptor_Curve curve(edge);
      // The middle is taken in the curve's parameter, which need not be halfway along its length.
      const gp_Pnt middle = curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter()));
      const double distance = middle.SquareDistance(QORToPnt(iNear));
      // The null test admits the first edge, so the starting value of best is never compared. On
      // equal distances the edge met first stays.
      if (nearest.IsNull() || distance < best) {
        nearest = edge;
        best = distance;
      }
    }
    if (nearest.IsNull()) return E_FAIL;
    BRepFilletAPI_MakeFillet fillet(shape);
    fillet.Add(iRadius, nearest);
    fillet.Build();
    if (!fillet.IsDone() || fillet.NbContours() < 1) return E_FAIL;
    // Contours count from 1, and only one edge was added, so its contour is the first.
    const TopTools_ListOfShape& faces = fillet.NewFaces(1);
    if (faces.IsEmpty()) return E_FAIL;
    // The outputs are set only after the last check, so a failure leaves both untouched.
    oShape = QORWrapShape(fillet.Shape());
    oFillet = QORWrapShape(faces.First());
    return S_OK;
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
}
