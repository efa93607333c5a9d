// The 3D position of a drawing object (a saved view, a capture placed on a
// sheet): its plane in model space.
#pragma once

#include "QORInterface.h"
#include "QORMathPlane.h"

#define QORIDibPosition3D_OPERATIONS(OP) OP(HRESULT, GetPlane, (QORMathPlane & oPlane), (oPlane))
QOR_DECLARE_INTERFACE(QORIDibPosition3D, QORBaseUnknown, "QORDibInterfaces", QORIDibPosition3D_OPERATIONS)
