// A plane of the geometric modeler: the plane kind of QORSurface.
//
//   GetAxis(origin, first, second, normal)   its origin, its two unit
//                                            directions (reference, then
//                                            normal ^ reference) and its
//                                            unit normal.
#pragma once

#include "QORSurface.h"

class QORPlane : public QORSurface {
 public:
  QORPlane(const QORMathPoint& iOrigin, const QORMathVector& iNormal) : QORSurface(Kind::Plane, iOrigin, iNormal) {}
  static constexpr const char* ClassName() { return "QORPlane"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  using QORSurface::GetAxis;
  void GetAxis(QORMathPoint& oOrigin, QORMathVector& oFirst, QORMathVector& oSecond, QORMathVector& oNormal) const;
};
