// A saved view as the annotation commands manage it: whether it is the one
// the user works in, and its planes for an MBD view.
//
//   IsCurrent(oCurrent)          1 when it is the current saved view, else 0.
//   SetCurrent(iCurrent)         makes it current (1) or not (0).
//   GetSupport(iMBDView, oSupport)   the object that supports it in the MBD
//                                view (reference for the caller; null when none).
//   GetPlaneAndSupport(iMBDView, oPlane, oSupport)   its plane in the MBD view
//                                and the supporting object (reference; may be null).
//   GetSupportPlanes(iMBDView, oPlanes)   appends the support planes that show
//                                it in the MBD view.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathPlane.h"

// clang-format off
#define QORITPSCurrentDifManager_OPERATIONS(OP) \
  OP(HRESULT, IsCurrent, (unsigned char* oCurrent), (oCurrent)) \
  OP(HRESULT, SetCurrent, (unsigned char iCurrent), (iCurrent)) \
  OP(HRESULT, GetSupport, (QORBaseUnknown* iMBDView, QORBaseUnknown** oSupport), (iMBDView, oSupport)) \
  OP(HRESULT, GetPlaneAndSupport, (QORBaseUnknown* iMBDView, QORMathPlane& oPlane, QORBaseUnknown** oSupport), (iMBDView, oPlane, oSupport)) \
  OP(HRESULT, GetSupportPlanes, (QORBaseUnknown* iMBDView, QORListValQORBaseUnknown_var& oPlanes), (iMBDView, oPlanes))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSCurrentDifManager, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSCurrentDifManager_OPERATIONS)
