// Leaders of the annotation layer.
//
// QORIZEKDrwAnnLeader: a leader as the annotation model gathers it (presence).
// QORIAnn3DLeader: a leader drawn in space (presence).
// QORIAnnLinks: GetLinks fills the vector with the objects the leader is
//   linked to (a surface set, a point...), in order.
#pragma once

#include "QORInterface.h"
#include "QOROmxBaseVector.h"

#define QORIZEKDrwAnnLeader_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIZEKDrwAnnLeader, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDrwAnnLeader_OPERATIONS)

#define QORIAnn3DLeader_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIAnn3DLeader, QORBaseUnknown, "QORAnnotationInterfaces", QORIAnn3DLeader_OPERATIONS)

#define QORIAnnLinks_OPERATIONS(OP) OP(HRESULT, GetLinks, (QOROmxBaseVector & oLinks), (oLinks))
QOR_DECLARE_INTERFACE(QORIAnnLinks, QORBaseUnknown, "QORAnnotationInterfaces", QORIAnnLinks_OPERATIONS)
