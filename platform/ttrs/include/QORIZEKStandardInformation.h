// The standard information of an object (component 0 of
// QORZEKInstantiateComponentBase): the number of its standard (the first
// flag), its ISO flag (the second) and the standard's version, as the
// standard service (component 0 of QORZEKInstantiateComponent) gives them.
//
//   GetStandardInformation(iObject, oFirst, oSecond, oVersion)
//       E_INVALIDARG for a null object, E_FAIL for an object without a
//       standard; a null out-pointer is skipped.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKStandardInformation_OPERATIONS(OP)                                                  \
  OP(HRESULT, GetStandardInformation, (QORBaseUnknown* iObject, int* oFirst, int* oSecond, int* oVersion), \
     (iObject, oFirst, oSecond, oVersion))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKStandardInformation, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKStandardInformation_OPERATIONS)
