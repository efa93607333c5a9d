// A support plane of an annotation set as the layout of saved views sees it:
// the saved view it is shown in, and its view.
//
//   GetCapture(oCapture)   its saved view (reference for the caller; null when none).
//   SetCapture(iCapture)   associates it with a saved view.
//   GetView(oView)         its annotation view (reference; null when none).
//   GetLayoutMode(oMode)   the plane's layout mode (the host's codes: 1, 2, 3
//                          restrict the offset of the annotations in it).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSAnnotSetLayoutShuttle_OPERATIONS(OP) \
  OP(HRESULT, GetCapture, (QORBaseUnknown** oCapture), (oCapture)) \
  OP(HRESULT, SetCapture, (QORBaseUnknown* iCapture), (iCapture)) \
  OP(HRESULT, GetView, (QORBaseUnknown** oView), (oView)) \
  OP(HRESULT, GetLayoutMode, (int* oMode), (oMode))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSAnnotSetLayoutShuttle, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSAnnotSetLayoutShuttle_OPERATIONS)
