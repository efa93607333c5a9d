// The views computed for a body of the part.
//
//   GetView(iName)   the view of that name ("MfDefault3DView", "MfUnfoldedView");
//                    a null handle when the body has none.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIMfViewResult_OPERATIONS(OP) \
  OP(QORBaseUnknown_var, GetView, (const char* iName), (iName))
// clang-format on
QOR_DECLARE_INTERFACE(QORIMfViewResult, QORBaseUnknown, "QORPartInterfaces", QORIMfViewResult_OPERATIONS)
