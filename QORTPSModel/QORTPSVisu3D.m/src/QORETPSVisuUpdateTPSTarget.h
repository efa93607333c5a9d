// The visu update of datum targets: the drafting gate of annotations, the
// target's view told of a change, and the datum as the target's only default
// father.
#pragma once

#include "QORETPSVisuUpdateBase.h"
#include "QORExtensionMacros.h"

class QORETPSVisuUpdateTPSTarget : public QORETPSVisuUpdateBase {
  QOR_DECLARE_CLASS(QORETPSVisuUpdateTPSTarget)
 public:
  QORETPSVisuUpdateTPSTarget();
  ~QORETPSVisuUpdateTPSTarget() override;

  HRESULT CreateVisu(unsigned char iMode, QORBaseUnknown* iContext) override;
  HRESULT ModifyVisu() override;

 protected:
  HRESULT ModifyVisuOfRelatedFeatures(QORIModelEvents* iEvents) override;
  HRESULT RetrieveFathers(QORRawCollPV& oFathers) override;
};
