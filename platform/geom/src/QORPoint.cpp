/*
 * Matches the point's own class name exactly, then asks the base class.
 */
#include "QORPoint.h"

#include <cstring>

int QORPoint::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORBaseUnknown::IsAKindOf(iClassName);
}
