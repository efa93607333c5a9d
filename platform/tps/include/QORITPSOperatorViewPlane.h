// The view-plane operator: a plane whose in-plane directions are orthonormal
// and oriented by two view directions (the normal against the first, the
// second direction the in-plane axis nearest the second).
//
//   SetPlane(plane)                 the plane to orient (copied).
//   SetViewDirections(d1, d2)       E_FAIL for a null, too short or parallel pair.
//   Compute()                       needs both inputs.
//   GetPlane(oPlane)                a new QORMathPlane that the caller deletes.
#pragma once

#include "QORInterface.h"
#include "QORMathPlane.h"
#include "QORMathVector.h"

// clang-format off
#define QORITPSOperatorViewPlane_OPERATIONS(OP)                                       \
  OP(HRESULT, SetPlane, (const QORMathPlane* iPlane), (iPlane))                       \
  OP(HRESULT, SetViewDirections, (const QORMathVector* iFirst, const QORMathVector* iSecond), (iFirst, iSecond)) \
  OP(HRESULT, Compute, (), ())                                                        \
  OP(HRESULT, GetPlane, (QORMathPlane** oPlane), (oPlane))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSOperatorViewPlane, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSOperatorViewPlane_OPERATIONS)
