// A capture of the annotation model: a saved display state.
//
//   GetDisplayFlag(oFlag)   1 when the capture shows its leaders and 2D parts.
#pragma once

#include "QORInterface.h"

#define QORIZEKCapture_OPERATIONS(OP) OP(HRESULT, GetDisplayFlag, (int* oFlag), (oFlag))
QOR_DECLARE_INTERFACE(QORIZEKCapture, QORBaseUnknown, "QORTPSInterfaces", QORIZEKCapture_OPERATIONS)
