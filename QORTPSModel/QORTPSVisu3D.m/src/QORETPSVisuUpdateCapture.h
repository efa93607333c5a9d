// The visu update of captures: a capture hangs under its owner's sub-node for
// it and refreshes its owner's node.
#pragma once

#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSVisuUpdateCapture : public QORETPSVisuUpdateAdapt {
  QOR_DECLARE_CLASS(QORETPSVisuUpdateCapture)
 public:
  QORETPSVisuUpdateCapture() = default;
  ~QORETPSVisuUpdateCapture() override = default;

 protected:
  HRESULT RetrieveFathers(QORRawCollPV& oFathers) override;
  HRESULT SpecialFathersForGraphUpdate(QORRawCollPV& oFathers) override;
};
