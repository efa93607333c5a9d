// The default 3D saved view of an annotation set.
//
//   GetDefaultSavedView(oSavedView)   reference for the caller; E_FAIL when none.
#pragma once

#include "QORInterface.h"

#define QORITPSAnnotSet3DDefaultSVFactory_OPERATIONS(OP) \
  OP(HRESULT, GetDefaultSavedView, (QORBaseUnknown * *oSavedView), (oSavedView))
QOR_DECLARE_INTERFACE(QORITPSAnnotSet3DDefaultSVFactory, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSAnnotSet3DDefaultSVFactory_OPERATIONS)
