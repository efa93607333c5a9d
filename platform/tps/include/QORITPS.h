// An annotation of the annotation model (TPS).
//
//   GetTTRS(oList)   the annotation's surface sets, as a new list (reference
//                    for the caller).
//   SetTTRS(iList)   replaces the annotation's surface sets by the items of
//                    the list (the list itself is not kept).
//   GetSet(oSet)     the annotation set it belongs to (reference for the
//                    caller); null and S_OK when it belongs to none.
#pragma once

#include "QORITTRSList.h"
#include "QORInterface.h"

#define QORITPS_OPERATIONS(OP)                           \
  OP(HRESULT, GetTTRS, (QORITTRSList * *oList), (oList)) \
  OP(HRESULT, SetTTRS, (QORITTRSList * iList), (iList))  \
  OP(HRESULT, GetSet, (QORBaseUnknown * *oSet), (oSet))
QOR_DECLARE_INTERFACE(QORITPS, QORBaseUnknown, "QORTPSInterfaces", QORITPS_OPERATIONS)
