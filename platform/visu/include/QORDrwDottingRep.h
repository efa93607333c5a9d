// The dotting of a drafting area (its dot primitives).
//
// Made on polygons (CreateRep with the fill's arguments), it keeps every
// argument as given: the polygons, the attribute pair, two doubles, an int,
// the pattern-type code, an int and the object (by weak reference).
#pragma once

#include "QOR2DCustomRep.h"
#include "QORDrwFillPolygons.h"
#include "QORWeakRef.h"

class QORDrwDottingRep : public QOR2DCustomRep {
  QOR_VISU_DECLARE_CLASS(QORDrwDottingRep)
 public:
  QORDrwDottingRep() = default;
  QORDrwDottingRep(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet)
      : QOR2DCustomRep(iPrimitive, iSet) {}
  static QORDrwDottingRep* CreateRep();  // null when it cannot be allocated
  static QORDrwDottingRep* CreateRep(int iPolygonCount, const int* iCounts, const double* iCoordinates,
                                     const QORGraphicAttributeSet& iSet, double iA, double iB, int iInt,
                                     int iPatternCode, int iValue, QORBaseUnknown* iObject);

  struct Arguments {
    QORDrwFillPolygons polygons;
    QORGraphicAttributeSet attributes;
    double a = 0.0, b = 0.0;
    int integer = 0, patternCode = 0, value = 0;
    QORWeakRef<QORBaseUnknown> object;
    bool hadObject = false;
  };
  const Arguments& GetArguments() const { return arguments_; }

 protected:
  ~QORDrwDottingRep() override = default;
  void AddOwnGeometry(QOR2DBoundingBox& ioBox) const override;

 private:
  Arguments arguments_;
};
