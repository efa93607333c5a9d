/*
 * Answers class-name queries by matching its own name, then asking its base.
 */
#include "QORDomain.h"

#include <cstring>

int QORDomain::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORBaseUnknown::IsAKindOf(iClassName);
}
