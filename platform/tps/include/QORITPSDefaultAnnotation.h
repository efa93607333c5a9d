// A default annotation: an annotation that stands for a whole group of
// surface sets (its TTRS list) rather than for its first one.
//
//   GetTTRSCount(oCount)   the number of surface sets it stands for.
#pragma once

#include "QORInterface.h"

#define QORITPSDefaultAnnotation_OPERATIONS(OP) OP(HRESULT, GetTTRSCount, (int* oCount), (oCount))
QOR_DECLARE_INTERFACE(QORITPSDefaultAnnotation, QORBaseUnknown, "QORTPSInterfaces", QORITPSDefaultAnnotation_OPERATIONS)
