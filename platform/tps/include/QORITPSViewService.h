// The host's view service (component 45 of QORTPSInstantiateComponentBase).
//
//   GetViewObject(view, oObject)   the object the host ties to the view
//                                  (reference for the caller); null when none.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSViewService_OPERATIONS(OP) \
  OP(HRESULT, GetViewObject, (QORBaseUnknown* iView, QORBaseUnknown** oObject), (iView, oObject))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSViewService, QORBaseUnknown, "QORTPSInterfaces", QORITPSViewService_OPERATIONS)
