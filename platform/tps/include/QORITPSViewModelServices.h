// The view-model services (component "QORTPSViewModelServices", created by
// name).
//
//   GetCaptureKind(iCapture, oKind)   the kind (0 to 3) of a saved view;
//                                     E_FAIL when it cannot be read.
//   ComputeViewPlaneFromTTRS(iTTRS, oPlane)   the plane of a view that shows
//                                     the surface set (a hole: across its axis).
#pragma once

#include "QORITTRS.h"
#include "QORInterface.h"
#include "QORMathPlane.h"

// clang-format off
#define QORITPSViewModelServices_OPERATIONS(OP) \
  OP(HRESULT, GetCaptureKind, (QORBaseUnknown* iCapture, int* oKind), (iCapture, oKind)) \
  OP(HRESULT, ComputeViewPlaneFromTTRS, (QORITTRS* iTTRS, QORMathPlane& oPlane), (iTTRS, oPlane))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSViewModelServices, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSViewModelServices_OPERATIONS)
