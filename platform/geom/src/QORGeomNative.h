// The modeler's objects behind the geometric modeler's classes (Open CASCADE).
// Private to the geometric modeler's sources: nothing else sees these headers.
#pragma once

#include <memory>

#include <Geom_Curve.hxx>
#include <Standard_Handle.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "QORCurve.h"
#include "QORGeomShape.h"

struct QORCurve::Native {
  Handle(Geom_Curve) curve;
  double first = 0.0;
  double last = 0.0;
};

struct QORGeomShape::Native {
  TopoDS_Shape shape;
};

inline gp_Pnt QORToPnt(const QORMathPoint& p) { return gp_Pnt(p.GetX(), p.GetY(), p.GetZ()); }
inline gp_Vec QORToVec(const QORMathVector& v) { return gp_Vec(v.GetX(), v.GetY(), v.GetZ()); }
inline QORMathPoint QORFromPnt(const gp_Pnt& p) { return QORMathPoint(p.X(), p.Y(), p.Z()); }

// The modeler's shape as a shape of the geometric modeler (a null shape for null).
inline QORGeomShape QORWrapShape(const TopoDS_Shape& iShape) {
  if (iShape.IsNull()) return QORGeomShape();
  auto native = std::make_shared<QORGeomShape::Native>();
  native->shape = iShape;
  return QORGeomShape(native);
}
