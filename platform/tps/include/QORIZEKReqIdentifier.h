// A requirement identifier: the annotation it identifies.
//
//   GetAnnotation(oAnnotation)   the identified annotation (reference for the
//                                caller), null when none.
#pragma once

#include "QORInterface.h"

#define QORIZEKReqIdentifier_OPERATIONS(OP) OP(HRESULT, GetAnnotation, (QORBaseUnknown * *oAnnotation), (oAnnotation))
QOR_DECLARE_INTERFACE(QORIZEKReqIdentifier, QORBaseUnknown, "QORTPSInterfaces", QORIZEKReqIdentifier_OPERATIONS)
