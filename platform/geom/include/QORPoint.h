// A point of the geometric modeler (reference-counted).
#pragma once

#include "QORBaseUnknown.h"
#include "QORMathPoint.h"

// Wraps coordinates fixed at construction in a counted object, so that a factory can list it
// beside other geometry; with no setter, every holder reads the same point.
class QORPoint : public QORBaseUnknown {
 public:
  explicit QORPoint(const QORMathPoint& iPoint) : point_(iPoint) {}
  static constexpr const char* ClassName() { return "QORPoint"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  const QORMathPoint& GetPoint() const { return point_; }
  void GetCoord(double oCoords[3]) const { point_.GetCoord(oCoords); }

 private:
  QORMathPoint point_;
};
