// Yes/no and code queries of the host on surface sets and their geometry.
//
//   QORIZEKTTRSQuery::IsTTRSOnTopology(ttrs, oYes)     (component 23 of
//       QORZEKInstantiateComponent) whether the set's placement comes from
//       its reference geometric element's topology.
//   QORIZEKGeometryQuery::NeedsTopology(geometry, oYes)   (base component 0
//       of QORZEKInstantiateComponentBase) whether a geometry of the surface-
//       set model is to be read through its topology.
//   QORIZEKGeometryTypeQuery::GetGeometryTypeCode(geometry, oCode)
//       (component 40 of QORZEKInstantiateComponent) the host's geometry type
//       code of a geometry of the surface-set model.
// E_POINTER for a null out-pointer, E_INVALIDARG for a null object.
#pragma once

#include "QORInterface.h"

#define QORIZEKTTRSQuery_OPERATIONS(OP) \
  OP(HRESULT, IsTTRSOnTopology, (QORBaseUnknown * iTTRS, int* oYes), (iTTRS, oYes))
QOR_DECLARE_INTERFACE(QORIZEKTTRSQuery, QORBaseUnknown, "QORZEKInterfaces", QORIZEKTTRSQuery_OPERATIONS)

#define QORIZEKGeometryQuery_OPERATIONS(OP) \
  OP(HRESULT, NeedsTopology, (QORBaseUnknown * iGeometry, int* oYes), (iGeometry, oYes))
QOR_DECLARE_INTERFACE(QORIZEKGeometryQuery, QORBaseUnknown, "QORZEKInterfaces", QORIZEKGeometryQuery_OPERATIONS)

#define QORIZEKGeometryTypeQuery_OPERATIONS(OP) \
  OP(HRESULT, GetGeometryTypeCode, (QORBaseUnknown * iGeometry, int* oCode), (iGeometry, oCode))
QOR_DECLARE_INTERFACE(QORIZEKGeometryTypeQuery, QORBaseUnknown, "QORZEKInterfaces", QORIZEKGeometryTypeQuery_OPERATIONS)
