// The 3D context of an annotation view: how the view's annotations are laid
// out when shown facing the screen.
//
//   GetMode(oMode)   the layout mode, 1 to 4 (the host's code; 1 the usual).
#pragma once

#include "QORInterface.h"

#define QORIDft3DViewContext_OPERATIONS(OP) OP(HRESULT, GetMode, (int* oMode), (oMode))
QOR_DECLARE_INTERFACE(QORIDft3DViewContext, QORBaseUnknown, "QORTPSInterfaces", QORIDft3DViewContext_OPERATIONS)
