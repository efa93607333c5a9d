// The geometry of the surface-set model: a resolved geometric object (a face
// with a surface).
//
//   GetElements(oElements)   replaces the list's contents (positions from 1)
//                            with the kernel geometry it stands for (points,
//                            lines, curves, planes, surfaces), each held by
//                            the list. E_POINTER for a null list.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

#define QORITTRSGeometry_OPERATIONS(OP) \
  OP(HRESULT, GetElements, (QORListValQORBaseUnknown_var * oElements), (oElements))
QOR_DECLARE_INTERFACE(QORITTRSGeometry, QORBaseUnknown, "QORTTRSInterfaces", QORITTRSGeometry_OPERATIONS)
