// The clash operator: cuts the representation of an annotation's surface set
// with a plane and gives the section as a set of points.
#pragma once

#include "QORInterface.h"
#include "QORMathPlane.h"
#include "QORMathSetOfPoints.h"

// clang-format off
#define QORITPSOperatorClash_OPERATIONS(OP)                                                \
  OP(HRESULT, SetAnnotation, (QORBaseUnknown* iAnnotation), (iAnnotation))                 \
  OP(HRESULT, SetTTRS, (QORBaseUnknown* iTTRS), (iTTRS))                                   \
  OP(HRESULT, SetPlane, (const QORMathPlane* iPlane), (iPlane))                            \
  OP(HRESULT, Compute, (), ())                                                             \
  OP(HRESULT, GetPoints, (QORMathSetOfPoints** oPoints), (oPoints))                        \
  OP(HRESULT, ComputePlaneIntersectionKind, (int* oKind), (oKind))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSOperatorClash, QORBaseUnknown, "QORTPSInterfaces", QORITPSOperatorClash_OPERATIONS)
