#include <string>

#include "QORVar.h"

QORNullHandleError::QORNullHandleError(const char* iInterfaceName)
    : std::logic_error(std::string("null handle of ") + (iInterfaceName ? iInterfaceName : "an interface") + " used") {}
