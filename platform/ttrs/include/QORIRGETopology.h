// The topology behind a reference geometric element.
//
//   GetTopologicalObject(oCells)   a new list of the element's cells; each cell
//                                  holds a reference; the caller releases the
//                                  cells and deletes the list.
//   GetCellDimension(oSign)        the element's side on its cells: 1 or -1,
//                                  the factor of the cells' normals.
//
// Failures: a null out-pointer gives E_POINTER; an element without cells E_FAIL.
#pragma once

#include "QORInterface.h"
#include "QORListPtrQORCell.h"

#define QORIRGETopology_OPERATIONS(OP)                                       \
  OP(HRESULT, GetTopologicalObject, (QORListPtrQORCell * *oCells), (oCells)) \
  OP(HRESULT, GetCellDimension, (int* oSign), (oSign))
QOR_DECLARE_INTERFACE(QORIRGETopology, QORBaseUnknown, "QORTTRSInterfaces", QORIRGETopology_OPERATIONS)
