// An annotation that owns several drawing components.
//
//   Operation16()                       the model's own use.
//   GetDrawingComponents(oComponents)   a new list of the drawing components,
//                                       in order (reference for the caller).
#pragma once

#include "QORITPSList.h"
#include "QORInterface.h"

#define QORITPSDrawableAdvanced_OPERATIONS(OP) \
  OP(HRESULT, Operation16, (), ())             \
  OP(HRESULT, GetDrawingComponents, (QORITPSList * *oComponents), (oComponents))
QOR_DECLARE_INTERFACE(QORITPSDrawableAdvanced, QORBaseUnknown, "QORTPSInterfaces", QORITPSDrawableAdvanced_OPERATIONS)
