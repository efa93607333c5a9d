// The frame-content manager of a drafting component: the content its frame
// shows (a null handle clears it).
//
//   SetFrameContent(iContent)    the content (held by the manager).
//   GetFrameContent(oContent)    the content held (a null handle when none).
// E_POINTER for a null out-pointer.
#pragma once

#include "QORIAnnFrameContent.h"

// clang-format off
#define QORIAnnFrameContentManager_OPERATIONS(OP)                                     \
  OP(HRESULT, SetFrameContent, (const QORIAnnFrameContent_var& iContent), (iContent)) \
  OP(HRESULT, GetFrameContent, (QORIAnnFrameContent_var * oContent), (oContent))
// clang-format on
QOR_DECLARE_INTERFACE(QORIAnnFrameContentManager, QORBaseUnknown, "QORAnnotationInterfaces",
                      QORIAnnFrameContentManager_OPERATIONS)
