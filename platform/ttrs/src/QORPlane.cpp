#include "QORPlane.h"

#include <cstring>

int QORPlane::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORSurface::IsAKindOf(iClassName);
}

void QORPlane::GetAxis(QORMathPoint& oOrigin, QORMathVector& oFirst, QORMathVector& oSecond,
                       QORMathVector& oNormal) const {
  oOrigin = GetOrigin();
  oNormal = GetAxis();
  oFirst = GetReference();
  oSecond = oNormal.CrossProduct(oFirst);
}
