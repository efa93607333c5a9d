// The size-dimension display advice of a datum or tolerance (answered by the
// module on those types).
//
//   GetSizeDimensionDisplay(oShown, oFirst, oSecond)   whether the size
//       dimension of the annotation's feature is shown (1), and the two
//       values handed to the dimension creation service.
#pragma once

#include "QORInterface.h"

#define QORITPSExpertDimVisu_OPERATIONS(OP)                                                          \
  OP(HRESULT, GetSizeDimensionDisplay, (unsigned char* oShown, int* oFirst, int* oSecond), \
     (oShown, oFirst, oSecond))
QOR_DECLARE_INTERFACE(QORITPSExpertDimVisu, QORBaseUnknown, "QORTPSInterfaces", QORITPSExpertDimVisu_OPERATIONS)
