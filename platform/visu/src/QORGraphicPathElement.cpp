/*
 * Tests its own class name first and leaves others to QORBaseUnknown.
 */
#include "QORGraphicPathElement.h"

#include <cstring>

int QORGraphicPathElement::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORBaseUnknown::IsAKindOf(iClassName);
}
