// Where a pick met a graphic element: the 3D point of the intersection, in
// the coordinates of the picked representation. A pick path carries one as an
// object of its path (found by class name, IsAKindOf).
#pragma once

#include "QORBaseUnknown.h"
#include "QORMathPoint.h"

class QORGraphicElementIntersection : public QORBaseUnknown {
 public:
  explicit QORGraphicElementIntersection(const QORMathPoint& iPoint) : point_(iPoint) {}
  static constexpr const char* ClassName() { return "QORGraphicElementIntersection"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  const QORMathPoint& GetPoint() const { return point_; }
  void GetCoord(double oCoords[3]) const { point_.GetCoord(oCoords); }

 private:
  QORMathPoint point_;
};
