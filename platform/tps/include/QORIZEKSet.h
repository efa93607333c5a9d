// An annotation set of the model.
//
//   GetViews(mode, oViews)   fills the list with the set's views, in order
//                            (mode 0: every view). E_POINTER for a null list.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

// clang-format off
#define QORIZEKSet_OPERATIONS(OP) \
  OP(HRESULT, GetViews, (int iMode, QORListValQORBaseUnknown_var* oViews), (iMode, oViews))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKSet, QORBaseUnknown, "QORTPSInterfaces", QORIZEKSet_OPERATIONS)
