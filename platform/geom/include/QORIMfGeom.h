// The modeler's feature view of a geometry (a face, a curve or a point of a
// B-rep): answered by geometry that belongs to a B-rep body, so that callers
// can tell it from analytic geometry without topology.
//
//   GetDimension(oDimension)   2 for a face, 1 for a curve, 0 for a point.
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "QORInterface.h"

#define QORIMfGeom_OPERATIONS(OP) OP(HRESULT, GetDimension, (int* oDimension), (oDimension))
QOR_DECLARE_INTERFACE(QORIMfGeom, QORBaseUnknown, "QORMfInterfaces", QORIMfGeom_OPERATIONS)
