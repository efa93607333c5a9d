// The colour fill of a drafting area (its filled-area primitives).
//
// Made on polygons (CreateRep with the fill's arguments), it keeps every
// argument as given: the polygons, the attribute pair, the pattern-type
// code, the colour and two ints.
#pragma once

#include <cstdint>

#include "QOR2DCustomRep.h"
#include "QORDrwFillPolygons.h"

class QORDrwColoringRep : public QOR2DCustomRep {
  QOR_VISU_DECLARE_CLASS(QORDrwColoringRep)
 public:
  QORDrwColoringRep() = default;
  QORDrwColoringRep(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet)
      : QOR2DCustomRep(iPrimitive, iSet) {}
  static QORDrwColoringRep* CreateRep();  // null when it cannot be allocated
  static QORDrwColoringRep* CreateRep(int iPolygonCount, const int* iCounts, const double* iCoordinates,
                                      const QORGraphicAttributeSet& iSet, int iPatternCode, std::uint32_t iColour,
                                      int iFirst, int iSecond);

  struct Arguments {
    QORDrwFillPolygons polygons;
    QORGraphicAttributeSet attributes;
    int patternCode = 0;
    std::uint32_t colour = 0;
    int first = 0, second = 0;
  };
  const Arguments& GetArguments() const { return arguments_; }

 protected:
  ~QORDrwColoringRep() override = default;
  void AddOwnGeometry(QOR2DBoundingBox& ioBox) const override;

 private:
  Arguments arguments_;
};
