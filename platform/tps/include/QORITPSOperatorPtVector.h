// The point-vector operator: for a surface set and a reference point (or
// none), a point on the set's geometry near the point and the direction there.
//
//   SetTTRS(ttrs)           the surface set (a reference is taken).
//   SetPoint(point)         three doubles: the reference point.
//   SetNoPoint()            no reference point: the operator chooses one.
//   Compute()               finds the point and direction.
//   GetPoint(oPoint)        a new block of three doubles (the caller frees it
//                           with delete[]).
//   GetVector(oKind, oVector)   the kind (0 no direction, 1 a normal, 2 along
//                           a line, curve or axis) and a new block of three
//                           doubles (delete[]).
#pragma once

#include "QORITTRS.h"

#define QORITPSOperatorPtVector_OPERATIONS(OP)            \
  OP(HRESULT, SetTTRS, (QORITTRS * iTTRS), (iTTRS))       \
  OP(HRESULT, SetPoint, (const double* iPoint), (iPoint)) \
  OP(HRESULT, SetNoPoint, (), ())                         \
  OP(HRESULT, Compute, (), ())                            \
  OP(HRESULT, GetPoint, (double** oPoint), (oPoint))      \
  OP(HRESULT, GetVector, (int* oKind, double** oVector), (oKind, oVector))
QOR_DECLARE_INTERFACE(QORITPSOperatorPtVector, QORBaseUnknown, "QORTPSInterfaces", QORITPSOperatorPtVector_OPERATIONS)
