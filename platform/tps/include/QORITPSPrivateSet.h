// A private set of the part's feature container: the sets that keep, each in
// its own sub-node, the surface sets shown under them (presence only; the
// set's sub-nodes are those of QORITPSSubNodeManager).
#pragma once

#include "QORInterface.h"

#define QORITPSPrivateSet_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORITPSPrivateSet, QORBaseUnknown, "QORTPSInterfaces", QORITPSPrivateSet_OPERATIONS)
