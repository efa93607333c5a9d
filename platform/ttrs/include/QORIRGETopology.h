// The topology behind a reference geometric element.
//
//   GetTopologicalObject(oCells)   a new list of the element's cells; each cell
//                                  holds a reference; the caller releases the
//                                  cells and deletes the list.
//   GetCellDimension(oSign)        the element's side on its cells: 1 or -1,
//                                  the factor of the cells' normals.
//   GetCells(oCells)               the same new list of cells as
//                                  GetTopologicalObject (faces, edges and
//                                  vertices; an empty list for an element
//                                  without cells, S_OK).
//   GetTransformation(oTransfo)    a new block with the placement of the
//                                  element's geometry (the caller deletes
//                                  it), or null and S_FALSE when it has none.
//   GetCellsAndDomains(oCells, oBodies)   two new parallel lists (the caller
//                                  deletes them): the element's cells and,
//                                  for each, the body that holds it (a null
//                                  entry for a cell of no body).
//
// Failures: a null out-pointer gives E_POINTER; an element without cells E_FAIL.
#pragma once

#include "QORInterface.h"
#include "QORListPtrQORCell.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathTransformation.h"

#define QORIRGETopology_OPERATIONS(OP)                                                                               \
  OP(HRESULT, GetTopologicalObject, (QORListPtrQORCell * *oCells), (oCells))                                         \
  OP(HRESULT, GetCellDimension, (int* oSign), (oSign))                                                               \
  OP(HRESULT, GetCells, (QORListPtrQORCell * *oCells), (oCells))                                                     \
  OP(HRESULT, GetTransformation, (QORMathTransformation * *oTransformation), (oTransformation))                      \
  OP(HRESULT, GetCellsAndDomains, (QORListValQORBaseUnknown_var * *oCells, QORListValQORBaseUnknown_var * *oBodies), \
     (oCells, oBodies))
QOR_DECLARE_INTERFACE(QORIRGETopology, QORBaseUnknown, "QORTTRSInterfaces", QORIRGETopology_OPERATIONS)
