// The plain shape of a drafting area: its polygons, drawn with the rep's
// attribute set. Keeps its arguments as given (the polygons and the
// pattern-type code).
#pragma once

#include "QOR2DRep.h"
#include "QORDrwFillPolygons.h"

class QORDrwShapeRep : public QOR2DRep {
  QOR_VISU_DECLARE_CLASS(QORDrwShapeRep)
 public:
  // Null when it cannot be allocated.
  static QORDrwShapeRep* CreateRep(int iPolygonCount, const int* iCounts, const double* iCoordinates,
                                   int iPatternCode);
  const QORDrwFillPolygons& GetPolygons() const { return polygons_; }
  int GetPatternCode() const { return patternCode_; }

 protected:
  QORDrwShapeRep() = default;
  ~QORDrwShapeRep() override = default;
  void AddOwnGeometry(QOR2DBoundingBox& ioBox) const override;

 private:
  QORDrwFillPolygons polygons_;
  int patternCode_ = 0;
};
