// A sub-node of the tree: GetSubNodeManager gives the list of what it holds
// (Count, then Item by index from 0; a new list for the caller).
#pragma once

#include "QORIUnknownList.h"
#include "QORInterface.h"

#define QORITPSSubNode_OPERATIONS(OP) OP(HRESULT, GetSubNodeManager, (QORIUnknownList * *oManager), (oManager))
QOR_DECLARE_INTERFACE(QORITPSSubNode, QORBaseUnknown, "QORTPSInterfaces", QORITPSSubNode_OPERATIONS)
