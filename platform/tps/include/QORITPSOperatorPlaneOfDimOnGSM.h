// The plane of a dimension on the cylinders or planes of a general surface
// set: the dimension's two end points, the plane that carries it, the
// points' 2D coordinates in the view plane and the offset of that plane
// from the view plane.
//
//   SetDimension(iDimension)  the dimension (a reference is held); E_FAIL for null.
//   SetPlane(iPlane)          the trial plane (copied); E_FAIL for null.
//   Compute()                 E_FAIL when the dimension's surface set is not
//                             one the operator handles.
//   GetFlag(oFlag)            1 when an element was recognised as a cylinder
//                             or a plane at once.
//   GetPlane(oPlane)          the plane carrying the dimension.
//   GetOffset(oOffset)        that plane's origin from the view plane, along
//                             the view plane's normal.
//   GetPoint(iIndex, oPoint)  end point 1 or 2 (three doubles).
//   GetPoint2D(iIndex, oPoint)   its coordinates in the view plane (two doubles).
// Every setter clears the results; a Get answers E_FAIL for a null pointer,
// a wrong index or a result not computed.
#pragma once

#include "QORITPS.h"
#include "QORInterface.h"
#include "QORMathPlane.h"

// clang-format off
#define QORITPSOperatorPlaneOfDimOnGSM_OPERATIONS(OP)                          \
  OP(HRESULT, SetDimension, (QORITPS* iDimension), (iDimension))               \
  OP(HRESULT, SetPlane, (const QORMathPlane* iPlane), (iPlane))                \
  OP(HRESULT, Compute, (), ())                                                 \
  OP(HRESULT, GetFlag, (unsigned char* oFlag), (oFlag))                        \
  OP(HRESULT, GetPlane, (QORMathPlane* oPlane), (oPlane))                      \
  OP(HRESULT, GetOffset, (double* oOffset), (oOffset))                         \
  OP(HRESULT, GetPoint, (int iIndex, double* oPoint), (iIndex, oPoint))        \
  OP(HRESULT, GetPoint2D, (int iIndex, double* oPoint), (iIndex, oPoint))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSOperatorPlaneOfDimOnGSM, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSOperatorPlaneOfDimOnGSM_OPERATIONS)
