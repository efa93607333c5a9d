// The visu update of annotation sets: a set of kind 1 hangs under its father
// feature; creating its visualization creates that of each of its sub-nodes.
#pragma once

#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSVisuUpdateSet : public QORETPSVisuUpdateAdapt {
  QOR_DECLARE_CLASS(QORETPSVisuUpdateSet)
 public:
  QORETPSVisuUpdateSet() = default;
  ~QORETPSVisuUpdateSet() override = default;

  // The adapter's graph father, once the set's kind can be read.
  HRESULT GetGraphFather(QORBaseUnknown** oFather) override;

  // The kind of the set that the host's set service (ZEK 46) gives; E_FAIL
  // when the service cannot be created or does not know the set.
  static HRESULT ReadSetKind(QORBaseUnknown* iSet, int* oKind);
  // Dispatches on the events one QORCreate (sub-node, node, 0) per sub-node
  // of the node, in order. S_OK when every sub-node got one (also when there
  // are none); E_FAIL for null events, a node without sub-node manager, an
  // unreadable list or a sub-node that could not be read.
  static HRESULT CreateSubNodeVisus(QORBaseUnknown* iNode, QORIModelEvents* iEvents);

 protected:
  HRESULT RetrieveFathers(QORRawCollPV& oFathers) override;
  HRESULT CreateVisuOfRelatedFeatures(QORIModelEvents* iEvents) override;
};
