// Leaders of the annotation layer.
//
// QORIZEKDrwAnnLeader: a leader as the annotation model gathers it (presence).
// QORIAnn3DLeader: a leader drawn in space.
//   SetSymbolCode(iCode)     the symbol code of the leader's end (by address).
//   GetFirstLink(oLink)      the link of its first end (a reference for the
//                            caller), or null and S_FALSE.
//   GetSecondLink(oLink)     the link of its second end, likewise.
// QORIAnnLinks: GetLinks fills the vector with the objects the leader is
//   linked to (a surface set, a point...), in order.
#pragma once

#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORInterface.h"
#include "QOROmxBaseVector.h"

#define QORIZEKDrwAnnLeader_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIZEKDrwAnnLeader, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDrwAnnLeader_OPERATIONS)

#define QORIAnn3DLeader_OPERATIONS(OP)                   \
  OP(HRESULT, SetSymbolCode, (int* iCode), (iCode))      \
  OP(HRESULT, GetFirstLink, (DrwLinkA * *oLink), (oLink)) \
  OP(HRESULT, GetSecondLink, (DrwLinkB * *oLink), (oLink))
QOR_DECLARE_INTERFACE(QORIAnn3DLeader, QORBaseUnknown, "QORAnnotationInterfaces", QORIAnn3DLeader_OPERATIONS)

#define QORIAnnLinks_OPERATIONS(OP) OP(HRESULT, GetLinks, (QOROmxBaseVector & oLinks), (oLinks))
QOR_DECLARE_INTERFACE(QORIAnnLinks, QORBaseUnknown, "QORAnnotationInterfaces", QORIAnnLinks_OPERATIONS)
