// A support plane of an annotation set as the layout of saved views sees it:
// the saved view it is shown in, and its view.
//
//   GetCapture(oCapture)   its saved view (reference for the caller; null when none).
//   SetCapture(iCapture)   associates it with a saved view.
//   GetView(oView)         its annotation view (reference; null when none).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSAnnotSetLayoutShuttle_OPERATIONS(OP) \
  OP(HRESULT, GetCapture, (QORBaseUnknown** oCapture), (oCapture)) \
  OP(HRESULT, SetCapture, (QORBaseUnknown* iCapture), (iCapture)) \
  OP(HRESULT, GetView, (QORBaseUnknown** oView), (oView))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSAnnotSetLayoutShuttle, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSAnnotSetLayoutShuttle_OPERATIONS)
