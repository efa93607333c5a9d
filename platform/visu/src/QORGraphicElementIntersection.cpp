/*
 * Matches a class name against its own, then asks the base class.
 */
#include "QORGraphicElementIntersection.h"

#include <cstring>

int QORGraphicElementIntersection::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORBaseUnknown::IsAKindOf(iClassName);
}
