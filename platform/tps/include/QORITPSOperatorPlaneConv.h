// The plane-conversion operator: whether an annotation's geometry fits a
// plane the caller proposes, the offset between them, and the annotation's
// position and direction in the plane's 2D frame.
//
//   Init(annotation)                the annotation, its surface set and settings.
//   SetPickPath(path)               a pick that may give the position.
//   SetPosition(point)              three doubles.
//   SetDirection(mode, vector)      mode 0 (null vector), 1 or 2 (non-null).
//   SetPlane(plane, type)           the trial plane and its plane type; types
//                                   7, 8, 11 to 15 and those outside 1..16
//                                   are refused.
//   Compute()                       tests the trial plane.
//   GetFits(oFits)                  1 when the geometry fits the plane.
//   GetPoints2D(oPosition, oDirection)  two new blocks of two doubles
//                                   (delete[]): the position and a unit direction.
//   GetOffset(oOffset)              the offset of the geometry from the plane.
#pragma once

#include "QORITPS.h"
#include "QORInterface.h"
#include "QORMathPlane.h"
#include "QORPathElement.h"

// clang-format off
#define QORITPSOperatorPlaneConv_OPERATIONS(OP)                                               \
  OP(HRESULT, Init, (QORITPS* iAnnotation), (iAnnotation))                                    \
  OP(HRESULT, SetPickPath, (QORPathElement* iPath), (iPath))                                  \
  OP(HRESULT, SetPosition, (const double* iPosition), (iPosition))                            \
  OP(HRESULT, SetDirection, (int iMode, const double* iDirection), (iMode, iDirection))       \
  OP(HRESULT, SetPlane, (const QORMathPlane* iPlane, int iPlaneType), (iPlane, iPlaneType))   \
  OP(HRESULT, Compute, (), ())                                                                \
  OP(HRESULT, GetFits, (unsigned char* oFits), (oFits))                                       \
  OP(HRESULT, GetPoints2D, (double** oPosition, double** oDirection), (oPosition, oDirection)) \
  OP(HRESULT, GetOffset, (double* oOffset), (oOffset))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSOperatorPlaneConv, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSOperatorPlaneConv_OPERATIONS)
