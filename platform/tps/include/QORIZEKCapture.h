// A capture of the annotation model: a saved display state.
//
//   GetDisplayFlag(oFlag)   1 when the capture shows its leaders and 2D parts.
//   GetCamera(oCamera)      the camera the capture was taken with (a reference
//                           for the caller); E_FAIL when it has none.
#pragma once

#include "QORI3DCamera.h"
#include "QORInterface.h"

#define QORIZEKCapture_OPERATIONS(OP)                \
  OP(HRESULT, GetDisplayFlag, (int* oFlag), (oFlag)) \
  OP(HRESULT, GetCamera, (QORI3DCamera * *oCamera), (oCamera))
QOR_DECLARE_INTERFACE(QORIZEKCapture, QORBaseUnknown, "QORTPSInterfaces", QORIZEKCapture_OPERATIONS)
