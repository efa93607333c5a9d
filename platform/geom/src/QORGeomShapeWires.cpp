/*
 * Lists the wires of a face, each as its edges in connected order, with the outer wire first. A
 * shape that is not a face, or a modeler failure, gives an empty list.
 */
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include "QORGeomNative.h"
#include "QORGeomShape.h"

std::vector<QORGeomShape::Wire> QORGeomShape::Wires() const {
  std::vector<Wire> wires;
  if (GetKind() != Kind::Face) return wires;
  try {
    const TopoDS_Face face = TopoDS::Face(native_->shape);
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    for (TopExp_Explorer explorer(face, TopAbs_WIRE); explorer.More(); explorer.Next()) {
      const TopoDS_Wire& wire = TopoDS::Wire(explorer.Current());
      Wire entry;
      // IsSame ignores orientation, so a reversed use of the outer wire still matches.
      entry.outer = !outer.IsNull() && wire.IsSame(outer);
      for (BRepTools_WireExplorer edges(wire, face); edges.More(); edges.Next())
        entry.edges.push_back(QORWrapShape(edges.Current()));
      if (entry.outer)
        wires.insert(wires.begin(), std::move(entry));
      else
        wires.push_back(std::move(entry));
    }
  } catch (const Standard_Failure&) {
    // Drops the wires gathered so far, so callers never get a partial list.
    wires.clear();
  }
  return wires;
}
