// The plane of a dimension on a fillet (a rounded edge): where a
// cross-section of the fillet carries the dimension, the fillet's radius,
// three 2D points around the section's centre in the view plane and the
// offset of the trial plane from the view plane.
//
//   SetDimension(iDimension)  the dimension (a reference is held); E_FAIL for null.
//   SetPlane(iPlane)          the trial plane (copied); E_FAIL for null.
//   Compute()                 the analysis; E_FAIL when the dimension is not
//                             one on a fillet the operator handles.
//   GetFlag(oFlag)            1 for a radius dimension (main type 1, sub type 2).
//   GetPlane(oPlane)          the trial plane (or the annotation's own).
//   GetOffset(oOffset)        the trial plane's origin from the view plane,
//                             along the view plane's normal.
//   GetValue(oValue)          the fillet's radius.
//   GetPoints2D(o1, o2, o3)   the dimension's three points in the view plane.
//   SetPosition(iPosition)    a point near the fillet (three doubles).
// Every setter clears the results; a Get answers E_FAIL for a null pointer
// or a result not computed.
#pragma once

#include "QORITPS.h"
#include "QORInterface.h"
#include "QORMathPlane.h"
#include "QORMathPoint2D.h"

// clang-format off
#define QORITPSOperatorPlaneOfDimOnFillet_OPERATIONS(OP)                                                   \
  OP(HRESULT, SetDimension, (QORITPS* iDimension), (iDimension))                                           \
  OP(HRESULT, SetPlane, (const QORMathPlane* iPlane), (iPlane))                                            \
  OP(HRESULT, Compute, (), ())                                                                             \
  OP(HRESULT, GetFlag, (unsigned char* oFlag), (oFlag))                                                    \
  OP(HRESULT, GetPlane, (QORMathPlane* oPlane), (oPlane))                                                  \
  OP(HRESULT, GetOffset, (double* oOffset), (oOffset))                                                     \
  OP(HRESULT, GetValue, (double* oValue), (oValue))                                                        \
  OP(HRESULT, GetPoints2D, (QORMathPoint2D* oFirst, QORMathPoint2D* oSecond, QORMathPoint2D* oThird),       \
     (oFirst, oSecond, oThird))                                                                            \
  OP(HRESULT, SetPosition, (const double* iPosition), (iPosition))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSOperatorPlaneOfDimOnFillet, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSOperatorPlaneOfDimOnFillet_OPERATIONS)
