// The annotation model's lists of what lies under a surface set, given by
// components 1 and 17 of QORTPSInstantiateComponent.
//
//   GetElements(ttrs, kind, oList, option)
//       replaces the list's contents (positions from 1) with the elements of
//       the kind under the surface set: 1 its own components, 2 its member
//       surface sets, 3 every reference geometric element below it. Option 0
//       is the only option. E_POINTER for a null list, E_INVALIDARG for a null
//       set, another kind or option, E_FAIL when the set cannot give its
//       components (the list is then left empty).
//   GetTTRSGeometry(ttrs, oGeometry)   (slot 30) the geometry of the surface
//       set (reference for the caller); E_FAIL and null when it has none.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

#define QORITPSTTRSElements_OPERATIONS(OP)                                                                        \
  OP(HRESULT, GetElements, (QORBaseUnknown * iTTRS, int iKind, QORListValQORBaseUnknown_var* oList, int iOption), \
     (iTTRS, iKind, oList, iOption))                                                                              \
  OP(HRESULT, GetTTRSGeometry, (QORBaseUnknown * iTTRS, QORBaseUnknown * *oGeometry), (iTTRS, oGeometry))
QOR_DECLARE_INTERFACE(QORITPSTTRSElements, QORBaseUnknown, "QORTPSInterfaces", QORITPSTTRSElements_OPERATIONS)

// The annotation model's annotations of surface sets, given by component 17
// of QORTPSInstantiateComponent.
//
//   GetAnnotationsOfTTRS(ttrs, oList)   replaces the list's contents with the
//                                       annotations applied on the set, in order.
//   GetContainingTTRS(ttrs, oList)      the same with the surface sets that
//                                       contain the set.
// E_POINTER for a null list, E_INVALIDARG for a null set.
// clang-format off
#define QORITPSTTRSAnnotations_OPERATIONS(OP)                                                         \
  OP(HRESULT, GetAnnotationsOfTTRS, (QORBaseUnknown * iTTRS, QORListValQORBaseUnknown_var* oList), (iTTRS, oList)) \
  OP(HRESULT, GetContainingTTRS, (QORBaseUnknown * iTTRS, QORListValQORBaseUnknown_var* oList), (iTTRS, oList))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSTTRSAnnotations, QORBaseUnknown, "QORTPSInterfaces", QORITPSTTRSAnnotations_OPERATIONS)
