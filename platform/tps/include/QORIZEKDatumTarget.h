// A datum target of the annotation model, as the host's drafting side knows
// it: GetDatum gives the datum the target belongs to (reference for the
// caller; null and S_FALSE when none).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKDatumTarget_OPERATIONS(OP) \
  OP(HRESULT, GetDatum, (QORBaseUnknown** oDatum), (oDatum))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKDatumTarget, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDatumTarget_OPERATIONS)
