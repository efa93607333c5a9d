// Access to the geometry of a model element and to its boundary
// representation.
//
//   QORIMmiGeometryAccess   a geometry access of the model (a face of a
//                           part); QORRGEGeometryServices::
//                           GetCorrespondingBRepAccess gives its B-rep access.
//   QORIBRepAccess::GetCell(oCell)   the B-rep cell (a reference for the
//                           caller); E_FAIL and null when none.
//   QORIBRepAccess::GetBody(oBody)   the body that holds the cell (a
//                           reference for the caller); E_FAIL and null when none.
//   QORIBRepAccess::Operation61()    the dimension of the cell (2 a face, 1
//                           an edge, 0 a vertex); -1 without a cell.
// E_POINTER for a null out-pointer.
#pragma once

#include "QORBody.h"
#include "QORCell.h"
#include "QORInterface.h"

#define QORIMmiGeometryAccess_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIMmiGeometryAccess, QORBaseUnknown, "QORMmiInterfaces", QORIMmiGeometryAccess_OPERATIONS)

#define QORIBRepAccess_OPERATIONS(OP)               \
  OP(HRESULT, GetCell, (QORCell * *oCell), (oCell)) \
  OP(HRESULT, GetBody, (QORBody * *oBody), (oBody)) \
  OP(int, Operation61, (), ())
QOR_DECLARE_INTERFACE(QORIBRepAccess, QORBaseUnknown, "QORMmiInterfaces", QORIBRepAccess_OPERATIONS)
