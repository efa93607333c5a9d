// The host's resolution of geometry handles, given by component 0 of
// QORZEKInstantiateComponentBase.
//
//   ResolveGeometry(geometry, oResolved)
//       the geometric object behind a handle that a reference geometric
//       element gave (QORIRGE::GetGeometry), answering QORITTRSGeometry; a
//       reference for the caller. E_POINTER for a null out-pointer,
//       E_INVALIDARG for null, E_FAIL (null result) when the handle leads to
//       no geometry.
#pragma once

#include "QORInterface.h"

#define QORIZEKGeometryResolution_OPERATIONS(OP) \
  OP(HRESULT, ResolveGeometry, (QORBaseUnknown * iGeometry, QORBaseUnknown * *oResolved), (iGeometry, oResolved))
QOR_DECLARE_INTERFACE(QORIZEKGeometryResolution, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKGeometryResolution_OPERATIONS)
