/*
 * Creates plane surfaces that a factory keeps, and answers class-name queries by exact match
 * before asking the base class.
 */
#include "QORPlaneSurface.h"

#include <cstring>
#include <new>

int QORPlaneSurface::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORBaseUnknown::IsAKindOf(iClassName);
}

QORPlaneSurface* QORWQZCreatePlane(QORGeoFactory* iContainer, const QORMathPlane& iPlane) {
  // Directions that are null or parallel span no plane, so they are refused.
  if (!iContainer || iPlane.IsDegenerate()) return nullptr;
  auto* surface = new (std::nothrow) QORPlaneSurface(iPlane);
  if (!surface) return nullptr;
  iContainer->Keep(surface);
  return surface;
}
