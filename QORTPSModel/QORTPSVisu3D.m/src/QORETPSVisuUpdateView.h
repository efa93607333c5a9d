// The visu update of annotation views: a view hangs under its set's sub-node
// for it and refreshes its set's node; with annotations shown under views
// ("TPS_NODE_ANNOTUNDERVIEW_SETTING"), creating its visualization creates
// that of each of its sub-nodes.
#pragma once

#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSVisuUpdateView : public QORETPSVisuUpdateAdapt {
  QOR_DECLARE_CLASS(QORETPSVisuUpdateView)
 public:
  QORETPSVisuUpdateView() = default;
  ~QORETPSVisuUpdateView() override = default;

 protected:
  HRESULT RetrieveFathers(QORRawCollPV& oFathers) override;
  HRESULT CreateVisuOfRelatedFeatures(QORIModelEvents* iEvents) override;
  HRESULT SpecialFathersForGraphUpdate(QORRawCollPV& oFathers) override;
};
