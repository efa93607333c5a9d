// An annotation with a 2D drafting annotation.
//
//   GetDraftingAnnotation(oAnnotation)   the drafting annotation (reference for
//                                        the caller); null and S_OK when it
//                                        has none.
#pragma once

#include "QORIDftAnnotation.h"
#include "QORInterface.h"

#define QORIZEKDrawable_OPERATIONS(OP) \
  OP(HRESULT, GetDraftingAnnotation, (QORIDftAnnotation * *oAnnotation), (oAnnotation))
QOR_DECLARE_INTERFACE(QORIZEKDrawable, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDrawable_OPERATIONS)
