// A plane surface of the geometric modeler (reference-counted), made in a
// container by QORWQZCreatePlane: the container keeps it (Remove forgets it)
// and the caller gets one reference; null for a null container or a
// degenerate plane.
#pragma once

#include "QORBody.h"
#include "QORMathPlane.h"

class QORPlaneSurface : public QORBaseUnknown {
 public:
  explicit QORPlaneSurface(const QORMathPlane& iPlane) : plane_(iPlane) {}
  static constexpr const char* ClassName() { return "QORPlaneSurface"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;
  const QORMathPlane& GetPlane() const { return plane_; }

 private:
  QORMathPlane plane_;
};

QORPlaneSurface* QORWQZCreatePlane(QORGeoFactory* iContainer, const QORMathPlane& iPlane);
