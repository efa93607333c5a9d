// Orientation of a drafting element's leader on a model object: the direction
// in which a leader picked near the object leaves it. The 2D operations answer
// a count, 1 when an orientation was found and appended, 0 otherwise.
//
//   ComputeOrientation(pick, angle, ioPoints, ioDirections, mode, reserved)
//       the direction at an absolute angle (radians) from the support plane's
//       first direction;
//   ComputeRelativeOrientation(same)
//       the direction at an angle (degrees, see QORMathTransformation2D's
//       rotation) from the object's nearest segment;
//   EndOrientation(two doubles, three pointers)   ends an orientation.
//
// QORIAnnOrientable3D adds ComputeOrientation3D(pick, angle, ioPoints,
// ioDirections, mode, reserved) -> S_OK when an orientation was appended.
//
// Each appended entry is a new block (new double[2] for a 2D point or
// direction, new double[3] for a 3D one) that the list's user frees (delete[]).
#pragma once

#include "QORInterface.h"
#include "QORMathPoint.h"
#include "QORMathPoint2D.h"
#include "QORRawCollPV.h"

// clang-format off
#define QORIDrwOrientable_OPERATIONS(OP)                                                                    \
  OP(int, ComputeOrientation, (const QORMathPoint2D* iPick, double iAngle, QORRawCollPV* ioPoints,          \
     QORRawCollPV* ioDirections, int iMode, void* iReserved),                                               \
     (iPick, iAngle, ioPoints, ioDirections, iMode, iReserved))                                             \
  OP(int, ComputeRelativeOrientation, (const QORMathPoint2D* iPick, double iAngle, QORRawCollPV* ioPoints,  \
     QORRawCollPV* ioDirections, int iMode, void* iReserved),                                               \
     (iPick, iAngle, ioPoints, ioDirections, iMode, iReserved))                                             \
  OP(int, EndOrientation, (double iFirst, double iSecond, void* iReserved1, void* iReserved2,              \
     void* iReserved3), (iFirst, iSecond, iReserved1, iReserved2, iReserved3))
#define QORIAnnOrientable3D_OPERATIONS(OP)                                                                  \
  OP(HRESULT, ComputeOrientation3D, (const QORMathPoint* iPick, double iAngle, QORRawCollPV* ioPoints,      \
     QORRawCollPV* ioDirections, int iMode, void* iReserved),                                               \
     (iPick, iAngle, ioPoints, ioDirections, iMode, iReserved))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwOrientable, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwOrientable_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIAnnOrientable3D, QORIDrwOrientable, "QORAnnotationInterfaces", QORIAnnOrientable3D_OPERATIONS)
