/*
 * Represents a segment by its two end points, which alone determine its sphere; creation yields
 * null when memory runs out.
 */
#include "QOR3DLineRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QOR3DLineRep, QOR3DRep)

QOR3DLineRep* QOR3DLineRep::CreateRep(const QORMathPoint& iStart, const QORMathPoint& iEnd) {
  return new (std::nothrow) QOR3DLineRep(iStart, iEnd);
}

void QOR3DLineRep::ComputeSphere(QOR3DBoundingSphere& oSphere) const {
  // Coordinates are narrowed to float for the sphere.
  oSphere.AddPoint(float(start_.GetX()), float(start_.GetY()), float(start_.GetZ()));
  oSphere.AddPoint(float(end_.GetX()), float(end_.GetY()), float(end_.GetZ()));
}
