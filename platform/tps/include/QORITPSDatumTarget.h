// A datum target.
//
//   GetDatum(oDatum)   the datum the target belongs to (reference for the
//                      caller); null when none.
//   GetLabel(oLabel)   the target's label as a wide string that the caller
//                      frees (QORFreeWideString); E_POINTER for null.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSDatumTarget_OPERATIONS(OP)                      \
  OP(HRESULT, GetDatum, (QORBaseUnknown** oDatum), (oDatum)) \
  OP(HRESULT, GetLabel, (char16_t** oLabel), (oLabel))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSDatumTarget, QORBaseUnknown, "QORTPSInterfaces", QORITPSDatumTarget_OPERATIONS)
