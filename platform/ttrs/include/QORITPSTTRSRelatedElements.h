// The related elements of a surface set by kind, given by component 1 of
// QORTPSInstantiateComponent: 0 its component surface sets, 1 its geometric
// supports, 3 its reference geometric elements, 4 the elements of its
// geometric support.
//
//   GetRelatedElements(ttrs, kind, oList)   a new list (items from 0, the
//       caller releases it) of what a test gave the set for the kind
//       (QORTPSTTRSElementsService::SetRelatedElements), empty when nothing
//       was given. E_POINTER for a null out-pointer, E_INVALIDARG for a null
//       set or another kind, E_FAIL when a test made the kind fail.
#pragma once

#include "QORITPSList.h"

#define QORITPSTTRSRelatedElements_OPERATIONS(OP) \
  OP(HRESULT, GetRelatedElements, (QORBaseUnknown * iTTRS, int iKind, QORITPSList** oList), (iTTRS, iKind, oList))
QOR_DECLARE_INTERFACE(QORITPSTTRSRelatedElements, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSTTRSRelatedElements_OPERATIONS)
