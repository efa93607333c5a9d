/*
 * Represents one point with a symbol type; its sphere is built from that point, and creation
 * yields null when memory runs out.
 */
#include "QOR3DPointRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QOR3DPointRep, QOR3DRep)

QOR3DPointRep* QOR3DPointRep::CreateRep(const QORMathPoint& iPoint, int iSymbolType) {
  return new (std::nothrow) QOR3DPointRep(iPoint, iSymbolType);
}

void QOR3DPointRep::ComputeSphere(QOR3DBoundingSphere& oSphere) const {
  oSphere.AddPoint(float(point_.GetX()), float(point_.GetY()), float(point_.GetZ()));
}

void QOR3DPointRep::Modify(const QORMathPoint& iPoint) {
  point_ = iPoint;
  // The sphere depends on the point, so it is recomputed after the move.
  ComputeBoundingElement(0);
}
