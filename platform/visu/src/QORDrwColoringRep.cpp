/*
 * Builds a rep for coloured polygons that keeps its creation arguments for later reading and
 * includes the polygons in its bounding box.
 */
#include "QORDrwColoringRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORDrwColoringRep, QOR2DCustomRep)

QORDrwColoringRep* QORDrwColoringRep::CreateRep() { return new (std::nothrow) QORDrwColoringRep(); }

QORDrwColoringRep* QORDrwColoringRep::CreateRep(int iPolygonCount, const int* iCounts, const double* iCoordinates,
                                                const QORGraphicAttributeSet& iSet, int iPatternCode,
                                                std::uint32_t iColour, int iFirst, int iSecond) {
  auto* rep = new (std::nothrow) QORDrwColoringRep();
  // Without memory the caller gets null and nothing has been stored.
  if (!rep) return nullptr;
  Arguments& arguments = rep->arguments_;
  arguments.polygons.Assign(iPolygonCount, iCounts, iCoordinates);
  arguments.attributes = iSet;
  arguments.patternCode = iPatternCode;
  arguments.colour = iColour;
  arguments.first = iFirst;
  arguments.second = iSecond;
  // The attributes go both into the recorded arguments and onto the rep itself.
  rep->SetGraphicAttributeSet(iSet);
  return rep;
}

void QORDrwColoringRep::AddOwnGeometry(QOR2DBoundingBox& ioBox) const {
  // The base class's geometry comes first, and the polygons then extend the same box.
  QOR2DCustomRep::AddOwnGeometry(ioBox);
  arguments_.polygons.AddTo(ioBox);
}
