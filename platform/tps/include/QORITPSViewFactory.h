// The making of annotation views by an annotation set.
//
//   CreateView(iPlane, iViewCode, iTTRS, i1, i2, i3, i4, oView)
//       a new view of the set on the plane, of the view code (its kind of
//       view plane), associated with the surface sets of the list (null: none);
//       the four ints are options, 0 for a plain view. The view comes with a
//       reference for the caller.
#pragma once

#include "QORITPSView.h"
#include "QORITTRSList.h"
#include "QORInterface.h"
#include "QORMathPlane.h"

// clang-format off
#define QORITPSViewFactory_OPERATIONS(OP) \
  OP(HRESULT, CreateView, (const QORMathPlane& iPlane, int iViewCode, QORITTRSList* iTTRS, int iOption1, int iOption2, int iOption3, int iOption4, QORITPSView** oView), (iPlane, iViewCode, iTTRS, iOption1, iOption2, iOption3, iOption4, oView))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSViewFactory, QORBaseUnknown, "QORTPSInterfaces", QORITPSViewFactory_OPERATIONS)
