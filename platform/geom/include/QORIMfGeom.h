// The modeler's feature view of a geometry (a face, a curve or a point of a
// B-rep): answered by geometry that belongs to a B-rep body, so that callers
// can tell it from analytic geometry without topology.
//
//   GetDimension(oDimension)   2 for a face, 1 for a curve, 0 for a point.
//   GetBody(oBody)             the body of the geometry (a reference for the
//                              caller); E_FAIL and null when it has none.
//   GetBodies(oBodies)         appends the bodies of the geometry, each with
//                              a reference for the caller (none: S_OK, empty).
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include <vector>

#include "QORBody.h"
#include "QORInterface.h"

#define QORIMfGeom_OPERATIONS(OP)                            \
  OP(HRESULT, GetDimension, (int* oDimension), (oDimension)) \
  OP(HRESULT, GetBody, (QORBody * *oBody), (oBody))          \
  OP(HRESULT, GetBodies, (std::vector<QORBody*> * oBodies), (oBodies))
QOR_DECLARE_INTERFACE(QORIMfGeom, QORBaseUnknown, "QORMfInterfaces", QORIMfGeom_OPERATIONS)
