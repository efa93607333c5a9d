// Point, line and plane features of the shape-design model. Each gives its
// kernel geometry (a QORPoint, a QORLine, a QORPlane; a reference for the
// caller; E_FAIL and null when it has none; E_POINTER for a null out-pointer).
#pragma once

#include "QORInterface.h"

#define QORIGSMPoint_OPERATIONS(OP) OP(HRESULT, GetGeometry, (QORBaseUnknown * *oGeometry), (oGeometry))
QOR_DECLARE_INTERFACE(QORIGSMPoint, QORBaseUnknown, "QORGSMInterfaces", QORIGSMPoint_OPERATIONS)
#define QORIGSMLine_OPERATIONS(OP) OP(HRESULT, GetGeometry, (QORBaseUnknown * *oGeometry), (oGeometry))
QOR_DECLARE_INTERFACE(QORIGSMLine, QORBaseUnknown, "QORGSMInterfaces", QORIGSMLine_OPERATIONS)
#define QORIGSMPlane_OPERATIONS(OP) OP(HRESULT, GetGeometry, (QORBaseUnknown * *oGeometry), (oGeometry))
QOR_DECLARE_INTERFACE(QORIGSMPlane, QORBaseUnknown, "QORGSMInterfaces", QORIGSMPlane_OPERATIONS)
