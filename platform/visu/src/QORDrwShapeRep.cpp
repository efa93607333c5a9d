/*
 * Represents a shape by its polygons and a pattern code; the polygons alone supply its own
 * geometry, and creation yields null when memory runs out.
 */
#include "QORDrwShapeRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORDrwShapeRep, QOR2DRep)

QORDrwShapeRep* QORDrwShapeRep::CreateRep(int iPolygonCount, const int* iCounts, const double* iCoordinates,
                                          int iPatternCode) {
  auto* rep = new (std::nothrow) QORDrwShapeRep();
  if (!rep) return nullptr;
  rep->polygons_.Assign(iPolygonCount, iCounts, iCoordinates);
  rep->patternCode_ = iPatternCode;
  return rep;
}

void QORDrwShapeRep::AddOwnGeometry(QOR2DBoundingBox& ioBox) const { polygons_.AddTo(ioBox); }
