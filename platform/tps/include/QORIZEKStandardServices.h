// The host's standard service, component 0 of QORZEKInstantiateComponent: the
// drafting standard that applies to an object of the model.
//
//   GetObjectStandard(object, oStandard, oIsoFlag, oVersion)
//       the standard's number, its ISO flag and its version for the object;
//       E_FAIL (outputs untouched) for an object the service knows no
//       standard of, E_INVALIDARG for null. A null output is skipped.
#pragma once

#include "QORInterface.h"

#define QORIZEKStandardServices_OPERATIONS(OP)                                                                       \
  OP(HRESULT, GetObjectStandard, (QORBaseUnknown * iObject, int* oStandard, unsigned char* oIsoFlag, int* oVersion), \
     (iObject, oStandard, oIsoFlag, oVersion))
QOR_DECLARE_INTERFACE(QORIZEKStandardServices, QORBaseUnknown, "QORTPSInterfaces", QORIZEKStandardServices_OPERATIONS)
