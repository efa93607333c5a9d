// Construction geometry placed on other objects of the model: the objects a
// plane, a cylinder or a center mark is placed on.
//
//   GetPlacementFather(oFather)         the object it is placed on;
//   GetSecondPlacementFather(oFather)   the second one, for geometry placed
//                                       between two objects.
// Each gives a reference for the caller, or null and E_FAIL when there is
// none; E_POINTER for a null out-pointer. (QORIZEKPlane and QORITPSCylinder
// carry the same operations.)
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSPlane_OPERATIONS(OP) \
  OP(HRESULT, GetPlacementFather, (QORBaseUnknown** oFather), (oFather))
#define QORIZEKCylinder_OPERATIONS(OP)                                     \
  OP(HRESULT, GetPlacementFather, (QORBaseUnknown** oFather), (oFather)) \
  OP(HRESULT, GetSecondPlacementFather, (QORBaseUnknown** oFather), (oFather))
#define QORIZEKCenterMark_OPERATIONS(OP) \
  OP(HRESULT, GetPlacementFather, (QORBaseUnknown** oFather), (oFather))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSPlane, QORBaseUnknown, "QORTPSInterfaces", QORITPSPlane_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIZEKCylinder, QORBaseUnknown, "QORTPSInterfaces", QORIZEKCylinder_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIZEKCenterMark, QORBaseUnknown, "QORTPSInterfaces", QORIZEKCenterMark_OPERATIONS)
