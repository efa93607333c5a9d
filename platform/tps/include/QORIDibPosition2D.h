// The 2D position of a drawing object in its father's frame: a point of the
// father's frame is origin + scale * (the object's own point).
//
//   GetScale(oScale)     its scale.
//   GetOrigin(oOrigin)   its origin in the father's frame.
#pragma once

#include "QORInterface.h"
#include "QORMathPoint2D.h"

// clang-format off
#define QORIDibPosition2D_OPERATIONS(OP) \
  OP(HRESULT, GetScale, (double* oScale), (oScale)) \
  OP(HRESULT, GetOrigin, (QORMathPoint2D& oOrigin), (oOrigin))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDibPosition2D, QORBaseUnknown, "QORDibInterfaces", QORIDibPosition2D_OPERATIONS)
