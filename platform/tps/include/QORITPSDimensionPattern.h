// A dimension of a pattern: the annotation also answers this interface.
//
//   GetTTRS(oTTRS)   the surface set of the pattern (reference for the
//                    caller); null and E_FAIL when the annotation gives none.
//   GetNumberOfFeatures(oCount)   how many features the pattern repeats.
// E_POINTER for a null out-pointer.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSDimensionPattern_OPERATIONS(OP) \
  OP(HRESULT, GetTTRS, (QORBaseUnknown** oTTRS), (oTTRS)) \
  OP(HRESULT, GetNumberOfFeatures, (int* oCount), (oCount))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSDimensionPattern, QORBaseUnknown, "QORTPSInterfaces", QORITPSDimensionPattern_OPERATIONS)
