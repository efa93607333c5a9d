// A capture of the annotation model (a saved state of what is shown).
//
//   GetOwner(oOwner)   the object the capture belongs to (reference for the
//                      caller); null when none. E_POINTER for a null out-pointer.
#pragma once
#include "QORInterface.h"
// clang-format off
#define QORITPSCapture_OPERATIONS(OP) \
  OP(HRESULT, GetOwner, (QORBaseUnknown** oOwner), (oOwner))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSCapture, QORBaseUnknown, "QORTPSInterfaces", QORITPSCapture_OPERATIONS)
