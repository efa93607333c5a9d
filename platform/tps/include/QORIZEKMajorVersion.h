// The version state of an annotation: whether it was written by a newer
// major version of the host than the one that reads it.
//
//   IsNewerVersion(oNewer)   1 when the annotation comes from a newer version.
#pragma once

#include "QORInterface.h"

#define QORIZEKMajorVersion_OPERATIONS(OP) OP(HRESULT, IsNewerVersion, (int* oNewer), (oNewer))
QOR_DECLARE_INTERFACE(QORIZEKMajorVersion, QORBaseUnknown, "QORTPSInterfaces", QORIZEKMajorVersion_OPERATIONS)
