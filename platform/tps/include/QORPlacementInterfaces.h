// Construction geometry placed on other objects of the model: the objects a
// plane, a cylinder or a center mark is placed on.
//
//   GetPlacementFather(oFather)         the object it is placed on;
//   GetSecondPlacementFather(oFather)   the second one, for geometry placed
//                                       between two objects.
// Each gives a reference for the caller, or null and E_FAIL when there is
// none; E_POINTER for a null out-pointer. (QORIZEKPlane and QORITPSCylinder
// carry the same operations.)
//
// A center mark also gives whether its elements' representations are shown
// themselves (GetKeepElementReps, 1) or by copies of their lines (0), whether
// its lines are restyled (GetRestyleLines), and its two lists of elements
// (GetFirstElements, GetSecondElements; filled, items from 1).
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

// clang-format off
#define QORITPSPlane_OPERATIONS(OP) \
  OP(HRESULT, GetPlacementFather, (QORBaseUnknown** oFather), (oFather))
#define QORIZEKCylinder_OPERATIONS(OP)                                     \
  OP(HRESULT, GetPlacementFather, (QORBaseUnknown** oFather), (oFather)) \
  OP(HRESULT, GetSecondPlacementFather, (QORBaseUnknown** oFather), (oFather))
#define QORIZEKCenterMark_OPERATIONS(OP) \
  OP(HRESULT, GetPlacementFather, (QORBaseUnknown** oFather), (oFather)) \
  OP(HRESULT, GetKeepElementReps, (unsigned char* oKeep), (oKeep)) \
  OP(HRESULT, GetRestyleLines, (unsigned char* oRestyle), (oRestyle)) \
  OP(HRESULT, GetFirstElements, (QORListValQORBaseUnknown_var* oElements), (oElements)) \
  OP(HRESULT, GetSecondElements, (QORListValQORBaseUnknown_var* oElements), (oElements))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSPlane, QORBaseUnknown, "QORTPSInterfaces", QORITPSPlane_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIZEKCylinder, QORBaseUnknown, "QORTPSInterfaces", QORIZEKCylinder_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIZEKCenterMark, QORBaseUnknown, "QORTPSInterfaces", QORIZEKCenterMark_OPERATIONS)
