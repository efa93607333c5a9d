// The saved views of an annotation set with their kinds.
//
//   GetSavedViews(iFilter, oSavedViews, oKinds)   appends the saved views and,
//       at the same positions, their kinds (0 to 3). iFilter null: every
//       saved view; else the saved views of the filter's kind of use (1:
//       those that may hold a new annotation).
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORRawCollint.h"

// clang-format off
#define QORIZEKSetSavedViewsReader_OPERATIONS(OP) \
  OP(HRESULT, GetSavedViews, (const int* iFilter, QORListValQORBaseUnknown_var& oSavedViews, QORRawCollint& oKinds), (iFilter, oSavedViews, oKinds))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKSetSavedViewsReader, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKSetSavedViewsReader_OPERATIONS)
