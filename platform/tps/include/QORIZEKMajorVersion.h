// The version state of an annotation: whether it was written by a newer
// major version of the host than the one that reads it.
//
//   IsNewerVersion(oNewer)   1 when the annotation comes from a newer version.
//   IsNewerVersion(oNewer, iContext)   the same flag as one byte; the context
//                            (null: the object's own document) is not used
//                            by this platform.
//   GetNewerVersionStatus(oNewer, oOfReferenceFeature)   the same flag, and 1
//                            when the newer version is that of its reference
//                            feature.
#pragma once

#include "QORInterface.h"

#define QORIZEKMajorVersion_OPERATIONS(OP)             \
  OP(HRESULT, IsNewerVersion, (int* oNewer), (oNewer)) \
  OP(HRESULT, IsNewerVersion, (unsigned char* oNewer, QORBaseUnknown* iContext), (oNewer, iContext)) \
  OP(HRESULT, GetNewerVersionStatus, (int* oNewer, int* oOfReferenceFeature), (oNewer, oOfReferenceFeature))
QOR_DECLARE_INTERFACE(QORIZEKMajorVersion, QORBaseUnknown, "QORTPSInterfaces", QORIZEKMajorVersion_OPERATIONS)
