// The annotation model's standard queries of an annotation, answered from the
// annotation's set (QORITPS::GetSet, a QORTPSSetObject): the ASME reading
// (the set's standard name "ASME" or "ANSI") and whether the set's standard
// supports the ISO 14405 (2016) indications. An annotation without a set of
// that kind reads the ISO standard without ISO 14405.
// GetStandardandSetInfo gives the two flags of the set's standard
// (QORTPSSetObject::SetStandardSetInfo); its int pointer is reserved (null).
// E_POINTER for a null flag pointer, E_FAIL without such a set.
#pragma once

#include "QORBaseUnknown.h"

class QORZEKComputeServerServices {
 public:
  static bool IsAsmeOrAnsiStandard(QORBaseUnknown* iAnnotation);
  static bool Is_ISO_14405_2016_Supported(QORBaseUnknown* iAnnotation);
  static HRESULT GetStandardandSetInfo(QORBaseUnknown* iAnnotation, unsigned char* oFirst, unsigned char* oSecond,
                                       int* iReserved);
};
