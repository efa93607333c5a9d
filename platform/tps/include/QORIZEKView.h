// An annotation view as the 3D visus read it.
//
//   GetViewScale(oScale)                 the view's scale (1 for full size).
//   Get3DViewContext(oContext)           the view's 3D context (reference for
//                                        the caller); E_FAIL when it has none.
//   GetViewPlane(oPlane)                 the view's plane.
//   GetSupportPlane(oPlane)              the view's support plane (reference
//                                        for the caller); E_FAIL when none.
//   GetSupportElement(oElement)          the element the view is placed on
//                                        (reference for the caller); E_FAIL
//                                        and null when it has none.
//   GetPlane(oPlane)                     the view's plane as a new block (the
//                                        caller deletes it); E_FAIL and null
//                                        when it has none.
#pragma once

#include "QORIDft3DViewContext.h"
#include "QORIDibSupportPlane.h"
#include "QORInterface.h"
#include "QORMathPlane.h"

#define QORIZEKView_OPERATIONS(OP)                                              \
  OP(HRESULT, GetViewScale, (double* oScale), (oScale))                         \
  OP(HRESULT, Get3DViewContext, (QORIDft3DViewContext * *oContext), (oContext)) \
  OP(HRESULT, GetViewPlane, (QORMathPlane * oPlane), (oPlane))                 \
  OP(HRESULT, GetSupportPlane, (QORIDibSupportPlane * *oPlane), (oPlane))     \
  OP(HRESULT, GetSupportElement, (QORBaseUnknown * *oElement), (oElement))      \
  OP(HRESULT, GetPlane, (QORMathPlane * *oPlane), (oPlane))
QOR_DECLARE_INTERFACE(QORIZEKView, QORBaseUnknown, "QORTPSInterfaces", QORIZEKView_OPERATIONS)
