// The placement of a reference geometric element as a matrix.
//
//   GetMatrixFromTransformation(transfo, matrix)   the matrix of a placement
//                     that QORIRGETopology::GetTransformation gave; a null
//                     placement gives the identity. E_POINTER for a null
//                     out-pointer.
//
// The matrix is a QORMathTransformation (rotation and translation).
#pragma once

#include "QORInterface.h"
#include "QORMathTransformation.h"

#define QORIZEKRGETopology_OPERATIONS(OP)                                                                    \
  OP(HRESULT, GetMatrixFromTransformation, (const QORMathTransformation* iTransformation,                    \
                                            QORMathTransformation* oMatrix),                                 \
     (iTransformation, oMatrix))
QOR_DECLARE_INTERFACE(QORIZEKRGETopology, QORBaseUnknown, "QORTPSInterfaces", QORIZEKRGETopology_OPERATIONS)
