// An object of the product structure.
//
//   GetReference(oReference, iid)   the product reference it stands for, as
//                                   the interface iid (reference for the
//                                   caller); E_FAIL and null when none.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIPrdObject_OPERATIONS(OP) \
  OP(HRESULT, GetReference, (QORBaseUnknown** oReference, const QORIID& iid), (oReference, iid))
// clang-format on
QOR_DECLARE_INTERFACE(QORIPrdObject, QORBaseUnknown, "QORProductInterfaces", QORIPrdObject_OPERATIONS)
