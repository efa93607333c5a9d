// An object of the tree (a set, a view) that keeps a sub-node for each
// annotation it shows.
//
//   GetSubNode(annotation, oNode)   the sub-node kept for the annotation
//                                   (reference for the caller); E_FAIL and
//                                   null when it keeps none.
//   GetSubNodes(oList)              every sub-node it keeps, in order (a new
//                                   list for the caller).
#pragma once

#include "QORITPSList.h"
#include "QORInterface.h"

// clang-format off
#define QORITPSSubNodeManager_OPERATIONS(OP) \
  OP(HRESULT, GetSubNode, (QORBaseUnknown* iAnnotation, QORBaseUnknown** oNode), (iAnnotation, oNode)) \
  OP(HRESULT, GetSubNodes, (QORITPSList** oList), (oList))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSSubNodeManager, QORBaseUnknown, "QORTPSInterfaces", QORITPSSubNodeManager_OPERATIONS)
