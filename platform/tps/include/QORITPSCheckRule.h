// One named rule checked on its own (the module answers it on the late type
// named by the rule's identifier).
//
//   Check(iAnnotation, oStatus)   1 the rule does not apply, 0 it holds,
//                                 2 it is violated.
#pragma once

#include "QORInterface.h"

#define QORITPSCheckRule_OPERATIONS(OP) \
  OP(HRESULT, Check, (QORBaseUnknown * iAnnotation, int* oStatus), (iAnnotation, oStatus))
QOR_DECLARE_INTERFACE(QORITPSCheckRule, QORBaseUnknown, "QORTPSInterfaces", QORITPSCheckRule_OPERATIONS)
