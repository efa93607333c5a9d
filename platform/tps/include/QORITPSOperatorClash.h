// The clash operator: cuts the representation of a surface set (or of an
// annotation's surface set) with a plane and gives the section as a set of
// points (each two consecutive points one segment), as line representations
// and, on request, as a trace of what was cut.
//
// The get operations hand their result over once (the caller owns it: it
// deletes the set and destroys the bags); asked again, the operator computes anew.
#pragma once

#include "QOR3DBagRep.h"
#include "QORITPS.h"
#include "QORITTRS.h"
#include "QORInterface.h"
#include "QORMathPlane.h"
#include "QORMathSetOfPoints.h"

// clang-format off
#define QORITPSOperatorClash_OPERATIONS(OP)                                                \
  OP(HRESULT, SetAnnotation, (QORITPS* iAnnotation), (iAnnotation))                        \
  OP(HRESULT, SetTTRS, (QORITTRS* iTTRS), (iTTRS))                                         \
  OP(HRESULT, SetPlane, (const QORMathPlane* iPlane), (iPlane))                            \
  OP(HRESULT, SetSketch, (QORBaseUnknown* iSketch), (iSketch))                             \
  OP(HRESULT, SetSketchOffset, (const double* iOffset), (iOffset))                         \
  OP(HRESULT, SetTraceWanted, (unsigned char iWanted), (iWanted))                          \
  OP(HRESULT, Compute, (), ())                                                             \
  OP(HRESULT, GetPoints, (QORMathSetOfPoints** oPoints), (oPoints))                        \
  OP(HRESULT, GetLineReps, (QOR3DBagRep** oReps), (oReps))                                 \
  OP(HRESULT, GetTraceReps, (QOR3DBagRep** oReps), (oReps))                                \
  OP(HRESULT, ComputePlaneIntersectionKind, (int* oKind), (oKind))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSOperatorClash, QORBaseUnknown, "QORTPSInterfaces", QORITPSOperatorClash_OPERATIONS)
