#include "QORCell.h"

#include <cstring>

int QORCell::IsAKindOf(const char* iClassName) const { return iClassName && std::strcmp(iClassName, ClassName()) == 0; }
