// The hatching of a drafting area (its hatch-line primitives).
//
// Made on polygons (CreateRep with the fill's arguments), it keeps every
// argument as given, so that callers and tests read back what they passed:
// the polygons, the attribute pair, the in-out int as it came in (the rep
// writes 1 to it: one hatching family made), three doubles (A, B, C in the
// order passed), the pattern-type code, an int, the object (by weak
// reference), the name and the last double.
#pragma once

#include <string>

#include "QOR2DCustomRep.h"
#include "QORDrwFillPolygons.h"
#include "QORWeakRef.h"

class QORDrwHatchingRep : public QOR2DCustomRep {
  QOR_VISU_DECLARE_CLASS(QORDrwHatchingRep)
 public:
  QORDrwHatchingRep() = default;
  QORDrwHatchingRep(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet)
      : QOR2DCustomRep(iPrimitive, iSet) {}
  static QORDrwHatchingRep* CreateRep();  // null when it cannot be allocated
  static QORDrwHatchingRep* CreateRep(int iPolygonCount, const int* iCounts, const double* iCoordinates,
                                      const QORGraphicAttributeSet& iSet, int& ioFamilies, double iA, double iB,
                                      double iC, int iPatternCode, int iInt, QORBaseUnknown* iObject,
                                      const std::u16string& iName, double iD);

  struct Arguments {
    QORDrwFillPolygons polygons;
    QORGraphicAttributeSet attributes;
    int familiesIn = 0;
    double a = 0.0, b = 0.0, c = 0.0;
    int patternCode = 0, value = 0;
    QORWeakRef<QORBaseUnknown> object;
    bool hadObject = false;
    std::u16string name;
    double d = 0.0;
  };
  const Arguments& GetArguments() const { return arguments_; }

 protected:
  ~QORDrwHatchingRep() override = default;
  void AddOwnGeometry(QOR2DBoundingBox& ioBox) const override;

 private:
  Arguments arguments_;
};
