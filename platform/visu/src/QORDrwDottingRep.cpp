/*
 * Builds a rep for dotted polygons that records its creation arguments and extends its bounding
 * box by the polygons.
 */
#include "QORDrwDottingRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORDrwDottingRep, QOR2DCustomRep)

QORDrwDottingRep* QORDrwDottingRep::CreateRep() { return new (std::nothrow) QORDrwDottingRep(); }

QORDrwDottingRep* QORDrwDottingRep::CreateRep(int iPolygonCount, const int* iCounts, const double* iCoordinates,
                                              const QORGraphicAttributeSet& iSet, double iA, double iB, int iInt,
                                              int iPatternCode, int iValue, QORBaseUnknown* iObject) {
  auto* rep = new (std::nothrow) QORDrwDottingRep();
  if (!rep) return nullptr;
  Arguments& arguments = rep->arguments_;
  arguments.polygons.Assign(iPolygonCount, iCounts, iCoordinates);
  arguments.attributes = iSet;
  arguments.a = iA;
  arguments.b = iB;
  arguments.integer = iInt;
  arguments.patternCode = iPatternCode;
  arguments.value = iValue;
  // Held through a weak reference, so the rep is not meant to keep the object alive.
  arguments.object = QORWeakRef<QORBaseUnknown>(iObject);
  // Records whether an object was passed at creation, independently of the reference's later
  // state.
  arguments.hadObject = iObject != nullptr;
  // The same attributes are also set on the rep, beside the recorded copy.
  rep->SetGraphicAttributeSet(iSet);
  return rep;
}

void QORDrwDottingRep::AddOwnGeometry(QOR2DBoundingBox& ioBox) const {
  QOR2DCustomRep::AddOwnGeometry(ioBox);
  arguments_.polygons.AddTo(ioBox);
}
