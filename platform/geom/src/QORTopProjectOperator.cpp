/*
 * Projects the vertices of one shape onto the faces of another along a direction and gathers the
 * hits as a compound of vertices. Edges and faces of the projected shape count only through their
 * vertices.
 */
#include "QORTopProjectOperator.h"

#include <IntCurvesFace_ShapeIntersector.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>

#include <new>
#include <vector>

#include "QORGeomNative.h"

QORGeomShape QORTopProjectOperator::Compute() {
  if (!projected_.GetNative() || !target_.GetNative()) return QORGeomShape();
  std::vector<QORGeomShape> hits;
  try {
    IntCurvesFace_ShapeIntersector intersector;
    intersector.Load(target_.GetNative()->shape, Precision::Confusion());
    const gp_Dir direction(QORToVec(direction_));
    // The explorer meets a shared vertex once for each edge use, so the hits can repeat: a box is
    // visited 48 times (6 faces, 4 edges each, 2 ends each) for its 8 corners.
    for (TopExp_Explorer explorer(projected_.GetNative()->shape, TopAbs_VERTEX); explorer.More(); explorer.Next()) {
      auto native = std::make_shared<QORGeomShape::Native>();
      native->shape = explorer.Current();
      QORMathPoint point;
      if (FAILED(QORGeomShape(native).GetVertexPoint(point))) continue;
      // The line extends both ways from the point, so faces behind it are hit too.
      intersector.Perform(gp_Lin(QORToPnt(point), direction), -Precision::Infinite(), Precision::Infinite());
      if (!intersector.IsDone()) continue;
      for (int i = 1; i <= intersector.NbPnt(); ++i)
        hits.push_back(QORGeomShape::MakeVertex(QORFromPnt(intersector.Pnt(i))));
    }
  } catch (const Standard_Failure&) {
    return QORGeomShape();
  }
  if (hits.empty()) return QORGeomShape();
  return QORGeomShape::MakeCompound(hits);
}

QORTopProjectOperator* QORPGMCreateTopProject(QORGeoFactory* iContainer, QORTopData*, QORBody* iProjected,
                                              QORBody* iTarget, const QORMathVector& iDirection) {
  // A zero vector has no direction and gp_Dir would throw on it, so it is refused here.
  if (!iContainer || !iProjected || !iTarget || iDirection.SquareNorm() == 0.0) return nullptr;
  return new (std::nothrow) QORTopProjectOperator(iContainer, iProjected->GetShape(), iTarget->GetShape(), iDirection);
}
