// The semantic validity of an annotation.
//
//   GetValidityStatus(oStatus)   1 valid; 2 its geometry is deleted; 3 its
//                                geometry is not loaded; above 3 invalid.
#pragma once

#include "QORInterface.h"

#define QORITPSSemanticValidity_OPERATIONS(OP) OP(HRESULT, GetValidityStatus, (int* oStatus), (oStatus))
QOR_DECLARE_INTERFACE(QORITPSSemanticValidity, QORBaseUnknown, "QORTPSInterfaces", QORITPSSemanticValidity_OPERATIONS)
