// An extraction view: a view that shows other views.
//
//   GetViews(oViews)   fills the list with the views it shows, in order.
//                      E_POINTER for a null list.
//   GetExtractionObject(oObject)   the object whose profile the view unfolds
//                      (its sketch; reference for the caller); E_FAIL and
//                      null when none.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

// clang-format off
#define QORITPSExtractionView_OPERATIONS(OP) \
  OP(HRESULT, GetViews, (QORListValQORBaseUnknown_var* oViews), (oViews)) \
  OP(HRESULT, GetExtractionObject, (QORBaseUnknown** oObject), (oObject))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSExtractionView, QORBaseUnknown, "QORTPSInterfaces", QORITPSExtractionView_OPERATIONS)
