// The point-to-surface-set distance operator: how far a point lies from the
// section of an annotation's surface set, the section point nearest it, and
// whether the annotation's plane cuts its surface set.
//
//   SetAnnotation(annotation)   the annotation (a reference is taken); the
//                               result is to be computed again.
//   SetPoint(point)             three doubles; the result computed before
//                               stays readable until the next Compute.
//   Compute()                   needs both inputs.
//   GetDistance(oDistance)      after Compute (infinite without a section).
//   GetNearestPoint(oPoint)     three doubles, after Compute.
//   IsCutByPlane(oCut)          1 when the annotation's plane cuts its set.
#pragma once

#include "QORITPS.h"
#include "QORInterface.h"

// clang-format off
#define QORITPSOperatorDistPtTTRS_OPERATIONS(OP)                    \
  OP(HRESULT, SetAnnotation, (QORITPS* iAnnotation), (iAnnotation)) \
  OP(HRESULT, SetPoint, (const double* iPoint), (iPoint))           \
  OP(HRESULT, Compute, (), ())                                      \
  OP(HRESULT, GetDistance, (double* oDistance), (oDistance))        \
  OP(HRESULT, GetNearestPoint, (double* oPoint), (oPoint))          \
  OP(HRESULT, IsCutByPlane, (unsigned char* oCut), (oCut))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSOperatorDistPtTTRS, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSOperatorDistPtTTRS_OPERATIONS)
