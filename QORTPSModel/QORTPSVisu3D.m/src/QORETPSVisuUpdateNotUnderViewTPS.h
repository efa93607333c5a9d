// The visu update of reference frames: a frame hangs under its set's sub-node
// for it (or under the set itself when the set keeps no sub-nodes), whatever
// the switches of the tree, and refreshes its set's node.
#pragma once

#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSVisuUpdateNotUnderViewTPS : public QORETPSVisuUpdateAdapt {
  QOR_DECLARE_CLASS(QORETPSVisuUpdateNotUnderViewTPS)
 public:
  QORETPSVisuUpdateNotUnderViewTPS() = default;
  ~QORETPSVisuUpdateNotUnderViewTPS() override = default;

  // The object's own model events; E_FAIL for a null out-pointer.
  HRESULT GetDispatcher(QORIModelEvents** oDispatcher) override;

 protected:
  HRESULT RetrieveFathers(QORRawCollPV& oFathers) override;
  HRESULT SpecialFathersForGraphUpdate(QORRawCollPV& oFathers) override;
};
