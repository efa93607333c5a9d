// The annotation model's operator of default sizes.
//
// GetFirstTTRSOfTPS(annotation, oTTRS): the first surface set of the
// annotation's list (QORITPS::GetTTRS), a reference for the caller. E_POINTER
// for a null out-pointer, E_FAIL (null) for an annotation without QORITPS or
// without surface set.
#pragma once

#include "QORBaseUnknown.h"

class QORTPSSetDefaultSizeOperator {
 public:
  static HRESULT GetFirstTTRSOfTPS(QORBaseUnknown* iAnnotation, QORBaseUnknown** oTTRS);
};
