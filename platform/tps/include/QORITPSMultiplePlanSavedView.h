// A saved view with several planes, one per position of the model.
//
//   GetPlaneForPosition(iMBDView, iPosition, iGeneral, oPlane, oView)
//       the plane that holds the position (three doubles) in the MBD view, a
//       new QORMathPlane that the caller deletes (null when none), and the
//       view of that plane (reference for the caller; null when none).
//       iGeneral is 1 for an annotation without a surface set.
#pragma once

#include "QORInterface.h"
#include "QORMathPlane.h"

// clang-format off
#define QORITPSMultiplePlanSavedView_OPERATIONS(OP) \
  OP(HRESULT, GetPlaneForPosition, (QORBaseUnknown* iMBDView, const double* iPosition, unsigned char iGeneral, QORMathPlane** oPlane, QORBaseUnknown** oView), (iMBDView, iPosition, iGeneral, oPlane, oView))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSMultiplePlanSavedView, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSMultiplePlanSavedView_OPERATIONS)
