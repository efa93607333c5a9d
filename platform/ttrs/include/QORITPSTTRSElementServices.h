// The element lists of a surface set as interface lists (from 0), the second
// interface of the element service (component 1 of QORTPSInstantiateComponent,
// QORTPSTTRSElementsService).
//
//   ListElements(iTTRS, iMode, oList, iReserved)   a new list (from 0) of the
//       elements of a surface set:
//         mode 0  its component surface sets (a composite set; none for a simple one);
//         mode 1  its reference geometric elements, those of its component
//                 sets for a composite set, depth first;
//         mode 3  as mode 1, followed by those of its linked surface set.
//       iReserved must be 0. E_INVALIDARG for a null set, an unknown mode or a
//       non-zero reserved argument; E_FAIL when the object is not a surface
//       set; E_POINTER for a null out-pointer.
//   GetElementsAtLevel(iObject, iLevel, oList, oSecond)   a new list (from 0)
//       of the elements of a surface set at a level of its structure:
//         level 3  its reference geometric elements (as ListElements mode 1);
//         level 4  the cells of those elements (QORIRGETopology), in order.
//       oSecond (may be null) receives the count. E_INVALIDARG for a null
//       object or another level, E_FAIL when the object is not a surface set,
//       E_POINTER for a null list pointer.
#pragma once

#include "QORIUnknownList.h"
#include "QORInterface.h"

#define QORITPSTTRSElementServices_OPERATIONS(OP)                                                                \
  OP(HRESULT, ListElements, (QORBaseUnknown * iTTRS, int iMode, QORIUnknownList** oList, int iReserved),         \
     (iTTRS, iMode, oList, iReserved))                                                                           \
  OP(HRESULT, GetElementsAtLevel, (QORBaseUnknown * iObject, int iLevel, QORIUnknownList** oList, int* oSecond), \
     (iObject, iLevel, oList, oSecond))
QOR_DECLARE_INTERFACE(QORITPSTTRSElementServices, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSTTRSElementServices_OPERATIONS)
