// A datum target.
//
//   GetDatum(oDatum)   the datum the target belongs to (reference for the
//                      caller); null when none.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSDatumTarget_OPERATIONS(OP) \
  OP(HRESULT, GetDatum, (QORBaseUnknown** oDatum), (oDatum))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSDatumTarget, QORBaseUnknown, "QORTPSInterfaces", QORITPSDatumTarget_OPERATIONS)
