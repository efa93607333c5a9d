// How two B-rep shapes of the geometric modeler meet, for the contact tests
// of the rule checks: where they have cells in common, the dimension of those
// cells, and the orientations of the shapes there.
//
//   Intersect(a, b, tol)   the common cells: the overlap of like cells
//                          (coplanar faces, an edge lying in a face, a vertex
//                          on a face or an edge), else where they cross (the
//                          section); a null shape when they do not meet.
//   Dimension(shape)       the highest dimension of its cells: 2 faces, 1
//                          edges, 0 vertices; -1 for a shape without cells.
//   CellPoint(shape, dim)  a point of its first cell of that dimension (a
//                          face's centre of area, an edge's middle, a vertex).
//   NormalAt(shape, point, tol)   the unit normal, at the point, of the first
//                          face of the shape within tol of it (the face's
//                          orientation applied); E_FAIL without one.
//   TangentAt(shape, point, tol)  the unit tangent of the first edge within tol.
//   IsContactCompatible(a, b, tol)  false without a common cell; true when
//                          either shape is of dimension 0; when either is of
//                          dimension 1, whether the tangent of the first of
//                          dimension 1 is square to the other's normal (preset
//                          (1, 0, 0)) at the common point; for two shapes of
//                          faces, whether both normals were found and are
//                          parallel.
//   MakeEdge(curve, first, last), MakeVertex(point)   shapes of cells.
#pragma once

#include "QORCurve.h"
#include "QORGeomShape.h"
#include "QORMathPoint.h"
#include "QORMathVector.h"

class QORGeomContact {
 public:
  static QORGeomShape Intersect(const QORGeomShape& iFirst, const QORGeomShape& iSecond, double iTolerance);
  static int Dimension(const QORGeomShape& iShape);
  static HRESULT CellPoint(const QORGeomShape& iShape, int iDimension, QORMathPoint& oPoint);
  static HRESULT NormalAt(const QORGeomShape& iShape, const QORMathPoint& iPoint, double iTolerance,
                          QORMathVector& oNormal);
  static HRESULT TangentAt(const QORGeomShape& iShape, const QORMathPoint& iPoint, double iTolerance,
                           QORMathVector& oTangent);
  static bool IsContactCompatible(const QORGeomShape& iFirst, const QORGeomShape& iSecond, double iTolerance);
  static QORGeomShape MakeEdge(const QORCurve& iCurve, double iFirst, double iLast);
  static QORGeomShape MakeVertex(const QORMathPoint& iPoint);
};
