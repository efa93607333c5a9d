// The drafting element-with-leaders adapter of texts, flag notes and the
// other leader-carrying annotation types: each operation handed to the
// same operation of the drawing component's QORIDftElementWithLeader, E_FAIL
// when the annotation has no drawing component with the interface.
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORIDftElementWithLeader.h"
#include "QueryDrawingComponentInterface.h"

class QOREDftElementWithLeaderTPS : public QORETPSExtensionBase,
                                    public QORDelegation<QORIDftElementWithLeader, QOREDftElementWithLeaderTPS> {
  QOR_DECLARE_CLASS(QOREDftElementWithLeaderTPS)
 public:
  QOR_DELEGATE_TO(QueryDrawingComponent<QORIDftElementWithLeader>(this), E_FAIL)
};
