/*
 * Cuts a body with a half-space built on a one-face skin and returns what remains on the side
 * opposite the face's normal. Each failure, including a cut that leaves nothing, comes back as a
 * null shape, which the caller can test in one way.
 */
#include "QORTopSplitShellOperator.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <memory>
#include <new>

#include "QORGeomNative.h"

namespace {

// A cut that removes everything can still return a compound that is not null but has no content,
// so a null test is not enough. Finding one face, edge or vertex proves that something is left.
bool HoldsGeometry(const TopoDS_Shape& iShape) {
  for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
    TopExp_Explorer explorer(iShape, kind);
    if (explorer.More()) return true;
  }
  return false;
}

}  // namespace

QORGeomShape QORTopSplitShellOperator::Compute() {
  const std::vector<QORGeomShape> faces = skin_.Faces();
  // The skin must have exactly one face, since that face alone decides the cutting plane and the
  // side.
  if (faces.size() != 1 || !body_.GetNative()) return QORGeomShape();
  QORMathPoint origin;
  QORMathVector normal;
  if (FAILED(faces.front().GetPlane(origin, normal))) return QORGeomShape();
  try {
    // The half-space on the normal's side of the skin is cut away.
    const TopoDS_Face& face = TopoDS::Face(faces.front().GetNative()->shape);
    // The second argument is a point inside the half-space. For a face at z = 0 with origin (0, 0,
    // 0) and normal (0, 0, 1) it is (0, 0, 1), so the part above is removed and the part below
    // stays.
    BRepPrimAPI_MakeHalfSpace side(face, QORToPnt(origin + normal));
    if (!side.IsDone()) return QORGeomShape();
    BRepAlgoAPI_Cut cut(body_.GetNative()->shape, side.Solid());
    if (!cut.IsDone() || !HoldsGeometry(cut.Shape())) return QORGeomShape();
    auto native = std::make_shared<QORGeomShape::Native>();
    native->shape = cut.Shape();
    return QORGeomShape(native);
  } catch (const Standard_Failure&) {
    return QORGeomShape();
  }
}

QORTopSplitShellOperator* QORPGMCreateTopSplitShell(QORGeoFactory* iContainer, QORTopData*, QORBody* iBody,
                                                    QORBody* iSkin, int iMode, int iOption) {
  if (!iContainer || !iBody || !iSkin) return nullptr;
  return new (std::nothrow) QORTopSplitShellOperator(iContainer, iBody->GetShape(), iSkin->GetShape(), iMode, iOption);
}
