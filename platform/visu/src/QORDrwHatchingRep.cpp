/*
 * Builds a rep for hatched polygons that records its creation arguments and extends its bounding
 * box by the polygons.
 */
#include "QORDrwHatchingRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORDrwHatchingRep, QOR2DCustomRep)

QORDrwHatchingRep* QORDrwHatchingRep::CreateRep() { return new (std::nothrow) QORDrwHatchingRep(); }

QORDrwHatchingRep* QORDrwHatchingRep::CreateRep(int iPolygonCount, const int* iCounts, const double* iCoordinates,
                                                const QORGraphicAttributeSet& iSet, int& ioFamilies, double iA,
                                                double iB, double iC, int iPatternCode, int iInt,
                                                QORBaseUnknown* iObject, const std::u16string& iName, double iD) {
  auto* rep = new (std::nothrow) QORDrwHatchingRep();
  // On this path ioFamilies keeps the caller's value.
  if (!rep) return nullptr;
  Arguments& arguments = rep->arguments_;
  arguments.polygons.Assign(iPolygonCount, iCounts, iCoordinates);
  arguments.attributes = iSet;
  // The incoming number must be recorded before the parameter is overwritten below: a caller
  // passing 3 finds 3 in familiesIn and 1 in its own variable.
  arguments.familiesIn = ioFamilies;
  arguments.a = iA;
  arguments.b = iB;
  arguments.c = iC;
  arguments.patternCode = iPatternCode;
  arguments.value = iInt;
  arguments.object = QORWeakRef<QORBaseUnknown>(iObject);
  // Tells a rep created without an object from one that was given one, whatever becomes of the
  // weak reference.
  arguments.hadObject = iObject != nullptr;
  arguments.name = iName;
  arguments.d = iD;
  rep->SetGraphicAttributeSet(iSet);
  ioFamilies = 1;
  return rep;
}

void QORDrwHatchingRep::AddOwnGeometry(QOR2DBoundingBox& ioBox) const {
  QOR2DCustomRep::AddOwnGeometry(ioBox);
  arguments_.polygons.AddTo(ioBox);
}
