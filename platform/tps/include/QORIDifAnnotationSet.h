// The annotation set of the exposed annotation model, as its saved views are
// read.
//
//   GetSavedViews(oSavedViews)   appends the set's saved views, in order.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

#define QORIDifAnnotationSet_OPERATIONS(OP) \
  OP(HRESULT, GetSavedViews, (QORListValQORBaseUnknown_var & oSavedViews), (oSavedViews))
QOR_DECLARE_INTERFACE(QORIDifAnnotationSet, QORBaseUnknown, "QORDifInterfaces", QORIDifAnnotationSet_OPERATIONS)
