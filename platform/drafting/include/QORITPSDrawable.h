// An annotation that owns a drawing component: the drafting object that shows
// it in 2D.
//
//   GetOffset(oOffset)                   the annotation's offset.
//   GetDrawingComponent(oComponent)      the drawing component (reference for
//                                        the caller), or null.
//   GetPlane(oPlane)                     a new copy of the annotation's plane,
//                                        owned by the caller.
#pragma once

#include "QORInterface.h"
#include "QORMathPlane.h"

#define QORITPSDrawable_OPERATIONS(OP)                                           \
  OP(HRESULT, GetOffset, (double* oOffset), (oOffset))                           \
  OP(HRESULT, GetDrawingComponent, (QORBaseUnknown * *oComponent), (oComponent)) \
  OP(HRESULT, GetPlane, (QORMathPlane * *oPlane), (oPlane))
QOR_DECLARE_INTERFACE(QORITPSDrawable, QORBaseUnknown, "QORTPSInterfaces", QORITPSDrawable_OPERATIONS)
