#include "QORGetEnv.h"

#include <cstdlib>

const char* QORGetEnv(const char* iName) { return iName ? std::getenv(iName) : nullptr; }
