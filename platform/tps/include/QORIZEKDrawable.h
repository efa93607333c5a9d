// An annotation with a 2D drafting annotation.
//
//   GetDraftingAnnotation(oAnnotation)   the drafting annotation (reference for
//                                        the caller); null and S_OK when it
//                                        has none.
//   SetDraftingAnnotation(iAnnotation)   installs iAnnotation (null: none) as
//                                        the annotation's drafting annotation.
//   GetAnnotation2D(oAnnotation2D)       the 2D annotation object the
//                                        annotation is drawn with (reference
//                                        for the caller); null and S_OK when
//                                        it has none.
//   GetPlane(oPlane)                     the annotation's plane as a new block
//                                        of nine doubles: origin, first
//                                        direction, second direction; the
//                                        caller frees it with delete[].
//   GetView(oView)                       the annotation view it lies in
//                                        (reference for the caller); null and
//                                        S_OK when it lies in none.
//   GetSupportPlane(oPlane)              the support plane the annotation
//                                        lies in (reference for the caller);
//                                        E_FAIL and null when it has none.
//   GetSketch(oSketch)                   the sketch the annotation is drawn in
//                                        (reference for the caller); E_FAIL
//                                        and null when it has none.
//   GetZ(oZ), SetZ(iZ)                   the annotation's depth in its plane.
#pragma once

#include "QORIDftAnnotation.h"
#include "QORIDibSupportPlane.h"
#include "QORInterface.h"

#define QORIZEKDrawable_OPERATIONS(OP)                                                  \
  OP(HRESULT, GetDraftingAnnotation, (QORIDftAnnotation * *oAnnotation), (oAnnotation)) \
  OP(HRESULT, GetAnnotation2D, (QORBaseUnknown * *oAnnotation2D), (oAnnotation2D))      \
  OP(HRESULT, GetPlane, (double** oPlane), (oPlane))                                    \
  OP(HRESULT, GetView, (QORBaseUnknown * *oView), (oView))                              \
  OP(HRESULT, GetSupportPlane, (QORIDibSupportPlane * *oPlane), (oPlane))               \
  OP(HRESULT, GetSketch, (QORBaseUnknown * *oSketch), (oSketch))                        \
  OP(HRESULT, SetDraftingAnnotation, (QORIDftAnnotation * iAnnotation), (iAnnotation)) \
  OP(HRESULT, GetZ, (double* oZ), (oZ))                                                   \
  OP(HRESULT, SetZ, (double iZ), (iZ))
QOR_DECLARE_INTERFACE(QORIZEKDrawable, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDrawable_OPERATIONS)
