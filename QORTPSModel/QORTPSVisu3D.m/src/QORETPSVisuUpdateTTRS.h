// The visu update of surface sets: a surface set hangs under the sub-nodes
// that the private sets of its container keep for it; everything else is the
// adapter's.
#pragma once

#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSVisuUpdateTTRS : public QORETPSVisuUpdateAdapt {
  QOR_DECLARE_CLASS(QORETPSVisuUpdateTTRS)
 public:
  QORETPSVisuUpdateTTRS() = default;
  ~QORETPSVisuUpdateTTRS() override = default;

 protected:
  // The sub-node of each private set of the container that manages sub-nodes,
  // in the container's order; E_FAIL when none was appended.
  HRESULT RetrieveFathers(QORRawCollPV& oFathers) override;
};
