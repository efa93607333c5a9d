// The drafting element-with-leaders adapter of the leader-carrying annotation
// types: each operation of QORIDrwEltWithLeader handed to the same operation
// of the drawing component's interface (without it: a null leader, 0, the
// point (0, 0), E_FAIL or nothing, by result), except these:
//  - Operation3 and RemoveLeader hand on the argument's QORIDrwLeader, and
//    nothing when it is none;
//  - RemoveLeaderAt hands index 0 on as it is; any other index removes the
//    component's leader at that index through its RemoveLeader.
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORIDrwEltWithLeader.h"
#include "QueryDrawingComponentInterface.h"

class QOREDrwEltWithLeaderTPS : public QORETPSExtensionBase,
                                public QORDelegation<QORIDrwEltWithLeader, QOREDrwEltWithLeaderTPS> {
  QOR_DECLARE_CLASS(QOREDrwEltWithLeaderTPS)
 public:
  QOR_DELEGATE_TO(QueryDrawingComponent<QORIDrwEltWithLeader>(this), E_FAIL)
  void Operation3(QORBaseUnknown_var iLeader);
  void RemoveLeaderAt(int iIndex);
  void RemoveLeader(QORBaseUnknown_var iLeader);
};
