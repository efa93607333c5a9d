// Construction geometry of the annotation model.
//
//   GetGeometryType(oType)   the kind code of the geometry (host codes).
//   GetSet(oSet)             the annotation set that holds it (reference for
//                            the caller).
//   GetGeometricalElement(oElement)   (slot 25) the element behind it (a
//                            thread's feature; reference for the caller), null
//                            and E_FAIL when none.
//   HasStaticGeometryLink(oLinked)   1 when the geometry keeps a static link
//                            to the geometry it was made from, else 0.
// E_POINTER for a null out-pointer.
#pragma once

#include "QORIUnknownList.h"
#include "QORInterface.h"

// clang-format off
#define QORIZEKGeometry_OPERATIONS(OP)                                  \
  OP(HRESULT, GetGeometryType, (int* oType), (oType))                   \
  OP(HRESULT, GetSet, (QORBaseUnknown** oSet), (oSet))                  \
  OP(HRESULT, GetGeometricalElement, (QORBaseUnknown** oElement), (oElement)) \
  OP(HRESULT, GetElementList, (QORIUnknownList** oList), (oList))       \
  OP(HRESULT, GetConnector, (QORBaseUnknown** oConnector), (oConnector)) \
  OP(HRESULT, HasStaticGeometryLink, (unsigned char* oLinked), (oLinked))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKGeometry, QORBaseUnknown, "QORTPSInterfaces", QORIZEKGeometry_OPERATIONS)
